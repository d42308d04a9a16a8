// The node types and properties that a template can name. docs/templates.md describes them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace glintfall {

class Node;
class Theme;

enum class NodeType { Node, Image, Button, Toggle, Text, TextEntry, ScrollView, Particles };

Node& AddNodeOfType(NodeType type, Node& parent, std::string name);

/// One property, read and checked once, to be set on every copy.
using Setter = std::function<void(Node&)>;

/// Throws `JsonError` for a key that the type does not have, or a bad value.
Setter ReadProperty(NodeType type, std::string_view key, const Json& value, const Theme& theme);

}  // namespace glintfall
