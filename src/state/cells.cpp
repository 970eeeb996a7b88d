/*
 * Keeps map cells in insertion order in three parallel vectors, with indexes that lead from a key
 * to its slot number. A key is first classified: one written just as CellKey writes it is found by
 * coordinates, through the grid or the far_ hash, and other keys through the text_ hash. The kind
 * stored for a slot names the index that holds it, so the two must change together. Erasing leaves
 * a hole and keeps slot numbers stable until Sweep compacts the vectors and rebuilds the indexes.
 */
#include "state/cells.h"

#include <algorithm>
#include <charconv>

namespace gridfront {

namespace {

// The three integers of a key, and whether the key is written exactly as CellKey writes them
// (no leading zeros, no "-0").
struct Parsed {
    Cell cell;
    bool canonical = true;
};

// Cuts the key at the first two underscores and takes the rest as the third number. "1_2_3_4"
// fails because its last piece "3_4" is not read to its end, and "1__0" fails on the empty piece.
std::optional<Parsed> Parse(std::string_view key) {
    int values[3];
    bool canonical = true;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t stop = i < 2 ? key.find('_', start) : key.size();
        if (stop == std::string_view::npos || stop == start) return std::nullopt;
        const char* first = key.data() + start;
        const char* last = key.data() + stop;
        auto [ptr, ec] = std::from_chars(first, last, values[i]);
        if (ec != std::errc() || ptr != last) return std::nullopt;
        const bool negative = *first == '-';
        const char* digits = negative ? first + 1 : first;
        // "01_2_0" and "-0_2_0" still give a cell, but CellKey would write "1_2_0" and "0_2_0", so
        // such keys must be looked up by text to stay distinct.
        if ((last - digits > 1 && *digits == '0') || (negative && values[i] == 0)) canonical = false;
        start = stop + 1;
    }
    return Parsed{{values[0], values[1], values[2]}, canonical};
}

// The grid covers the cells met so far with some room around them; a cell that would make it
// larger than this goes to the hash instead.
constexpr std::int64_t kMaxGridCells = 1 << 18;
// Keeps small stores from being rebuilt after a handful of erasures.
constexpr std::size_t kSweepAfterHoles = 32;

}  // namespace

std::string CellKey(const Cell& cell) {
    std::string key = std::to_string(cell.x);
    key += '_';
    key += std::to_string(cell.y);
    key += '_';
    key += std::to_string(cell.z);
    return key;
}

std::optional<Cell> ParseCellKey(std::string_view key) {
    auto parsed = Parse(key);
    if (!parsed) return std::nullopt;
    return parsed->cell;
}

// Grid here only means that coordinates find the key; Index later settles whether the slot is Grid
// or Far.
TileStore::KeyInfo TileStore::Classify(std::string_view key) {
    auto parsed = Parse(key);
    if (!parsed) return {Kind::Text, Cell{}};
    return {parsed->canonical ? Kind::Grid : Kind::TextCell, parsed->cell};
}

void TileStore::reserve(std::size_t n) {
    items_.reserve(n);
    kinds_.reserve(n);
    cells_.reserve(n);
}

void TileStore::clear() { *this = TileStore{}; }

std::optional<Cell> TileStore::CellAt(std::size_t at) const {
    if (kinds_[at] == Kind::Text || kinds_[at] == Kind::Hole) return std::nullopt;
    return cells_[at];
}

// A cell left of or above the box wraps to a huge unsigned offset, so one compare per axis checks
// both ends: x -1 with gridX_ 0 gives 4294967295. The initial box has width 0 and holds nothing.
bool TileStore::GridHolds(const Cell& cell) const {
    const std::uint32_t dx = static_cast<std::uint32_t>(cell.x) - static_cast<std::uint32_t>(gridX_);
    const std::uint32_t dy = static_cast<std::uint32_t>(cell.y) - static_cast<std::uint32_t>(gridY_);
    return cell.z == 0 && dx < gridW_ && dy < gridH_;
}

