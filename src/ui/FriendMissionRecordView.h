// A friend's best score on a level, as a row. For the template "Friends/FriendMissionRecordView".
#pragma once

#include "engine/widgets/Text.h"
#include "ui/PlayerPicture.h"

namespace glintfall {

class FriendMissionRecordView final : public Behaviour {
public:
    FriendMissionRecordView(Node& node, PictureSources pictures)
        : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(pictures)) {}

    void Init(std::string_view friendName, int highscore, int avatar, const std::string& fbId) {
        _name.SetText(friendName);
        _highscore.SetNumber(highscore);
        _picture.Show(avatar, fbId);
    }

private:
    PlayerPicture& _picture;
    Text& _name = Bind<Text>("name");
    Text& _highscore = Bind<Text>("highscore");
};

}  // namespace glintfall
