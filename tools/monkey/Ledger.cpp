/*
 * Compares the player with a remembered copy and throws when a change has no reason. ExpectClick
 * notes which changes a click may cause before it lands; Check reads the player, looks for a
 * reason and then forgets the click. A paid pack, chosen start boosters and the booster in hand
 * outlast the click, each in its own state. Follow must come first, because it sets the game that
 * the checks read.
 */
#include "monkey/Ledger.h"

#include <cstring>

#include "app/AppServices.h"
#include "base/Enum.h"
#include "chain/Chain.h"
#include "drive/Board.h"
#include "monkey/Tariff.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {

void Ledger::Follow(HeadlessGame& game) {
    // The old pointer is null only at the first start, which takes the loaded state as the
    // baseline. Later starts are checked against what is remembered, so anything lost in a restart
    // shows as a change.
    const bool isFirstStart = !std::exchange(_game, &game);
    game.App().storeService.SheetRequested.Subscribe(
        *this, [this](const StoreProduct& product) { _productOnSheet = product.id; });
    _delivery.reset();
    _boosterInHand.reset();
    isFirstStart ? Open() : Check();
}

void Ledger::ExpectClick(Button& control) {
    constexpr int DeliveryFrames = 5;

    _click = FullName(control);
    _outcomesOfClick = OutcomesOfClick(control, *_game);
    if (_click == "StoreSheet/confirmButton") {
        // The fifth CountFrame from here throws unless a Check has matched the pack before it.
        _delivery = {ContentsOfPack(_productOnSheet), DeliveryFrames};
    } else if (const auto good = ParseEnum<Good>(control.Name());
               good && _click.starts_with("MissionInfoPopup/") && _startBoosters[*good] == 0) {
        // Kept as a negative amount, since placing the booster takes it from the stock. The test
        // for zero stops a second click from making it -2.
        _startBoosters = _startBoosters - Holdings::Of(*good, 1);
    }
}

void Ledger::Check() {
    const Player& player = _game->App().player;
    CheckProgress();

    const Holdings holdings = Holdings::Of(player);
    // The new holdings are stored before the change is explained, so each change is judged once.
    if (const Holdings change = holdings - std::exchange(_holdings, holdings); !change.IsEmpty()) {
        _journal.Note("  {}", change.Text());
        Explain(change);
    }
    if (std::ranges::min(holdings.amounts) < 0 || player.Lives() < 0 || player.Lives() > player.MaxLives()) {
        throw Finding("the player holds {} and {} lives", holdings.Text(), player.Lives());
    }
    _click.clear();
    _outcomesOfClick.clear();
    // Comes last, so that Explain still sees the booster that was in hand at the previous Check;
    // using it may already have emptied the hand.
    WatchLevel();
}

void Ledger::CountFrame() {
    if (_delivery && --_delivery->framesLeft == 0) {
        throw Finding("{} was paid for and never came", _delivery->goods.Text());
    }
}

void Ledger::Open() {
    const Player& player = _game->App().player;
    _currentLevel = player.CurrentLevel();
    _buckets = player.Buckets();
    _records = player.LevelDatas();
    _holdings = Holdings::Of(player);
}

void Ledger::CheckProgress() {
    const Player& player = _game->App().player;
    if (player.CurrentLevel() < _currentLevel || player.Buckets() < _buckets) {
        throw Finding("level {} with {} buckets fell to level {} with {}", _currentLevel, _buckets,
                      player.CurrentLevel(), player.Buckets());
    }
    const GameplayScreen* const level = FindLevel(*_game);
    // A rise from 4 to 5 passes while a won level is on screen. A rise from 4 to 6 throws even
    // then.
    if (player.CurrentLevel() > _currentLevel &&
        !(level && level->Result() == LevelResult::Won && player.CurrentLevel() == _currentLevel + 1)) {
        throw Finding("level {} rose to {} without a win", _currentLevel, player.CurrentLevel());
    }
    _currentLevel = player.CurrentLevel();
    _buckets = player.Buckets();

    // As bytes, because this runs every frame over hundreds of records.
    const std::vector<LevelData>& records = player.LevelDatas();
    // Differing bytes prove nothing by themselves; they only lead to the comparison by record
    // below, which finds each level by its number and not by its position.
    if (records.size() == _records.size() &&
        std::memcmp(records.data(), _records.data(), records.size() * sizeof(LevelData)) == 0) {
        return;
    }
    for (const LevelData& old : _records) {
        const LevelData now = player.LevelDataOf(old.level);
        if (now.maxPoints < old.maxPoints || now.buckets < old.buckets) {
            throw Finding("the best of level {} fell from {} points and {} buckets to {} and {}", old.level,
                          old.maxPoints, old.buckets, now.maxPoints, now.buckets);
        }
    }
    _records = records;
}

