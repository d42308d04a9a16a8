// Turns a term into the text of the current language.
#pragma once

#include <string>
#include <string_view>

namespace glintfall {

class Translator {
public:
    virtual ~Translator() = default;

    /// Empty for a term that has no translation.
    virtual std::string Get(std::string_view term) const = 0;
    /// The language's English name: "English", "Korean".
    virtual std::string_view LanguageName() const = 0;
};

}  // namespace glintfall
