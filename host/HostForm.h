#pragma once

#include "platform/TForm.h"

#include <deque>
#include <functional>

class TButton;
class TLabel;
class TPanel;

// The host's own window, filling the screen (the program's window) and following its size: the
// module's title, the module's settings panel borrowed into the
// window, a start button, the list of the trainings' results (with a note where they went when
// that is not the usual place) and a status line for what went wrong. The borrowed panel goes back
// to its own form before the module frees it, and at the latest when this window goes.
class HostForm : public TForm {
public:
    // Lays itself out for the screen size; the panel place keeps the module panel's size.
    explicit HostForm(TComponent* AOwner);
    ~HostForm() override;

    // Takes the module's panel into the window; its former parent is remembered.
    void EmbedPanel(TPanel* panel);
    // Puts the panel back into its former parent. Nothing when no panel is borrowed.
    void ReturnPanel();
    void SetModuleTitle(const AnsiString& title, const AnsiString& typeName);
    // Adds one line to the results list, the newest on top; older lines that no longer fit are
    // hidden.
    void AddResults(const AnsiString& summary);
    // A line that says what went wrong, in red; adds to what is shown already.
    void ShowStatus(const AnsiString& text);
    // A line above the results list's entries that says where the results go; adds to what is
    // shown already.
    void ShowResultsNote(const AnsiString& text);

    TButton* StartButton() const { return m_start; }
    TPanel* BorrowedPanel() const { return m_panel; }
    int ResultsCount() const { return static_cast<int>(m_results.size()); }

    // The start button was pressed.
    std::function<void()> OnStart;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Resized() override;

private:
    void Arrange();

    TLabel* m_title { nullptr };
    TLabel* m_typeName { nullptr };
    TPanel* m_panelPlace { nullptr };
    TButton* m_start { nullptr };
    TLabel* m_status { nullptr };
    TPanel* m_resultsBox { nullptr };
    TLabel* m_resultsHeader { nullptr };
    TLabel* m_resultsNote { nullptr }; // Hidden while it has nothing to say.
    std::deque<TLabel*> m_results;
    TPanel* m_panel { nullptr }; // The module's, borrowed.
    TWinControl* m_panelHome { nullptr }; // Where the panel came from.
    TRect m_panelHomeBounds;
};
