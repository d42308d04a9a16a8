// A row of the ranking: a player, or a tier.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/PlayerPicture.h"
#include "versus/ranking/RankListViewModel.h"

namespace glintfall {

class RankingListComponent final : public Behaviour {
public:
    RankingListComponent(Node& node, PictureSources pictures);

    void Init(const RankItemViewModel& tier);
    void Init(const UsersItemViewModel& player);

    Button& GetButton() const { return _button; }

private:
    PlayerPicture& _picture;
    // Both kinds of row bind these texts, though a tier fills just _rankAndScore and a player just
    // the other two.
    Text& _placeAndName = Bind<Text>("placeAndName");
    Text& _rankAndScore = Bind<Text>("rankAndScore");
    Text& _score = Bind<Text>("score");
    // Bound under the row node's own name, not a fixed one like the texts above.
    Button& _button = Bind<Button>(GetNode().Name());
};

}  // namespace glintfall
