/*
 * Runs an Xvfb server for as long as the object lives, and works it through command-line tools
 * started with its DISPLAY entry. Pixels come from the frame buffer file that Xvfb keeps in a
 * temporary folder: Look takes a copy, and PixelAt reads that copy until the next Look.
 */
#include "support/window/Desktop.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace glintfall {

// With -displayfd 1, Xvfb picks a free display number itself and prints it, which ReadLine waits
// for. The folder, the server and the entry depend on each other in their order of declaration.
Desktop::Desktop(int height)
    : _height(height),
      _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.Path(), "-screen",
               "0", fmt::format("{}x{}x24", Width, height)}),
      _displayEntry("DISPLAY=:" + _server.ReadLine()) {}

std::string Desktop::Do(std::string_view command) const {
    // A tool that hangs is ended after 120 seconds, and its exit code then makes Output throw.
    std::vector<std::string> arguments = {"timeout", "120", "xdotool"};
    for (const std::string_view word : Split(command)) {
        arguments.emplace_back(word);
    }
    return Output(arguments);
}

Rect Desktop::Place(std::string_view window) const {
    const std::string geometry = Do(fmt::format("getwindowgeometry --shell {}", window));
    // The tool prints lines such as X=10, so after the split each value is the word behind its
    // name.
    const std::vector<std::string_view> words = Split(geometry, "=\n");
    const auto field = [&](std::string_view name) {
        return static_cast<float>(*ParseInt(*(std::ranges::find(words, name) + 1)));
    };
    const Vec2 corner{field("X"), field("Y")};
    return {corner, corner + Vec2{field("WIDTH"), field("HEIGHT")}};
}

std::string Desktop::Property(std::string_view window, std::string_view name) const {
    return Output({"xprop", "-id", std::string(window), std::string(name)});
}

std::string Desktop::Output(std::vector<std::string> arguments) const {
    ChildProcess tool(arguments, {_displayEntry});
    std::string output;
    for (std::string line = tool.ReadLine(); !line.empty(); line = tool.ReadLine()) {
        output += line + "\n";
    }
    if (tool.Wait() != 0) {
        throw std::runtime_error(fmt::format("{} failed", fmt::join(arguments, " ")));
    }
    return output;
}

void Desktop::Look() {
    _frameBuffer = ReadFile(_folder.Path() / "Xvfb_screen0").value();
}

Color Desktop::PixelAt(int x, int y) const {
    // The file ends in the pixels, row by row: blue, green, red and a spare byte each.
    const size_t pixelsFromEnd = Width * (_height - y) - x;
    // Counting from the end skips a header of whatever length. At height 768 the last pixel,
    // (1365, 767), is 1366 * 1 - 1365 = 1 pixel from the end, so 4 bytes.
    const size_t offset = _frameBuffer.size() - 4 * pixelsFromEnd;
    const auto channel = [&](size_t index) {
        return static_cast<float>(static_cast<unsigned char>(_frameBuffer.at(offset + index))) / 255;
    };
    return {channel(2), channel(1), channel(0), 1};
}

}  // namespace glintfall
