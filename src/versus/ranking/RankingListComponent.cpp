/*
 * Fills one ranking row through two overloads: a tier row gets its name above its point range and
 * its medal as an offline picture, a player row gets name, score and avatar.
 */
#include "versus/ranking/RankingListComponent.h"

#include "versus/ranking/RankTiers.h"

namespace glintfall {

RankingListComponent::RankingListComponent(Node& node, PictureSources pictures)
    : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(pictures)) {}

void RankingListComponent::Init(const RankItemViewModel& tier) {
    _rankAndScore.SetText(tier.RankName + "\n" + tier.DiapasonPoints);
    _picture.ShowOffline(MedalOf(tier.RankName));
}

void RankingListComponent::Init(const UsersItemViewModel& player) {
    _placeAndName.SetText(player.PlayerName);
    _score.SetNumber(player.User.score);
    _picture.Show(player.User.avatar, player.User.facebookId);
}

}  // namespace glintfall
