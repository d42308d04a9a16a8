// Both ends of the game's traffic. The seeds are a recording of real clients that talk to a real server.
#include <algorithm>

#include "base/Text.h"
#include "fuzz/Device.h"
#include "fuzz/FuzzTarget.h"
#include "online/NetworkController.h"
#include "server/ServerApi.h"

namespace glintfall {
namespace {

/// A device whose requests go to a function in place of the network.
class Client final : private HttpClient, public Owner {
public:
    using Answer = std::function<HttpResponse(const ApiRequest&)>;

    // The player is linked here and not earlier, because `_network` is itself built from the
    // device's player.
    explicit Client(Answer answer) : _answer(std::move(answer)) { _device.player.Init(_network); }

    /// Runs every operation. The ids are those that a new server deals to its first two accounts.
    void Visit(int self, int other) {
        constexpr int First = 1;
        UserInfo& record = _device.player.GetUserInfo();
        const auto ignore = [](const auto&...) {};
        const std::function<void()> operations[] = {
            [&] { _network.Login({*this, ignore}); },
            [&] {
                _network.UpdateUserInfo(record, {*this, ignore}, fmt::format("Painter{}", self),
                                        {*this, ignore});
            },
            [&] { _network.GetUser(true); },
            [&] { _network.SendRegistrationNotificationId("address"); },
            [&] { _network.UpdateRegistrationNotificationId("new address"); },
            [&] { _network.GetFoundFriendsList("Painter"); },
            [&] { _network.GetFriendsRequestList(); },
            [&] { _network.AcceptFriend(First, {*this, ignore}, {*this, ignore}); },
            [&] { _network.CreateFriendRequest(other); },
            [&] { _network.UpdateFriendList({other}); },
            [&] { _network.GetFriendList({*this, ignore}, {*this, ignore}); },
            [&] { _network.GetRandomOpponent(); },
            [&] { _network.RequestOnGameToOpponent(other, {*this, ignore}, {*this, ignore}); },
            [&] { _network.GetOpponents(); },
            [&] { _network.StartRandomOpponentGame(First); },
            [&] { _network.ResultRandomOpponentGame(First, 1000 * self); },
            [&] { _network.LoadMultiplayerHistory(NetworkController::AllGames); },
            [&] { _network.LoadTopList("Novice"); },
            [&] { _network.LoadUserRank(); },
            [&] { _network.DenyFriend(First + 1, {*this, ignore}, {*this, ignore}); },
            [&] { _network.DeleteRegistrationNotificationId(); },
            [&] { _network.CheckFbid({*this, ignore}, {*this, ignore}); },
            [&] { _network.ChangeUser(other, self, "7", "", "Ada", {*this, ignore}); },
            [&] { _network.GetUser(); },
            [&] { _device.Play(); },
        };
        // The order of the list matters: login comes first, and later operations find what earlier
        // ones left on the server and in the player. Each one is settled before the next starts.
        for (const auto& operation : operations) {
            operation();
            Settle();
        }
    }

    void DeleteFriend(int id) {
        _network.DeleteFriend(id);
        Settle();
    }

private:
    void Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) override {
        // Indexed by the value of the request's method, so the order must be that of its
        // enumeration.
        constexpr const char* Methods[] = {"GET", "POST", "PUT", "DELETE"};
        // "/api/list?id=5&page=2" becomes "/api/list", "id", "5", "page", "2": the path, then
        // names and values in turn. The URL must contain "/api/", or `substr` throws.
        const auto target = Split(std::string_view(request.url).substr(request.url.find("/api/")), "?&=");
        ApiRequest sent{.method = Methods[static_cast<int>(request.method)],
                        .path = std::string(target[0]),
                        .body = request.body};
        // A last name without a value is left out, as there is no pair to read.
        for (size_t i = 1; i + 1 < target.size(); i += 2) {
            sent.query.emplace(target[i], target[i + 1]);
        }
        for (const auto& [name, value] : request.headers) {
            // The header is recognised by its value, whatever its name. Without one the
            // authorization stays empty, which is the server's caller 0.
            if (value.starts_with("Bearer ")) {
                sent.authorization = value;
            }
        }
        // The answer is worked out at once, but its callback waits for `Settle`, so no caller is
        // called back from inside its own request.
        _inFlight.emplace_back(_answer(sent), std::move(onCompleted));
    }

    void Settle() {
        constexpr int Frames = 6;
        for (int frame = 0; frame < Frames; ++frame) {
            // The queue is emptied before the callbacks run. A callback may send a further
            // request, which then goes into the new queue, does not disturb this loop and is
            // answered in the next frame. A chain of requests can thus go six deep in one call.
            for (auto& [response, onCompleted] : std::exchange(_inFlight, {})) {
                onCompleted(response);
            }
            _device.RunFrame();
        }
    }

    Answer _answer;
    std::vector<std::pair<HttpResponse, Callback<const HttpResponse&>>> _inFlight;
    // Must stay above `_network`, which is built with references into it.
    Device _device;
    NetworkController _network{*this, _device.scheduler, _device.player,
                               ServerAddress::Remote("example.org")};
};

HttpResponse Response(int status, std::string body) {
    return {status, std::move(body), status == static_cast<int>(ApiStatus::Ok) ? "" : "failed"};
}

std::string RouteOf(const ApiRequest& request) {
    return request.method + " " + request.path;
}

/// Tokens differ in every run, so an input names a caller by the order in which the tokens were dealt.
struct Server {
    VirtualClock clock;
    // The function captures `this`, so a server must stay where it was made, and the clock has to
    // be declared before the API that reads it.
    ServerApi api{":memory:", [this] { return clock.UtcNow(); }, 1};
    // Entry 0 is the caller without a token, and the first token dealt becomes entry 1. The list
    // therefore has at least one entry, which the remainder in `RunRequests` relies on.
    std::vector<std::string> authorizations{""};

