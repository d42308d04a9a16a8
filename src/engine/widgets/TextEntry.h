// One line of text that the player edits at its end. It has the keyboard whenever nothing covers it.
#pragma once

#include "engine/widgets/Text.h"

namespace glintfall {

class TextEntry : public Text {
public:
    explicit TextEntry(Scene& scene);

    /// Raised by typing and by `SetValue`, if the text changes. A handler may set another value.
    Event<const std::string&> ValueChanged;

    const std::string& Value() const { return GetText(); }
    /// Drops invalid UTF-8, control characters and whatever is beyond the character limit.
    void SetValue(std::string_view utf8);
    void SetCharacterLimit(int limit) { _characterLimit = static_cast<size_t>(limit); }

    void Type(std::string_view utf8) { SetValue(Value() + std::string(utf8)); }
    void EraseLast();

protected:
    void Draw(Painter& painter) override;

private:
    size_t _characterLimit = 200;
};

}  // namespace glintfall