void Ledger::Explain(const Holdings& change) {
    // Each reason must match the whole change, so two causes that fall into one Check are not
    // added up. The click is tried first, then the pack, and the boosters last.
    if (Contains(_outcomesOfClick, change)) {
        if (!HasGotWhatWasPaidFor(_click, *_game)) {
            throw Finding("{} at {} bought nothing", change.Text(), _click);
        }
        // Keeps the part before the slash, so "StoreSheet/confirmButton" is reported as
        // "StoreSheet".
        _journal.Reached(fmt::format("(paid or granted at {})", _click.substr(0, _click.find('/'))));
    } else if (_delivery && _delivery->goods == change) {
        _journal.Reached("(pack delivered)");
        _delivery.reset();
    } else if (!ExplainAsBoosterUse(change) && !ExplainAsStartBoosters(change)) {
        throw Finding("nothing explains {}{}{}", change.Text(), _click.empty() ? "" : " at ", _click);
    }
}

bool Ledger::ExplainAsBoosterUse(const Holdings& change) {
    // The exchange stands last, so only a change of exactly one booster in hand marks it as spent.
    // A second one from the same hand returns false and needs another reason.
    if (!_boosterInHand || change != Holdings::Of(*_boosterInHand, -1) ||
        std::exchange(_boosterSpent, true)) {
        return false;
    }
    // The shuffle takes no time, and so may share its frame with the last second.
    const GameplayScreen* const level = FindLevel(*_game);
    if (!level || (level->Result() == LevelResult::Lost && _boosterInHand != Good::Shuffle)) {
        throw Finding("a {} was spent on a level that was already over", NameOf(*_boosterInHand));
    }
    _journal.Reached(fmt::format("({} used)", NameOf(*_boosterInHand)));
    return true;
}

bool Ledger::ExplainAsStartBoosters(const Holdings& change) {
    GameplayScreen* const level = FindLevel(*_game);
    const auto wasChosen = [&](Good good) {
        // Chosen boosters may be placed in part: with Hammer and Shark chosen, a change of -1
        // Shark alone passes, but -2 Shark does not.
        return change[good] == 0 || change[good] == _startBoosters[good];
    };
    if (!level || level == _levelWithStartBoosters.Get() || !std::ranges::all_of(ValuesOf<Good>, wasChosen)) {
        return false;
    }
    // Remembering the level allows one such change per level. Choices that were not placed lapse
    // with it.
    _levelWithStartBoosters = *level;
    _startBoosters = {};
    _journal.Reached("(start booster used)");
    return true;
}

void Ledger::WatchLevel() {
    const GameplayScreen* const level = FindLevel(*_game);
    std::optional<Good> inHand;
    for (const BoosterType type :
         {BoosterType::Hammer, BoosterType::Shark, BoosterType::Snake, BoosterType::Shuffle}) {
        if (level && (ChosenBooster(level->GetContexts().gameState) == type ||
                      IsBoosterPressed(level->GetContexts().gameState, type))) {
            // The cast relies on Good listing these boosters in the order of BoosterType.
            inHand = static_cast<Good>(type);
        }
    }
    // The mark is cleared only when the hand changes, so holding the same booster on does not
    // allow it to be spent again.
    if (std::exchange(_boosterInHand, inHand) != inHand) {
        _boosterSpent = false;
    }
}

}  // namespace glintfall
