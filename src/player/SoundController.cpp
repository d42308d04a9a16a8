/*
 * Plays clips by building their name from the type, and keeps the mixer in step with two switches
 * that are stored in Globals and not copied here. A changed switch goes through a fixed order:
 * store it, move the mixer, then raise the event, so listeners find both already updated.
 */
#include "player/SoundController.h"

#include <string>

#include "base/Enum.h"
#include "player/Globals.h"

namespace glintfall {
namespace {

std::string ClipOf(auto type) {
    return std::string("sound/").append(NameOf(type));
}

}  // namespace

SoundController::SoundController(Globals& globals, AudioOutput& output) : _globals(globals), _output(output) {
    ApplySnapshot();
}

bool SoundController::MusicIsOn() const {
    return _globals.MusicIsOn();
}

void SoundController::SetMusicIsOn(bool on) {
    // Setting the value already stored raises no event and starts no new transition.
    if (on != MusicIsOn()) {
        _globals.SetMusicIsOn(on);
        ApplySnapshot();
        MusicOnChanged.Raise(on);
    }
}

bool SoundController::SoundIsOn() const {
    return _globals.SoundIsOn();
}

void SoundController::SetSoundIsOn(bool on) {
    if (on != SoundIsOn()) {
        _globals.SetSoundIsOn(on);
        ApplySnapshot();
        SoundOnChanged.Raise(on);
    }
}

void SoundController::PlaySound(AudioClipType type) {
    _output.PlayEffect(ClipOf(type));
}

void SoundController::PlayMusic(MusicClipType type) {
    _output.PlayMusic(ClipOf(type));
}

void SoundController::ApplySnapshot() {
    constexpr float TransitionSeconds = 0.5F;
    // Reads both switches back from Globals, so it must run after the new value is stored.
    _output.TransitionTo({.musicAudible = MusicIsOn(), .effectsAudible = SoundIsOn()}, TransitionSeconds);
}

}  // namespace glintfall
