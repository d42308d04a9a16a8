/*
 * Turns a server record of a game into the texts of one history row, seen from the side of the
 * player whose id is given. `Create` first sorts the two sides into mine and the other's, then
 * fills in a plain win or loss, and then lets the special endings overwrite parts of it. The time
 * text is made separately and depends on the age of the game.
 */
#include "versus/history/MultiplayerHistoryItemViewModel.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Text.h"
#include "base/Translator.h"
#include "player/records/ServerReplies.h"

namespace glintfall {
namespace {

/// "07 Mar 2019, 04:05 PM" in every language.
std::string DateText(DateTime time) {
    constexpr std::string_view Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const DateTime::Fields at = time.ToFields();
    // Hours go from 0-23 to 1-12: 0 gives 11 % 12 + 1 = 12 AM, and 16 gives 27 % 12 + 1 = 4 PM.
    return fmt::format("{:02} {} {:04}, {:02}:{:02} {}", at.day, Months[at.month - 1], at.year,
                       (at.hour + 11) % 12 + 1, at.minute, at.hour < 12 ? "AM" : "PM");
}

std::string GameTimeText(std::string_view updatedAt, const Translator& terms, const Clock& clock) {
    const std::optional<DateTime> written = DateTime::ParseIso(updatedAt);
    if (!written) {
        return {};
    }
    // Only a time marked with "Z" is converted from UTC; one without the mark is taken as local
    // already.
    const DateTime time = updatedAt.ends_with('Z') ? clock.ToLocal(*written) : *written;
    const TimeSpan age = std::max(TimeSpan(), clock.Now() - time);  // the server's clock may be ahead of ours
    if (age < TimeSpan::FromHours(1)) {
        // Half a minute is added to round to the nearest minute: 12 min 40 s gives 13, and 59 min
        // 40 s gives 60, still in minutes.
        const int64_t minutes = (age + TimeSpan::FromSeconds(30)).TotalMinutes();
        return fmt::format("{} {}", minutes == 0 ? "" : std::to_string(minutes), terms.Get("minutes"));
    }
    if (age < TimeSpan::FromDays(1)) {
        return fmt::format("{} {} {:02} {}", age.Hours(), terms.Get("hours"), age.Minutes(),
                           terms.Get("minutes"));
    }
    return DateText(time);
}

/// The server closes a game that someone left unfinished with these two scores.
bool WasAborted(const RandomOpponentResponse& game) {
    // `minmax` sorts the scores, so 1:2 and 2:1 both match, whichever side left.
    return std::minmax({game.scoreCreator, game.scoreOpponent}) == std::pair(1, 2);
}

}  // namespace

MultiplayerHistoryItemViewModel MultiplayerHistoryItemViewModel::Create(const RandomOpponentResponse& game,
                                                                        int myId, const Translator& terms,
                                                                        const Clock& clock) {
    // Anyone who is not the creator is taken for the opponent, so `myId` has to be one of the two.
    const bool isCreator = game.creatorId == myId;
    const std::string& otherName = (isCreator ? game.opponent : game.creator).username;
    const int myScore = isCreator ? game.scoreCreator : game.scoreOpponent;
    const int otherScore = isCreator ? game.scoreOpponent : game.scoreCreator;
    // The winner is compared with the id in my side's user record. Any other value counts as a
    // loss until the draw check below.
    const bool won = game.wonId == (isCreator ? game.creator : game.opponent).id;
    const bool timed = game.type == "time";

    MultiplayerHistoryItemViewModel item{
        .Result = won ? LevelResult::Won : LevelResult::Lost,
        .YouResult = FormatText(terms.Get(won ? "you_won_result" : "you_lost_result"), otherName),
        .GameTime = GameTimeText(game.updatedAt, terms, clock)};
    // Nobody joined this game. This is tested first, because two equal scores would otherwise make
    // it a draw against a player who does not exist.
    if (game.opponentId == 0) {
        item.YouResult = terms.Get("you_lost_aborted");
        item.ResultMessage = terms.Get("me_aborted");
    } else if (myScore == otherScore) {
        // Equal scores are a draw whatever `wonId` says, so the result set above is replaced.
        item.Result = LevelResult::Draw;
        item.YouResult = FormatText(terms.Get("draw_result"), otherName);
        item.ResultMessage = FormatText(terms.Get(timed ? "result_draw_sec" : "result_draw_moves"), myScore);
    } else if (WasAborted(game)) {
        // The scores are only markers here, so the message says who left and shows no numbers.
        item.ResultMessage = terms.Get(won ? "opponent_aborted" : "me_aborted");
    } else {
        item.ResultMessage = FormatText(terms.Get(timed ? "result_complete_sec" : "result_complete_moves"),
                                        myScore, otherName, otherScore);
    }
    return item;
}

}  // namespace glintfall
