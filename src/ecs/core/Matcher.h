// Describes a set of entities by the components they have and lack, and the changes to that set.
#pragma once

#include <cstdint>

namespace glintfall {

/// One bit for each component of a context.
using ComponentMask = std::uint64_t;
inline constexpr int MaxComponents = 64;

constexpr ComponentMask MaskOf(int component) {
    return ComponentMask{1} << component;
}

struct ComponentFilter {
    ComponentMask allOf = 0;
    ComponentMask anyOf = 0;
    ComponentMask noneOf = 0;

    constexpr bool Matches(ComponentMask components) const {
        return (components & allOf) == allOf && (anyOf == 0 || (components & anyOf) != 0) &&
               (components & noneOf) == 0;
    }
};

/// Replacing a component counts as leaving the set and entering it again.
struct ComponentTrigger {
    ComponentFilter filter;
    bool onAdded = false;
    bool onRemoved = false;
};

// The typed forms keep the matchers of one context away from the entities of another.

template <class Entity>
struct Trigger : ComponentTrigger {};

template <class Entity>
struct Matcher : ComponentFilter {
    template <class... Matchers>
    constexpr Matcher NoneOf(Matchers... matchers) const {
        return {{allOf, anyOf, (noneOf | ... | Matcher(matchers).allOf)}};
    }

    constexpr Trigger<Entity> Added() const { return {{*this, true, false}}; }
    constexpr Trigger<Entity> Removed() const { return {{*this, false, true}}; }
    constexpr Trigger<Entity> AddedOrRemoved() const { return {{*this, true, true}}; }
};

/// Combines single-component matchers: `GameMatcher::AllOf(GameMatcher::Selected, GameMatcher::Position)`.
template <class Entity>
struct MatcherBuilder {
    template <class... Matchers>
    static constexpr Matcher<Entity> AllOf(Matchers... matchers) {
        return {{.allOf = (Matcher<Entity>(matchers).allOf | ...)}};
    }

    template <class... Matchers>
    static constexpr Matcher<Entity> AnyOf(Matchers... matchers) {
        return {{.anyOf = (Matcher<Entity>(matchers).allOf | ...)}};
    }
};

}  // namespace glintfall
