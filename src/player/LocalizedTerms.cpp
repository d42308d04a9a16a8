/*
 * Keeps one merged table of terms for the current language. SetLanguage picks the language, loads
 * English and then lays the language's own table over it, so a lookup in Get needs just one
 * search. Texts of right-to-left languages are stored in logical order and rearranged by FriBidi
 * at each lookup.
 */
#include "player/LocalizedTerms.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

#include "base/Log.h"
#include "base/Resources.h"
#include "base/Text.h"

namespace glintfall {
namespace {

std::string TablePath(std::string_view code) {
    return std::string("terms/").append(code);
}

// Works on whole code points, since reordering single UTF-8 bytes would break the letters. An
// empty line, or one FriBidi cannot handle, comes back unchanged.
std::u32string LineInVisualOrder(std::u32string_view line) {
    const std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size());
    // Weak, so that a term that fell back to English still reads from the left.
    FriBidiParType direction = FRIBIDI_PAR_WRTL;
    if (line.empty() || fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()),
                                        &direction, visual.data(), nullptr, nullptr, nullptr) == 0) {
        return std::u32string(line);
    }
    std::erase(visual, FRIBIDI_CHAR_FILL);  // left where two letters became one ligature
    return {visual.begin(), visual.end()};
}

/// Line by line, or the last line would come first.
std::string InVisualOrder(std::string_view text) {
    const size_t lineEnd = text.find('\n');
    const std::string line = EncodeUtf8(LineInVisualOrder(DecodeUtf8(text.substr(0, lineEnd))));
    // Calls itself for the rest after each line break. For two lines, each is reordered on its own
    // and they keep their order, with the break between them.
    return lineEnd == std::string_view::npos ? line : line + '\n' + InVisualOrder(text.substr(lineEnd + 1));
}

}  // namespace

LocalizedTerms::LocalizedTerms(const Resources& resources, std::string_view language)
    : _resources(resources) {
    SetLanguage(language);
}

void LocalizedTerms::SetLanguage(std::string_view language) {
    _language = &FindLanguage(language);
    // Without this, terms of the previous language would show wherever the new one has none.
    _texts.clear();
    // English goes first, because later entries overwrite earlier ones.
    AddTable(DefaultLanguage);
    if (_language->code != DefaultLanguage) {
        AddTable(_language->code);
    }
}

std::string LocalizedTerms::Get(std::string_view term) const {
    const auto found = _texts.find(term);
    // An unknown term gives an empty text and no log entry.
    if (found == _texts.end()) {
        return {};
    }
    return _language->isRightToLeft ? InVisualOrder(found->second) : found->second;
}

std::vector<std::string_view> LocalizedTerms::Codes(const Resources& resources) {
    std::vector<std::string_view> codes;
    for (const Language& language : Languages()) {
        // A language in the list below is offered only if its table is found.
        if (resources.Locate(TablePath(language.code), ".json")) {
            codes.push_back(language.code);
        }
    }
    return codes;
}

std::span<const LocalizedTerms::Language> LocalizedTerms::Languages() {
    // English must stay the first row, since FindLanguage falls back on it.
    static constexpr Language Table[] = {
        {"en", "English"},      {"ru", "Russian"},      {"de", "German"}, {"fr", "French"},
        {"it", "Italian"},      {"es", "Spanish"},      {"ko", "Korean"}, {"zh", "Chinese"},
        {"ar", "Arabic", true}, {"he", "Hebrew", true},
    };
    return Table;
}

const LocalizedTerms::Language& LocalizedTerms::FindLanguage(std::string_view language) const {
    // Cuts at the first separator, so "zh-Hans" becomes "zh"; a plain code has none and is taken
    // whole. The comparison is exact, so "DE" would give English.
    const std::string_view code = language.substr(0, language.find_first_of("_-.@"));
    const auto found = std::ranges::find(Languages(), code, &Language::code);
    return found != Languages().end() && _resources.Locate(TablePath(code), ".json") ? *found
                                                                                     : Languages().front();
}

// A table that fails to load is logged and does not stop the game. Entries added before the error
// stay.
void LocalizedTerms::AddTable(std::string_view code) {
    try {
        for (const auto& [term, text] : _resources.LoadJson(TablePath(code)).Members()) {
            // An empty text counts as missing, so the English one already in the map remains.
            if (!text.AsString().empty()) {
                _texts[term] = text.AsString();
            }
        }
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace glintfall
