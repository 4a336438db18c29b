#pragma once

#include "platform/TControl.h"

// A control without a window of its own: it paints on its parent's surface, beneath every
// windowed sibling, and takes no focus.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);

    AnsiString ClassName() const override { return "TGraphicControl"; }

    // The canvas Paint() draws on, in the control's coordinates. Its Font is the control's own
    // and stays as set between paints.
    using TControl::Canvas;
};