    ApiReply Handle(const ApiRequest& request) {
        ApiReply reply = api.Handle(request);
        // Thrown as something other than a `JsonError`, so that `Accepted` would not take it for
        // input that was turned down.
        if (reply.status == ApiStatus::InternalError) {
            throw std::logic_error("The server failed on " + RouteOf(request));
        }
        const Json body = Json::Parse(reply.body, "the reply");
        if (body.Has("token")) {
            authorizations.push_back("Bearer " + TokenData::CreateFromJson(body["token"]).Token);
        }
        return reply;
    }
};

struct Traffic {
    /// In order.
    JsonArray requests;
    /// For each client, the reply by route.
    std::vector<std::string> replies;
};

Traffic RecordTraffic() {
    // Both clients talk to this one server, so the second finds the account and the requests that
    // the first has left there.
    Server server;
    Traffic traffic;
    for (const int self : {1, 2}) {
        JsonObject replies;
        Client client([&](const ApiRequest& request) {
            JsonObject query;
            for (const auto& [name, value] : request.query) {
                query.Add(name, value);
            }
            // The position in the list stands in for the token. It is looked up before the request
            // is handled, as the reply may add a token of its own.
            const auto caller = std::ranges::find(server.authorizations, request.authorization) -
                                server.authorizations.begin();
            // The fields are those that `RunRequests` reads back. An empty body is written as
            // null, because raw text must be valid JSON to keep the recording well-formed.
            traffic.requests.Add(
                JsonObject()
                    .Add("wait", 1)
                    .Add("caller", caller)
                    .Add("method", request.method)
                    .Add("path", request.path)
                    .Add("query", query)
                    .Add("body", JsonValue::Raw(request.body.empty() ? "null" : request.body)));

            const ApiReply reply = server.Handle(request);
            const int status = static_cast<int>(reply.status);
            // Keyed by method and path, the same key under which `RunReplies` looks up its
            // answers.
            replies.Add(RouteOf(request),
                        JsonObject().Add("status", status).Add("body", JsonValue::Raw(reply.body)));
            return Response(status, reply.body);
        });
        // 3 - self is the other one of the two ids: 2 for client 1, and 1 for client 2.
        client.Visit(self, 3 - self);
        client.DeleteFriend(3 - self);
        traffic.replies.push_back(replies.Text());
    }
    return traffic;
}

void RunReplies(const Json& input) {
    // No server takes part: each request is answered with what the input holds for its route. An
    // entry that cannot be read becomes status 0, a failed request, and the visit goes on.
    Client client([&](const ApiRequest& request) {
        const auto response = Accepted([&] {
            const Json reply = input[RouteOf(request)];
            return Response(reply["status"].IntOr(0), reply["body"].Dump());
        });
        return response.value_or(Response(0, ""));
    });
    client.Visit(2, 1);
}

void RunRequests(const Json& input) {
    // A new server for each input, so that no accounts or tokens carry over and a finding can be
    // repeated from its input alone.
    Server server;
    // Input that is not an array counts as one without steps.
    for (const Json& step : input.IsArray() ? input.Items() : std::vector<Json>()) {
        const auto request = Accepted([&] {
            constexpr int LongestWait = 1'000'000;  // seconds, enough for any game to be overdue
            // Limited on both sides: -5 becomes 0, so that time does not run backwards, and
            // 5000000 becomes 1000000. The clock has moved on even if the rest of the step is
            // turned down.
            server.clock.Advance(std::clamp(step["wait"].IntOr(0), 0, LongestWait));
            // The remainder makes any number a valid caller: with three entries, 7 names entry 1.
            // A negative one turns into a large unsigned number first and so ends up in range as
            // well.
            const size_t caller = step["caller"].IntOr(0) % server.authorizations.size();
            ApiRequest read{.method = step["method"].AsString(),
                            .path = step["path"].AsString(),
                            .authorization = server.authorizations[caller],
                            .body = step["body"].Dump()};
            for (const auto& [name, value] : step["query"].Members()) {
                // Values of other types are passed on as their JSON text, so 5 arrives as "5". If
                // a name comes twice, the last one counts.
                read.query[name] = value.IsString() ? value.AsString() : value.Dump();
            }
            return read;
        });
        // A step that was turned down is skipped and the later ones still run. The request is
        // handled outside `Accepted`, so that an exception from the server gets out and is
        // reported.
        if (request) {
            server.Handle(*request);
        }
    }
}

}  // namespace

FuzzTarget RepliesTarget() {
    return {[] { return RecordTraffic().replies; }, RunReplies};
}

FuzzTarget RequestsTarget() {
    // The whole recording is a single seed, since its later requests build on the earlier ones.
    // The replies above make one seed for each client.
    return {[] { return std::vector{RecordTraffic().requests.Text()}; }, RunRequests};
}

}  // namespace glintfall
