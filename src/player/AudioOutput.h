// What plays the game's sound: one source for effects, one for music, and a mixer that decides what is heard.
#pragma once

#include <string_view>

namespace glintfall {

struct MixerSnapshot {
    bool musicAudible = false;
    bool effectsAudible = false;

    bool operator==(const MixerSnapshot&) const = default;
};

/// Clips are named by resource path, such as "sound/BubblePop"; one that does not exist plays nothing. The
/// mixer starts with both sources muted, so that a player who has switched the music off hears none at start.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Plays the clip once from its beginning, cutting off the effect before it.
    virtual void PlayEffect(std::string_view clip) = 0;
    /// Loops the clip from its beginning, in place of the music before it.
    virtual void PlayMusic(std::string_view clip) = 0;
    /// Fades each source in or out. A muted source goes on playing unheard.
    virtual void TransitionTo(MixerSnapshot snapshot, float seconds) = 0;
};

}  // namespace glintfall
