/*
 * Turns the server's record of a game and the player's own result into a result and its texts. It
 * first finds which side of the record is the other player, then compares the two scores, where
 * the lower one wins.
 */
#include "versus/match/MatchOutcome.h"

#include "base/Text.h"
#include "base/Translator.h"
#include "player/records/ServerReplies.h"

namespace glintfall {

MatchOutcome MatchOutcome::Of(const RandomOpponentGameData& game, const Play& play, const Translator& terms) {
    // The record holds a creator and an opponent, and the player may be either. The name and the
    // score must come from the same side.
    const bool isOpponent = game.opponentId == play.userId;
    const std::string& otherName = isOpponent ? game.playerName : game.opponetName;
    const int otherScore = isOpponent ? game.scoreCreator : game.scoreOpponent;
    const auto term = [&](std::string_view ofMoves, std::string_view ofSeconds) {
        return terms.Get(play.timed ? ofSeconds : ofMoves);
    };
    const auto points = [&](std::string_view change) {
        return fmt::format("{} {}", change, terms.Get("points"));
    };

    const std::string madeIt = FormatText(term("you_made_it_moves", "you_made_it_sec"), play.points) + "\n";
    // A score of 0 means that the other player has no result yet. The result stays None and the
    // points text empty. This test must come before the comparison, or the 0 would beat any
    // positive score.
    if (otherScore == 0) {
        const std::string waiting = play.gameWithFriend
                                        ? FormatText(terms.Get("waiting_for_friend"), otherName)
                                        : terms.Get("waiting_for_opponent");
        return {.statsText = madeIt + waiting};
    }
    if (otherScore == play.points) {
        return {LevelResult::Draw,
                FormatText(term("you_both_made_it_moves", "you_both_made_it_sec"), play.points),
                points("+/-0")};
    }
    const std::string stats =
        madeIt + FormatText(term("opponent_needed_moves", "opponent_needed_sec"), otherName, otherScore);
    // With 12 moves against 15 the player wins and reads "+20"; with 15 against 12 it is a loss
    // and "-10". Equal scores have returned above.
    return play.points < otherScore ? MatchOutcome{LevelResult::Won, stats, points("+20")}
                                    : MatchOutcome{LevelResult::Lost, stats, points("-10")};
}

}  // namespace glintfall
