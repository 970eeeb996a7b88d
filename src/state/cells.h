#pragma once
// Cells, their text keys, and the keyed store of map cells.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace gridfront {

// A map cell: x, y and z (z is always 0; negative x and y are normal). The game's cells are the
// platform's, so the tile map takes them as they are.
using Cell = platform::CellPos;

// "x_y_z" with plain decimal integers, e.g. "-3_2_0".
std::string CellKey(const Cell& cell);
// The cell of a key, or nothing unless the key splits on "_" into exactly three integers.
std::optional<Cell> ParseCellKey(std::string_view key);

struct MapTileEntry;
using TilePtr = std::shared_ptr<MapTileEntry>;

// Cell key -> cell, in insertion order: the live cell store and the map record's cells.
//
// The rules read cells by coordinates thousands of times per computer move, so a cell whose key
// is its own CellKey is also found through a grid over the cells met so far (an array read, no
// text made or hashed). Keys the file may hold that are not such a key ("01_2_0", "a_b_c") are
// kept and walked like the others and found by their text. Removing leaves a hole that walks
// skip; the holes are swept out once they outnumber the entries.
class TileStore {
public:
    using value_type = std::pair<std::string, TilePtr>;

    template <bool Const>
    class Iter {
    public:
        using Store = std::conditional_t<Const, const TileStore, TileStore>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        Iter(Store* store, std::size_t at) : store_(store), at_(at) { Skip(); }
        reference operator*() const { return store_->items_[at_]; }
        auto* operator->() const { return &store_->items_[at_]; }
        Iter& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iter& o) const { return at_ == o.at_; }
        // The cell of the entry's key, nothing when the key is not three integers.
        std::optional<Cell> cell() const { return store_->CellAt(at_); }

    private:
        void Skip() {
            while (at_ < store_->items_.size() && store_->kinds_[at_] == Kind::Hole) ++at_;
        }
        Store* store_;
        std::size_t at_;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, items_.size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, items_.size()}; }
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    void reserve(std::size_t n);
    void clear();

    // ---- by coordinates (the key CellKey(cell)) ----
    TilePtr* find(const Cell& cell) {
        const std::int32_t at = SlotOf(cell);
        return at < 0 ? nullptr : &items_[static_cast<std::size_t>(at)].second;
    }
    const TilePtr* find(const Cell& cell) const { return const_cast<TileStore*>(this)->find(cell); }
    bool contains(const Cell& cell) const { return SlotOf(cell) >= 0; }
    // A new cell goes to the end; an existing one keeps its place.
    void set(const Cell& cell, TilePtr value);
    bool erase(const Cell& cell);
    // set(cell, value) for every entry of `from` that holds an object under a key that is a cell,
    // in `from`'s order. A cell in the same place in both is set without a lookup (and not at all
    // when it holds that object already): copying a store into one that shares its order and its
    // objects costs a compare per cell.
    void SetCellsFrom(const TileStore& from);

    // ---- by key text ----
    TilePtr* find(std::string_view key);
    const TilePtr* find(std::string_view key) const { return const_cast<TileStore*>(this)->find(key); }
    TilePtr* find(const char* key) { return find(std::string_view(key)); }
    const TilePtr* find(const char* key) const { return find(std::string_view(key)); }
    TilePtr* find(const std::string& key) { return find(std::string_view(key)); }
    const TilePtr* find(const std::string& key) const { return find(std::string_view(key)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    TilePtr& operator[](std::string_view key);
    void set(std::string_view key, TilePtr value) { (*this)[key] = std::move(value); }
    bool erase(std::string_view key);

    // The entries in order, compared by key and by the object they hold.
    bool operator==(const TileStore& other) const;

private:
    enum class Kind : std::uint8_t { Hole, Grid, Far, Text, TextCell };
    // A key's cell and whether the coordinates find it: Grid and Far keys are CellKey(cell); a
    // Text key may still parse (with leading zeros, say) but only its text finds it.
    struct KeyInfo {
        Kind kind;
        Cell cell;
    };
    static KeyInfo Classify(std::string_view key);

    std::int32_t SlotOf(const Cell& cell) const {
        if (cell.z == 0) {
            const std::uint32_t dx = static_cast<std::uint32_t>(cell.x) - static_cast<std::uint32_t>(gridX_);
            const std::uint32_t dy = static_cast<std::uint32_t>(cell.y) - static_cast<std::uint32_t>(gridY_);
            if (dx < gridW_ && dy < gridH_) return grid_[dy * gridW_ + dx];
        }
        if (far_.empty()) return -1;
        auto it = far_.find(cell);
        return it == far_.end() ? -1 : it->second;
    }
    std::optional<Cell> CellAt(std::size_t at) const;
    std::size_t Append(std::string key, const KeyInfo& info, TilePtr value);
    void Index(const KeyInfo& info, std::string_view key, std::int32_t at);
    void Unindex(std::size_t at);
    bool GridHolds(const Cell& cell) const;
    // Grows the grid to take the cell; false when it would grow too large (the cell goes Far).
    bool GrowGridFor(const Cell& cell);
    void EraseAt(std::size_t at);
    void Sweep();

    std::vector<value_type> items_;
    std::vector<Kind> kinds_;
    std::vector<Cell> cells_;  // the cell of each Grid, Far or parsing Text key
    std::size_t live_ = 0;

    std::int32_t gridX_ = 0, gridY_ = 0;
    std::uint32_t gridW_ = 0, gridH_ = 0;
    std::vector<std::int32_t> grid_;  // slot of each cell in the box, -1 none
    std::unordered_map<Cell, std::int32_t, platform::CellPosHash> far_;  // z != 0 or far outside
    std::unordered_map<std::string, std::int32_t> text_;                  // keys the grid cannot find
};

}  // namespace gridfront
