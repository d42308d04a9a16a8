/*
 * Reads code, templates and levels as plain text and maps the terms found there to a file that
 * uses them. For code, the functions that take a term are gathered over all sources first, because
 * a call in one file may name a function declared in another. Each quoted word is then judged by
 * the call around it, and the pieces found in one file are joined into whole terms. The maps are
 * filled with emplace, so a term used in several files keeps the first one met.
 */
#include "support/e2e/TermUses.h"

#include <algorithm>
#include <set>

#include "base/Files.h"
#include "base/Resources.h"
#include "base/Text.h"
#include "engine/templates/Theme.h"
#include "player/InternalConfigs.h"

namespace glintfall {
namespace {

namespace fs = std::filesystem;

struct Source {
    /// From the project's root.
    std::string path;
    std::string text;
};

fs::path Root() {
    return GLINTFALL_SOURCE_FOLDER;
}

std::vector<Source> SourcesBelow(std::string_view folder) {
    std::vector<Source> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / folder)) {
        if (entry.is_regular_file()) {
            sources.push_back({entry.path().lexically_relative(Root()), ReadFile(entry.path()).value()});
        }
    }
    return sources;
}

// Lower-case letters, underscore and digits come before A, so that TermCharacters can be cut off
// as a prefix.
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyz_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view TermCharacters = NameCharacters.substr(0, NameCharacters.find('A'));

// If only name characters precede `end`, the search gives npos, and adding 1 wraps it to 0, the
// start of the code. The name is empty if another character stands right before `end`.
std::string_view NameEndingAt(std::string_view code, size_t end) {
    const std::string_view before = code.substr(0, end);
    return before.substr(before.find_last_not_of(NameCharacters) + 1);
}

/// What stands between a place in the code and the bracket that encloses it, and the name before that.
struct Call {
    std::string_view function;
    std::string_view earlierArguments;
};

// Walks back from `place`, counting closed brackets so that finished calls are skipped. In
// Set(F(a), "x") from the quote, the bracket after F only brings the depth from 1 to 0; the one
// after Set is met at 0, which gives Set and the arguments before the quote. A semicolon or the
// start of the code ends the search with empty views.
Call CallAround(std::string_view code, size_t place) {
    int depth = 0;
    for (size_t at = place; at-- > 0 && code[at] != ';';) {
        if (code[at] == ')' || code[at] == '}') {
            ++depth;
        } else if ((code[at] == '(' || code[at] == '{') && depth-- == 0) {
            return {NameEndingAt(code, at), code.substr(at + 1, place - at - 1)};
        }
    }
    return {};
}

// The names are views into the texts of `sources`, which must outlive the set unchanged.
std::set<std::string_view> TermFunctions(const std::vector<Source>& sources) {
    std::set<std::string_view> functions;
    for (const Source& source : sources) {
        for (const std::string_view parameter : {"(std::string_view term", "(std::string_view errorKey"}) {
            for (size_t at = 0; (at = source.text.find(parameter, at + 1)) != std::string::npos;) {
                functions.insert(NameEndingAt(source.text, at));
            }
        }
    }
    // Left in, the empty name would match every literal that has no named call around it.
    functions.erase("");  // a lambda
    return functions;
}

bool IsScreenCode(const Source& source) {
    constexpr std::string_view Folders[] = {"src/app/", "src/popups/", "src/presentation/", "src/ui/",
                                            "src/versus/"};
    return std::ranges::any_of(Folders, [&](auto folder) { return source.path.starts_with(folder); });
}

/// Whole terms, and the pieces that others are composed of.
std::set<std::string> TermLiterals(const Source& source, const std::set<std::string_view>& termFunctions) {
    const std::string_view code = source.text;
    std::set<std::string> literals;
    for (size_t open = 0; (open = code.find('"', open + 1)) != std::string_view::npos;) {
        const size_t close = code.find_first_not_of(TermCharacters, open + 1);
        // Rejects empty literals and those with other characters, such as capitals or spaces. The
        // search then goes on from the next quote, even if that is the closing one.
        if (close == std::string_view::npos || close == open + 1 || code[close] != '"') {
            continue;
        }
        const std::string_view word = code.substr(open + 1, close - open - 1);
        const Call call = CallAround(code, open);
        if (termFunctions.contains(call.function) || Trim(call.earlierArguments).starts_with("ApiStatus::") ||
            (IsScreenCode(source) && word.find('_') != std::string_view::npos)) {
            literals.emplace(word);
        }
        // Otherwise the closing quote would be tried as an opening one.
        open = close;
    }
    return literals;
}

/// The word after each `marker`.
TermPlaces WordsAfter(std::string_view marker, std::string_view folder) {
    TermPlaces terms;
    for (const auto& [path, text] : SourcesBelow(folder)) {
        for (size_t at = 0; (at = text.find(marker, at + 1)) != std::string::npos;) {
            const size_t start = text.find_first_of(NameCharacters, at + marker.size());
            terms.emplace(text.substr(start, text.find_first_not_of(NameCharacters, start) - start), path);
        }
    }
    return terms;
}

}  // namespace

std::vector<std::string> ShippedLanguages() {
    return Resources({Root() / "assets/terms"}).List("", ".json");
}

std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> paths = Resources({Root() / "assets/templates"}).List("", ".json");
    std::erase(paths, Theme::Path);
    return paths;
}

TermPlaces TermsInCode() {
    const std::vector<Source> sources = SourcesBelow("src");
    const std::set<std::string_view> termFunctions = TermFunctions(sources);
    const size_t eraCount = InternalConfigs::Load(Resources()).EraConfigs.EraScrollConfigs.size();

    TermPlaces terms;
    for (const Source& source : sources) {
        std::set<std::string> words = TermLiterals(source, termFunctions);
        std::vector<std::string> suffixes;
        // The suffixes must be copied before they are erased from the words. TermLiterals yields
        // no empty word, so word[0] exists.
        std::ranges::copy_if(words, std::back_inserter(suffixes), [](auto& word) { return word[0] == '_'; });
        std::erase_if(words, [](auto& word) { return word[0] == '_'; });
        // With the words quest and shop and the suffix _title, a file yields quest_title and
        // shop_title, but quest and shop alone only if it contains Term(term).
        const bool usesWordsBare = suffixes.empty() || source.text.find("Term(term)") != std::string::npos;
        for (const std::string& word : words) {
            if (word.ends_with('_')) {
                for (size_t era = 1; era <= eraCount; ++era) {
                    terms.emplace(word + std::to_string(era), source.path);
                }
            } else if (usesWordsBare) {
                terms.emplace(word, source.path);
            }
            for (const std::string& suffix : suffixes) {
                terms.emplace(word + suffix, source.path);
            }
        }
    }
    return terms;
}

TermPlaces TermsInTemplates() {
    return WordsAfter("\"term\":", "assets/templates");
}

// The newline in the marker ties it to the start of a line, so that "step" within a line does not
// match.
TermPlaces TermsInLevels() {
    return WordsAfter("\nstep ", "assets/levels");
}

}  // namespace glintfall
