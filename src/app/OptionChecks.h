// Checks for `CommandLine::Check`, shared by the game and the tools that run it. They refuse an option that
// the game could not use at once, before a window or a data folder is made.
#pragma once

#include <string>

namespace glintfall {

/// Exactly the code of a language that the game has terms for, such as "de".
void CheckLanguage(const std::string& code);
/// An http or https address that a connection can use, as `ServerAddress::IsHttpAddress` says; empty for the
/// built-in server.
void CheckServer(const std::string& address);
/// Such as 640x1136, in pixels.
void CheckScreenSize(const std::string& size);
/// The codes that `CheckLanguage` takes, for a help text.
std::string LanguageCodes();

}  // namespace glintfall
