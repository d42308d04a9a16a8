/*
 * Translates between one cell and its word, in both directions. WordReader consumes the word from
 * the left: glue and cage open, the content follows, the brackets close in reverse order, and the
 * marks for the ground come last. ToText builds the word from the inside out by the same grammar.
 * Both directions use the same tables, so a content added there can be read and written.
 */
#include "board/notation/CellPicture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace glintfall {
namespace {

using enum FieldContentType;

struct Obstacle {
    std::string_view name;
    FieldContentType type;
    // The health a word means when it gives no digit; HealthText omits the digit in the same case.
    // "B" is a box with health 1 and "B3" one with 3.
    int usualHealth;
    // The highest digit allowed. With 0, as for "W", no digit is accepted, because 0 itself is
    // refused as well.
    int mostHealth;
    bool takesColor = false;
};

constexpr Obstacle Obstacles[] = {
    {"B", Box, 1, 3, true},  {"M", MetalBox, 1, 3}, {"R", Rock, 2, 2, true},  {"X", Blocker, 2, 2, true},
    {"L", Leaf, 1, 1, true}, {"O", Oil, 1, 1},      {"P", Pot, 1, 1},         {"BF", Butterfly, 2, 2},
    {"BT", BearTrap, 2, 2},  {"FI", Fish, 1, 1},    {"FL", Flag, 2, 2, true}, {"GN", Gun, 1, 1},
    {"GR", Grapes, 3, 3},    {"RB", RingBox, 2, 2}, {"N", Nest, 9, 9},        {"BP", BigPot, 3, 3},
    {"E", Eddings, 5, 5},    {"W", Water, 0, 0},
};

struct Selectable {
    std::string_view suffix;
    FieldContentType type;
};

// The empty suffix matches anything, so it must stay last. It also guarantees that the search in
// ReadContent finds an entry, which is why its result is used without a check.
constexpr Selectable Selectables[] = {
    {"-", LineDestroyerH}, {"|", LineDestroyerV}, {"*", NeighbourDestroyer}, {"", ColorDrop}};

/// In the order of `GridItemColor`.
constexpr std::string_view ColorLetters = "rygpd";
constexpr std::string_view LyingTape = "==";
constexpr std::string_view StandingTape = "||";

template <typename Row, size_t Size>
const Row* RowFor(const Row (&table)[Size], FieldContentType type) {
    const Row* row = std::ranges::find(table, type, &Row::type);
    return row == std::end(table) ? nullptr : row;
}

char LetterOf(GridItemColor color) {
    // Undefined is handled first, as it has no letter to index.
    return color == GridItemColor::Undefined ? '?' : ColorLetters[static_cast<size_t>(color)];
}

/// Reads one word from left to right.
class WordReader {
public:
    explicit WordReader(std::string_view word) : _rest(word) {}

    CellPicture Read() {
        if (_rest == "_") {
            return {.hole = true};
        }
        // Glue is outside the cage, so "([r])" is read but "[(r)]" is not.
        _cell.glued = Take("(");
        _cell.caged = Take("[");
        ReadContent();
        if (_cell.caged && !Take("]")) {
            throw std::invalid_argument("the cage lacks its ']'");
        }
        if (_cell.glued && !Take(")")) {
            throw std::invalid_argument("the glue lacks its ')'");
        }
        ReadMarks();
        return _cell;
    }

private:
    void ReadContent() {
        if (Take(".")) {
            return;
        }
        const bool lyingTape = Take(LyingTape);
        // The test for lying tape comes first and stops the second Take, so one word cannot
        // consume both signs.
        _cell.standingTape = !lyingTape && Take(StandingTape);
        if (lyingTape || _cell.standingTape) {
            // A '?' yields an optional that holds Undefined, which still counts as a colour found.
            // An empty optional means that no colour letter follows, and the word is tried as an
            // obstacle.
            _cell.content = Tape;
        } else if (std::optional color = Take("?") ? GridItemColor::Undefined : TakeColor()) {
            _cell.color = *color;
            _cell.content = std::ranges::find_if(Selectables, [&](auto& s) { return Take(s.suffix); })->type;
        } else {
            ReadObstacle();
        }
    }

