/*
 * Formats finished ratings as two Markdown tables and an SVG chart, all returned as strings. The
 * era table and the chart both group levels by the eras of the difficulty plan and leave out eras
 * without ratings, while the level table gives a row to each rating. The averages, the count of
 * hard levels and the colours all rest on the measured pass rate, so the tables and the picture
 * agree.
 */
#include "playtest/Report.h"

#include <algorithm>

#include <fmt/format.h>

#include "playtest/DifficultyPlan.h"

namespace glintfall::Report {
namespace {

using namespace DifficultyPlan;

bool IsHard(const Rating& rating) {
    return rating.PassPercent() <= HardPercent;
}

// Works on its own copy, so the caller's ratings stay whole for the next era. Both ends of the era
// belong to it.
std::vector<Rating> InEra(std::vector<Rating> ratings, const Era& era) {
    std::erase_if(ratings, [&](const Rating& rating) {
        return rating.level.Number() < era.first || rating.level.Number() > era.last;
    });
    return ratings;
}

// Each level weighs the same, however many runs it had. Needs at least one rating, as the sum is
// divided by their number.
double MeanPassPercent(const std::vector<Rating>& ratings) {
    double sum = 0;
    for (const Rating& rating : ratings) {
        sum += rating.PassPercent();
    }
    return sum / static_cast<double>(ratings.size());
}

// Also needs at least one rating, since the lowest pass rate is looked up among them.
std::string SummaryRow(std::string_view name, const std::vector<Rating>& ratings) {
    int wins = 0;
    std::array<double, 4> bucketPercents{};
    double deadEndPercent = 0;
    for (const Rating& rating : ratings) {
        wins += rating.wins;
        // Keeps the worst level's share, not the mean, so that one level full of dead ends is not
        // averaged away.
        deadEndPercent = std::max(deadEndPercent, 100.0 * rating.deadEnds / rating.runs);
        std::ranges::transform(bucketPercents, rating.winsByBuckets, bucketPercents.begin(), std::plus());
    }
    for (double& percent : bucketPercents) {
        // Turns counts into shares of all wins together: 12 of 30 wins become 40%. Without wins
        // the counts are 0, and dividing by 1 keeps them so.
        percent *= 100.0 / std::max(wins, 1);
    }
    return fmt::format("| {} | {:.1f} | {:.1f} | {} | {:.1f} | {:.1f} |\n", name, MeanPassPercent(ratings),
                       std::ranges::min(ratings, {}, &Rating::PassPercent).PassPercent(),
                       std::ranges::count_if(ratings, IsHard), deadEndPercent,
                       fmt::join(bucketPercents, " / "));
}

std::string LimitText(const CampaignLevel& level) {
    if (level.config.moves == MaxMovesComponent::Unlimited) {
        return "none";
    }
    return fmt::format("{} {}", level.IsTimed() ? "seconds" : "moves", level.config.moves);
}

std::string QuartilesText(const Quartiles& values) {
    return fmt::format("{} / {} / {}", values.lower, values.median, values.upper);
}

/// Where the curve's values lie in the picture.
struct Plot {
    static constexpr int Width = 1040;
    static constexpr int Height = 380;
    static constexpr double Margin = 50;

    int lastLevel;

    // Level 0 lies at 50 and the last level at 1015, which leaves half a margin free on the right.
    double X(double level) const { return Margin + level / lastLevel * (Width - 1.5 * Margin); }
    // SVG's y grows downwards, so the percentage is subtracted: 0% lies at 330, 50% at 190 and
    // 100% at 50.
    static double Y(double percent) { return Height - Margin - percent / 100 * (Height - 2 * Margin); }

    // The path moves to the start and then draws with `H`, which keeps the height, so one
    // percentage is enough.
    std::string Line(double from, double to, double percent, std::string_view color, int width) const {
        return fmt::format(R"(<path d="M{:.1f} {:.1f}H{:.1f}" stroke="{}" stroke-width="{}"/>)"
                           "\n",
                           X(from), Y(percent), X(to), color, width);
    }

