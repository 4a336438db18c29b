#include "platform/Random.h"

namespace {

unsigned g_state = 1; // Zero-initialised storage with a constant: no work at load time.

} // namespace

int Rand()
{
    g_state = g_state * 22695477u + 1u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void Srand(unsigned seed)
{
    g_state = seed;
}
