// What the game needs of a social network's SDK.
#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

namespace glintfall {

struct SocialResult {
    /// Empty on success.
    std::string error;
    bool cancelled = false;
    /// JSON text.
    std::string rawResult;
    /// For a picture path: what an image can show as its sprite, a sprite's name or "file:" and a PNG's path.
    std::string picture;
};

struct FeedPost {
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
};

/// Each callback runs once, on the main thread, and never inside the call.
class SocialNetwork {
public:
    using ResultCallback = Callback<const SocialResult&>;

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls back whether it succeeded or not.
    virtual void Initialize(const std::string& appId, Callback<> onComplete) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          ResultCallback onResult) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(const std::string& path, ResultCallback onResult) = 0;
    virtual void FeedShare(const FeedPost& post, ResultCallback onResult) = 0;
};

}  // namespace glintfall
