/*
 * Plays a social network from a script of outcomes and a list of accounts, both read from JSON. An
 * operation picks its outcome, turns it into a result and gives that to the callback from a
 * scheduler task, never inside the call. The user is an id kept in a file, and counts as logged in
 * only once the network is initialized and while the id names a known account. Login, graph and
 * share all fail before initialization.
 */
#include "platform/standins/StandInSocialNetwork.h"

#include <algorithm>

#include "base/Files.h"
#include "base/JsonWriter.h"
#include "base/Log.h"
#include "base/Text.h"

namespace glintfall {
namespace {

// Fail fills the error, Cancel sets only its flag, and Succeed leaves both clear. The raw result
// is an empty JSON object in all three cases, so it can be parsed whatever the outcome.
SocialResult ResultOf(StandInOutcome outcome) {
    return {.error = outcome == StandInOutcome::Fail ? "The stand-in social network refused" : "",
            .cancelled = outcome == StandInOutcome::Cancel,
            .rawResult = "{}"};
}

}  // namespace

// The user id is read through _loginFile, so _loginFile must stay declared before _userId: members
// are initialized in the order of their declaration.
StandInSocialNetwork::StandInSocialNetwork(Scheduler& scheduler, const Resources& resources,
                                           const std::filesystem::path& dataFolder)
    : _scheduler(scheduler),
      _loginFile(dataFolder / "social-login"),
      _userId(ReadFile(_loginFile).value_or("")) {
    const std::filesystem::path ownFile = dataFolder / "social.json";
    try {
        const auto text = ReadFile(ownFile);
        // The file in the data folder replaces the resource as a whole; the two are not merged.
        Read(text ? Json::Parse(*text, ownFile.string()) : resources.LoadJson("config/social"));
    } catch (const JsonError& error) {
        Log::Warning("The social network is unavailable: {}", error.what());
        // The error may come after the script and some accounts are stored. Failing the
        // initialization keeps _initialized false, and with it every other operation fails too,
        // unless the script is changed.
        _script.initialize = StandInOutcome::Fail;
    }
}

void StandInSocialNetwork::Initialize(const std::string& /*appId*/, Callback<> onComplete) {
    _scheduler.Delay(*this, 0, [this, onComplete] {
        // The script is read when the task runs, so a change made after the call still counts. The
        // callback comes on failure as well, and the caller learns the result from IsInitialized.
        _initialized = _script.initialize == StandInOutcome::Succeed;
        onComplete();
    });
}

void StandInSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                    ResultCallback onResult) {
    _scheduler.Delay(*this, 0, [this, onResult] {
        // Logging in as an id that no account has fails, whatever the script says.
        const StandInOutcome outcome =
            _initialized && Find(_script.logInAs) ? _script.login : StandInOutcome::Fail;
        if (outcome == StandInOutcome::Succeed) {
            // Comes before the callback, which can then already see the new user as logged in.
            SetUser(_script.logInAs);
        }
        onResult(ResultOf(outcome));
    });
}

void StandInSocialNetwork::GraphGet(const std::string& path, ResultCallback onResult) {
    // Unlike a login, the outcome and the answer are settled during the call and only their
    // delivery waits. Logging out before the next frame does not change them.
    const StandInOutcome outcome = IsLoggedIn() ? _script.graph : StandInOutcome::Fail;
    Answer(outcome == StandInOutcome::Succeed ? Query(path) : ResultOf(outcome), std::move(onResult));
}

void StandInSocialNetwork::FeedShare(const FeedPost& post, ResultCallback onResult) {
    // The share dialog has a login of its own.
    const StandInOutcome outcome = _initialized ? _script.share : StandInOutcome::Fail;
    if (outcome == StandInOutcome::Succeed) {
        Log::Info("Posted to the stand-in feed: {}", post.link);
    }
    Answer(ResultOf(outcome), std::move(onResult));
}

void StandInSocialNetwork::Read(const Json& json) {
    const Json outcomes = json["outcomes"];
    _script = {.logInAs = json["logInAs"].AsString(),
               .initialize = ReadStandInOutcome(outcomes["initialize"]),
               .login = ReadStandInOutcome(outcomes["login"]),
               .graph = ReadStandInOutcome(outcomes["graph"]),
               .share = ReadStandInOutcome(outcomes["share"])};
    for (const Json& item : json["accounts"].Items()) {
        Account account = {.id = item["id"].AsString(),
                           .firstName = item["firstName"].AsString(),
                           .lastName = item["lastName"].AsString(),
                           .picture = item["picture"].StringOr("")};
        for (const Json& id : item["friends"].Items()) {
            // Friends are kept as written, without a check that such accounts exist. Query only
            // lists their ids.
            account.friends.push_back(id.AsString());
        }
        _accounts.push_back(std::move(account));
    }
}

// Gives the first match if an id occurs twice. The pointer leads into _accounts, so it holds only
// while that vector does not change; accounts are added only during construction.
const StandInSocialNetwork::Account* StandInSocialNetwork::Find(std::string_view id) const {
    const auto found = std::ranges::find(_accounts, id, &Account::id);
    return found == _accounts.end() ? nullptr : &*found;
}

void StandInSocialNetwork::SetUser(std::string id) {
    // The user changes in memory even if the file cannot be written, so this run goes on with the
    // new one while the next run reads what the file still holds.
    _userId = std::move(id);
    if (!WriteFile(_loginFile, _userId)) {
        Log::Warning("Cannot write {}", _loginFile.string());
    }
}

/// A path ends in a person ("me" or an id), or in a person and "picture" or "friends".
SocialResult StandInSocialNetwork::Query(std::string_view path) const {
    // The query is cut off first; without a '?' the search gives npos and the whole path is kept.
    // "me/friends?limit=5" becomes "me" and "friends": the edge is taken off the end, and "me"
    // then stands for the logged-in user. Parts before the person are ignored, so "v2/me" finds
    // the same account.
    std::vector<std::string_view> parts = Split(path.substr(0, path.find('?')), "/");
    std::string_view edge;
    if (!parts.empty() && (parts.back() == "picture" || parts.back() == "friends")) {
        edge = parts.back();
        parts.pop_back();
    }
    const Account* account = parts.empty() ? nullptr : Find(parts.back() == "me" ? _userId : parts.back());
    if (!account) {
        return ResultOf(StandInOutcome::Fail);
    }
    if (edge == "picture") {
        // The picture travels in its own field, while the other two answers are JSON text in
        // rawResult.
        return {.picture = account->picture};
    }
    if (edge == "friends") {
        const auto describe = [](const std::string& id) { return JsonObject().Add("id", id); };
        return {.rawResult = JsonObject().Add("data", JsonArray::Of(account->friends, describe)).Text()};
    }
    return {.rawResult =
                JsonObject()
                    .Add("id", account->id)
                    .Add("first_name", account->firstName)
                    .Add("last_name", account->lastName)
                    .Add("picture", JsonObject().Add("data", JsonObject().Add("url", account->picture)))
                    .Text()};
}

void StandInSocialNetwork::Answer(SocialResult result, ResultCallback onResult) {
    // The result and the callback are moved into the task, because the caller's own are gone by
    // the time it runs.
    _scheduler.Delay(*this, 0,
                     [result = std::move(result), onResult = std::move(onResult)] { onResult(result); });
}

}  // namespace glintfall
