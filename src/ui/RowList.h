// The rows of a scrolling list, named "row[0]", "row[1]" and so on from the top. For the template
// "Shared/List" and those that extend it.
//
//     RowList& _list = Bind("list").Attach<RowList>();
//     LoadingIndicator& _indicator = _list.CreateIndicator({*this, [this] { Reload(); }});
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/widgets/ScrollView.h"
#include "ui/LoadingIndicator.h"

namespace glintfall {

class RowList final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// A copy of the template as the last row.
    Node& Add(std::string_view templatePath);
    /// A row that says, with a picture, why there is nothing else. Below other rows it is a smaller one,
    /// which is seen whole under a few of them.
    void AddNotice(std::string_view term);
    /// Destroys the rows and scrolls back to the top, unless the list is being pulled past it.
    void Clear();
    /// The rows that match go below all others. Each of the two groups keeps its order.
    void MoveToEnd(const std::function<bool(const Node&)>& matches);
    const std::vector<Node*>& Rows() const { return _rows; }

    /// Gives the list its spinner, once. With `onUpdate` the list can be pulled to refresh.
    LoadingIndicator& CreateIndicator(Callback<> onUpdate = {});

private:
    ScrollView& _scrollRect = Bind<ScrollView>("scrollRect");
    std::vector<Node*> _rows;
};

}  // namespace glintfall
