#include "controls/Cclock.h"

#include "controls/detail/Trunc.h"
#include "engine/Resdatfile.h"
#include "platform/TImage.h"

#include <algorithm>
#include <cstdio>

namespace {

// The inner area's edges; the bands around it never change but for the top band's full face.
constexpr float kX1 = 31.0f / 192;
constexpr float kX2 = 161.0f / 192;
constexpr float kY1 = 1.0f / 6; // 32/192: the top band is one pixel deeper than the left one.
constexpr float kY2 = 161.0f / 192;
constexpr float kStepRounding = 0.49f;
constexpr int kNameField = 30; // Every tile name fits 30 bytes with its NUL.

} // namespace

float CClock::TileRects[kTileCount][4] {};
bool CClock::s_tileRectsReady { false };

CClock::CClock(TComponent* owner, RESDATFILE* reader)
    : TPanel(owner)
    , DataFile(reader)
{
    initTileRects();
    if (auto* windowed = dynamic_cast<TWinControl*>(owner))
        SetParent(windowed);
    for (TImage*& tile : Tiles) {
        tile = new TImage(Owner());
        tile->SetParent(this);
        FreeNotification(tile);
    }
    init();
}

CClock::~CClock()
{
    for (TImage*& tile : Tiles) {
        if (tile) {
            RemoveFreeNotification(tile);
            delete tile;
            tile = nullptr;
        }
    }
}

void CClock::Notification(TComponent* AComponent, TOperation Operation)
{
    TPanel::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    for (TImage*& tile : Tiles) {
        if (tile == AComponent)
            tile = nullptr;
    }
}

void CClock::init()
{
    SetParentColor(true);
    SetBevelOuter(bvNone);
    for (TImage* tile : Tiles) {
        tile->SetStretch(true);
        tile->SetCenter(true);
        tile->SetAutoSize(false);
    }
    reset();
}

void CClock::setParent(TWinControl* parent)
{
    SetParent(parent);
}

void CClock::setSize(int side)
{
    SetWidth(side);
    SetHeight(side);
    for (int i = 0; i < kTileCount; ++i) {
        if (!Tiles[i])
            continue;
        const TileBox box = tileBox(side, i);
        Tiles[i]->SetBounds(box.Left, box.Top, box.Width, box.Height);
    }
}

void CClock::setProportion(float p)
{
    if (!(p >= 0.0f))
        p = 0.0f;
    if (p > 1.0f)
        p = 1.0f;
    Proportion = p;
    Step = stepOf(p);
    for (int i = 0; i < kTileCount; ++i) {
        const AnsiString name = tileName(Step, i);
        if (name == TileNames[i] || !DataFile || !Tiles[i])
            continue;
        const int index = DataFile->findEntry(name);
        if (index < 0)
            continue; // Asked again at the next change.
        // A picture that does not decode still counts as shown, so it is not read again at once.
        DataFile->loadBmpEntry(index, Tiles[i]);
        TileNames[i] = name;
    }
}

void CClock::initTileRects()
{
    if (s_tileRectsReady)
        return;
    constexpr float kXm = (kX1 + kX2) / 2;
    constexpr float kYm = (kY1 + kY2) / 2;
    const float rects[kTileCount][4] = {
        { 0, 0, 1, kY1 }, // top band
        { 0, kY2, 1, 1 }, // bottom band
        { 0, kY1, kX1, kY2 }, // left band
        { kX2, kY1, 1, kY2 }, // right band
        { kX1, kY1, kXm, kYm }, // upper-left quarter
        { kXm, kY1, kX2, kYm }, // upper-right quarter
        { kX1, kYm, kXm, kY2 }, // lower-left quarter
        { kXm, kYm, kX2, kY2 }, // lower-right quarter
    };
    std::copy(&rects[0][0], &rects[0][0] + kTileCount * 4, &TileRects[0][0]);
    s_tileRectsReady = true;
}

int CClock::stepOf(float proportion)
{
    return Trunc(kLastStep * double(proportion) + double(kStepRounding));
}

int CClock::tileNumber(int step, int tile)
{
    if (step == kLastStep)
        return tile >= 1 && tile <= 3 ? 0 : kLastStep;
    switch (tile) {
    case 4:
        return std::min(step, 16);
    case 5:
        return step < 46 ? 0 : step;
    case 6:
        return step < 16 ? 0 : std::min(step, 31);
    case 7:
        if (step < 31)
            return 0;
        if (step <= 49)
            return step;
        if (step == 50)
            return 49;
        return step <= 55 ? 51 : 56;
    default:
        return 0; // The bands.
    }
}

AnsiString CClock::tileName(int step, int tile)
{
    if (step < 0 || step > kLastStep || tile < 0 || tile >= kTileCount)
        return "";
    char name[kNameField];
    const int length = std::snprintf(name, sizeof name, "std\\clock_%d_%02X.bmp", tile,
        static_cast<unsigned>(tileNumber(step, tile)));
    if (length < 0 || length >= kNameField)
        return "";
    return AnsiString(name, length);
}

// The products are worked out in double on the single-precision fractions, as the face
// generator does: 192 x 31/192 then gives 30, the float fraction lying just below 31/192.
CClock::TileBox CClock::tileBox(int side, int tile)
{
    initTileRects();
    if (tile < 0 || tile >= kTileCount)
        return { 0, 0, 0, 0 };
    const float* r = TileRects[tile];
    const int left = Trunc(side * double(r[0]));
    const int top = Trunc(side * double(r[1]));
    return { left, top, Trunc(side * double(r[2])) - left, Trunc(side * double(r[3])) - top };
}
