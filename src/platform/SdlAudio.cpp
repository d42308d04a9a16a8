/*
 * Plays one effect and one piece of music at a time through SDL_mixer, each with its own fade.
 * TransitionTo sets the targets and the fade time; Update moves both levels towards them and
 * applies them as volumes. Clips are loaded on first use and stay cached as long as the device. If
 * the device cannot be opened, _device stays null and later calls do nothing.
 */
#include "platform/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL_mixer.h>

#include "base/Log.h"
#include "base/Resources.h"
#include "platform/sdl/MutedStandardError.h"
#include "platform/sdl/SdlHandles.h"

namespace glintfall {

namespace {

constexpr int EffectChannel = 0;

struct Mixer {
    Mixer() {
        constexpr int SampleRate = 44100;
        constexpr int Stereo = 2;
        constexpr int BufferSamples = 1024;
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
            throw SdlError("Cannot open the sound device");
        }
    }
    ~Mixer() {
        Mix_CloseAudio();
        Mix_Quit();
    }

    // As a member, the subsystem starts before the constructor body opens the device and ends
    // after the destructor body has closed it.
    SdlSubsystem audio{SDL_INIT_AUDIO, "No sound device"};
};

/// A source's loudness from 0 to 1, on its way to one of the two.
struct Fader {
    /// Returns the mixer's volume.
    int Move(float step) {
        // The clamp stops an overshoot: 0.9 raised by 0.25 ends at 1, which gives the full volume
        // of 128.
        level = std::clamp(level + (audible ? step : -step), 0.0f, 1.0f);
        return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
    }

    bool audible = false;
    float level = 0;
};

template <class Clip, auto Free>
class ClipCache {
public:
    /// Null for a clip that does not exist or cannot be read.
    Clip* Get(const Resources& resources, std::string_view name, auto load) {
        // A clip that fails also keeps its entry, holding null, so it is neither searched for nor
        // logged again.
        const auto [entry, isNew] = _clips.try_emplace(std::string(name));
        if (const auto file = isNew ? resources.Locate(name, ".ogg") : std::nullopt) {
            entry->second.reset(load(file->c_str()));
            if (!entry->second) {
                Log::Error("Cannot load {}: {}", name, SDL_GetError());
            }
        }
        return entry->second.get();
    }

private:
    std::map<std::string, SdlHandle<Clip, Free>> _clips;
};

}  // namespace

struct SdlAudio::Device {
    // Declared first and so destroyed last: the cached clips must be freed while the mixer is
    // still open.
    Mixer mixer;
    ClipCache<Mix_Chunk, Mix_FreeChunk> effects;
    ClipCache<Mix_Music, Mix_FreeMusic> music;  // streamed from the files
    Fader effectsFader;
    Fader musicFader;
    float fadeSeconds = 0;
};

SdlAudio::SdlAudio(const Resources& resources) : _resources(resources) {
    try {
        const MutedStandardError muted;
        _device = std::make_unique<Device>();
    } catch (const SdlError& error) {
        Log::Warning("Playing without sound. {}", error.what());
    }
    // Neither fader is audible yet and the fade time is 0, so this silences both until the first
    // TransitionTo.
    Update(0);
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::Update(float seconds) {
    if (_device) {
        // In a fade of 0.5 seconds, a frame of 0.02 seconds moves each level by 0.04. Without a
        // fade time the step of 1 reaches the target at once.
        const float step = _device->fadeSeconds > 0 ? seconds / _device->fadeSeconds : 1;
        Mix_Volume(EffectChannel, _device->effectsFader.Move(step));
        Mix_VolumeMusic(_device->musicFader.Move(step));
    }
}

void SdlAudio::SetPaused(bool paused) {
    if (!_device) {
        return;
    }
    if (paused) {
        Mix_Pause(EffectChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(EffectChannel);
        Mix_ResumeMusic();
    }
}

void SdlAudio::PlayEffect(std::string_view clip) {
    if (!_device) {
        return;
    }
    // Halted before the lookup, so the old effect stops even if the new clip cannot be loaded.
    Mix_HaltChannel(EffectChannel);
    if (Mix_Chunk* effect = _device->effects.Get(_resources, clip, Mix_LoadWAV)) {
        Mix_PlayChannel(EffectChannel, effect, 0);
    }
}

void SdlAudio::PlayMusic(std::string_view clip) {
    if (!_device) {
        return;
    }
    constexpr int Forever = -1;
    Mix_HaltMusic();
    if (Mix_Music* music = _device->music.Get(_resources, clip, Mix_LoadMUS)) {
        Mix_PlayMusic(music, Forever);
    }
}

void SdlAudio::TransitionTo(MixerSnapshot snapshot, float seconds) {
    if (_device) {
        _device->effectsFader.audible = snapshot.effectsAudible;
        _device->musicFader.audible = snapshot.musicAudible;
        _device->fadeSeconds = seconds;
        // Applies a change without a fade immediately; with a fade the step is 0 and the levels
        // wait for the next frame.
        Update(0);
    }
}

}  // namespace glintfall
