/*
 * Builds the systems that push an entity's state into the view attached to its visual. One
 * template serves all pairs of component and view: it reacts to the component, looks up the view
 * on the node and calls the function given at registration. That function reads the present state
 * from the entity, not from the change that triggered it.
 */
#include "presentation/board/systems/ItemViewSystems.h"

#include "presentation/board/ItemViews.h"
#include "presentation/board/systems/ViewSystem.h"

namespace glintfall {
namespace {

/// Calls `show` when the component changes, and when an entity that has it gets a new visual.
template <class View>
class ItemViewSystem : public EachVisualSystem {
public:
    // The second trigger covers an entity that was, say, selected before its visual existed: the
    // change itself came when there was no view to receive it.
    ItemViewSystem(Contexts& contexts, Matcher<GameEntity> component,
                   std::function<void(View&, GameEntity)> show)
        : EachVisualSystem(contexts, {component.AddedOrRemoved(),
                                      GameMatcher::AllOf(component, GameMatcher::View).Added()}),
          _show(std::move(show)) {}

private:
    void Update(GameEntity entity, Node& visual) final {
        // A visual without this kind of view is passed over, so the component may also sit on
        // entities of other kinds.
        if (View* const view = visual.Get<View>()) {
            _show(*view, entity);
        }
    }

    std::function<void(View&, GameEntity)> _show;
};

using ColorDropViewSystem = ItemViewSystem<ColorDropView>;
using LineDestroyerViewSystem = ItemViewSystem<LineDestroyerView>;
using DestructibleViewSystem = ItemViewSystem<DestructibleView>;
using FieldViewSystem = ItemViewSystem<FieldView>;
using RainbowStainViewSystem = ItemViewSystem<RainbowStainView>;
using DisabledViewSystem = ItemViewSystem<ItemView>;

/// The overlays under a content fade with it.
void ShowDisabled(const GameContext& game, ItemView& view, GameEntity content) {
    view.SetDisabled(content.isDisabled());
    // Without a position there is no cell whose overlays could be looked up.
    if (!content.hasPosition()) {
        return;
    }
    // The lookup is by cell alone, so the overlay flag decides who follows the content.
    for (const GameEntity other : game.GetEntitiesWithPosition(content.position().value)) {
        if (auto* const overlay = ItemViewOf<ItemView>(other); overlay && other.isDestroyableOverlay()) {
            overlay->SetDisabled(content.isDisabled());
        }
    }
}

}  // namespace

ItemViewSystems::ItemViewSystems(Contexts& contexts) {
    Add<ColorDropViewSystem>(contexts, GameMatcher::Selected,
                             [](auto& view, GameEntity drop) { view.SetSelected(drop.hasSelected()); });
    Add<LineDestroyerViewSystem>(contexts, GameMatcher::Rotated,
                                 [](auto& view, GameEntity line) { view.SetRotated(line.isRotated()); });
    Add<DestructibleViewSystem>(contexts, GameMatcher::Health,
                                [](auto& view, GameEntity item) { view.SetHealth(item.health().value); });
    Add<FieldViewSystem>(contexts, GameMatcher::Highlighted,
                         [](auto& view, GameEntity field) { view.SetHighlighted(field.isHighlighted()); });
    Add<RainbowStainViewSystem>(
        contexts, GameMatcher::RainbowStainDisplayValue,
        [](auto& view, GameEntity stain) { view.SetDisplayCount(stain.rainbowStainDisplayValue().value); });
    // The lambda holds a reference, so the contexts must outlive this system.
    Add<DisabledViewSystem>(contexts, GameMatcher::Disabled, [&contexts](auto& view, GameEntity content) {
        ShowDisabled(contexts.game, view, content);
    });
}

}  // namespace glintfall
