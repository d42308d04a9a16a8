/*
 * Walks down from the root along randomly chosen children and changes the value where the walk
 * ends. On each level the other children are copied as they are, and the chosen one is mutated
 * further, joined by a borrowed one or left out. The donor is followed down alongside, by key
 * where it has the same one, so that borrowed values tend to fit their place. Every choice comes
 * from `random`, so the same inputs and random state give the same text.
 */
#include "fuzz/JsonMutator.h"

#include "base/JsonWriter.h"

namespace glintfall {
namespace {

using Children = std::vector<std::pair<std::string, Json>>;

// Kept as JSON text, so that numbers such as 1e30 reach the output exactly as written here.
constexpr const char* EdgeNumbers[] = {"0",
                                       "-1",
                                       "1000",
                                       "65536",
                                       "2147483647",
                                       "-2147483648",
                                       "0.001",
                                       "1e30",
                                       "-1e30",
                                       "9223372036854775807",
                                       "-9223372036854775808"};
constexpr const char* EdgeValues[] = {"null",
                                      "true",
                                      "false",
                                      "[]",
                                      "{}",
                                      "[null]",
                                      R"("")",
                                      R"("\u0000")",
                                      R"("{0}{9}{")",
                                      R"("../..")",
                                      R"("%_'\n\u202e한")",
                                      R"("9223372036854775807")",
                                      R"("-9223372036854775808")"};

bool OneIn(int count, Random& random) {
    return random.Range(0, count) == 0;
}

Children ChildrenOf(const Json& value) {
    // Array items get an empty key, so that objects and arrays can share the code below. Plain
    // values and empty containers have no children.
    Children children = value.IsObject() ? value.Members() : Children();
    if (value.IsArray()) {
        for (const Json& item : value.Items()) {
            children.emplace_back("", item);
        }
    }
    return children;
}

std::string Replacement(const Json& value, const Json& donor, Random& random) {
    constexpr int SmallNumbers = 64;  // covers every enumeration
    if (!donor.IsNull() && OneIn(3, random)) {
        return donor.Dump();
    }
    // A number mostly stays a number, since a reader may turn down another type before it looks at
    // the value.
    if (value.IsNumber() && !OneIn(8, random)) {
        // The upper bound is itself random, which favours low numbers: a bound of 5 rules out all
        // that lie above it, while 1 can come from any bound.
        return OneIn(3, random) ? random.Pick(EdgeNumbers)
                                : std::to_string(random.Range(0, random.Range(1, SmallNumbers)));
    }
    return OneIn(4, random) ? random.Pick(EdgeNumbers) : random.Pick(EdgeValues);
}

}  // namespace

std::string MutateJson(const Json& document, const Json& donor, Random& random) {
    const Children children = ChildrenOf(document);
    // Without children there is nowhere further down to go. The random case lets a whole object or
    // array be replaced too, on any level.
    if (children.empty() || OneIn(30, random)) {
        return Replacement(document, donor, random);
    }
    const Children offered = ChildrenOf(donor);
    // If the donor has no children to lend, the document lends one of its own.
    const auto& loan = offered.empty() ? random.Pick(children) : random.Pick(offered);
    const auto& chosen = random.Pick(children);

    // Both are filled, and the last line takes the one that matches the document's type.
    JsonObject object;
    JsonArray array;
    const auto add = [&](const std::string& key, std::string text) {
        const JsonValue value = JsonValue::Raw(std::move(text));
        object.Add(key, value);
        array.Add(value);
    };
    for (const auto& child : children) {
        const auto& [key, value] = child;
        // Compared by address, so that another child with an equal key and value is not mistaken
        // for the chosen one.
        if (&child != &chosen) {
            add(key, value.Dump());
        } else if (OneIn(10, random)) {
            // The chosen child stays and the loan follows under its own key, which in an object
            // may repeat an existing one.
            add(key, value.Dump());
            add(loan.first, loan.second.Dump());
        } else if (!OneIn(12, random)) {
            // If this draw fails too, nothing is added, and that is how a member or an item gets
            // removed.
            add(key, MutateJson(value, donor.Has(key) ? donor[key] : loan.second, random));
        }
    }
    return document.IsObject() ? object.Text() : array.Text();
}

}  // namespace glintfall
