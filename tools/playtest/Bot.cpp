#include "playtest/Bot.h"

#include <algorithm>

#include "board/GridConfig.h"
#include "chain/Chain.h"
#include "playtest/ChainTrial.h"

namespace glintfall {
namespace {

/// How many of the drops the eye tries as the start of a chain, as long as that turns one up.
constexpr int NoticePercent = 30;
/// How many drops the eye follows from each starting drop before it moves on.
constexpr int PatiencePerStart = 14;
/// How often the best chain is overlooked, and then again the next best.
constexpr int OverlookPercent = 25;

constexpr IntVector2 Around[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

struct Candidate {
    std::vector<IntVector2> cells;
    int worth = 0;
};

class ChainSearch {
public:
    ChainSearch(const BoardSight& sight, Random& random) : _sight(sight), _random(random), _trial(sight) {}

    /// The best chain found in each colour that has one, the best of all first.
    std::vector<Candidate> Run(int noticePercent) {
        for (int y = 0; y < _sight.Rows(); ++y) {
            for (int x = 0; x < _sight.Columns(); ++x) {
                const CellSight& start = _sight[{x, y}];
                if (start.color != GridItemColor::Undefined && !start.wild &&
                    _random.Range(0, 100) < noticePercent) {
                    _patience = PatiencePerStart;
                    Follow({x, y});
                }
            }
        }
        std::erase_if(_best, [](const Candidate& candidate) { return candidate.cells.empty(); });
        // The colour settles a tie, so that no library's way of sorting changes a game.
        std::ranges::sort(_best, {}, [this](const Candidate& candidate) {
            return std::pair(-candidate.worth, _sight[candidate.cells.front()].color);
        });
        return std::move(_best);
    }

private:
    void Follow(IntVector2 cell) {
        --_patience;
        _trial.Push(cell);
        if (std::ssize(_trial.Cells()) >= ShortestChain) {
            Consider();
        }
        constexpr int Directions = std::size(Around);
        const int first = _random.Range(0, Directions);
        for (int turn = 0; turn < Directions && _patience > 0; ++turn) {
            if (const IntVector2 next = cell + Around[(first + turn) % Directions]; _trial.Accepts(next)) {
                Follow(next);
            }
        }
        _trial.Pop();
    }

    void Consider() {
        Candidate& best = _best[static_cast<size_t>(_trial.Color())];
        if (const int worth = _trial.Worth(); best.cells.empty() || worth > best.worth) {
            best.cells = _trial.Cells();
            best.worth = worth;
        }
    }

    const BoardSight& _sight;
    Random& _random;
    ChainTrial _trial;
    std::vector<Candidate> _best{ColorCount};
    int _patience = 0;
};

}  // namespace

std::vector<IntVector2> Bot::ChooseChain(const Contexts& contexts) {
    const TutorialStep* step = contexts.game.gridConfig().config->StepAt(contexts.gameState.moves().value);
    if (step != nullptr && !step->fieldsToSelect.empty()) {
        return step->fieldsToSelect;
    }

    const BoardSight sight(contexts);
    std::vector<Candidate> candidates = ChainSearch(sight, _random).Run(NoticePercent);
    if (candidates.empty()) {
        candidates = ChainSearch(sight, _random).Run(100);
    }
    if (candidates.empty()) {
        return {};
    }
    size_t choice = 0;
    while (choice + 1 < candidates.size() && _random.Range(0, 100) < OverlookPercent) {
        ++choice;
    }
    return candidates[choice].cells;
}

}  // namespace glintfall
