// The exercise form's keys, pointer, strip buttons and on-screen keyboard reports.
#include "form/MainForm.h"

// FIXME: keyboard and pointer input, the demonstration and the arrow-key guard are handled by
// the input code still to come; until then the form takes no input.
void TMirvelMainForm::FormKeyDown(TObject*, WORD&, TShiftState)
{
}
void TMirvelMainForm::FormKeyUp(TObject*, WORD&, TShiftState)
{
}
void TMirvelMainForm::BActiveNotifierClick(TObject*)
{
}
void TMirvelMainForm::BPressNotifierClick(TObject*)
{
}
void TMirvelMainForm::BEscapeNotifierClick(TObject*)
{
}
void TMirvelMainForm::TimerOpoznienieTimer(TObject*)
{
}
void TMirvelMainForm::TimerTicsTimer(TObject*)
{
}
void TMirvelMainForm::LabelKratkaMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
}
void TMirvelMainForm::PTakClick(TObject*)
{
}
void TMirvelMainForm::PNieClick(TObject*)
{
}
void TMirvelMainForm::PGotoweClick(TObject*)
{
}
