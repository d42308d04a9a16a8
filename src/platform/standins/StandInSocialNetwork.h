// A social network in a JSON file: its accounts, their friends, who logs in, and how each operation ends.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/Resources.h"
#include "base/Scheduler.h"
#include "online/services/SocialNetwork.h"
#include "platform/standins/StandInOutcome.h"

namespace glintfall {

/// Reads "social.json" in the data folder if there is one, else the resource "config/social". A login lasts
/// across runs. Every answer comes in the next frame.
class StandInSocialNetwork final : public SocialNetwork, public Owner {
public:
    /// What the player and the network will do. It starts as the file says, and can be changed at any time.
    struct Script {
        std::string logInAs;
        StandInOutcome initialize = StandInOutcome::Succeed;
        StandInOutcome login = StandInOutcome::Succeed;
        StandInOutcome graph = StandInOutcome::Succeed;
        StandInOutcome share = StandInOutcome::Succeed;
    };

    StandInSocialNetwork(Scheduler& scheduler, const Resources& resources,
                         const std::filesystem::path& dataFolder);

    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& appId, Callback<> onComplete) override;
    bool IsLoggedIn() const override { return _initialized && Find(_userId); }
    std::string UserId() const override { return _userId; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  ResultCallback onResult) override;
    void LogOut() override { SetUser(""); }
    void GraphGet(const std::string& path, ResultCallback onResult) override;
    void FeedShare(const FeedPost& post, ResultCallback onResult) override;

    Script& GetScript() { return _script; }

private:
    struct Account {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string picture;
        std::vector<std::string> friends;
    };

    void Read(const Json& json);
    const Account* Find(std::string_view id) const;
    void SetUser(std::string id);
    SocialResult Query(std::string_view path) const;
    void Answer(SocialResult result, ResultCallback onResult);

    Scheduler& _scheduler;
    std::filesystem::path _loginFile;
    std::vector<Account> _accounts;
    Script _script;
    std::string _userId;
    bool _initialized = false;
};

}  // namespace glintfall
