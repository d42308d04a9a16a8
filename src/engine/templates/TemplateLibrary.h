// Makes nodes from templates: JSON files found by resource path (see docs/templates.md).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/Theme.h"

namespace glintfall {

class Node;

/// A file is read and checked once. Each fault in it gives one line in the log, with the file and the place,
/// and the rest of the template is used all the same.
class TemplateLibrary {
public:
    /// Attaches a behaviour to a finished node, given the value written for it. May throw `JsonError`.
    using Attacher = std::function<void(Node&, const Json&)>;

    TemplateLibrary(const Resources& resources, SpriteCatalog& sprites);
    ~TemplateLibrary();

    /// Lets templates name a behaviour under "with". Do so before any of them is loaded.
    void RegisterBehaviour(std::string name, Attacher attach) {
        _behaviours[std::move(name)] = std::move(attach);
    }

    /// The copy's root is named after the file. Null if there is no such template, or it is not JSON.
    Node* Instantiate(std::string_view path, Node& parent);

private:
    struct Blueprint;
    using Blueprints = std::map<std::string, std::unique_ptr<const Blueprint>, std::less<>>;

    /// The entry for a path; it holds null if the file cannot be used.
    const Blueprints::value_type& Load(std::string_view path);
    Blueprint Read(const Json& json);
    void Amend(Blueprint& blueprint, const Json& json);
    void ReadKey(Blueprint& blueprint, const std::string& key, const Json& value);
    void ReadOverride(Blueprint& blueprint, const std::string& name, const Json& json);
    void ReadBehaviour(Blueprint& blueprint, const std::string& name, const Json& json) const;
    static void Build(const Blueprint& blueprint, Node& node);

    const Resources& _resources;
    Theme _theme;
    Blueprints _blueprints;
    std::map<std::string, Attacher, std::less<>> _behaviours;
};

}  // namespace glintfall
