// The head of every popup about another player: picture, name, wins, rank and points. For the template
// "Shared/PlayerCard".
#pragma once

#include <string>

#include "engine/widgets/Text.h"
#include "ui/PlayerPicture.h"

namespace glintfall {

struct FriendData;

class PlayerCard final : public Behaviour {
public:
    struct Facts {
        std::string username;
        std::string gamesWonCount;
        std::string rank;
        int score = 0;
        int avatar = 0;
        std::string facebookId;

        static Facts Of(const FriendData& friendData);
    };

    PlayerCard(Node& node, PictureSources pictures);

    void Show(const Facts& player);
    PlayerPicture& Picture() const { return _picture; }

private:
    PlayerPicture& _picture;
    Text& _friendName = Bind<Text>("friendName");
    Text& _wonText = Bind<Text>("wonText");
    Text& _rankText = Bind<Text>("rankText");
    Text& _pointsText = Bind<Text>("pointsText");
    Image& _medal = Bind<Image>("medal");
};

}  // namespace glintfall
