/*
 * Turns one template key and its JSON value into a setter, a function that later writes the parsed
 * value to a node. `ReadProperty` tries the keys that all nodes share, then those of the node's
 * type. An empty setter means that the key was not recognised and passes the search on, while a
 * bad value throws at once. The setters cast without checking, so each must be run on a node of
 * the type that it was read for, such as one made by `AddNodeOfType` with the same type.
 */
#include "engine/templates/NodeProperties.h"

#include "engine/templates/EffectReaders.h"
#include "engine/templates/JsonValues.h"
#include "engine/templates/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextEntry.h"

namespace glintfall {
namespace {

constexpr float LargestFontSize = 400;

/// Sets `value` through a setter or a function of a node known to be a `T`.
template <class T>
Setter Set(auto set, auto value) {
    return [set, value](Node& node) { std::invoke(set, static_cast<T&>(node), value); };
}

Setter SetStyle(auto field, auto value) {
    // Writes one field of the style that the node already has, so setters for other fields can run
    // before or after it.
    return [field, value](Node& node) { static_cast<Text&>(node).EditStyle().*field = value; };
}

/// A name from the table below, or [min x, min y, max x, max y].
Rect ReadAnchors(const Json& json) {
    if (json.IsArray()) {
        const std::vector<Json> numbers = ReadTuple(json, 4);
        return {{numbers[0].AsFloat(), numbers[1].AsFloat()}, {numbers[2].AsFloat(), numbers[3].AsFloat()}};
    }
    // Each entry is {min, max} in fractions of the parent, with y growing upwards: "top" is at y =
    // 1. Where both corners are equal the node hangs from a point; "fill" spans both axes and
    // "fill-top" the width alone.
    constexpr std::pair<std::string_view, Rect> Named[] = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    };
    for (const auto& [name, anchors] : Named) {
        if (name == json.AsString()) {
            return anchors;
        }
    }
    json.Fail("unknown place \"" + json.AsString() + "\"");
}

/// A point of a rectangle, by the name of an anchor or as [x, y] fractions.
Vec2 ReadPoint(const Json& json) {
    // A name gives the centre of its anchors: "top-left" is {0, 1} and "fill" is {0.5, 0.5}.
    // Anything but a string goes to `ReadVec2`, so four numbers fail here although `ReadAnchors`
    // takes them.
    return json.IsString() ? ReadAnchors(json).Center() : ReadVec2(json);
}

Layout ReadLayout(const Json& json) {
    constexpr float MostColumns = 1000;
    ExpectOnlyKeys(json, {"kind", "spacing", "padding", "align", "fit", "columns", "cell"});
    Layout layout{.kind = ReadEnum<Layout::Kind>(json["kind"]), .fit = json["fit"].BoolOr(false)};
    layout.spacing = json.Has("spacing") ? ReadVec2(json["spacing"]) : layout.spacing;
    layout.padding = json.Has("padding") ? ReadInsets(json["padding"]) : layout.padding;
    layout.alignment = json.Has("align") ? ReadPoint(json["align"]) : layout.alignment;
    // Columns and cell are read for a grid alone; other kinds accept the keys but do not look at
    // the values. A grid has at least one column, and 2.9 becomes 2.
    if (layout.kind == Layout::Kind::Grid) {
        layout.columns = static_cast<int>(ReadNumberWithin(json["columns"], 1, MostColumns));
        layout.cellSize = ReadVec2(json["cell"]);
    }
    return layout;
}

// Stretches the node over its parent less the margins. The size delta is negative because it is
// relative to the span of the anchors, and the position then moves the pivot to suit. With left
// 10, right 30 and pivot x 0.5, 40 is lost and the x position is 10 - 40 * 0.5 = -10. The pivot is
// read when this runs, so the result rests on the one that the node has by then.
void FillWithMargins(Node& node, Insets margins) {
    const Vec2 lost = {margins.left + margins.right, margins.top + margins.bottom};
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta(Vec2() - lost);
    node.SetAnchoredPosition(Vec2{margins.left, margins.bottom} - lost * node.Pivot());
}

// The tables below read best one property a line.
// clang-format off

Setter ReadNodeProperty(std::string_view key, const Json& value) {
    // Adapters for what `Set` cannot pass on directly. Anchors arrive as one rectangle but are set
    // as two corners. A layout is assigned whole, so keys left out of the JSON take the defaults
    // of `Layout` and not what the node had before.
    const auto setAnchors = [](Node& node, Rect anchors) { node.SetAnchors(anchors.min, anchors.max); };
    const auto setScale = [](Node& node, Vec2 scale) { node.SetScale(scale); };
    const auto setLayout = [](Node& node, const Layout& layout) { node.EditLayout() = layout; };

    if (key == "position")     return Set<Node>(&Node::SetAnchoredPosition, ReadVec2(value));
    if (key == "size")         return Set<Node>(&Node::SetSizeDelta, ReadVec2(value));
    if (key == "anchor")       return Set<Node>(setAnchors, ReadAnchors(value));
    if (key == "margins")      return Set<Node>(FillWithMargins, ReadInsets(value));
    if (key == "pivot")        return Set<Node>(&Node::SetPivot, ReadPoint(value));
    if (key == "scale")        return Set<Node>(setScale, ReadVec2(value));
    if (key == "rotation")     return Set<Node>(&Node::SetRotation, value.AsFloat());
    if (key == "fit")          return Set<Node>(&Node::SetFit, ReadEnum<Node::Fit>(value));
    if (key == "alpha")        return Set<Node>(&Node::SetAlpha, value.AsFloat());
    if (key == "active")       return Set<Node>(&Node::SetActive, value.AsBool());
    if (key == "interactable") return Set<Node>(&Node::SetInteractable, value.AsBool());
    if (key == "catches")      return Set<Node>(&Node::SetCatchesPointer, value.AsBool());
    if (key == "clip")         return Set<Node>(&Node::SetClips, value.AsBool());
    if (key == "layout")       return Set<Node>(setLayout, ReadLayout(value));
    if (key == "ignoreLayout") return Set<Node>(&Node::SetIgnoresLayout, value.AsBool());
    return {};
}

Setter ReadImageProperty(std::string_view key, const Json& value, const Theme& theme) {
    const auto setSprite = [](Image& image, const Sprite* sprite) { image.SetSprite(sprite); };

    if (key == "sprite")  return Set<Image>(setSprite, theme.SpriteAt(value));
    if (key == "tint")    return Set<Image>(&Image::SetTint, theme.ColorAt(value));
    if (key == "fill")    return Set<Image>(&Image::SetFillAmount, value.AsFloat());
    if (key == "stretch") return Set<Image>(&Image::SetStretches, value.AsBool());
    return {};
}

// Buttons and toggles both come here, and the casts in these setters need a toggle to be a button
// and a button to be an image. Keys not found here fall to the image's.
Setter ReadButtonProperty(std::string_view key, const Json& value, const Theme& theme) {
    if (key == "pressedSprite")  return Set<Button>(&Button::SetPressedSprite, theme.SpriteAt(value));
    if (key == "disabledSprite") return Set<Button>(&Button::SetDisabledSprite, theme.SpriteAt(value));
    if (key == "dims")           return Set<Button>(&Button::SetDimsWhenDisabled, value.AsBool());
    return ReadImageProperty(key, value, theme);
}

Setter ReadTextProperty(std::string_view key, const Json& value, const Theme& theme) {
    // Called only for the two size keys, because `value` is a string or a flag for others and
    // would fail the number check.
    const auto fontSize = [&] { return ReadNumberWithin(value, 1, LargestFontSize); };

    if (key == "text")         return Set<Text>(&Text::SetText, value.AsString());
    if (key == "term")         return Set<Text>(&Text::SetTerm, value.AsString());
    if (key == "fitHeight")    return Set<Text>(&Text::SetFitsHeight, value.AsBool());
    if (key == "fitWidth")     return Set<Text>(&Text::SetFitsWidth, value.AsBool());
    if (key == "fontSize")     return SetStyle(&TextStyle::fontSize, fontSize());
    if (key == "minFontSize")  return SetStyle(&TextStyle::minFontSize, fontSize());
    if (key == "lineSpacing")  return SetStyle(&TextStyle::lineSpacing, ReadNumberWithin(value, 0.5f, 4));
    if (key == "color")        return SetStyle(&TextStyle::color, theme.ColorAt(value));
    if (key == "outlineColor") return SetStyle(&TextStyle::outlineColor, theme.ColorAt(value));
    if (key == "outline")      return SetStyle(&TextStyle::outlineWidth, ReadNumberWithin(value, 0, 32));
    if (key == "align")        return SetStyle(&TextStyle::alignment, ReadPoint(value));
    if (key == "wrap")         return SetStyle(&TextStyle::wraps, value.AsBool());
    if (key == "cut")          return SetStyle(&TextStyle::cuts, value.AsBool());
    return {};
}

// clang-format on

Setter ReadTextStyle(const Json& reference, const Theme& theme) {
    std::vector<Setter> setters;
    // Each member is read as a property of `Text`, even when the style is for a text entry, so a
    // style may hold shared keys such as "alpha" but not "characterLimit".
    for (const auto& [key, value] : theme.TextStyleAt(reference).Members()) {
        setters.push_back(ReadProperty(NodeType::Text, key, value, theme));
    }
    return [setters](Node& node) {
        for (const Setter& set : setters) {
            set(node);
        }
    };
}

Setter ReadOwnProperty(NodeType type, std::string_view key, const Json& value, const Theme& theme) {
    switch (type) {
        case NodeType::Image: return ReadImageProperty(key, value, theme);
        case NodeType::Button:
        case NodeType::Toggle: return ReadButtonProperty(key, value, theme);
        case NodeType::TextEntry:
            if (key == "characterLimit") {
                return Set<TextEntry>(&TextEntry::SetCharacterLimit, value.AsInt());
            }
            // A text entry takes the keys of a text besides its own, so the casts to `Text` need
            // it to be one.
            [[fallthrough]];
        case NodeType::Text:
            if (key == "style") {
                return ReadTextStyle(value, theme);
            }
            return ReadTextProperty(key, value, theme);
        case NodeType::Particles: return ReadParticleProperty(key, value, theme);
        case NodeType::Node:
        case NodeType::ScrollView: break;
    }
    return {};
}

}  // namespace

