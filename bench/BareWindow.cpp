// The bare SDL program that the game's start-up and memory are held against.
#include "BareBoard.h"

// Opens a window of the board's fixed size and redraws the landscape and its drops through SDL's
// software renderer, with a pause after each frame, until a quit is requested.
int main(int argc, char** argv) {
    using namespace glintfall;
    // Includes the landscape, since Draw counts from 1: one landscape and 199 drops.
    constexpr int Sprites = 200;
    constexpr int FrameMilliseconds = 16;
    if (argc != 2) {
        SDL_Log("Usage: bench_bare_window RESOURCE_FOLDER");
        return EXIT_FAILURE;
    }
    const SdlSubsystem video(SDL_INIT_VIDEO, "No display");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SdlHandle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
        "Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, BareBoard::Width, BareBoard::Height, 0));
    const SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer(
        OrThrow(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), "Cannot draw"));
    // Declared last, so that its textures are destroyed before the renderer they belong to.
    const BareBoard board(*renderer, argv[1]);
    for (int frame = 0; !SDL_QuitRequested(); ++frame) {
        board.Draw(Sprites, frame);
        SDL_Delay(FrameMilliseconds);
    }
    return EXIT_SUCCESS;
}