// Joins the old box and the cell, then pads each side by half the extent, at least 8. A first cell
// at 5_5_0 gives x and y from -3 to 13, a 17 by 17 grid; adding 14_5_0 then makes x run from -12
// to 23.
bool TileStore::GrowGridFor(const Cell& cell) {
    std::int64_t x0 = cell.x, y0 = cell.y, x1 = cell.x, y1 = cell.y;  // inclusive
    if (gridW_ > 0) {
        x0 = std::min<std::int64_t>(x0, gridX_);
        y0 = std::min<std::int64_t>(y0, gridY_);
        x1 = std::max<std::int64_t>(x1, std::int64_t{gridX_} + gridW_ - 1);
        y1 = std::max<std::int64_t>(y1, std::int64_t{gridY_} + gridH_ - 1);
    }
    // Room for the map to keep growing the same way without a rebuild per row.
    const std::int64_t padX = std::max<std::int64_t>(8, (x1 - x0 + 1) / 2);
    const std::int64_t padY = std::max<std::int64_t>(8, (y1 - y0 + 1) / 2);
    x0 = std::max<std::int64_t>(x0 - padX, INT32_MIN);
    y0 = std::max<std::int64_t>(y0 - padY, INT32_MIN);
    x1 = std::min<std::int64_t>(x1 + padX, INT32_MAX);
    y1 = std::min<std::int64_t>(y1 + padY, INT32_MAX);
    const std::int64_t w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Refusing here leaves the old grid untouched, so the caller can put the cell in far_ instead.
    if (w * h > kMaxGridCells) return false;

    std::vector<std::int32_t> grid(static_cast<std::size_t>(w * h), -1);
    for (std::uint32_t y = 0; y < gridH_; ++y) {
        for (std::uint32_t x = 0; x < gridW_; ++x) {
            const std::int32_t at = grid_[y * gridW_ + x];
            if (at < 0) continue;
            // The old offset is turned into a map coordinate and then into an offset in the new
            // box, since both origin and row width may have changed.
            const std::int64_t nx = std::int64_t{gridX_} + x - x0, ny = std::int64_t{gridY_} + y - y0;
            grid[static_cast<std::size_t>(ny * w + nx)] = at;
        }
    }
    grid_ = std::move(grid);
    gridX_ = static_cast<std::int32_t>(x0);
    gridY_ = static_cast<std::int32_t>(y0);
    gridW_ = static_cast<std::uint32_t>(w);
    gridH_ = static_cast<std::uint32_t>(h);
    // Cells that were too far before may lie inside now.
    for (auto it = far_.begin(); it != far_.end();) {
        if (GridHolds(it->first)) {
            const Cell& c = it->first;
            grid_[static_cast<std::uint32_t>(c.y - gridY_) * gridW_ + static_cast<std::uint32_t>(c.x - gridX_)] =
                it->second;
            // Unindex chooses the index to clear by kind, so a slot moved out of far_ must be
            // marked Grid too.
            kinds_[static_cast<std::size_t>(it->second)] = Kind::Grid;
            it = far_.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

// Far is accepted as well as Grid because Sweep passes the kinds slots had before, and a cell once
// too distant may fit now. The slot must already exist in kinds_, as its final kind is written
// here.
void TileStore::Index(const KeyInfo& info, std::string_view key, std::int32_t at) {
    const auto slot = static_cast<std::size_t>(at);
    if (info.kind == Kind::Grid || info.kind == Kind::Far) {
        const Cell& c = info.cell;
        if (c.z == 0 && (GridHolds(c) || GrowGridFor(c))) {
            grid_[static_cast<std::uint32_t>(c.y - gridY_) * gridW_ + static_cast<std::uint32_t>(c.x - gridX_)] = at;
            kinds_[slot] = Kind::Grid;
        } else {
            far_[c] = at;
            kinds_[slot] = Kind::Far;
        }
        return;
    }
    text_[std::string(key)] = at;
    kinds_[slot] = info.kind;
}

// Needs the slot's kind, cell and key text as they were when indexed, so it has to run before
// EraseAt blanks them.
void TileStore::Unindex(std::size_t at) {
    const Cell& c = cells_[at];
    switch (kinds_[at]) {
        case Kind::Grid:
            grid_[static_cast<std::uint32_t>(c.y - gridY_) * gridW_ + static_cast<std::uint32_t>(c.x - gridX_)] = -1;
            break;
        case Kind::Far:
            far_.erase(c);
            break;
        case Kind::Text:
        case Kind::TextCell:
            text_.erase(items_[at].first);
            break;
        case Kind::Hole:
            break;
    }
}

std::size_t TileStore::Append(std::string key, const KeyInfo& info, TilePtr value) {
    const std::size_t at = items_.size();
    items_.emplace_back(std::move(key), std::move(value));
    kinds_.push_back(info.kind);
    cells_.push_back(info.cell);
    ++live_;
    Index(info, items_[at].first, static_cast<std::int32_t>(at));
    return at;
}

void TileStore::set(const Cell& cell, TilePtr value) {
    const std::int32_t at = SlotOf(cell);
    if (at >= 0) {
        items_[static_cast<std::size_t>(at)].second = std::move(value);
        return;
    }
    Append(CellKey(cell), {Kind::Grid, cell}, std::move(value));
}

void TileStore::SetCellsFrom(const TileStore& from) {
    for (std::size_t at = 0; at < from.items_.size(); ++at) {
        const TilePtr& value = from.items_[at].second;
        const Kind kind = from.kinds_[at];
        // Null entries are passed over, so they do not overwrite an object held here. A key such
        // as "01_2_0" does take part and lands under "1_2_0".
        if (!value || kind == Kind::Hole || kind == Kind::Text) continue;
        const Cell& cell = from.cells_[at];
        // A Grid or Far slot is the one its cell finds, so set would put the object there.
        if (at < items_.size() && (kinds_[at] == Kind::Grid || kinds_[at] == Kind::Far) && cells_[at] == cell) {
            if (items_[at].second != value) items_[at].second = value;
            continue;
        }
        set(cell, value);
    }
}

// The pointer leads into items_, so an append that reallocates or an erase that sweeps leaves it
// dangling. An entry holding a null object still counts as found.
TilePtr* TileStore::find(std::string_view key) {
    const KeyInfo info = Classify(key);
    if (info.kind == Kind::Grid) return find(info.cell);
    auto it = text_.find(std::string(key));
    return it == text_.end() ? nullptr : &items_[static_cast<std::size_t>(it->second)].second;
}

// A missing key is appended with a null object, so reading through this operator can add an entry;
// use find to look without inserting.
TilePtr& TileStore::operator[](std::string_view key) {
    if (TilePtr* found = find(key)) return *found;
    const std::size_t at = Append(std::string(key), Classify(key), nullptr);
    return items_[at].second;
}

void TileStore::EraseAt(std::size_t at) {
    Unindex(at);
    kinds_[at] = Kind::Hole;
    items_[at] = value_type{};
    --live_;
    const std::size_t holes = items_.size() - live_;
    // Both limits must be passed: with 100 entries the 51st erasure sweeps (51 holes, 49 live),
    // while with 40 entries it is the 33rd. Slot numbers and iterators taken earlier are stale
    // after that.
    if (holes > kSweepAfterHoles && holes > live_) Sweep();
}

bool TileStore::erase(const Cell& cell) {
    const std::int32_t at = SlotOf(cell);
    if (at < 0) return false;
    EraseAt(static_cast<std::size_t>(at));
    return true;
}

bool TileStore::erase(std::string_view key) {
    const KeyInfo info = Classify(key);
    std::int32_t at = -1;
    if (info.kind == Kind::Grid) {
        at = SlotOf(info.cell);
    } else if (auto it = text_.find(std::string(key)); it != text_.end()) {
        at = it->second;
    }
    if (at < 0) return false;
    EraseAt(static_cast<std::size_t>(at));
    return true;
}

// Live entries move down in their old order, so walks see the same sequence. The grid keeps its
// box and is only refilled, because every stored slot number may have changed.
void TileStore::Sweep() {
    std::vector<value_type> items;
    std::vector<Kind> kinds;
    std::vector<Cell> cells;
    items.reserve(live_);
    kinds.reserve(live_);
    cells.reserve(live_);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (kinds_[i] == Kind::Hole) continue;
        items.push_back(std::move(items_[i]));
        kinds.push_back(kinds_[i]);
        cells.push_back(cells_[i]);
    }
    items_ = std::move(items);
    kinds_ = std::move(kinds);
    cells_ = std::move(cells);
    std::fill(grid_.begin(), grid_.end(), -1);
    far_.clear();
    text_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Index({kinds_[i], cells_[i]}, items_[i].first, static_cast<std::int32_t>(i));
    }
}

// Equal live counts let both walks end together, and holes are skipped, so stores with different
// erasure histories can be equal. Objects are compared by address: two separate tiles with the
// same content differ.
bool TileStore::operator==(const TileStore& other) const {
    if (live_ != other.live_) return false;
    auto a = begin(), b = other.begin();
    for (; a != end(); ++a, ++b) {
        if (*a != *b) return false;
    }
    return true;
}

}  // namespace gridfront
