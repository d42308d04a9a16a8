/*
 * Turns JSON templates into nodes in two stages. `Load` reads a path the first time it is asked
 * for and keeps the resulting blueprint. `Build` then replays the blueprint on a new node, as
 * often as `Instantiate` is called. A fault travels as `JsonError` to the nearest `LogFaults`, so
 * the place of that call decides how much is dropped: a key, a child or the whole template.
 * Behaviours are looked up while reading, so they must be registered before a template that names
 * them is loaded.
 */
#include "engine/templates/TemplateLibrary.h"

#include "base/Log.h"
#include "engine/templates/EffectReaders.h"
#include "engine/templates/JsonValues.h"
#include "engine/widgets/Image.h"

namespace glintfall {
namespace {

// Other exceptions pass through. What `read` changed before it threw stays changed.
void LogFaults(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
    }
}

/// Calls `read` for each member of an object; a fault in one does not stop the others.
void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
    for (const auto& member : json.Members()) {
        LogFaults([&] { read(member.first, member.second); });
    }
}

/// A private copy to change, since what was inherited is shared with the base template.
template <class T>
T& Unshare(std::shared_ptr<const T>& shared) {
    // The new copy replaces the pointer held by this blueprint alone; other holders keep the old
    // object. Each call copies again, so take the reference once and use it for the whole change.
    auto copy = shared ? std::make_shared<T>(*shared) : std::make_shared<T>();
    shared = copy;
    return *copy;
}

}  // namespace

/// One node of a template. Inheriting copies the base's blueprint and appends to it.
struct TemplateLibrary::Blueprint {
    NodeType type = NodeType::Node;
    std::string name;
    std::vector<Setter> setters;
    /// Whether the template decides the size; an image that is given none takes its sprite's.
    bool sized = false;
    std::shared_ptr<const NodeData> data;
    std::shared_ptr<const Animator::States> animator;
    // The name is kept beside the setter so that a derived template can replace an inherited
    // behaviour.
    std::vector<std::pair<std::string, Setter>> behaviours;
    std::vector<Blueprint> children;

    // Direct children win over deeper nodes: with children A (which holds X) and X, the second X
    // is found, not the one in A. After that the search goes depth first. The result points into a
    // `children` vector, so adding to that vector invalidates it.
    Blueprint* FindBelow(std::string_view wanted) {
        const auto direct = std::ranges::find(children, wanted, &Blueprint::name);
        Blueprint* found = direct == children.end() ? nullptr : &*direct;
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = child->FindBelow(wanted);
        }
        return found;
    }
};

TemplateLibrary::TemplateLibrary(const Resources& resources, SpriteCatalog& sprites)
    : _resources(resources), _theme(resources, sprites) {}

// Defined here because destroying the map's `unique_ptr`s needs `Blueprint` to be complete.
TemplateLibrary::~TemplateLibrary() = default;

Node* TemplateLibrary::Instantiate(std::string_view path, Node& parent) {
    const auto& [keptPath, blueprint] = Load(path);
    if (!blueprint) {
        Log::Error("Cannot instantiate {}", path);
        return nullptr;
    }
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name; "ui/Shop" gives "Shop". The blueprint's own name is used only for children.
    Node& root = AddNodeOfType(blueprint->type, parent, std::string(path.substr(path.rfind('/') + 1)));
    // This is the map's key, which stays in place after the call, unlike the caller's `path`.
    root.SetTemplatePath(keptPath);
    Build(*blueprint, root);
    return &root;
}

const TemplateLibrary::Blueprints::value_type& TemplateLibrary::Load(std::string_view path) {
    if (const auto loaded = _blueprints.find(path); loaded != _blueprints.end()) {
        return *loaded;
    }
    // Entered before it is read, so that a template that extends itself finds nothing and cannot recurse.
    auto& entry = *_blueprints.emplace(path, nullptr).first;
    // A missing file is not logged here, as the caller reports the null. The null entry stays, so
    // a file that failed is not read again.
    if (_resources.Locate(path, ".json")) {
        // Reading may load further templates into the same map. `entry` stays valid because a
        // `std::map` does not move its elements.
        LogFaults([&] { entry.second = std::make_unique<Blueprint>(Read(_resources.LoadJson(path))); });
    }
    return entry;
}

TemplateLibrary::Blueprint TemplateLibrary::Read(const Json& json) {
    Blueprint blueprint;
    if (const Json base = json["extends"]; !base.IsNull()) {
        const auto& inherited = Load(base.AsString()).second;
        // Null also means that the base is still being read. A template with a child that extends
        // the template itself therefore loses just that child, while one whose root does so fails
        // as a whole.
        if (!inherited) {
            base.Fail("cannot load \"" + base.AsString() + "\"");
        }
        blueprint = *inherited;
    } else if (json.Has("type")) {
        blueprint.type = ReadEnum<NodeType>(json["type"]);
    }
    Amend(blueprint, json);
    return blueprint;
}

