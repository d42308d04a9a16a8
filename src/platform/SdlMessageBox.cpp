/*
 * Passes the title and text to SDL's simple error box, with no parent window.
 */
#include "platform/SdlMessageBox.h"

#include <SDL.h>

namespace glintfall {

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace glintfall
