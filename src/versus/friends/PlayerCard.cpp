/*
 * Copies a friend's record into plain facts and writes them on the card with translated labels.
 * Since `Show` takes the facts and not the record, a popup that holds another kind of record can
 * fill them itself.
 */
#include "versus/friends/PlayerCard.h"

#include <fmt/core.h>

#include "player/records/UserData.h"
#include "versus/ranking/RankTiers.h"

namespace glintfall {

PlayerCard::Facts PlayerCard::Facts::Of(const FriendData& friendData) {
    return {.username = friendData.username,
            .gamesWonCount = friendData.gamesWonCount,
            .rank = friendData.level,
            .score = friendData.score,
            .avatar = friendData.avatar,
            .facebookId = friendData.facebookId};
}

// The picture needs its sources on attaching, so it is made here and not beside the other members.
PlayerCard::PlayerCard(Node& node, PictureSources pictures)
    : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(pictures)) {}

void PlayerCard::Show(const Facts& player) {
    _picture.Show(player.avatar, player.facebookId);
    _friendName.SetText(player.username);
    // Wins and rank put the label first, as in "won: 12", but points put the number first, as in
    // "350 points".
    _wonText.SetText(fmt::format("{}: {}", Term("won"), player.gamesWonCount));
    _rankText.SetText(fmt::format("{}: {}", Term("rank"), player.rank));
    _pointsText.SetText(fmt::format("{} {}", player.score, Term("points")));
    _medal.SetSprite(MedalOf(player.rank));
}

}  // namespace glintfall
