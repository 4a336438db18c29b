/*
 * Creates the label and sets its looks, but leaves its width, height and top to fitToParent, which
 * has to run again whenever the parent changes size.
 */
#include "controls/TLInfo.h"

#include "platform/TWinControl.h"

TLInfo::TLInfo(TComponent* AOwner)
    : TLabel(AOwner)
{
    if (auto* windowed = dynamic_cast<TWinControl*>(AOwner))
        SetParent(windowed);
    init();
}

TLInfo::~TLInfo() = default;

void TLInfo::init()
{
    SetAutoSize(false);
    SetTransparent(true);
    SetAlignment(taCenter);
    SetLayout(tlCenter);
    SetLeft(0);
}

void TLInfo::fitToParent()
{
    constexpr int kBandShare = 6;
    if (!Parent())
        return;
    const int parentHeight = Parent()->Height();
    SetWidth(Parent()->Width());
    SetHeight(parentHeight / kBandShare);
    // Uses the height just set: in a parent 600 high the band is 100 high and starts at 250.
    SetTop((parentHeight - Height()) / 2);
}
