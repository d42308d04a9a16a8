// Which terms the game asks for, found by reading its sources, so that no list of them has to be kept.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace glintfall {

/// From a term to a file that uses it.
using TermPlaces = std::map<std::string, std::string>;

/// The codes of the shipped term tables.
std::vector<std::string> ShippedLanguages();
/// The resource paths of all templates, without the theme.
std::vector<std::string> ShippedTemplates();

/// A literal in the code is a term if it is passed to a function whose first parameter is named `term` or
/// `errorKey`, follows an `ApiStatus`, or is snake_case in the code of a screen. One that starts with "_" is
/// appended to the other terms of its file, which then count by themselves only if it passes on a plain
/// `term`; one that ends with "_" is followed by each era's number.
TermPlaces TermsInCode();
TermPlaces TermsInTemplates();
TermPlaces TermsInLevels();

}  // namespace glintfall
