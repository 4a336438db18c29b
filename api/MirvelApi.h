#pragma once

#include "platform/AnsiString.h"
#include "platform/TDateTime.h"

#include <cstddef>
#include <cstdint>

// The records and types that cross between the module and its host. A host includes this header
// and reaches the module only through the exported functions declared at its end.

class TApplication;
class TScreen;
class TPanel;
class TMirvelMainForm;
class TMirvelPanelForm;

// The results of one training, handed to the host's callback by reference; also the summary of
// one closed block of answers inside the engine. Script and Props are one pointer each: they
// point at NUL-terminated Windows-1250 text that the module owns and keeps alive through the
// callback; an empty text is a null pointer. The record is 8-aligned so that it is 112 bytes
// where a pointer is 4 bytes wide; 8-byte pointers need 8-byte slots for the two texts, which
// gives 128 bytes (see the checks below). The numeric fields never move to make room for them.
struct alignas(8) TRN_RESULTS {
    // StartTime = Now(), times and counts 0, LevelStart 100, MinTime 60, texts empty. The host
    // values, Reserved, Percent and UsrBreak are left as they are.
    void reset();
    // Merges one block summary into this record: times and counts summed, the smallest
    // LevelStart and the last LevelStop kept, Score and MeanTime summed (the caller divides), the
    // shortest MinTime and the longest MaxTime kept. When MinTime then exceeds MaxTime (no
    // merged block had an answer within its reaction time), MinTime becomes 1.
    void accumulate(const TRN_RESULTS& block);

    TDateTime StartTime {};
    TDateTime CzasPracy {}; // Work time, a fraction of a day.
    TDateTime PauseTime {};
    int32_t HostValue1 { 0 };
    int32_t HostValue2 { 0 };
    int32_t LevelStart { 100 }; // Levels count from 1 here.
    int32_t LevelStop { 0 };
    int32_t Correct { 0 };
    int32_t Incorrect { 0 };
    int32_t Total { 0 };
    int32_t TimeExp { 0 };
    int32_t Pauses { 0 };
    int32_t SoundRepeats { 0 };
    int32_t Corrections { 0 };
    float Score { 0.0f };
    float MinTime { 60.0f }; // Whole seconds.
    float MaxTime { 0.0f };
    float MeanTime { 0.0f };
    AnsiString Script;
    AnsiString Props; // The settings snapshot: "name=value; " per control, sorted by name.
    int32_t Reserved { 0 };
    double Percent { 0.0 };
    uint8_t UsrBreak { 0 }; // 1 when the user ended the training.
};

static_assert(sizeof(AnsiString) == sizeof(void*), "a text field is one pointer wide");
static_assert(offsetof(TRN_RESULTS, CzasPracy) == 8 && offsetof(TRN_RESULTS, PauseTime) == 16
        && offsetof(TRN_RESULTS, HostValue1) == 24 && offsetof(TRN_RESULTS, LevelStart) == 32
        && offsetof(TRN_RESULTS, Corrections) == 64 && offsetof(TRN_RESULTS, Score) == 68
        && offsetof(TRN_RESULTS, MinTime) == 72 && offsetof(TRN_RESULTS, MeanTime) == 80,
    "the numeric fields keep their offsets on every platform");
static_assert(sizeof(void*) != 4
        || (sizeof(TRN_RESULTS) == 112 && offsetof(TRN_RESULTS, Script) == 84
            && offsetof(TRN_RESULTS, Props) == 88 && offsetof(TRN_RESULTS, Reserved) == 92
            && offsetof(TRN_RESULTS, Percent) == 96 && offsetof(TRN_RESULTS, UsrBreak) == 104),
    "the 32-bit layout the host reads");
static_assert(sizeof(void*) != 8
        || (sizeof(TRN_RESULTS) == 128 && offsetof(TRN_RESULTS, Script) == 88
            && offsetof(TRN_RESULTS, Props) == 96 && offsetof(TRN_RESULTS, Reserved) == 104
            && offsetof(TRN_RESULTS, Percent) == 112 && offsetof(TRN_RESULTS, UsrBreak) == 120),
    "the 64-bit layout: 8-byte text slots, the numeric fields unmoved");

// The module's description, copied whole to the host: three NUL-padded Windows-1250 texts.
struct SCRIPT_INIT {
    char TypeName[50];
    char Title[80];
    char ModuleName[30];
};

static_assert(sizeof(SCRIPT_INIT) == 160 && offsetof(SCRIPT_INIT, Title) == 50
        && offsetof(SCRIPT_INIT, ModuleName) == 130,
    "the description is 160 bytes on every platform");

// The host's results callback. The record belongs to the module and may be read only during the
// call.
using TRN_CALLBACK = void (*)(TRN_RESULTS& results);

// The exported functions, exported under their C++ (mangled) names; a host that loads the
// module looks them up and calls them through these types. None of them throws.
using InitializeScriptFormsFunc = int (*)(TApplication* application, TScreen* screen);
using ShowExerFormFunc = int (*)(long value1, long value2);
using GetExerFormAddressFunc = TMirvelMainForm* (*)();
using GetPropFormAddressFunc = TMirvelPanelForm* (*)();
using GetPanelAddressFunc = TPanel* (*)();
using FinalizeScriptFormsFunc = void (*)();
using GetScriptInfoFunc = void (*)(SCRIPT_INIT* info);
using SetCallbackFunctionFunc = int (*)(TRN_CALLBACK callback);

[[gnu::visibility("default")]] int InitializeScriptForms(
    TApplication* application, TScreen* screen) noexcept;
[[gnu::visibility("default")]] int ShowExerForm(long value1, long value2) noexcept;
[[gnu::visibility("default")]] TMirvelMainForm* GetExerFormAddress() noexcept;
[[gnu::visibility("default")]] TMirvelPanelForm* GetPropFormAddress() noexcept;
[[gnu::visibility("default")]] TPanel* GetPanelAddress() noexcept;
[[gnu::visibility("default")]] void FinalizeScriptForms() noexcept;
[[gnu::visibility("default")]] void GetScriptInfo(SCRIPT_INIT* info) noexcept;
[[gnu::visibility("default")]] int SetCallbackFunction(TRN_CALLBACK callback) noexcept;

// The names a host looks the exports up by (dlsym): the C++ names the compiler forms from the
// declarations above, and the two data symbols that hold the forms (each a pointer to the form,
// null while there is none).
constexpr char kInitializeScriptFormsName[] = "_Z21InitializeScriptFormsP12TApplicationP7TScreen";
constexpr char kShowExerFormName[] = "_Z12ShowExerFormll";
constexpr char kGetExerFormAddressName[] = "_Z18GetExerFormAddressv";
constexpr char kGetPropFormAddressName[] = "_Z18GetPropFormAddressv";
constexpr char kGetPanelAddressName[] = "_Z15GetPanelAddressv";
constexpr char kFinalizeScriptFormsName[] = "_Z19FinalizeScriptFormsv";
constexpr char kGetScriptInfoName[] = "_Z13GetScriptInfoP11SCRIPT_INIT";
constexpr char kSetCallbackFunctionName[] = "_Z19SetCallbackFunctionPFvR11TRN_RESULTSE";
constexpr char kMainFormSymbolName[] = "_MirvelMainForm";
constexpr char kPanelFormSymbolName[] = "_MirvelPanelForm";
