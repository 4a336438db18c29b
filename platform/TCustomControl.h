#pragma once

#include "platform/TWinControl.h"

// A windowed control that paints itself through Paint() on its Canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);

    AnsiString ClassName() const override { return "TCustomControl"; }

    using TControl::Canvas;
};
