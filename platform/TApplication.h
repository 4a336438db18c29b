#pragma once

#include "platform/TComponent.h"

class Exception;

// The application object: its title and path, exception reporting and the forms it creates.
// The global Application may be replaced by a host; the platform's own one is made when a backend
// is set up.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    AnsiString ClassName() const override { return "TApplication"; }

    // Creates a form owned by the application and stores it in reference.
    template <class FormClass> void CreateForm(FormClass*& reference)
    {
        reference = new FormClass(this);
    }
    // Shows the exception's message in an error box.
    void ShowException(const Exception* E);
    // Reports the exception being handled (inside a catch block); a foreign one shows no text.
    void HandleException(TObject* Sender);
    // A plain message box; returns the modal result of the button pressed.
    int MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags);
    // One turn of the event loop: timers, input, painting.
    void ProcessMessages();

    AnsiString ExeName() const; // ParamStr(0): the running program, or what a host set.
    const AnsiString& Title() const { return m_title; }
    void SetTitle(const AnsiString& value) { m_title = value; }

private:
    AnsiString m_title { "Mirvel" };
};

// Null until a backend is set up; a host or module may point it at its own object.
extern TApplication* Application;
