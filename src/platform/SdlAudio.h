// Plays the game's clips on the sound device. Without one it warns once and stays silent.
#pragma once

#include <memory>

#include "player/AudioOutput.h"

namespace glintfall {

class Resources;

class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(const Resources& resources);
    ~SdlAudio() override;

    /// Moves the fades on. Once a frame.
    void Update(float seconds);
    /// Holds all sound where it is, while the app is paused.
    void SetPaused(bool paused);

    void PlayEffect(std::string_view clip) override;
    void PlayMusic(std::string_view clip) override;
    void TransitionTo(MixerSnapshot snapshot, float seconds) override;

private:
    struct Device;

    const Resources& _resources;
    std::unique_ptr<Device> _device;  // empty when there is none
};

}  // namespace glintfall