    // `x` is the middle of the text, by the `text-anchor` of the whole picture, and `y` its
    // baseline. The text goes in unescaped, so it must hold no markup characters.
    static std::string Label(double x, double y, std::string_view text) {
        return fmt::format(R"(<text x="{:.1f}" y="{:.1f}">{}</text>)"
                           "\n",
                           x, y, text);
    }
};

}  // namespace

std::string EraTable(const std::vector<Rating>& ratings) {
    std::string table =
        "| levels | mean pass % | lowest pass % | hard levels | most dead ends % | wins with 0 / 1 / 2 / 3 "
        "buckets % |\n"
        "|---|---|---|---|---|---|\n";
    for (const Era& era : Eras) {
        if (const std::vector<Rating> ofEra = InEra(ratings, era); !ofEra.empty()) {
            table += SummaryRow(fmt::format("{} to {}", era.first, era.last), ofEra);
        }
    }
    return table + SummaryRow("all", ratings);
}

std::string LevelTable(const std::vector<Rating>& ratings) {
    std::string table =
        "| level | limit | stars | planned % | pass % | moves of a win (quartiles) | score of a win "
        "(quartiles) "
        "| dead ends | given up |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (const Rating& rating : ratings) {
        const CampaignLevel& level = rating.level;
        // The planned rate comes from DifficultyPlan's function, the measured one from the
        // rating's method of the same name.
        table += fmt::format("| {} | {} | {} | {} | {:.1f} | {} | {} | {} | {} |\n", level.Number(),
                             LimitText(level), level.config.setAllStars, PassPercent(level),
                             rating.PassPercent(), QuartilesText(rating.moves), QuartilesText(rating.scores),
                             rating.deadEnds, rating.givenUp);
    }
    return table;
}

std::string CurveSvg(const std::vector<Rating>& ratings) {
    const auto numberOf = [](const Rating& rating) { return rating.level.Number(); };
    // The highest level number sets the scale, so the ratings need not be sorted.
    const Plot plot{numberOf(std::ranges::max(ratings, {}, numberOf))};
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="sans-serif" font-size="13" text-anchor="middle">)"
        "\n"
        R"(<rect width="{0}" height="{1}" fill="white"/>)"
        "\n",
        Plot::Width, Plot::Height);
    svg += Plot::Label(Plot::Width / 2.0, Plot::Margin / 2,
                       "Pass rate of each level (green: has a hint; red: hard) and the mean of each era");

    // SVG paints in document order, so the grid comes first and the dots and era lines lie on top
    // of it.
    for (int percent = 0; percent <= 100; percent += 20) {
        svg += plot.Line(0, plot.lastLevel, percent, "#ddd", 1);
        // The 4 units push the baseline down, so that the text sits about level with its grid
        // line.
        svg += Plot::Label(Plot::Margin / 2, Plot::Y(percent) + 4, fmt::format("{}%", percent));
    }
    for (const Rating& rating : ratings) {
        // The hint is tested first: a hard level with a tutorial is green, not red.
        const std::string_view color = rating.level.HasTutorial() ? "#3a9d3a"
                                       : IsHard(rating)           ? "#d9453b"
                                                                  : "#4a7fc1";
        svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="2.5" fill="{}"/>)"
                           "\n",
                           plot.X(numberOf(rating)), Plot::Y(rating.PassPercent()), color);
    }
    for (const Era& era : Eras) {
        if (const std::vector<Rating> ofEra = InEra(ratings, era); !ofEra.empty()) {
            // An era may reach past the highest level that was rated; its line then stops there,
            // and the label shows that level.
            const int last = std::min(era.last, plot.lastLevel);
            // Starting one level early makes neighbouring eras meet: one that ends at level 20 and
            // one that begins at 21 share the point at 20.
            svg += plot.Line(era.first - 1, last, MeanPassPercent(ofEra), "#222", 2);
            svg += Plot::Label(plot.X(last), Plot::Height - Plot::Margin / 2, std::to_string(last));
        }
    }
    return svg + "</svg>\n";
}

}  // namespace glintfall::Report