    void ReadObstacle() {
        // Takes the whole run of capitals, so "BF2" is looked up as "BF" and not as "B". Without a
        // capital the name is empty and matches no entry.
        const std::string_view name = _rest.substr(0, _rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        const Obstacle* obstacle = std::ranges::find(Obstacles, name, &Obstacle::name);
        if (obstacle == std::end(Obstacles)) {
            throw std::invalid_argument("there is no such content");
        }
        Take(name);
        _cell.content = obstacle->type;
        _cell.health = TakeHealth(obstacle->usualHealth, obstacle->mostHealth);
        if (obstacle->takesColor) {
            // A colour is optional here. For obstacles that take none the letter stays unread, and
            // ReadMarks rejects it: "M2r" fails at 'r'.
            _cell.color = TakeColor().value_or(GridItemColor::Undefined);
        }
        if (obstacle->type == Eddings) {
            while (std::optional color = TakeColor()) {
                _cell.fillings.push_back(*color);
            }
        }
    }

    void ReadMarks() {
        // Marks may come in any order, while ToText writes them as ~, ! and @. Whatever is left
        // over from the content also ends up here and is refused.
        while (!_rest.empty()) {
            if (Take("~")) {
                _cell.dryHealth = TakeHealth(CellPicture::FreshDryHealth, CellPicture::FreshDryHealth);
            } else if (Take("!")) {
                _cell.waterExit = true;
            } else if (Take("@")) {
                _cell.rainbowStain = true;
            } else {
                throw std::invalid_argument(fmt::format("'{}' has no meaning here", _rest.front()));
            }
        }
    }

    bool Take(std::string_view text) {
        const bool found = _rest.starts_with(text);
        // Consumes the text only when it matches, so a failed Take leaves the word as it was for
        // the next attempt.
        _rest.remove_prefix(found ? text.size() : 0);
        return found;
    }

    std::optional<int> TakeOneOf(std::string_view letters) {
        const size_t index = _rest.empty() ? std::string_view::npos : letters.find(_rest.front());
        if (index == std::string_view::npos) {
            return std::nullopt;
        }
        _rest.remove_prefix(1);
        return static_cast<int>(index);
    }

    std::optional<GridItemColor> TakeColor() {
        const std::optional index = TakeOneOf(ColorLetters);
        return index ? std::optional(static_cast<GridItemColor>(*index)) : std::nullopt;
    }

    int TakeHealth(int usual, int most) {
        const std::optional health = TakeOneOf("0123456789");
        // Reads a single digit. In "B12" the 1 is the health, and the 2 is later refused as a
        // mark.
        if (health && (*health < 1 || *health > most)) {
            throw std::invalid_argument(fmt::format("it cannot have a health of {}", *health));
        }
        return health.value_or(usual);
    }

    std::string_view _rest;
    CellPicture _cell;
};

std::string HealthText(int health, int usual) {
    return health == usual ? "" : std::to_string(health);
}

std::string ContentText(const CellPicture& cell) {
    if (!cell.content) {
        return ".";
    }
    if (cell.content == Tape) {
        return std::string(cell.standingTape ? StandingTape : LyingTape);
    }
    if (const Selectable* selectable = RowFor(Selectables, *cell.content)) {
        return fmt::format("{}{}", LetterOf(cell.color), selectable->suffix);
    }
    const Obstacle* obstacle = RowFor(Obstacles, *cell.content);
    if (!obstacle) {
        // Reached for types without a row of their own, such as LeafColor and BoxColor, which a
        // picture holds as Leaf and Box with a colour.
        throw std::invalid_argument("the notation has no word for this content");
    }
    std::string text = std::string(obstacle->name) + HealthText(cell.health, obstacle->usualHealth);
    if (cell.color != GridItemColor::Undefined) {
        text += LetterOf(cell.color);
    }
    std::ranges::transform(cell.fillings, std::back_inserter(text), LetterOf);
    return text;
}

}  // namespace

CellPicture CellPicture::Parse(std::string_view word) {
    return WordReader(word).Read();
}

std::string CellPicture::ToText() const {
    if (hole) {
        return "_";
    }
    std::string text = ContentText(*this);
    // The cage is added before the glue to match the order of reading; a caged and glued red drop
    // on fresh dry ground becomes "([r])~".
    if (caged) {
        text = "[" + text + "]";
    }
    if (glued) {
        text = "(" + text + ")";
    }
    if (dryHealth > 0) {
        text += "~" + HealthText(dryHealth, FreshDryHealth);
    }
    return text + (waterExit ? "!" : "") + (rainbowStain ? "@" : "");
}

int CellPicture::UsualHealth(FieldContentType type) {
    const Obstacle* obstacle = RowFor(Obstacles, type);
    return obstacle ? obstacle->usualHealth : 0;
}

bool CellPicture::IsSelectable() const {
    // The qualified name is needed because the member function hides the free one.
    return content && glintfall::IsSelectable(*content);
}

bool CellPicture::IsTwoByTwo() const {
    // A cell without content equals none of these, so the optional needs no test first.
    return content == Nest || content == BigPot || content == Eddings;
}

}  // namespace glintfall
