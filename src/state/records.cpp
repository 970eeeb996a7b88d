/*
 * Handles a map cell's lists and moves the whole map between its live form and its list form.
 * Normalize and SameAs deal with one cell, and both treat an unset list as an empty one. From
 * flattens the cell store and the nested revealed-mines table into plain lists, and ToMapData
 * rebuilds both. The cells are handed over by pointer, not cloned, so a change made through one
 * form shows in the other.
 */
#include "state/records.h"

namespace gridfront {

// The position is the resource id, and the text is also part of the market's saved member names
// ("_Price" + "Wood"). Renaming an entry therefore renames that member in the file, and a value
// stored under the former name is skipped as unknown.
const std::array<std::string_view, kResourceTypes + 1> kResourceNames = {
    "",         "Wood",      "Coal",     "Iron",     "Copper",       "Aluminium", "Silver",
    "Gold",     "Platinum",  "Titanium", "Gas",      "Petroleum",    "Gems",      "Diamonds",
    "Uranium",  "RareMinerals", "Crystals", "Lithium", "Silicon"};

namespace {
template <class T>
void EnsureList(SharedList<T>& list) {
    // Only an unset pointer is replaced, so a list shared with another holder stays shared.
    if (!list) list = NewList<T>();
}
template <class T>
bool SameList(const SharedList<T>& a, const SharedList<T>& b) {
    const std::vector<T> empty;
    // Compares contents in order, not pointers; an unset list equals an empty one.
    return (a ? *a : empty) == (b ? *b : empty);
}
}  // namespace

// Afterwards all six list pointers can be dereferenced without a test, which CheckCell relies on
// when it filters a cell read from a save.
void MapTileEntry::Normalize() {
    EnsureList(CitiesData);
    EnsureList(ResourcesData);
    EnsureList(UnitsGeneralSkills);
    EnsureList(UnitsData);
    EnsureList(LoadedUnitOriginalSkills);
    EnsureList(LoadedUnitData);
}

// Spelled out by hand because a defaulted comparison would compare the list pointers, not their
// items. A field added to MapTileEntry must be added here too, or cells differing only in it count
// as equal.
bool MapTileEntry::SameAs(const MapTileEntry& o) const {
    return TileLocation == o.TileLocation && OverlayID == o.OverlayID && Ownership == o.Ownership &&
           EngineeringIndicator == o.EngineeringIndicator && CityID == o.CityID &&
           SameList(CitiesData, o.CitiesData) && ResourceID == o.ResourceID &&
           SameList(ResourcesData, o.ResourcesData) && UnitsID == o.UnitsID && UnitsOwnership == o.UnitsOwnership &&
           UnitsGeneralID == o.UnitsGeneralID && UnitsGeneralType == o.UnitsGeneralType &&
           UnitsGeneralName == o.UnitsGeneralName && UnitsGeneralExperienceUsed == o.UnitsGeneralExperienceUsed &&
           UnitsGeneralExperienceGot == o.UnitsGeneralExperienceGot &&
           SameList(UnitsGeneralSkills, o.UnitsGeneralSkills) && UnitsMovementUsed == o.UnitsMovementUsed &&
           UnitsMovementAllow == o.UnitsMovementAllow && UnitsAttacksUsed == o.UnitsAttacksUsed &&
           UnitsAttacksAllow == o.UnitsAttacksAllow && SameList(UnitsData, o.UnitsData) &&
           Indicator1 == o.Indicator1 && Indicator2 == o.Indicator2 && IsSeaTile == o.IsSeaTile &&
           IsWalkable == o.IsWalkable && IsVisible == o.IsVisible && IsCarryingUnit == o.IsCarryingUnit &&
           LoadedUnitID == o.LoadedUnitID && LoadedUnitOriginalGeneralID == o.LoadedUnitOriginalGeneralID &&
           LoadedUnitOriginalGeneralType == o.LoadedUnitOriginalGeneralType &&
           LoadedUnitOriginalGeneralName == o.LoadedUnitOriginalGeneralName &&
           LoadedUnitOriginalExperienceUsed == o.LoadedUnitOriginalExperienceUsed &&
           LoadedUnitOriginalExperienceGot == o.LoadedUnitOriginalExperienceGot &&
           SameList(LoadedUnitOriginalSkills, o.LoadedUnitOriginalSkills) &&
           LoadedUnitOriginalMovementUsed == o.LoadedUnitOriginalMovementUsed &&
           LoadedUnitOriginalMovementAllow == o.LoadedUnitOriginalMovementAllow &&
           LoadedUnitOriginalAttacksUsed == o.LoadedUnitOriginalAttacksUsed &&
           LoadedUnitOriginalAttacksAllow == o.LoadedUnitOriginalAttacksAllow &&
           SameList(LoadedUnitData, o.LoadedUnitData) &&
           InitialTransportShipsWhenLoaded == o.InitialTransportShipsWhenLoaded;
}

TblMapData::TblMapData(int mapID, int mapType, int width, int height, int totalTiles, int totalCities,
                       int totalResources, std::shared_ptr<std::vector<int>> mapRules)
    : MapID(mapID),
      MapType(mapType),
      Width(width),
      Height(height),
      TotalTiles(totalTiles),
      TotalCities(totalCities),
      TotalResources(totalResources),
      MapRules(std::move(mapRules)) {}

// Does not touch the entry's own TileLocation; a caller whose entry may disagree with the key sets
// it first, as ToMapData does.
void TblMapData::SetTileEntry(const Cell& cell, TilePtr entry) { TileDataByKey.set(cell, std::move(entry)); }

OrderedMap<Cell, TilePtr, platform::CellPosHash> TblMapData::TileData() const {
    OrderedMap<Cell, TilePtr, platform::CellPosHash> view;
    view.reserve(TileDataByKey.size());
    for (auto it = TileDataByKey.begin(); it != TileDataByKey.end(); ++it) {
        // Adding to or removing from the returned view leaves the store as it is, but editing a
        // cell through it changes the record.
        if (auto cell = it.cell()) view.set(*cell, it->second);
    }
    return view;
}

// Keeps the table pointer set, since From dereferences it without a test.
void TblMapData::SetRevealedMinesData(std::shared_ptr<RevealedMinesTable> table) {
    revealedMines_ = table ? std::move(table) : std::make_shared<RevealedMinesTable>();
}

TblMapDataSerializable TblMapDataSerializable::From(const TblMapData& map) {
    TblMapDataSerializable s;
    s.MapID = map.MapID;
    s.MapType = map.MapType;
    s.Width = map.Width;
    s.Height = map.Height;
    s.TotalTiles = map.TotalTiles;
    s.TotalCities = map.TotalCities;
    s.TotalResources = map.TotalResources;
    s.MapRules = map.MapRules;
    s.tileDataKeys.reserve(map.TileDataByKey.size());
    s.tileDataValues.reserve(map.TileDataByKey.size());
    // Key and cell are pushed in the same pass, so index i means the same cell in both lists.
    for (const auto& [key, entry] : map.TileDataByKey) {
        s.tileDataKeys.push_back(key);
        s.tileDataValues.push_back(entry);
    }
    // Each revealer and owner pair becomes one entry: if country 1 has seen mines of countries 2
    // and 3, two entries result.
    for (const auto& [revealer, owners] : *map.RevealedMinesData()) {
        for (const auto& [owner, cells] : owners) {
            s.revealedMineEntries.push_back({revealer, owner, std::vector<Cell>(cells.begin(), cells.end())});
        }
    }
    return s;
}

std::optional<TblMapData> TblMapDataSerializable::ToMapData() const {
    if (tileDataKeys.size() != tileDataValues.size()) return std::nullopt;
    TblMapData map(MapID, MapType, Width, Height, TotalTiles, TotalCities, TotalResources, MapRules);
    map.TileDataByKey.reserve(tileDataKeys.size());
    for (std::size_t i = 0; i < tileDataKeys.size(); ++i) {
        const auto cell = ParseCellKey(tileDataKeys[i]);
        const TilePtr& entry = tileDataValues[i];
        // Skips a bad key or an empty cell silently. ReadSaveJson therefore checks the original
        // key list itself afterwards.
        if (!cell || !entry) continue;
        // The key wins over the location stored in the cell. The cell is shared, so this also
        // changes the list form, although the method is const.
        entry->TileLocation = *cell;
        entry->Normalize();
        map.SetTileEntry(*cell, entry);
    }
    auto mines = std::make_shared<RevealedMinesTable>();
    for (const auto& e : revealedMineEntries) {
        // Indexing creates the pair if it is new, so two entries for the same pair merge into one
        // set of cells.
        auto& cells = (*mines)[e.RevealerID][e.TargetID];
        for (const auto& c : e.Coordinates) cells.insert(c);
    }
    map.SetRevealedMinesData(std::move(mines));
    return map;
}

}  // namespace gridfront
