/*
 * Packs boxes onto pages by trying a range of page widths and keeping the cheapest result. For
 * each width the boxes go in from the tallest to the smallest, each onto the first page with room,
 * where a skyline finds the highest free spot. Places are written back under the box's original
 * index, so the sorting does not show in the result.
 */
#include "bake/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace glintfall {

namespace {

using Size = Packing::Size;

/// One page of a given width, filled from the top. It knows only how far each run of columns is taken.
class Skyline {
public:
    // Runs are sorted by x, and each reaches to the start of the next, the last one to the page's
    // right edge.
    explicit Skyline(Size limit) : _limit(limit), _runs{{0, 0}} {}

    /// Puts the box as high as it fits.
    std::optional<Packing::Place> Add(Size box) {
        std::optional<Packing::Place> best;
        // Only left ends of runs are tried. As they are sorted, the first one that pushes the box
        // over the right edge ends the search, and on equal height the leftmost stays.
        for (size_t i = 0; i < _runs.size() && _runs[i].x + box.width <= _limit.width; ++i) {
            const int y = DepthUnder(i, box.width);
            if (y + box.height <= _limit.height && (!best || y < best->y)) {
                best = {.x = _runs[i].x, .y = y};
            }
        }
        if (best) {
            Take(best->x, best->x + box.width, best->y + box.height);
        }
        return best;
    }

    Size Used() const { return _used; }

private:
    struct Run {
        int x;
        int depth;
    };

    // The box must clear the deepest run it spans; free space above shallower ones is given up.
    int DepthUnder(size_t first, int width) const {
        int depth = 0;
        for (size_t i = first; i < _runs.size() && _runs[i].x < _runs[first].x + width; ++i) {
            depth = std::max(depth, _runs[i].depth);
        }
        return depth;
    }

    // `left` is the start of a run. With runs (0, 5), (4, 3), (10, 0), taking 4 to 7 down to 7
    // gives (0, 5), (4, 7), (7, 3), (10, 0): the remainder keeps the depth of the last run
    // covered, which is read before the erase.
    void Take(int left, int right, int depth) {
        const auto first = std::find_if(_runs.begin(), _runs.end(), [&](Run run) { return run.x >= left; });
        const auto end = std::find_if(first, _runs.end(), [&](Run run) { return run.x > right; });
        const Run rest{right, std::prev(end)->depth};
        _runs.insert(_runs.erase(first, end), {{left, depth}, rest});
        _used = {std::max(_used.width, right), std::max(_used.height, depth)};
    }

    Size _limit;
    Size _used;
    std::vector<Run> _runs;
};

Packing PackAtWidth(const std::vector<Size>& boxes, const std::vector<size_t>& order, Size limit) {
    Packing packing{.places = std::vector<Packing::Place>(boxes.size())};
    std::vector<Skyline> pages;
    for (const size_t box : order) {
        // Earlier pages are tried again for each box, so small ones fill gaps. The loop ends
        // because an empty page takes any box within the limit, which `Pack` ensures.
        for (size_t page = 0;; ++page) {
            if (page == pages.size()) {
                pages.emplace_back(limit);
            }
            if (const auto place = pages[page].Add(boxes[box])) {
                packing.places[box] = {static_cast<int>(page), place->x, place->y};
                break;
            }
        }
    }
    for (const Skyline& page : pages) {
        packing.pages.push_back(page.Used());
    }
    return packing;
}

// Pairs compare in order, so fewer pages win over a smaller total area.
std::pair<size_t, long> Cost(const Packing& packing) {
    long area = 0;
    for (const Size page : packing.pages) {
        area += long{page.width} * page.height;
    }
    return {packing.pages.size(), area};
}

}  // namespace

Packing Pack(const std::vector<Size>& boxes, int maxSide) {
    int widest = 0;
    for (const Size box : boxes) {
        if (box.width > maxSide || box.height > maxSide) {
            throw std::runtime_error("A picture is larger than a page");
        }
        widest = std::max(widest, box.width);
    }

    std::vector<size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The operands are swapped to sort downwards. The index settles ties, since `std::sort` may
    // otherwise order equal boxes as it likes.
    std::sort(tallestFirst.begin(), tallestFirst.end(), [&](size_t a, size_t b) {
        return std::tie(boxes[b].height, boxes[b].width, a) < std::tie(boxes[a].height, boxes[a].width, b);
    });

    constexpr int WidthStep = 16;
    Packing best = PackAtWidth(boxes, tallestFirst, {maxSide, maxSide});
    // Starting at the widest box lets every box fit each width tried. The full width is already in
    // `best`, and a tie keeps the earlier packing.
    for (int width = widest; width < maxSide; width += WidthStep) {
        Packing attempt = PackAtWidth(boxes, tallestFirst, {width, maxSide});
        if (Cost(attempt) < Cost(best)) {
            best = std::move(attempt);
        }
    }
    return best;
}

}  // namespace glintfall
