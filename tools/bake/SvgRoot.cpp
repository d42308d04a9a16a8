/*
 * Pulls a picture's size, nine-slice borders and alone flag out of its opening svg tag by text
 * search, without an XML parser. A missing attribute travels as an empty string and a malformed
 * number as an empty list or zero, and the checks at the end of Read turn those into errors.
 */
#include "bake/SvgRoot.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

namespace glintfall {

namespace {

// Pieces end at ">", which getline drops, so the tag comes back without it. A file that cannot be
// opened gives an empty tag, which Read then refuses for its missing width.
std::string ReadRootTag(const std::filesystem::path& file) {
    std::ifstream stream(file);
    for (std::string text; std::getline(stream, text, '>');) {
        if (const size_t start = text.find("<svg"); start != std::string::npos) {
            return text.substr(start);
        }
    }
    return {};
}

// The leading blank in the pattern keeps "width" from matching inside "stroke-width".
std::string Attribute(const std::string& tag, const std::string& name) {
    std::smatch match;
    return std::regex_search(tag, match, std::regex("\\s" + name + "=\"([^\"]*)\"")) ? match.str(1) : "";
}

/// Empty unless the text holds nothing but numbers.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream stream(text);
    const std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
    // "64px" stops the stream before its end and so gives an empty list, as do borders parted by
    // commas.
    return stream.eof() ? numbers : std::vector<float>();
}

int WholeNumberOrZero(const std::string& text) {
    const auto numbers = Numbers(text);
    return numbers.size() == 1 && numbers[0] == std::floor(numbers[0]) ? static_cast<int>(numbers[0]) : 0;
}

// Opposite borders may meet: 32 and 32 fit a width of 64. The count is tested first because an
// empty list has no smallest element.
bool SliceFits(const SvgRoot& root) {
    const auto& slice = root.slice;
    return slice.size() == 4 && *std::min_element(slice.begin(), slice.end()) >= 0 &&
           slice[0] + slice[2] <= static_cast<float>(root.width) &&
           slice[1] + slice[3] <= static_cast<float>(root.height);
}

}  // namespace

SvgRoot SvgRoot::Read(const std::filesystem::path& file) {
    const std::string tag = ReadRootTag(file);
    const std::string slice = Attribute(tag, "data-slice");
    const SvgRoot root{.width = WholeNumberOrZero(Attribute(tag, "width")),
                       .height = WholeNumberOrZero(Attribute(tag, "height")),
                       .slice = Numbers(slice),
                       .alone = Attribute(tag, "data-alone") == "true"};
    if (root.width <= 0 || root.height <= 0) {
        throw std::runtime_error(file.string() + ": the root needs a whole width and height, without a unit");
    }
    // Tests the raw text, since a malformed slice also parses to an empty list and would pass for
    // an absent one.
    if (!slice.empty() && !SliceFits(root)) {
        throw std::runtime_error(file.string() + ": data-slice needs four borders that fit the picture");
    }
    return root;
}

}  // namespace glintfall
