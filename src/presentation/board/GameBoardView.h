// The board on screen: its grid and layers, and the animations that the rules ask for.
//
//     Node& board = Bind("gameBoard");  // extends "Gameplay/GameBoard"
//     GameBoardView& view = board.Attach<GameBoardView>(contexts, hud);
//     board.Attach<InputController>(contexts, view);
//     contexts.game.SetGameBoardView(&view);
//
// Points and collected items fly to the HUD in the board's own layers, so the board comes after the HUD in
// the screen's template. Nothing else of it is drawn outside its tray for longer than an effect lasts.
#pragma once

#include <optional>
#include <vector>

#include "board/BoardPresentation.h"
#include "engine/Behaviour.h"
#include "presentation/board/BoardHud.h"
#include "presentation/board/effects/FlyingEffects.h"

namespace glintfall {

class GameBoardView final : public Behaviour, public BoardPresentation {
public:
    static constexpr std::string_view TemplatePath = "Gameplay/GameBoard";
    /// In the layers' units. They are canvas units unless the grid had to shrink to fit the node.
    static constexpr float CellSize = 84;

    /// `hud` is first used once the systems run.
    GameBoardView(Node& node, Contexts& contexts, BoardHud& hud);

    // ---- The grid

    /// Null outside the grid. Its `WorldPosition()` is the middle of the cell on the canvas.
    Node* GetGridCell(IntVector2 position) const;
    /// The cells at the ends of a row or a column, which must be one of the grid's.
    Node& GetLeftGridCellInRow(int index) const { return *GetGridCell({0, index}); }
    Node& GetRightGridCellInRow(int index) const { return *GetGridCell({_columns - 1, index}); }
    Node& GetTopGridCellInColumn(int index) const { return *GetGridCell({index, 0}); }
    Node& GetBottomGridCellInColumn(int index) const { return *GetGridCell({index, _rows - 1}); }
    /// The middle of a cell, in any of the layers.
    Vec2 CellCenter(IntVector2 position) const;
    /// A world position in the units of the layers.
    Vec2 ToLayers(Vec2 world) const;
    /// Where a standing entity belongs: its cell, or the middle of the two-by-two object that it shows.
    Vec2 RestingPlace(GameEntity entity) const;
    /// The cell whose square holds a point of the layers.
    std::optional<IntVector2> CellAt(Vec2 point) const;

    // ---- The layers, bottom first

    Node& FieldsParent() const { return _fieldsParent; }
    Node& OverlaysParent() const { return _overlaysParent; }
    Node& FieldContentsParent() const { return _fieldContentsParent; }
    Node& CagesParent() const { return _cagesParent; }
    Node& RainbowStainParent() const { return _rainbowStainParent; }
    Node& DebrisParent() const { return _debrisParent; }
    Node& AnimationsParent() const { return _animationsParent; }
    Node& TutorialHandParent() const { return _tutorialHandParent; }
    /// Whoever waits for one of the effects is told that it has ended.
    void ClearAnimationParent() { _animationsParent.DestroyChildren(); }

    // ---- BoardPresentation

    void ItemDestroyed(GameEntity item, float delay) override;
    void OnMissionUpdated(const std::vector<MissionItem>& items) override { _hud.OnMissionUpdated(items); }
    void StartHandAnimation(const std::vector<IntVector2>& waypoints) override;
    void StopHandAnimation() override;
    void FadeBoardIn(Callback<> onFinish) override;
    void AnimateMove(GameEntity entity, Callback<> onFinish) override;
    void AnimateDestroyLine(const Line& line, Callback<> onFinish) override;
    void AnimateDropDestroy(GameEntity entity, Callback<> onFinish) override;
    void AnimatePoints(IntVector2 cell, int points, Callback<> onFinish) override;
    bool StartHammerAnimation(GameEntity target, Callback<> onFinish) override;
    bool StartSharkAnimation(int row, Callback<> onFinish) override;
    bool StartSnakeAnimation(int column, Callback<> onFinish) override;

protected:
    void Tick() override { FitGrid(); }

    void LayOutGrid(int columns, int rows) override;
    void AnimateFish(GameEntity fish, int missionIndex, float delay) override;
    void AnimateBubble(GameEntity gun, IntVector2 target, float delay, Callback<> onFinish) override;

private:
    void FitGrid();
    void AddTrim();
    Node& AddChute(IntVector2 cell);
    void MoveStain(GameEntity stain, Callback<> onFinish);
    void MoveContent(GameEntity content, Callback<> onFinish);
    void Fly(GameEntity source, std::string_view picture, const FlyingItem::Style& style, Vec2 to,
             float delay, Callback<> onFinish = {});
    void Release(GameEntity source, std::string_view picture, Vec2 to, float delay, Callback<> onFinish = {});
    void ShowHand(const std::vector<IntVector2>& waypoints);
    /// Where the entity is seen, or would be if it had a visual.
    Vec2 PlaceOf(GameEntity entity) const;
    /// Null, after a line in the log, if there is no such template; `onFinish` is then called all the same.
    template <class Effect>
    Effect* AddEffect(Node& layer, std::string_view path, const Callback<>& onFinish);
    /// A callback is never called inside the systems' run that handed it over.
    void FinishAtOnce(const Callback<>& onFinish);

    Contexts& _contexts;
    BoardHud& _hud;

    Node& _grid = Bind("grid");
    Node& _cellsParent = Bind("cells");
    Node& _fieldsParent = Bind("fields");
    Node& _trimParent = Bind("trim");
    Node& _overlaysParent = Bind("overlays");
    Node& _fieldContentsParent = Bind("fieldContents");
    Node& _cagesParent = Bind("cages");
    Node& _rainbowStainParent = Bind("rainbowStain");
    Node& _debrisParent = Bind("debris");
    Node& _animationsParent = Bind("animations");
    Node& _flightsParent = Bind("flights");
    Node& _tutorialHandParent = Bind("tutorialHand");

    int _columns = 0;
    int _rows = 0;
    std::vector<Node*> _gridCells;  // row by row
    Scope _handAnimation;
};

}  // namespace glintfall