// Serves both a new blueprint and an inherited one that is being overridden, so an override
// accepts the same keys, apart from "extends".
void TemplateLibrary::Amend(Blueprint& blueprint, const Json& json) {
    ForEachMember(json, [&](const std::string& key, const Json& value) { ReadKey(blueprint, key, value); });
}

void TemplateLibrary::ReadKey(Blueprint& blueprint, const std::string& key, const Json& value) {
    if (key == "type") {
        // A node without a base took its type from this same key in `Read`, so only an inherited
        // node can fail here.
        if (ReadEnum<NodeType>(value) != blueprint.type) {
            value.Fail("an inherited node keeps its type");
        }
    } else if (key == "name") {
        blueprint.name = value.AsString();
    } else if (key == "children") {
        for (const Json& child : value.Items()) {
            LogFaults([&] { blueprint.children.push_back(Read(child)); });
        }
    } else if (key == "override") {
        ForEachMember(value,
                      [&](const auto& name, const Json& json) { ReadOverride(blueprint, name, json); });
    } else if (key == "with") {
        ForEachMember(value,
                      [&](const auto& name, const Json& json) { ReadBehaviour(blueprint, name, json); });
    } else if (key == "sprites") {
        NodeData& data = Unshare(blueprint.data);
        ForEachMember(value, [&](const std::string& role, const Json& sprite) {
            // Called for its check alone: an unknown sprite throws before the role is stored, and
            // an inherited sprite for that role remains.
            _theme.SpriteAt(sprite);
            data.sprites[role] = sprite.AsString();
        });
    } else if (key == "data") {
        // Replaces the inherited values as a whole, whereas "sprites" is merged role by role.
        Unshare(blueprint.data).values = value;
    } else if (key == "animator") {
        ReadAnimator(value, _theme, Unshare(blueprint.animator));
    } else if (key != "extends" && key != "note") {
        // Appended after the inherited setters, so `Build` runs it later and its value is the one
        // that lasts.
        blueprint.setters.push_back(ReadProperty(blueprint.type, key, value, _theme));
        // Once set, the flag stays: a template whose base has a "size" counts as sized without one
        // of its own. An anchor counts if it is not a string or its name starts with "fill".
        blueprint.sized |= key == "size" || key == "margins" ||
                           (key == "anchor" && (!value.IsString() || value.AsString().starts_with("fill")));
    }
}

void TemplateLibrary::ReadOverride(Blueprint& blueprint, const std::string& name, const Json& json) {
    Blueprint* const inherited = blueprint.FindBelow(name);
    // `Amend` skips "extends", so without this check the key would be ignored silently.
    if (!inherited || json.Has("extends")) {
        json.Fail(inherited ? "an inherited node keeps its base" : "no such node to override");
    }
    Amend(*inherited, json);
}

void TemplateLibrary::ReadBehaviour(Blueprint& blueprint, const std::string& name, const Json& json) const {
    const auto known = _behaviours.find(name);
    if (known == _behaviours.end()) {
        json.Fail("unknown behaviour");
    }
    // The replacement goes to the end: inherited a, b with a new a run as b, a.
    std::erase_if(blueprint.behaviours, [&](const auto& inherited) { return inherited.first == name; });
    // The closure keeps its own attacher and JSON, since it runs at each `Build`, long after
    // reading. Its own `LogFaults` lets the remaining behaviours attach if this one throws.
    blueprint.behaviours.emplace_back(
        name, [attach = known->second, json](Node& node) { LogFaults([&] { attach(node, json); }); });
}

// The order matters. Setters come first, so that an image has its sprite before its natural size
// is asked for. Children exist before the animator checks its nodes, and behaviours come last, to
// find the node finished.
void TemplateLibrary::Build(const Blueprint& blueprint, Node& node) {
    for (const Setter& set : blueprint.setters) {
        set(node);
    }
    if (const auto* const image = blueprint.sized ? nullptr : dynamic_cast<Image*>(&node)) {
        node.SetSizeDelta(image->NaturalSize());
    }
    node.SetData(blueprint.data);
    for (const Blueprint& child : blueprint.children) {
        Build(child, AddNodeOfType(child.type, node, child.name));
    }
    if (blueprint.animator) {
        node.Attach<Animator>(blueprint.animator).CheckNodes();
    }
    for (const auto& [name, attach] : blueprint.behaviours) {
        attach(node);
    }
}

}  // namespace glintfall
