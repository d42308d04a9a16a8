#include "engine/widgets/TextLayout.h"

namespace glintfall {
namespace {

constexpr char32_t Ellipsis = U'…';
constexpr float FitTolerance = 0.01f;

/// Chinese is written without blanks and may break between any two characters. Korean has blanks.
bool IsIdeographic(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverStartALine = U" ，。！？、：；）》」』”…～!?,.:;)";
    constexpr std::u32string_view NeverEndALine = U"（《「『“(";
    if (NeverStartALine.find(after) != std::u32string_view::npos ||
        NeverEndALine.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

bool EndsChineseClause(char32_t before, char32_t after) {
    return std::u32string_view(U"，。！？：；").find(before) != std::u32string_view::npos &&
           MayBreakBetween(before, after);
}

std::u32string_view WithoutTrailingBlanks(std::u32string_view line) {
    return line.substr(0, line.find_last_not_of(U' ') + 1);
}

/// Each line takes as many words as fit `width` (at font size 1), and at least one.
std::vector<std::u32string> Wrap(std::u32string_view text, float width, const FontMetrics& fonts,
                                 bool (*mayBreak)(char32_t, char32_t) = MayBreakBetween) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    size_t fitting = 0;  // where the last word that fits on this line ends
    const auto line = [&](size_t end) { return WithoutTrailingBlanks(text.substr(start, end - start)); };
    for (size_t end = 0; end <= text.size(); ++end) {
        const bool forced = end == text.size() || text[end] == U'\n';
        if (!forced && (end == start || !mayBreak(text[end - 1], text[end]))) {
            continue;
        }
        if (fitting > start && fonts.Width(line(end)) > width) {
            lines.emplace_back(line(fitting));
            start = fitting;
        }
        fitting = end;
        if (forced) {
            lines.emplace_back(line(end));
            start = end + 1;
        }
    }
    return lines;
}

std::u32string SentencePerLine(std::u32string_view text) {
    std::u32string lines(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] == U' ' && std::u32string_view(U".!?").find(lines[i - 1]) != std::u32string_view::npos) {
            lines[i] = U'\n';
        }
    }
    return lines;
}

/// As many lines as `Wrap` gives, but broken between sentences where that takes no more, and of even length,
/// so that no word is left alone on the last.
std::vector<std::u32string> WrapEvenly(std::u32string_view text, float width, const FontMetrics& fonts) {
    constexpr int Halvings = 6;
    std::vector<std::u32string> lines = Wrap(text, width, fonts);
    // Any other break in Chinese may fall inside a word.
    if (std::vector<std::u32string> clauses = Wrap(text, width, fonts, EndsChineseClause);
        clauses.size() == lines.size() &&
        std::ranges::all_of(clauses, [&](const auto& line) { return fonts.Width(line) <= width; })) {
        return clauses;
    }
    const std::u32string sentences = SentencePerLine(text);
    if (std::vector<std::u32string> apart = Wrap(sentences, width, fonts); apart.size() == lines.size()) {
        lines = std::move(apart);
        text = sentences;
    }
    const bool wrapped = std::ssize(lines) > 1 + std::ranges::count(text, U'\n');
    float tooNarrow = width / 2;
    for (int i = 0; wrapped && i < Halvings; ++i) {
        const float tried = (tooNarrow + width) / 2;
        if (std::vector<std::u32string> narrower = Wrap(text, tried, fonts);
            narrower.size() == lines.size()) {
            lines = std::move(narrower);
            width = tried;
        } else {
            tooNarrow = tried;
        }
    }
    return lines;
}

std::u32string OnOneLine(std::u32string_view text) {
    std::u32string line(text);
    std::ranges::replace_if(line, [](char32_t character) { return character < U' '; }, U' ');
    return line;
}

void Measure(TextLayout& layout, const TextStyle& style, Vec2 box, const FontMetrics& fonts) {
    float widest = 0;
    for (const std::u32string& line : layout.lines) {
        widest = std::max(widest, fonts.Width(line));
    }
    const float height = 1 + style.lineSpacing * static_cast<float>(layout.lines.size() - 1);
    layout.size = Vec2{widest, height} * layout.fontSize;
    layout.overflows = layout.size.x > box.x + FitTolerance || layout.size.y > box.y + FitTolerance;
}

void Cut(TextLayout& layout, const TextStyle& style, Vec2 box, const FontMetrics& fonts) {
    const float spareLines = (box.y / layout.fontSize - 1) / style.lineSpacing;
    if (static_cast<float>(layout.lines.size() - 1) > spareLines && layout.lines.size() > 1) {
        layout.lines.resize(1 + static_cast<size_t>(std::max(0.f, spareLines)));
        layout.lines.back() += Ellipsis;
    }
    // No character is narrower than this, which bounds the work for a text of any length.
    constexpr float NarrowestCharacter = 0.1f;
    const float width = box.x / layout.fontSize;
    for (std::u32string& line : layout.lines) {
        line.resize(
            std::min(line.size(), 2 + static_cast<size_t>(std::max(0.f, width) / NarrowestCharacter)));
        while (line.size() > 1 && fonts.Width(line) > width) {
            line.pop_back();
            line.back() = Ellipsis;
        }
    }
}

}  // namespace

TextLayout TextLayout::Fit(std::u32string_view text, const TextStyle& style, Vec2 box,
                           const FontMetrics& fonts) {
    const float smallest = std::min(style.minFontSize, style.fontSize);
    TextLayout layout{.fontSize = style.fontSize};
    while (true) {
        layout.lines =
            style.wraps ? Wrap(text, box.x / layout.fontSize, fonts) : std::vector{OnOneLine(text)};
        Measure(layout, style, box, fonts);
        if (!layout.overflows || layout.fontSize <= smallest) {
            break;
        }
        layout.fontSize = std::max(smallest, layout.fontSize - 1);
    }
    if (!layout.overflows && style.wraps && style.alignment.x == TextStyle().alignment.x) {
        layout.lines = WrapEvenly(text, box.x / layout.fontSize, fonts);
        Measure(layout, style, box, fonts);
    } else if (layout.overflows && style.cuts) {
        Cut(layout, style, box, fonts);
        Measure(layout, style, box, fonts);
    }
    return layout;
}

}  // namespace glintfall
