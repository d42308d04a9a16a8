/*
 * Fills a player's card from the texts of the server's record, or with placeholders when the user
 * name is empty.
 */
#include "versus/match/UserViewVersus.h"

#include "versus/ranking/RankTiers.h"

namespace glintfall {

UserViewVersus::UserViewVersus(Node& node, PictureSources pictures)
    : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(pictures)) {}

void UserViewVersus::Init(const User& user) {
    if (user.username.empty()) {
        ShowNobody();
        return;
    }
    _name.SetText(user.username);
    _points.SetText(user.points + " " + Term("points"));
    _won.SetText(Term("won") + ": " + user.won);
    _rank.SetText(Term("rank") + ": " + user.rank);
    _bestRank.SetText(Term("best_rank") + ": " + user.bestRank);
    // The rank is the name of a tier, and the medal follows from it.
    _medal.SetSprite(MedalOf(user.rank));
    _picture.Show(user.avatar, user.facebookId);
}

void UserViewVersus::ShowNobody() {
    _name.SetText("???");
    // These labels get a dash, so that no text from the layout stays visible on an empty seat.
    for (Text* const fact : {&_points, &_won, &_rank, &_bestRank}) {
        fact->SetText("-");
    }
    // Without a rank there is no medal to choose, so the image is hidden.
    _medal.SetActive(false);
    _picture.ShowOffline(GetNode().SpriteFor("nobody"));
}

}  // namespace glintfall
