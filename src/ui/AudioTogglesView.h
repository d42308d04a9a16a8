// The music and the sound switch, of the settings and of the pause popup.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"

namespace glintfall {

class SoundController;

/// Attached to a node that extends "Shared/AudioToggles".
class AudioTogglesView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Init(SoundController& soundController);

private:
    void ShowSwitches(const SoundController& soundController);

    Toggle& _musicToggle = Bind<Toggle>("musicToggle");
    Toggle& _soundToggle = Bind<Toggle>("soundToggle");
    Node& _musicOffImage = Bind("musicOffImage");
    Node& _soundOffImage = Bind("soundOffImage");
};

}  // namespace glintfall
