#pragma once

#include "platform/TCustomControl.h"

// A frame with its caption set into the top edge; a container for options. ParentColor is on.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* AOwner);

    AnsiString ClassName() const override { return "TGroupBox"; }

protected:
    void Paint() override;
};
