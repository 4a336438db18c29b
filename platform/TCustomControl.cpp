/*
 * Hands the owner to TWinControl and adds no setup itself.
 */
#include "platform/TCustomControl.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner)
{
}
