#include "engine/Cthisscenario.h"

#include "engine/Log.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <utility>

namespace {

// The global numbering: the first global level of each material and the levels it has there.
constexpr int kFirstGlobalLevel[3] = { 0, 12, 22 };
// The two tables must agree: each start is the previous start plus its count, 0 + 12 = 12 and 12 +
// 10 = 22.
constexpr int kGlobalLevelCount[3] = { 12, 10, 11 };

// The material of a global level, or -1 outside 0 .. 32.
int GroupOfGlobalLevel(int level)
{
    for (int group = 0; group < 3; ++group) {
        if (level >= kFirstGlobalLevel[group]
            && level < kFirstGlobalLevel[group] + kGlobalLevelCount[group])
            return group;
    }
    return -1;
}

} // namespace

CThisScenario::CThisScenario()
    : DataFile(ExtractFileDir(ParamStr0()) + "\\tyv_Mirvel.dat")
{
    reset();
    MakeLogDir(kLogTag);
    PurgeOldLogs(kLogTag);
}

void CThisScenario::reset()
{
    resetResults();
    for (auto& levels : Groups)
        levels.clear();
    Task.reset();
    Properties.setModuleDefaults();
    ItemIndex = 0;
    clearUsed();
}

void CThisScenario::resetSession()
{
    startSession();
    Task.reset();
    ItemIndex = 0;
    clearUsed();
}

void CThisScenario::clearUsed()
{
    std::fill(std::begin(Used), std::end(Used), false);
}

bool CThisScenario::NextExercise()
{
    Task.reset();
    CPoziom<CCwMirvel>* level = LevelToDrawFrom();
    if (!level)
        return false;
    int drawable = std::min(level->count(), kMaxDrawnItems);
    // LevelToDrawFrom() returns no empty level, so drawable is at least 1 and the modulo below
    // never divides by zero.
    if (std::all_of(Used, Used + drawable, [](bool used) { return used; })) {
        ItemIndex = 0;
        if (!evaluateLevel(LevelCount(), Properties))
            return false;
        clearUsed();
        // evaluateLevel() receives Properties and may move the level, so the pointer and the bound
        // are both taken again.
        level = LevelToDrawFrom();
        if (!level)
            return false;
        drawable = std::min(level->count(), kMaxDrawnItems);
    }

    // The loop can end because at least one flag is clear here: either the test above found one or
    // clearUsed() has just run.
    do
        ItemIndex = Rand() % drawable;
    while (Used[ItemIndex]);
    Used[ItemIndex] = true;

    WriteLevelBack();
    // The flag belongs to the drawn index, though getItem may return an earlier equal item.
    Task.loadItem(level->getItem(ItemIndex));
    return true;
}

int CThisScenario::materialOfLevel(int level) const
{
    return std::max(GroupOfGlobalLevel(level), 0);
}

int CThisScenario::splitGlobalLevel(int level)
{
    const int group = GroupOfGlobalLevel(level);
    if (group < 0)
        return level;
    Properties.MaterialCw = group;
    // Level 15 belongs to group 1 and becomes 15 - 12 = 3.
    return level - kFirstGlobalLevel[group];
}

int CThisScenario::localLevel(int level) const
{
    const int group = GroupOfGlobalLevel(level);
    return group < 0 ? level : level - kFirstGlobalLevel[group];
}

AnsiString CThisScenario::usedItemsMask() const
{
    AnsiString mask;
    if (const CPoziom<CCwMirvel>* level = DrawableLevel(CurrentAddress())) {
        const int drawable = std::min(level->count(), kMaxDrawnItems);
        for (int i = 0; i < drawable; ++i)
            mask += Used[i] ? 'x' : '.';
    }
    // AnsiString counts from 1, so Length() is the index of the last character.
    while (!mask.IsEmpty() && mask[mask.Length()] == '.')
        mask.SetLength(mask.Length() - 1);
    return mask;
}

CThisScenario::LevelAddress CThisScenario::CurrentAddress() const
{
    const int poziom = Properties.Poziom;
    if (!Properties.Poziomy)
        return { Properties.MaterialCw, poziom };
    const int group = GroupOfGlobalLevel(poziom);
    // A Poziom outside the numbering, such as 40, keeps the current material and stays 40;
    // DrawableLevel() then decides whether it exists.
    return { group < 0 ? Properties.MaterialCw : group, localLevel(poziom) };
}

const CPoziom<CCwMirvel>* CThisScenario::DrawableLevel(LevelAddress address) const
{
    if (address.group < 0 || address.group > 2 || address.level < 0
        || address.level >= static_cast<int>(Groups[address.group].size()))
        return nullptr;
    const CPoziom<CCwMirvel>& level = Groups[address.group][address.level];
    return level.count() > 0 ? &level : nullptr;
}

CPoziom<CCwMirvel>* CThisScenario::DrawableLevel(LevelAddress address)
{
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<CPoziom<CCwMirvel>*>(std::as_const(*this).DrawableLevel(address));
}

CPoziom<CCwMirvel>* CThisScenario::LevelToDrawFrom()
{
    if (Properties.Poziomy)
        splitGlobalLevel(Properties.Poziom);
    const LevelAddress address = CurrentAddress();
    CPoziom<CCwMirvel>* level = DrawableLevel(address);
    // Both count from 1 here, as the settings panel shows them.
    if (!level)
        WriteLog(kLogTag,
            "Brak zadań do losowania: materiał " + IntToStr(address.group + 1) + ", poziom "
                + IntToStr(address.level + 1) + ".");
    return level;
}

int CThisScenario::LevelCount() const
{
    if (!Properties.Poziomy) {
        const int group = Properties.MaterialCw;
        return group >= 0 && group <= 2 ? static_cast<int>(Groups[group].size()) : 0;
    }
    int count = 0;
    // Counts the levels really loaded, not those of kGlobalLevelCount.
    for (const auto& levels : Groups)
        count += static_cast<int>(levels.size());
    return count;
}
