/*
 * Builds a windowless control by passing its owner to TControl.
 */
#include "platform/TGraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner)
{
}
