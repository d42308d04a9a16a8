// A virtual X screen of a small laptop's size, whose pixels can be read and whose mouse and keys can be
// worked.
#pragma once

#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/Geometry.h"
#include "support/base/ChildProcess.h"

namespace glintfall {

class Desktop {
public:
    static constexpr int Width = 1366;
    static constexpr int Height = 768;

    explicit Desktop(int height = Height);

    /// For the environment of a program that is to appear here.
    const std::string& DisplayEntry() const { return _displayEntry; }
    /// Runs xdotool with the words of `command`, and returns what it printed.
    std::string Do(std::string_view command) const;
    /// Where the window with that id is, in pixels.
    Rect Place(std::string_view window) const;
    /// What xprop prints of a property of the window with that id.
    std::string Property(std::string_view window, std::string_view name) const;

    /// Reads the screen anew.
    void Look();
    Color PixelAt(int x, int y) const;

private:
    /// Throws if the program fails.
    std::string Output(std::vector<std::string> arguments) const;

    int _height;
    TemporaryFolder _folder;
    ChildProcess _server;
    std::string _displayEntry;
    std::string _frameBuffer;
};

}  // namespace glintfall
