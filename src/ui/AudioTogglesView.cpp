/*
 * Keeps the two switches and their off images in step with the `SoundController`: a switch calls
 * the controller's setter, and the controller's change events redraw both, also when the change
 * came from elsewhere.
 */
#include "ui/AudioTogglesView.h"

#include "player/SoundController.h"

namespace glintfall {

void AudioTogglesView::Init(SoundController& soundController) {
    // Comes before the wiring, so that setting the initial state reaches no handler and plays no
    // click.
    ShowSwitches(soundController);
    const auto wire = [&](Toggle& toggle, void (SoundController::*setSwitch)(bool), Event<bool>& changed) {
        toggle.ValueChanged.Subscribe(*this, [&soundController, setSwitch](bool on) {
            // The click is requested under the old setting, so switching the sound off asks for it
            // while sound is still on.
            soundController.PlaySound(AudioClipType::ButtonClick);
            (soundController.*setSwitch)(on);
        });
        changed.Subscribe(*this, [this, &soundController](bool) { ShowSwitches(soundController); });
    };
    wire(_musicToggle, &SoundController::SetMusicIsOn, soundController.MusicOnChanged);
    wire(_soundToggle, &SoundController::SetSoundIsOn, soundController.SoundOnChanged);
}

void AudioTogglesView::ShowSwitches(const SoundController& soundController) {
    _musicToggle.SetOn(soundController.MusicIsOn());
    _soundToggle.SetOn(soundController.SoundIsOn());
    _musicOffImage.SetActive(!soundController.MusicIsOn());
    _soundOffImage.SetActive(!soundController.SoundIsOn());
}

}  // namespace glintfall
