/*
 * Shows whether a chest is ready and sends the main button one of two ways: to the treasure pick,
 * or out of the popup. ChestKind supplies what depends on the chest. Init has to follow
 * construction, since it sets the texts and connects the main button.
 */
#include "popups/rewards/ChestPopup.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "player/ChestControllers.h"
#include "ui/LevelMap.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

ChestPopup::ChestPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Leave(); });
}

void ChestPopup::Init(LevelMap& mapScreen) {
    // Readiness is asked again at the press. The map is held by reference and must outlive this
    // handler.
    OnClick(_solveChallengesButton, [this, &mapScreen] { IsReady() ? OpenTreasures(mapScreen) : Leave(); });

    const bool ready = IsReady();
    _info.SetText(ready ? Term("buckets_info_ready")
                        : _services.kind.howToFill(_services.player, GetScene().Terms()));
    _buttonText.SetTerm(ready ? "open" : "continue");
    Animator::Of(GetNode()).Play(ready ? "Ready" : "Locked");
}

// With the prefix levelChest, the role Info binds levelChestInfo. It runs while members are being
// initialised, so _services must stay declared before the texts.
Text& ChestPopup::BindText(std::string_view role) const {
    return Bind<Text>(std::string(_services.kind.nodePrefix).append(role));
}

bool ChestPopup::IsReady() const {
    return _services.kind.controller(_services.player).chestIsActive();
}

void ChestPopup::OpenTreasures(LevelMap& mapScreen) {
    ChestRewardPopup& treasures = _services.rewardPopup.Create();
    // Tied to the treasure popup, not to this one, which is hidden on the next line.
    treasures.AllCollected.Subscribe(treasures, std::bind_front(_services.kind.refresh, &mapScreen));
    Navigation().HidePopupAndOpen(treasures, false);
}

void ChestPopup::Leave() {
    Close();
    Closed.Raise(*this);
}

}  // namespace glintfall
