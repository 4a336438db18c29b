#pragma once

#include "platform/Sound.h"

#include <memory>

// Plays sounds on the default audio device through SDL; the window backend installs it when a
// device opens (SDL's dummy driver counts as none). Opening raises Exception when there is none;
// the recorder then stays in use.
class SdlAudioOutput : public SoundOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    // Converts the whole sound to the device's format at once; with SND_ASYNC it returns then,
    // else when the sound has ended.
    bool Start(std::shared_ptr<const WavSound> sound, unsigned flags) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
