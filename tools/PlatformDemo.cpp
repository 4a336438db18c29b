// platform-demo OUTPUT.png: opens a real window through the window backend, shows a form with
// a few controls in it and writes what the window shows as a PNG. Runs on the virtual clock, so
// the picture is the same on every run. Exit status 0 when the screenshot was written.

#include "platform/Exceptions.h"
#include "platform/SdlBackend.h"
#include "platform/TBrush.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"

#include <cstdio>

namespace {

constexpr int kFrames = 3; // Idle turns before the shot: the window is mapped and drawn.

void BuildForm(TForm& form)
{
    form.SetBorderStyle(bsDialog);
    form.SetBounds(40, 30, 400, 260);
    form.SetCaption("Mirvel: Ustawienia");

    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(8, 8, 376, 150);
    panel->SetColor(0xD9A98C);
    panel->Font()->SetName("Arial");
    panel->Font()->SetSize(10);

    auto* label = new TLabel(&form);
    label->SetParent(panel);
    label->SetLeft(12);
    label->SetTop(10);
    label->SetTransparent(true);
    label->SetCaption("Poziom trudności");

    auto* check = new TCheckBox(&form);
    check->SetParent(panel);
    check->SetBounds(12, 40, 160, 17);
    check->SetCaption("Czas reakcji [min]");
    check->SetChecked(true);

    auto* edit = new TEdit(&form);
    edit->SetParent(panel);
    edit->SetBounds(200, 38, 60, 21);
    edit->SetText("12");

    auto* shape = new TShape(&form);
    shape->SetParent(panel);
    shape->SetBounds(12, 80, 100, 50);
    shape->Brush()->SetColor(0xF0CAA6);

    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetBounds(304, 170, 80, 25);
    ok->SetCaption("&Zastosuj");
    ok->SetDefault(true);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: platform-demo OUTPUT.png\n");
        return 2;
    }
    try {
        SdlBackend backend({ 480, 320 }, SdlBackend::Clock::Virtual);
        TForm form(nullptr);
        BuildForm(form);
        form.Show();
        for (int i = 0; i < kFrames; ++i)
            backend.Idle(0);
        if (!backend.ScreenshotWindow(argv[1])) {
            std::fprintf(stderr, "platform-demo: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "platform-demo: %s\n", e.what());
        return 1;
    }
}
