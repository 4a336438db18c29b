#pragma once

#include "platform/Backend.h"
#include "platform/TDateTime.h"

#include <deque>
#include <functional>
#include <vector>

// The backend of the tests: a virtual screen, the virtual clock (the wall clock, the steady clock
// and the timers move only when told), input injected by the test, dialogs recorded and answered by
// script. Every modal loop iteration calls OnIdle, through which a test drives a modal form.
class HeadlessBackend : public Backend {
public:
    // Switches the platform clock to virtual time, starting at start.
    explicit HeadlessBackend(TSize screen = { 1024, 768 }, TDateTime start = 45000.5);
    ~HeadlessBackend() override; // Puts the clock back to the system.

    TSize ScreenSize() const override { return m_screen; }
    void Idle(long long waitMs) override;
    std::optional<int> AnswerDialog(const DialogRecord& dialog) override;

    // Moves the virtual clock on, firing every timer at its due time on the way.
    void AdvanceMs(long long ms);
    // A key-down then a key-up.
    void PressKey(WORD key, TShiftState shift = {});
    // Each character as its key press (key-down, character, key-up).
    void TypeText(const AnsiString& text);
    // Press and release of the left button at a screen point.
    void Click(int x, int y, TMouseButton button = mbLeft);

    // Called by every modal loop iteration (the one of a dialog the script leaves open too).
    // A modal loop with neither OnIdle nor scripted steps fails instead of spinning.
    std::function<void()> OnIdle;
    // Steps run one per modal loop iteration, before OnIdle.
    std::deque<std::function<void()>> Steps;

    // Dialogs shown so far, in order.
    const std::vector<DialogRecord>& Dialogs() const { return m_dialogs; }
    void ClearDialogs() { m_dialogs.clear(); }
    // The answers of the next dialogs, in order (modal results); after them each dialog is
    // answered with its first button. LeaveDialogsOpen() lets the dialogs run as forms instead.
    void AnswerNextDialog(int modalResult) { m_answers.push_back(modalResult); }
    void LeaveDialogsOpen(bool open) { m_leaveOpen = open; }

private:
    TSize m_screen;
    std::vector<DialogRecord> m_dialogs;
    std::deque<int> m_answers;
    bool m_leaveOpen { false };
    int m_idleWithoutWork { 0 };
};
