// The game's texts in the current language, from the term tables "terms/<language code>".
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Translator.h"
#include "player/TermNames.h"

namespace glintfall {

class Resources;

class LocalizedTerms final : public Translator {
public:
    static constexpr std::string_view DefaultLanguage = "en";

    explicit LocalizedTerms(const Resources& resources, std::string_view language = DefaultLanguage);

    /// Takes a code ("de") or a locale's name ("de_AT.UTF-8"). A language without a table gives English.
    void SetLanguage(std::string_view language);
    std::string_view LanguageName() const override { return _language->name; }
    /// The codes of the languages that have a table among `resources`, such as "de".
    static std::vector<std::string_view> Codes(const Resources& resources);

    /// English where the language lacks the term. A right-to-left text comes in the order it is drawn.
    std::string Get(std::string_view term) const override;

#define GLINTFALL_TERM_ACCESSOR(term) \
    std::string term() const { return Get(#term); }
    GLINTFALL_TERM_NAMES(GLINTFALL_TERM_ACCESSOR)
#undef GLINTFALL_TERM_ACCESSOR

private:
    struct Language {
        std::string_view code;
        std::string_view name;
        bool isRightToLeft = false;
    };

    static std::span<const Language> Languages();
    const Language& FindLanguage(std::string_view language) const;
    void AddTable(std::string_view code);

    const Resources& _resources;
    const Language* _language = nullptr;
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace glintfall
