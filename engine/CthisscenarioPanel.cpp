// CThisScenario and the settings panel: the settings read when a training starts, the level and
// the pace written back after every draw.
#include "engine/Cthisscenario.h"
#include "engine/Log.h"
#include "platform/Dialogs.h"
#include "platform/SysUtils.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TRadioButton.h"
#include "platform/TUpDown.h"
#include "settings/PanelCont.h"

#include <limits>
#include <optional>

namespace {

// An unchecked training or reaction time: 23 hours (minutes), resp. 23 minutes (seconds).
constexpr int kTimeOff = 1380;

// One number field of the settings record and the edit it is read from.
struct NumberField {
    const TEdit* edit; // Null when the panel has no such edit: the field keeps its value.
    int* field;
    int factor { 1 };
    int offset { 0 };
};

// The edit's number scaled into the field's unit; nullopt when the text is not a whole number
// or the result does not fit an int.
std::optional<int> ReadNumber(const NumberField& number)
{
    const std::optional<int> value = TryStrToInt(Trim(number.edit->Text()));
    if (!value)
        return std::nullopt;
    const long long scaled = static_cast<long long>(*value) * number.factor + number.offset;
    if (scaled < std::numeric_limits<int>::min() || scaled > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(scaled);
}

uint8_t Flag(const TCheckBox* box)
{
    return box->Checked() ? 1 : 0;
}

using Panel = TMirvelPanelForm;
using Record = CThisProperties;

// A check box of the panel read straight into a flag of the record. A row with a log name is
// also written to the log as "name=0;" or "name=1;", in the table's order. A new check box of
// the panel needs one row here.
struct CheckSetting {
    const char* logName { nullptr };
    TCheckBox* Panel::*box;
    bool Record::*flag;
};
constexpr CheckSetting kCheckSettings[] = {
    { .box = &Panel::CkInformacjaWzrokowa, .flag = &Record::InformacjaWzrokowa },
    { .box = &Panel::CkInformacjaSluchowa, .flag = &Record::InformacjaSluchowa },
    { .box = &Panel::CkInformacjaZmianyPoziomu, .flag = &Record::InformacjaZmianyPoziomu },
    { .logName = "BrakujaceLit", .box = &Panel::CkBrakujaceLitery, .flag = &Record::BrakujaceLit },
    { .logName = "Litery", .box = &Panel::CkLiteryNaEkranie, .flag = &Record::Litery },
    { .logName = "Samogloski", .box = &Panel::CkBrakujaceSamogloski, .flag = &Record::Samogloski },
    { .logName = "Rozsypanka", .box = &Panel::CkRozsypankaLiterowa, .flag = &Record::Rozsypanka },
    { .logName = "PierwszaLit", .box = &Panel::CkPierwszaLitera, .flag = &Record::PierwszaLit },
    { .logName = "Bezokolicznik", .box = &Panel::CkBezokolicznik, .flag = &Record::Bezokolicznik },
    { .logName = "PlynneKasowanie",
        .box = &Panel::CkUsunBezCofniecia,
        .flag = &Record::PlynneKasowanie },
};

} // namespace

void CThisScenario::SetPanelForm(TMirvelPanelForm* panelForm)
{
    m_panelForm = panelForm;
}

void CThisScenario::PropertiesFromForm()
{
    if (!m_panelForm)
        return;
    const TMirvelPanelForm& panel = *m_panelForm;
    CThisProperties& p = Properties;

    if (!ReadNumberFields())
        ShowMessage("Błąd w PropertiesFromForm()!");

    if (!panel.CkCzasReakcji->Checked())
        p.CzasReakcji = kTimeOff;
    if (!panel.CkCzasTreningu->Checked())
        p.CzasTreningu = kTimeOff;
    if (!panel.CkLiczbaPoprawek->Checked())
        p.LiczbaPoprawek = 0;

    if (panel.CkPoziom->Checked()) {
        p.Poziomy = true;
        p.MaterialCw = materialOfLevel(p.Poziom);
    } else {
        p.Poziomy = false;
        if (panel.RBCzasownikWZdaniu->Checked())
            p.MaterialCw = 1;
        else if (panel.RBGrupyZdan->Checked())
            p.MaterialCw = 2;
        else if (panel.RBWyrazenia->Checked())
            p.MaterialCw = 0;
    }

    p.Klawiatura = Flag(panel.CkKlawiatura);
    p.Ekran = Flag(panel.CkEkran);
    p.Panel = Flag(panel.CkPanel);
    p.Mysz = Flag(panel.CkMysz);
    for (const CheckSetting& setting : kCheckSettings)
        p.*setting.flag = (panel.*setting.box)->Checked();
    p.InfoPanelMode = panel.CBInfoPanel->ItemIndex();
    // The countdowns are divided by the pace: a combo without a valid choice keeps the old one.
    const int pace = panel.CBSzybkosc->ItemIndex();
    if (pace >= 0 && pace < kPaceCount)
        p.Szybkosc = pace + 1;
    p.Analiza = panel.RBAnaliza->Checked();
    p.Detekcja = !p.Analiza;

    p.Mysz += p.Ekran;
    p.Klawiatura += p.Panel;

    WriteLog(kLogTag, "Właściwości: " + PropertyText());
}

bool CThisScenario::ReadNumberFields()
{
    const TMirvelPanelForm& panel = *m_panelForm;
    CThisProperties& p = Properties;
    // In this order: the first text that is no number leaves its field and the later ones as
    // they were.
    const NumberField fields[] = {
        { panel.CkPoziom->Checked() ? panel.EPoziom : panel.EPoziomMaterial, &p.Poziom, 1, -1 },
        { panel.ECzasTreningu, &p.CzasTreningu },
        { panel.ECzasReakcji, &p.CzasReakcji, 60 }, // The edit holds minutes.
        { panel.ELiczbaPoprawek, &p.LiczbaPoprawek },
        { panel.EMinLiczbaZadan, &p.MinLiczbaZadan },
        { panel.EPoziomNizszy, &p.PoziomNizszy },
        { panel.EPoziomWyzszy, &p.PoziomWyzszy },
        { panel.EBrakujaceLitery, &p.BrakujaceLiteryProcent },
    };
    for (const NumberField& number : fields) {
        if (!number.edit)
            continue;
        const std::optional<int> value = ReadNumber(number);
        if (!value)
            return false;
        *number.field = *value;
    }
    return true;
}

AnsiString CThisScenario::PropertyText() const
{
    const CThisProperties& p = Properties;
    AnsiString text = "Poziom=" + IntToStr(p.Poziom + 1)
        + ";CzasTreningu=" + IntToStr(p.CzasTreningu) + ";Analiza=" + FlagToStr(p.Analiza)
        + ";Poziomy=" + FlagToStr(p.Poziomy) + ";MaterialCw=" + IntToStr(p.MaterialCw) + ";";
    for (const CheckSetting& setting : kCheckSettings) {
        if (setting.logName)
            text += AnsiString(setting.logName) + "=" + FlagToStr(p.*setting.flag) + ";";
    }
    return text;
}

void CThisScenario::WriteLevelBack()
{
    if (!m_panelForm)
        return;
    TMirvelPanelForm& panel = *m_panelForm;
    const int shown = Properties.Poziom + 1;
    TEdit* edit = Properties.Poziomy ? panel.EPoziom : panel.EPoziomMaterial;
    TUpDown* upDown = Properties.Poziomy ? panel.UDPoziom : panel.UDPoziomMaterial;
    edit->SetText(IntToStr(shown));
    upDown->SetPosition(static_cast<short>(shown));
    panel.CBSzybkosc->SetItemIndex(Properties.Szybkosc - 1);
}
