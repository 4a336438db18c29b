#pragma once

// Reading a WAV file's headers, for the sound service and its outputs.

#include "platform/Sound.h"

#include <cstddef>
#include <memory>

namespace detail {

// No WAV the module plays comes near this; a broken RIFF length must not make us copy more.
constexpr std::size_t kMaxWavBytes = 256u * 1024 * 1024;

// Checks the WAV at data and copies it: at most size bytes, and no more than its RIFF length
// says. Null when it is not a WAV we can play.
std::shared_ptr<const WavSound> TryReadWav(const unsigned char* data, std::size_t size);

} // namespace detail
