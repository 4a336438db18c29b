// FIXME: RESDATFILE's picture loads are declared but not built yet. The dial's and the picture
// box's units call them, so linking their tile and colour tables needs a definition. These are
// weak: the real ones, once the engine has them, take their place without a clash. Nothing in
// the generator or its tests loads a picture through the reader; a call is a bug.
#include "engine/Resdatfile.h"
#include "platform/Exceptions.h"

[[gnu::weak]] int RESDATFILE::loadJpgEntry(int, TImage*)
{
    Verify(false, "RESDATFILE::loadJpgEntry is not built yet");
    return 0;
}

[[gnu::weak]] int RESDATFILE::loadBmpEntry(int, TImage*)
{
    Verify(false, "RESDATFILE::loadBmpEntry is not built yet");
    return 0;
}
