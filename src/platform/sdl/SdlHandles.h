// Owners for what SDL hands out, and its failures as exceptions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace glintfall {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

/// "<what failed>: <SDL's reason>"
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <class T>
T* OrThrow(T* handle, const char* what) {
    return handle ? handle : throw SdlError(what);
}

/// Keeps a part of SDL running, such as `SDL_INIT_VIDEO`.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, const char* failure) : _flag(flag) {
        if (SDL_InitSubSystem(flag) != 0) {
            throw SdlError(failure);
        }
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        SDL_QuitSubSystem(_flag);
        if (SDL_WasInit(0) == 0) {
            SDL_Quit();
        }
    }

private:
    Uint32 _flag;
};

}  // namespace glintfall
