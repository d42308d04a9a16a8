// Ratings written out for people: tables in Markdown, and the difficulty curve as a picture.
#pragma once

#include <string>
#include <vector>

#include "playtest/Rating.h"

namespace glintfall::Report {

/// A row for each era that has ratings, and one for them all.
std::string EraTable(const std::vector<Rating>& ratings);
std::string LevelTable(const std::vector<Rating>& ratings);
std::string CurveSvg(const std::vector<Rating>& ratings);

}  // namespace glintfall::Report
