// A virtual X screen of a small laptop's size, whose pixels can be read and whose mouse and keys can be
// worked.
#pragma once

#include <string>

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

    /// Reads the screen anew.
    void Look();
    Color PixelAt(int x, int y) const;

private:
    int _height;
    TemporaryFolder _folder;
    ChildProcess _server;
    std::string _displayEntry;
    std::string _frameBuffer;
};

}  // namespace glintfall
