// The picture of the player or of a friend, pinned to a level button or a locker.
#pragma once

#include "ui/PlayerPicture.h"

namespace glintfall {

class MapAvatarView final : public Behaviour {
public:
    MapAvatarView(Node& node, PictureSources sources)
        : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(sources)) {}

    PlayerPicture& Picture() const { return _picture; }
    /// The template says on which side of it the picture stands.
    void PinTo(Node& place) { GetNode().SetParent(place); }

private:
    PlayerPicture& _picture;
};

}  // namespace glintfall
