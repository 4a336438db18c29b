// The exercise form's demonstration and its information box about the task on screen.
#include "form/MainForm.h"

// FIXME: the automatic demonstration (Ctrl+F11) and the information box (Ctrl+F12) are still
// to come; until then the keys do nothing and TimerTics is never switched on.
void TMirvelMainForm::startDemo()
{
}

void TMirvelMainForm::showInfoBox()
{
}

void TMirvelMainForm::TimerTicsTimer(TObject*)
{
    // A tick that was due when the training closed finds its controls gone.
    if (!Visible() || !ControlStrip)
        return;
}
