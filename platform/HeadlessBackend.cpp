#include "platform/HeadlessBackend.h"

#include "platform/Exceptions.h"
#include "platform/TTimer.h"

namespace {

// A loop that has run this often without the test moving anything is taken for a hang.
constexpr long long kMaxIdleTurns = 10'000'000;

WORD KeyOf(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<WORD>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return static_cast<WORD>(c);
    if (c == ' ')
        return VK_SPACE;
    return 0;
}

} // namespace

HeadlessBackend::HeadlessBackend(TSize screen, TDateTime start)
    : m_screen(screen)
{
    PlatformClock::Current().UseVirtual(start);
}

HeadlessBackend::~HeadlessBackend()
{
    PlatformClock::Current().UseSystem();
}

void HeadlessBackend::Idle(long long)
{
    if (++m_idleWithoutWork > kMaxIdleTurns)
        throw Exception("A headless modal loop kept running without any scripted input.");
    if (!Steps.empty()) {
        auto step = std::move(Steps.front());
        Steps.pop_front();
        m_idleWithoutWork = 0;
        step();
        return;
    }
    if (!OnIdle)
        throw Exception("A headless modal loop has nothing scripted: set OnIdle or Steps.");
    OnIdle();
}

std::optional<int> HeadlessBackend::AnswerDialog(const DialogRecord& dialog)
{
    m_dialogs.push_back(dialog);
    if (!m_answers.empty()) {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (m_leaveOpen)
        return std::nullopt;
    for (TMsgDlgBtn b : { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
             mbYesToAll, mbHelp })
        if (dialog.buttons.Contains(b))
            return ModalResultOf(b);
    return mrOk;
}

void HeadlessBackend::AdvanceMs(long long ms)
{
    m_idleWithoutWork = 0;
    TimerService::Current().AdvanceMs(ms);
}

void HeadlessBackend::PressKey(WORD key, TShiftState shift)
{
    m_idleWithoutWork = 0;
    KeyDown(key, shift);
    KeyUp(key, shift);
}

void HeadlessBackend::TypeText(const AnsiString& text)
{
    m_idleWithoutWork = 0;
    for (int i = 1; i <= text.Length(); ++i) {
        const char c = text[i];
        const WORD key = KeyOf(c);
        const TShiftState shift = (c >= 'A' && c <= 'Z') ? TShiftState { ssShift } : TShiftState {};
        if (key)
            KeyDown(key, shift);
        KeyPress(c);
        if (key)
            KeyUp(key, shift);
    }
}

void HeadlessBackend::Click(int x, int y, TMouseButton button)
{
    m_idleWithoutWork = 0;
    MouseMove(x, y);
    MouseDown(button, x, y);
    MouseUp(button, x, y);
}
