#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/records.h"

namespace gridfront {
namespace {

TilePtr Tile(int owner) {
    auto t = std::make_shared<MapTileEntry>();
    t->Ownership = owner;
    return t;
}

std::vector<std::string> Keys(const TileStore& store) {
    std::vector<std::string> keys;
    for (const auto& [key, tile] : store) keys.push_back(key);
    return keys;
}

TEST(TileStore, CellsAndKeysFindTheSameEntryInInsertionOrder) {
    TileStore store;
    store.set(Cell{3, -2, 0}, Tile(1));
    store.set("-40_7_0", Tile(2));
    store.set(Cell{1000, 1000, 0}, Tile(3));  // far beyond the others
    store.set(Cell{0, 0, 5}, Tile(4));        // off the ground plane
    store.set(Cell{3, -2, 0}, Tile(5));       // replaces, keeps its place
    EXPECT_EQ(Keys(store), (std::vector<std::string>{"3_-2_0", "-40_7_0", "1000_1000_0", "0_0_5"}));
    EXPECT_EQ((*store.find(Cell{-40, 7, 0}))->Ownership, 2);
    EXPECT_EQ((*store.find("3_-2_0"))->Ownership, 5);
    EXPECT_EQ((*store.find(Cell{1000, 1000, 0}))->Ownership, 3);
    EXPECT_EQ((*store.find("0_0_5"))->Ownership, 4);
    EXPECT_EQ(store.find(Cell{0, 0, 0}), nullptr);
    EXPECT_EQ(store.find(Cell{-41, 7, 0}), nullptr);
    EXPECT_EQ(store.size(), 4u);
}

TEST(TileStore, KeysThatAreNotACellsOwnTextAreKeptButNotFoundByTheCell) {
    TileStore store;
    store.set("01_2_0", Tile(1));
    store.set("a_b_c", Tile(2));
    store.set("-0_2_0", Tile(3));
    EXPECT_EQ(store.find(Cell{1, 2, 0}), nullptr) << "the cell's key is 1_2_0";
    EXPECT_EQ(store.find(Cell{0, 2, 0}), nullptr);
    EXPECT_EQ((*store.find("01_2_0"))->Ownership, 1);
    EXPECT_EQ((*store.find("a_b_c"))->Ownership, 2);
    store.set(Cell{1, 2, 0}, Tile(4));
    EXPECT_EQ(store.size(), 4u);
    std::vector<std::optional<Cell>> cells;
    for (auto it = store.begin(); it != store.end(); ++it) cells.push_back(it.cell());
    EXPECT_EQ(cells, (std::vector<std::optional<Cell>>{Cell{1, 2, 0}, std::nullopt, Cell{0, 2, 0}, Cell{1, 2, 0}}));
    EXPECT_TRUE(store.erase("01_2_0"));
    EXPECT_EQ((*store.find(Cell{1, 2, 0}))->Ownership, 4);
}

TEST(TileStore, RemovingKeepsTheOrderOfTheRestAndANewEntryGoesLast) {
    TileStore store;
    for (int x = 0; x < 200; ++x) store.set(Cell{x, -x, 0}, Tile(x));
    for (int x = 0; x < 200; x += 2) EXPECT_TRUE(store.erase(Cell{x, -x, 0}));
    for (int x = 1; x < 150; x += 2) EXPECT_TRUE(store.erase(CellKey({x, -x, 0})));  // sweeps on the way
    EXPECT_FALSE(store.erase(Cell{0, 0, 0}));
    store.set(Cell{0, 0, 0}, Tile(-1));
    std::vector<int> owners;
    for (const auto& [key, tile] : store) owners.push_back(tile->Ownership);
    std::vector<int> expected;
    for (int x = 151; x < 200; x += 2) expected.push_back(x);
    expected.push_back(-1);
    EXPECT_EQ(owners, expected);
    EXPECT_EQ(store.size(), expected.size());
    for (int x = 151; x < 200; x += 2) EXPECT_EQ((*store.find(Cell{x, -x, 0}))->Ownership, x);
    EXPECT_EQ(store.find(Cell{150, -150, 0}), nullptr);
}

TEST(TileStore, CopyingCellsFromAStoreGivesWhatSettingEachCellInTurnGives) {
    // The live store and the map record: mostly the same objects in the same places, some not.
    TileStore from;
    for (int x = 0; x < 6; ++x) from.set(Cell{x, 1, 0}, Tile(x));
    from.set(Cell{5000, 9, 0}, Tile(10));  // far: found through the hash
    from.set(Cell{2, 2, 3}, Tile(11));     // off the ground plane
    from.set("01_7_0", Tile(12));          // a cell, though not written as one
    from.set("a_b_c", Tile(13));           // no cell: not copied
    from.set(Cell{9, 9, 0}, nullptr);      // nothing held: not copied
    EXPECT_TRUE(from.erase(Cell{4, 1, 0}));

    const TilePtr replaced = Tile(20), removed = Tile(21), recordOnly = Tile(22);
    const auto record = [&] {
        TileStore to;
        for (auto it = from.begin(); it != from.end(); ++it)
            if (it->second && it.cell()) to.set(*it.cell(), it->second);
        to.set(Cell{1, 1, 0}, replaced);  // since replaced in the live store's place
        to.set(Cell{4, 1, 0}, removed);   // since removed from the live store: stays
        to.set(Cell{7, 7, 0}, recordOnly);
        return to;
    };
    TileStore expected = record();
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->second && it.cell()) expected.set(*it.cell(), it->second);
    TileStore copied = record();
    copied.SetCellsFrom(from);
    EXPECT_TRUE(copied == expected);
    EXPECT_EQ(Keys(copied), Keys(expected));
    EXPECT_EQ(*copied.find(Cell{1, 1, 0}), *from.find(Cell{1, 1, 0}));
    EXPECT_EQ(*copied.find(Cell{4, 1, 0}), removed);

    // Into an empty store: every cell in the source's order, the odd key under its cell's own.
    TileStore fresh;
    fresh.SetCellsFrom(from);
    EXPECT_EQ(Keys(fresh), (std::vector<std::string>{"0_1_0", "1_1_0", "2_1_0", "3_1_0", "5_1_0", "5000_9_0",
                                                     "2_2_3", "1_7_0"}));
}

}  // namespace
}  // namespace gridfront
