// One player's card in the versus popup.
#pragma once

#include "engine/widgets/Text.h"
#include "ui/PlayerPicture.h"

namespace glintfall {

class UserViewVersus final : public Behaviour {
public:
    struct User {
        /// Empty while nobody has joined the game.
        std::string username;
        std::string points;
        std::string won;
        std::string rank;
        std::string bestRank;
        int avatar = 0;
        std::string facebookId;
    };

    UserViewVersus(Node& node, PictureSources pictures);

    void Init(const User& user);

private:
    void ShowNobody();

    PlayerPicture& _picture;
    Text& _name = Bind<Text>("name");
    Text& _points = Bind<Text>("points");
    Text& _won = Bind<Text>("won");
    Text& _rank = Bind<Text>("rank");
    Text& _bestRank = Bind<Text>("bestRank");
    Image& _medal = Bind<Image>("medal");
};

}  // namespace glintfall
