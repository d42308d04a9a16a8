/*
 * Plays a handful of server accounts that have no game of their own, by handing requests straight
 * to the server. The constructor signs each of them up and keeps its id and token. Act then draws
 * an account, a target and a deed, and the deed becomes one or more calls of Send, which adds the
 * account's token and turns the reply into Json. The draws share one seeded generator, so adding
 * or reordering a draw changes everything that follows for a seed.
 */
#include "monkey/OtherPlayers.h"

#include "base/Enum.h"
#include "monkey/Odds.h"
#include "player/records/ServerRequests.h"

namespace glintfall {
namespace {

enum class Deed { Befriend, Answer, Unfriend, Challenge, SeekAnyOpponent, Play };

}  // namespace

OtherPlayers::OtherPlayers(ServerApi& server, const UserData& model, const Journal& journal, uint64_t seed)
    : _server(server), _journal(journal), _random(seed) {
    Join("Heron", model);
    Join("Otter", model);
    Join("Newt", model);
    Join("Marigold of the Marshes", model);
    Join("수달", model);
}

void OtherPlayers::Act(int playerId) {
    using enum Deed;
    // Repeats serve as weights: of twelve entries three are Befriend and one is Unfriend, so those
    // come up in a quarter and a twelfth of the draws.
    constexpr Deed Deeds[] = {Befriend,  Befriend,  Befriend,  Answer,          Answer, Unfriend,
                              Challenge, Challenge, Challenge, SeekAnyOpponent, Play,   Play};
    constexpr int AmongThemselvesOneIn = 5;

    const Account& account = _random.Pick(_accounts);
    // The second draw is from the same list as the first, so an account may also turn to itself.
    const int other = OneIn(_random, AmongThemselvesOneIn) ? _random.Pick(_accounts).id : playerId;
    const std::string otherAsBody = WriteRecord(FriendIdPostData{std::to_string(other)}).Text();
    const Deed deed = _random.Pick(Deeds);
    _journal.Note("  {}: {}{}", account.name, NameOf(deed), other == playerId ? "" : " (another)");
    switch (deed) {
        case Befriend: Send(account, "POST", "v1/friends/request", otherAsBody); break;
        case Answer: AnswerRequests(account); break;
        case Unfriend: Send(account, "DELETE", fmt::format("v1/friends/{}", other)); break;
        case Challenge: Send(account, "POST", "v1/games", otherAsBody); break;
        // With no body given, Send's default "{}" goes out and no opponent is named.
        case SeekAnyOpponent: Send(account, "POST", "v1/games"); break;
        case Play: PlayOpenGames(account); break;
    }
}

void OtherPlayers::PlayManyGamesWith(const std::string& playerToken) {
    constexpr int Games = 22;
    _journal.Note("  the player's account plays {} games elsewhere", Games);
    for (int game = 0; game < Games; ++game) {
        // A bare token is enough for the player's side, as Send reads nothing else of an account.
        // In each round both sides ask for a game and then play what is open to them, which makes
        // 44 requests for games in 22 rounds.
        for (const Account& account : {Account{.token = playerToken}, _random.Pick(_accounts)}) {
            Send(account, "POST", "v1/games");
            PlayOpenGames(account);
        }
    }
}

void OtherPlayers::Join(std::string name, const UserData& model) {
    constexpr int Avatars = 8;
    // There is no token yet, so the account passed here is an empty one.
    const Json created = Send({}, "POST", "v2/auth/createUser");
    UpdateUserData profile = UpdateUserData::From(model);
    profile.username = name;
    profile.avatar = _random.Range(0, Avatars);
    // The account has to be stored before the profile is sent, because updateUser is called with
    // the token that has just been issued.
    _accounts.push_back(
        {std::move(name), created["user"]["id"].AsInt(), created["token"]["Token"].AsString()});
    Send(_accounts.back(), "POST", "v2/auth/updateUser", profile.SaveToString());
}

void OtherPlayers::AnswerRequests(const Account& account) {
    constexpr int DenyOneIn = 5;
    for (const Json& request : Send(account, "GET", "v1/friends/request")["open"].Items()) {
        const std::string id = std::to_string(request["id"].AsInt());
        // About one request in five is denied, and the others are accepted.
        if (OneIn(_random, DenyOneIn)) {
            Send(account, "DELETE", "v1/friends/request/" + id);
        } else {
            Send(account, "POST", "v1/friends", WriteRecord(AcceptFriendRequest{id}).Text());
        }
    }
}

void OtherPlayers::PlayOpenGames(const Account& account) {
    constexpr int AbandonOneIn = 5;
    constexpr int WorstResult = 60;
    for (const Json& game : Send(account, "GET", "v1/games").Items()) {
        const std::string path = fmt::format("v1/games/{}/", game["id"].AsInt());
        Send(account, "POST", path + "start");
        // An abandoned game has been started but gets no result from this account in this pass.
        if (!OneIn(_random, AbandonOneIn)) {
            const RandomOpponentGameResult result{_random.Range(1, WorstResult)};
            Send(account, "POST", path + "result", WriteRecord(result).Text());
        }
    }
}

Json OtherPlayers::Send(const Account& account, std::string method, std::string_view path, std::string body) {
    const ApiReply reply = _server.Handle({.method = std::move(method),
                                           .path = fmt::format("/api/{}", path),
                                           .authorization = "Bearer " + account.token,
                                           .body = std::move(body)});
    // Only an internal error ends the run. Other refusals are to be expected from random deeds,
    // such as ending a friendship that does not exist, and come back as null.
    if (reply.status == ApiStatus::InternalError) {
        throw Finding("the server failed at {}", path);
    }
    return reply.status == ApiStatus::Ok ? Json::Parse(reply.body, std::string(path)) : Json();
}

}  // namespace glintfall
