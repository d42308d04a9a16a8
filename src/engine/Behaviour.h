// Game code attached to a node: a screen, a popup, a widget, a view. The node owns it.
//
//     class ScoreView : public Behaviour {
//         using Behaviour::Behaviour;
//         Text& _scoreText = Bind<Text>("scoreText");
//     };
//     ScoreView& _scoreView = Bind("scoreView").Attach<ScoreView>();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace glintfall {

class Behaviour : public SceneObject {
public:
    /// Made by `Node::Attach` alone.
    explicit Behaviour(Node& node) : SceneObject(node.GetScene()), _node(node) {}

    Node& GetNode() final { return _node; }
    const Node& GetNode() const { return _node; }

protected:
    template <class T = Node>
    T& Bind(std::string_view name) const {
        return _node.Bind<T>(name);
    }

    /// The nodes named "name[0]", "name[1]" and so on, as far as they go.
    template <class T = Node>
    std::vector<T*> BindAll(std::string_view name) const {
        const auto nameAt = [name](size_t index) {
            return std::string(name) + "[" + std::to_string(index) + "]";
        };
        std::vector<T*> nodes;
        do {
            nodes.push_back(&Bind<T>(nameAt(nodes.size())));
        } while (_node.Find(nameAt(nodes.size())));
        return nodes;
    }

    /// The term's text in the current language; empty if it has none.
    std::string Term(std::string_view term) const;

private:
    Node& _node;
};

}  // namespace glintfall
