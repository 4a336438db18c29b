#pragma once

#include "platform/Dialogs.h"

namespace detail {

// Shows a message dialog: the backend may answer it at once (headless script); otherwise a small
// modal form with the text and the buttons runs. Returns the modal result.
int RunDialog(const DialogRecord& dialog);

} // namespace detail
