/*
 * Answers text measurements by passing them to a FontStack built from the main and the fallback
 * font.
 */
#include "platform/SdlFonts.h"

#include "platform/sdl/FontStack.h"

namespace glintfall {

SdlFonts::SdlFonts() : _stack(std::make_unique<FontStack>(GLINTFALL_MAIN_FONT, GLINTFALL_FALLBACK_FONT)) {}

// Defined here because unique_ptr needs the complete FontStack to delete it.
SdlFonts::~SdlFonts() = default;

float SdlFonts::Width(std::u32string_view line) const {
    return _stack->Width(line);
}

bool SdlFonts::HasGlyph(char32_t character) const {
    return _stack->HasGlyph(character);
}

}  // namespace glintfall