Node& AddNodeOfType(NodeType type, Node& parent, std::string name) {
    switch (type) {
        case NodeType::Image: return parent.Add<Image>(std::move(name));
        case NodeType::Button: return parent.Add<Button>(std::move(name));
        case NodeType::Toggle: return parent.Add<Toggle>(std::move(name));
        case NodeType::Text: return parent.Add<Text>(std::move(name));
        case NodeType::TextEntry: return parent.Add<TextEntry>(std::move(name));
        case NodeType::ScrollView: return parent.Add<ScrollView>(std::move(name));
        case NodeType::Particles: return parent.Add<Particles>(std::move(name));
        case NodeType::Node: break;
    }
    return parent.Add(std::move(name));
}

Setter ReadProperty(NodeType type, std::string_view key, const Json& value, const Theme& theme) {
    // Shared keys win over a type's own: "size" on an emitter sets the node's size delta, and the
    // size of its particles is reached by "particleSize".
    Setter setter = ReadNodeProperty(key, value);
    if (!setter) {
        setter = ReadOwnProperty(type, key, value, theme);
    }
    // For example, "text" on an image comes back empty from both readers and ends here.
    if (!setter) {
        value.Fail("unknown key for the type " + std::string(NameOf(type)));
    }
    return setter;
}

}  // namespace glintfall
