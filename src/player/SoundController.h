// Plays effects and music by type, and applies the player's two sound switches.
#pragma once

#include "base/Event.h"
#include "ecs/MetaTypes.h"
#include "player/AudioOutput.h"

namespace glintfall {

class Globals;

/// The switches stop nothing: whatever is asked for is played, and only the mixer decides what is heard.
class SoundController {
public:
    /// Sets the mixer to the stored switches.
    SoundController(Globals& globals, AudioOutput& output);

    bool MusicIsOn() const;
    void SetMusicIsOn(bool on);
    bool SoundIsOn() const;
    void SetSoundIsOn(bool on);

    void PlaySound(AudioClipType type);
    void PlayMusic(MusicClipType type);

    Event<bool> MusicOnChanged;
    Event<bool> SoundOnChanged;

private:
    void ApplySnapshot();

    Globals& _globals;
    AudioOutput& _output;
};

}  // namespace glintfall
