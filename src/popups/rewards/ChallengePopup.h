// The running challenge: the scroll it leads to, and how far each of its goals has come.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class ChallengeController;
class Dialogs;
class Player;
struct EraConfigs;

class ChallengePopup final : public Popup, public IClosed {
public:
    struct Services {
        Player& player;
        ChallengeController& challenges;
        const EraConfigs& eras;
        const Dialogs& dialogs;
    };

    ChallengePopup(Node& node, const Services& services);

    /// Explains what challenges are.
    void ShowIntroPopup();

private:
    void ShowEra();
    void AddGoals();
    /// `sprite` is a role in the template.
    void AddGoal(std::string_view sprite, const std::string& description, int current, int needed,
                 const std::string& spriteText = {});

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _solveChallengesButton = Bind<Button>("solveChallengesButton");
    Button& _collectRewardButton = Bind<Button>("collectRewardButton");
    Image& _scrollImage = Bind<Image>("scrollImage");
    Text& _eraName = Bind<Text>("eraName");
    Node& _challengeItemsParent = Bind("content");
};

using ChallengePopupFactory = PopupFactory<ChallengePopup>;

}  // namespace glintfall
