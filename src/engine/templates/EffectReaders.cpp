/*
 * Turns the JSON for particle emitters and animators into data and functions that run later
 * without parsing. An emitter key becomes a setter that writes one field of the settings. An
 * animator state is read into tracks and events, and each key of a track into a function that
 * takes a node and a progress and sets the value for it. Theme lookups, range checks and enum
 * parsing happen during reading, so a bad value fails there and not in the middle of an animation.
 */
#include "engine/templates/EffectReaders.h"

#include "engine/templates/JsonValues.h"
#include "engine/templates/Theme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"

namespace glintfall {
namespace {

constexpr float MostParticles = 1000;
constexpr float LongestAnimation = 3600;
/// A shorter loop would run many times in one frame.
constexpr float ShortestLoop = 0.01f;

// The cast is unchecked, so the setter may be run on a `Particles` node only; `ReadOwnProperty`
// asks for these keys for that type alone.
Setter SetEmitter(auto field, auto value) {
    return [field, value](Node& node) { static_cast<Particles&>(node).Settings().*field = value; };
}

// One number gives both ends: 3 becomes {3, 3}, while [2, 5] becomes {2, 5}.
ParticleSettings::Range ReadRange(const Json& json) {
    const Vec2 range = ReadVec2(json);
    return {range.x, range.y};
}

auto ReadEach(const Json& json, auto read) {
    std::vector<decltype(read(json))> values;
    for (const Json& item : json.Items()) {
        values.push_back(read(item));
    }
    return values;
}

using KeyApply = std::function<void(Node&, float)>;

KeyApply Blend(auto from, auto to, auto set) {
    // Both ends are captured by value because the function outlives this call. `std::invoke` lets
    // `set` be a member function or a lambda.
    return [=](Node& node, float t) { std::invoke(set, node, Lerp(from, to, t)); };
}

/// For a value that cannot be blended: it changes when its key is reached.
KeyApply Jump(auto from, auto to, auto set) {
    return [=](Node& node, float t) { std::invoke(set, node, t < 1 ? from : to); };
}

/// A setter of images, which leaves any other node alone.
auto OnImage(auto set) {
    return [set](Node& node, auto value) {
        if (auto* const image = dynamic_cast<Image*>(&node)) {
            std::invoke(set, *image, value);
        }
    };
}

KeyApply ReadKey(const Json& property, const Json& from, const Json& to, const Theme& theme) {
    const std::string& name = property.AsString();
    // These two parse the values only when called, so a property of another kind, such as a
    // sprite, never has its values read as numbers.
    const auto numbers = [&](auto set) { return Blend(from.AsFloat(), to.AsFloat(), set); };
    const auto pairs = [&](auto set) { return Blend(ReadVec2(from), ReadVec2(to), set); };
    // Keeps the other coordinate as it is at that moment, so an x track and a y track can move the
    // same node together.
    const auto setX = [](Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); };
    const auto setY = [](Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); };
    const auto setScale = [](Node& node, Vec2 scale) { node.SetScale(scale); };
    const auto setSprite = [](Image& image, const Sprite* sprite) { image.SetSprite(sprite); };

    // clang-format off
    if (name == "x")        return numbers(setX);
    if (name == "y")        return numbers(setY);
    if (name == "position") return pairs(&Node::SetAnchoredPosition);
    if (name == "size")     return pairs(&Node::SetSizeDelta);
    if (name == "scale")    return pairs(setScale);
    if (name == "rotation") return numbers(&Node::SetRotation);
    if (name == "alpha")    return numbers(&Node::SetAlpha);
    if (name == "fill")     return numbers(OnImage(&Image::SetFillAmount));
    if (name == "tint")     return Blend(theme.ColorAt(from), theme.ColorAt(to), OnImage(&Image::SetTint));
    if (name == "sprite")   return Jump(theme.SpriteAt(from), theme.SpriteAt(to), OnImage(setSprite));
    if (name == "active")   return Jump(from.AsBool(), to.AsBool(), &Node::SetActive);
    // clang-format on
    property.Fail("cannot animate \"" + name + "\"");
}

