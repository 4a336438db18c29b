#pragma once

#include "platform/TLabel.h"

// The message band across the exercise form: a transparent label of fixed size, as wide as its
// parent and a sixth of its height, centred vertically on it, with its text centred both ways.
class TLInfo : public TLabel {
public:
    // The band becomes a child of owner when owner is windowed.
    explicit TLInfo(TComponent* AOwner);
    ~TLInfo() override;

    AnsiString ClassName() const override { return "TLInfo"; }

    void init();
    // Spans the parent: its width, a sixth of its height, halfway down; text, font and the left
    // edge stay as they are. Nothing without a parent.
    void fitToParent();
};
