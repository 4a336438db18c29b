// A stand-in for the module library: the boundary test loads it with dlopen, as a host loads the
// module, to show that forms, type information and exceptions cross between the two.

#include "platform/Exceptions.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "platform/TPanel.h"

namespace {

// A panel class of the module's own, as the module derives its strip and dial from TPanel.
class ModulePanel : public TPanel {
public:
    using TPanel::TPanel;
    AnsiString ClassName() const override { return "ModulePanel"; }
};

} // namespace

// Creates a form through the application the host passes, with a module panel on it.
extern "C" TForm* BoundaryCreateForm(TApplication* application)
{
    TForm* form = nullptr;
    application->CreateForm(form);
    form->SetCaption("Moduł");
    auto* panel = new ModulePanel(form);
    panel->SetParent(form);
    return form;
}

extern "C" void BoundaryRaise(const char* message)
{
    throw EConvertError(message);
}
