/*
 * Keeps `_rows` in the order of the rows in the scroll content, and renames them when that order
 * changes, so that index, name and place agree.
 */
#include "ui/RowList.h"

#include <utility>

#include <fmt/core.h>

#include "engine/widgets/Text.h"

namespace glintfall {
namespace {

std::string RowName(size_t index) {
    return fmt::format("row[{}]", index);
}

}  // namespace

Node& RowList::Add(std::string_view templatePath) {
    Node& row = _scrollRect.Content().Instantiate(templatePath);
    // Named before it is added, so the size is its own index: the first is "row[0]".
    row.SetName(RowName(_rows.size()));
    _rows.push_back(&row);
    return row;
}

void RowList::AddNotice(std::string_view term) {
    Add(_rows.empty() ? "Shared/ListNotice" : "Shared/ListNoticeUnderRows")
        .Bind<Text>("notice")
        .SetTerm(term);
}

void RowList::Clear() {
    _scrollRect.Content().DestroyChildren();
    _rows.clear();
    // At an offset of 0 or less there is nothing to scroll back.
    if (_scrollRect.Offset() > 0) {
        _scrollRect.SetVerticalNormalizedPosition(1);
    }
}

void RowList::MoveToEnd(const std::function<bool(const Node&)>& matches) {
    std::vector<Node*> moved;
    // With rows A, B, C, D and matches B and D, `_rows` is refilled with A, C, then B, D follow.
    for (Node* const row : std::exchange(_rows, {})) {
        (matches(*row) ? moved : _rows).push_back(row);
    }
    for (Node* const row : moved) {
        row->SetSiblingIndex(_scrollRect.Content().ChildCount());
        _rows.push_back(row);
    }
    for (size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->SetName(RowName(i));
    }
}

LoadingIndicator& RowList::CreateIndicator(Callback<> onUpdate) {
    return Bind("loadingIndicator").Attach<LoadingIndicator>(_scrollRect, std::move(onUpdate));
}

}  // namespace glintfall