AnimatorState::Track ReadTrack(const Json& json, const Theme& theme) {
    ExpectOnlyKeys(json, {"node", "property", "keys"});
    AnimatorState::Track track{.node = json["node"].StringOr("")};
    Json previous;
    for (const Json& entry : json["keys"].Items()) {
        // An entry is [time, value] or [time, value, ease]; any other length is held to two and
        // fails.
        const std::vector<Json> fields = ReadTuple(entry, entry.Items().size() == 3 ? 3 : 2);
        // A key may not come before the one ahead of it, though it may share its time.
        const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
        // A key blends from the value of the key before it, and the first from its own value: [0,
        // 10] and [0.5, 20] give 10 to 10, then 10 to 20.
        AnimatorState::Key key{
            .time = ReadNumberWithin(fields[0], earliest, LongestAnimation),
            .apply = ReadKey(json["property"], track.keys.empty() ? fields[1] : previous, fields[1], theme)};
        key.ease = fields.size() == 3 ? ReadEnum<Ease>(fields[2]) : key.ease;
        track.keys.push_back(std::move(key));
        previous = fields[1];
    }
    if (track.keys.empty()) {
        json.Fail("a track needs a key");
    }
    return track;
}

AnimatorState ReadState(const Json& json, const Theme& theme) {
    ExpectOnlyKeys(json, {"tracks", "events", "duration", "loop", "next"});
    const auto readEvent = [](const Json& entry) {
        const std::vector<Json> fields = ReadTuple(entry, 2);
        return std::pair(ReadNumberWithin(fields[0], 0, LongestAnimation), fields[1].AsString());
    };
    AnimatorState state{
        .tracks = ReadEach(json["tracks"], [&](const Json& track) { return ReadTrack(track, theme); }),
        .events = ReadEach(json["events"], readEvent),
        .duration = json.Has("duration") ? ReadNumberWithin(json["duration"], 0, LongestAnimation) : 0,
        .loop = json["loop"].BoolOr(false),
        .next = json["next"].StringOr("")};
    // A loop given no duration gets 0.01, while a state that does not loop keeps 0.
    state.duration = std::max(state.duration, state.loop ? ShortestLoop : 0);
    return state;
}

}  // namespace

Setter ReadParticleProperty(std::string_view key, const Json& value, const Theme& theme) {
    using Settings = ParticleSettings;
    const auto count = [&] { return ReadNumberWithin(value, 0, MostParticles); };
    const auto color = [&](const Json& item) { return theme.ColorAt(item); };
    const auto sprite = [&](const Json& item) {
        const Sprite* const found = theme.SpriteAt(item);
        // A null sprite is refused while reading, so the emitter's list holds no empty entries.
        if (!found) {
            item.Fail("a particle needs a sprite");
        }
        return found;
    };

    // clang-format off
    if (key == "particles")    return SetEmitter(&Settings::sprites, ReadEach(value, sprite));
    if (key == "colors")       return SetEmitter(&Settings::colors, ReadEach(value, color));
    // The cast drops any fraction: a burst of 2.7 becomes 2.
    if (key == "burst")        return SetEmitter(&Settings::burst, static_cast<int>(count()));
    if (key == "rate")         return SetEmitter(&Settings::rate, count());
    if (key == "duration")     return SetEmitter(&Settings::duration, value.AsFloat());
    if (key == "loop")         return SetEmitter(&Settings::loop, value.AsBool());
    if (key == "autoplay")     return SetEmitter(&Settings::autoplay, value.AsBool());
    if (key == "life")         return SetEmitter(&Settings::life, ReadRange(value));
    if (key == "speed")        return SetEmitter(&Settings::speed, ReadRange(value));
    if (key == "direction")    return SetEmitter(&Settings::direction, ReadRange(value));
    if (key == "particleSize") return SetEmitter(&Settings::size, ReadRange(value));
    if (key == "spin")         return SetEmitter(&Settings::spin, ReadRange(value));
    if (key == "gravity")      return SetEmitter(&Settings::gravity, value.AsFloat());
    if (key == "endScale")     return SetEmitter(&Settings::endScale, value.AsFloat());
    if (key == "fadeIn")       return SetEmitter(&Settings::fadeIn, value.AsFloat());
    if (key == "fadeOut")      return SetEmitter(&Settings::fadeOut, value.AsFloat());
    // clang-format on
    return {};
}

void ReadAnimator(const Json& json, const Theme& theme, Animator::States& states) {
    ExpectOnlyKeys(json, {"initial", "states"});
    // Without "initial", the one already in `states` stays.
    states.initial = json["initial"].StringOr(states.initial);
    for (const auto& [name, state] : json["states"].Members()) {
        // The right side is evaluated first, so a state that throws leaves no empty entry behind,
        // though the states read before it remain. A state of the same name is replaced whole; its
        // old tracks are not merged.
        states.byName[name] = ReadState(state, theme);
    }
}

}  // namespace glintfall
