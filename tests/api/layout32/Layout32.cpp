// Compiled only with -m32 -fsyntax-only: the layout checks of the header run for a 4-byte pointer.
#include "api/MirvelApi.h"

static_assert(sizeof(void*) == 4, "this check must be compiled for a 32-bit target");
static_assert(sizeof(TRN_RESULTS) == 112 && alignof(TRN_RESULTS) == 8);
static_assert(offsetof(TRN_RESULTS, Script) == 84 && offsetof(TRN_RESULTS, Props) == 88);
static_assert(offsetof(TRN_RESULTS, Percent) == 96 && offsetof(TRN_RESULTS, UsrBreak) == 104);
static_assert(sizeof(TRN_CALLBACK) == 4);
