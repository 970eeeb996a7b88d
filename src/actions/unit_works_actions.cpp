/*
 * Spends a commander's experience on skills, starts fortifying or mine laying on a stack's cell,
 * and moves units into a commander's stack from another stack or from the national stock. The
 * actions find their stacks through cells kept in the central state: clickedPosition for skills
 * and works, GeneralSource and GeneralTarget for transfers. Each checks the whole request before
 * it changes a stack, then writes the map and refills the state's copies (TileZ, TileSource,
 * TileTarget) from the changed tile. Quantities travel as nine numbers in one fixed order, land
 * units first and ships after.
 */
#include "actions/unit_works_actions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

using Step = UnitWorkOutcome::Step;

constexpr int kGeneral = Generals::GeneralType, kAdmiral = Generals::AdmiralType;
constexpr int kTroops = 1;
constexpr int kTroopsKept = 1000;  // a general handing units over keeps an army of this size
constexpr int kSkillMoves = 7, kSkillAttacks = 8;
constexpr int kSkillMines = 1, kSkillFortify = 3;
constexpr int kFortify = 1, kLayMines = 2;
constexpr int kFortifyOverlay = 6, kLandMinesOverlay = 7, kSeaMinesOverlay = 10;

// A unitType of 0 means the refusal is not about one type of unit.
UnitWorkOutcome Refused(MessageCode code, int unitType = 0) { return {Step::Refused, code, unitType}; }

// The skill levels of a copy by skill id.
int CellCopy::*const kSkillLevels[kSkills + 1] = {
    nullptr,
    &CellCopy::tAllowPlaceMines,
    &CellCopy::tAllowAntiMines,
    &CellCopy::tAllowFortify,
    &CellCopy::tJoinForces,
    &CellCopy::tExtraAntiAirDefense,
    &CellCopy::tExtraRangeArtillery,
    &CellCopy::tExtraMovement,
    &CellCopy::tExtraAttack,
    &CellCopy::tRemoveGeneralTurnCost,
    &CellCopy::tExtraRangeBattleships,
    &CellCopy::tExtraRangeSubmarines,
    &CellCopy::tExtraAircraftCarriersProtection,
};

// The nine counts of a copy, in the order of the quantities.
int CellCopy::*const kCounts[9] = {
    &CellCopy::dataTroops,         &CellCopy::dataAPC,        &CellCopy::dataTanks,
    &CellCopy::dataArtillery,      &CellCopy::dataAntiAir,    &CellCopy::dataTransportShips,
    &CellCopy::dataBattleships,    &CellCopy::dataAircraftCarriers, &CellCopy::dataSubmarines,
};

// The fields of one kind of commander: the five land ones of a general, the four ships of an admiral.
struct FieldRange {
    std::size_t first = 0, last = 0;  // [first, last)
};
// A general gets positions 0 to 4 and an admiral 5 to 8. Any other kind gets an empty range, which
// callers recognise by last == 0 and treat as a stack that cannot take units.
FieldRange FieldsOf(int commanderType) {
    if (commanderType == kGeneral) return {0, kLandFields};
    if (commanderType == kAdmiral) return {kLandFields, 9};
    return {};
}
bool AnyAbove(const Quantities& q, FieldRange range, int floor) {
    for (std::size_t i = range.first; i < range.last; ++i)
        if (q[i] > floor) return true;
    return false;
}

// The pointer leads into the vector, so it must not be used after an append or an erase.
UnitsDataEntry* FirstOfType(std::vector<UnitsDataEntry>& units, int type) {
    for (UnitsDataEntry& u : units)
        if (u.UnitType == type) return &u;
    return nullptr;
}

// Adds to the stack's group of the type, or appends a new group numbered after the list's count.
void AddOrUpdateUnit(std::vector<UnitsDataEntry>& units, int type, int quantity, int owner) {
    if (quantity <= 0) return;
    if (UnitsDataEntry* group = FirstOfType(units, type)) {
        group->UnitQuantity = AddClamped(group->UnitQuantity, quantity);
        return;
    }
    units.push_back({static_cast<int>(units.size()) + 1, owner, type, quantity});
}

// The stack written back whole with a new unit list, saved.
void WriteStack(MapManager& map, const Cell& cell, const MapTileEntry& t, std::vector<UnitsDataEntry> units) {
    // Everything but the unit list is passed back as it stands, so a transfer does not touch the
    // commander, the experience, the skills or the moves and attacks used.
    UpdateUnitsData(map, cell, t.UnitsID, t.UnitsOwnership, t.UnitsGeneralID, t.UnitsGeneralType, t.UnitsGeneralName,
                    t.UnitsGeneralExperienceUsed, t.UnitsGeneralExperienceGot, t.UnitsGeneralSkills,
                    t.UnitsMovementUsed, t.UnitsMovementAllow, t.UnitsAttacksUsed, t.UnitsAttacksAllow,
                    NewList(std::move(units)));
}

// Null stands both for a cell without a tile and for a tile without a stack, so callers need one
// test only.
TilePtr StackOn(const Zorv_Handler& s, const Cell& cell) {
    TilePtr tile = GetTileInfo(s, cell);
    return tile && tile->UnitsID > 0 ? tile : nullptr;
}

// Spaces and tabs around the number are dropped, and the rest must be a number to its last
// character: " +250 " gives 250, while "12x", "1.5", an empty field and 3000000000, which does not
// fit an int, give nothing. A minus sign is accepted here; the transfers refuse negative
// quantities themselves.
std::optional<int> ReadWholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars reads a minus sign but not a plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// SkillOffered reads the row at skill id - 1, so the rows must stay in id order without gaps. The
// two flags say whether a general and whether an admiral can learn the skill.
const std::array<SkillEntry, kSkills> kSkillCatalogue = {{
    {1, "AllowPlaceMines", true, true, SkillOffer::Always},
    {2, "AllowAntiMines", true, true, SkillOffer::Always},
    {3, "AllowFortify", true, false, SkillOffer::Always},
    {4, "JoinForces", true, true, SkillOffer::Always},
    {5, "ExtraAntiAirDefense", true, false, SkillOffer::Always},
    {6, "ExtraRangeArtillery", true, false, SkillOffer::Always},
    {7, "ExtraMovement", true, true, SkillOffer::Option32},
    {8, "ExtraAttack", true, true, SkillOffer::Option33},
    {9, "RemoveGeneralTurnCost", true, true, SkillOffer::Option2},
    {10, "ExtraRangeBattleships", false, true, SkillOffer::Sea},
    {11, "ExtraRangeSubmarines", false, true, SkillOffer::Sea},
    {12, "ExtraAircraftCarriersProtection", false, true, SkillOffer::Sea},
}};

// Position i means the same unit type here, in kCounts and in a Quantities, and FieldsOf splits
// the list at kLandFields. Position 5 is therefore type 11, the first ship. A change of order has
// to be made in all of them together.
const std::array<int, 9> kQuantityUnitTypes = {1, 2, 3, 4, 5, 11, 12, 13, 14};

// A price of 0 means there is nothing to buy: the skill has no levels or is already at its top.
// Callers must test for it, or the level would look free.
int SkillPrice(int skillID, int level) {
    const int top = Generals::GetSkillMaxLevel(skillID);
    if (top <= 0 || level >= top) return 0;
    return Generals::GetSkillUpgradeCost(skillID, level);
}

// The same test BuySkill makes before it takes the experience; having exactly the price is enough.
bool SkillBuyable(int skillID, int level, int available) {
    const int price = SkillPrice(skillID, level);
    return price > 0 && available > 0 && available >= price;
}

// 500 got and 320 used leave 180. The result is negative when more was used than got, and the
// purchase checks treat that like 0. The difference is made in 64 bits and then held to the int
// range.
int AvailableExperience(const MapTileEntry& stack) {
    if (stack.UnitsGeneralExperienceGot <= 0) return 0;
    return ClampToInt(std::int64_t{stack.UnitsGeneralExperienceGot} - stack.UnitsGeneralExperienceUsed);
}

bool SkillOffered(const Zorv_Handler& s, int skillID, int commanderType) {
    if (skillID < 1 || skillID > kSkills) return false;
    const SkillEntry& skill = kSkillCatalogue[static_cast<std::size_t>(skillID - 1)];
    // A commander that is neither general nor admiral is offered nothing, whatever the skill's
    // flags say.
    if (!(commanderType == kGeneral ? skill.general : commanderType == kAdmiral && skill.admiral)) return false;
    switch (skill.offer) {
        case SkillOffer::Always: return true;
        case SkillOffer::Option2: return s.gameOption[2] == 1;
        case SkillOffer::Option32: return s.gameOption[32] == 1;
        case SkillOffer::Option33: return s.gameOption[33] == 1;
        case SkillOffer::Sea: return Maps::mapHaveSea(s.Z.GameMap);
    }
    return false;
}

// An id out of range reads as level 0, the same as a skill not learned.
int SkillLevel(const CellCopy& copy, int skillID) {
    return skillID >= 1 && skillID <= kSkills ? copy.*kSkillLevels[skillID] : 0;
}

// Only the nine types of kQuantityUnitTypes are kept in a copy; any other type, such as 6, gives
// 0.
int UnitCount(const CellCopy& copy, int unitType) {
    for (std::size_t i = 0; i < kQuantityUnitTypes.size(); ++i)
        if (kQuantityUnitTypes[i] == unitType) return copy.*kCounts[i];
    return 0;
}

void ClearUnitCounts(CellCopy& copy) {
    for (int CellCopy::*count : kCounts) copy.*count = 0;
}

// A null cell is filled from an empty entry instead of being skipped, so the copy does not keep
// the stack it held before. JoinForces relies on this when there is no giver.
void FillStackCopy(CellCopy& copy, const TilePtr& cell) {
    static const MapTileEntry kNoStack;
    copy.tile = cell;
    const MapTileEntry& t = cell ? *cell : kNoStack;
    copy.Ownership = t.Ownership;
    copy.OverlayID = t.OverlayID;
    copy.Indicator1 = t.Indicator1;
    copy.UnitsEngineeringIndicator = t.EngineeringIndicator;
    copy.CityID = t.CityID;
    copy.ResourceID = t.ResourceID;
    copy.UnitsID = t.UnitsID;
    copy.UnitsOwnership = t.UnitsOwnership;
    copy.UnitsGeneralID = t.UnitsGeneralID;
    copy.UnitsGeneralType = t.UnitsGeneralType;
    copy.UnitsGeneralName = t.UnitsGeneralName;
    copy.UnitsGeneralExperienceUsed = t.UnitsGeneralExperienceUsed;
    copy.UnitsGeneralExperienceGot = t.UnitsGeneralExperienceGot;
    copy.UnitsGeneralExperienceCanUsed = AvailableExperience(t);
    copy.UnitsMovementUsed = t.UnitsMovementUsed;
    copy.UnitsMovementAllow = t.UnitsMovementAllow;
    copy.UnitsAttacksUsed = t.UnitsAttacksUsed;
    copy.UnitsAttacksAllow = t.UnitsAttacksAllow;
    // The levels are set to 0 first, because the list names only the skills the commander has and
    // the copy may still hold another commander's.
    for (int skill = 1; skill <= kSkills; ++skill) copy.*kSkillLevels[skill] = 0;
    // A later entry of a type is the one that counts.
    for (const SkillsDataEntry& k : Items(t.UnitsGeneralSkills))
        if (k.SkillType >= 1 && k.SkillType <= kSkills) copy.*kSkillLevels[k.SkillType] = k.SkillLevel;
    // Cleared for the same reason: the loop below writes only types present with at least 1 unit,
    // and a type the stack lacks would otherwise keep its old count.
    ClearUnitCounts(copy);
    for (const UnitsDataEntry& u : Items(t.UnitsData))
        for (std::size_t i = 0; i < kQuantityUnitTypes.size(); ++i)
            if (u.UnitType == kQuantityUnitTypes[i] && u.UnitQuantity >= 1) copy.*kCounts[i] = u.UnitQuantity;
}

// Raises the skill by one level and pays with experience. The level and the price are read from
// the tile, and the list of skills is changed in a copy that replaces the tile's only after the
// check, so a refusal leaves the stack as it was.
UnitWorkOutcome BuySkill(MapManager& map, int skillID) {
    Zorv_Handler& s = map.State();
    if (skillID < 1 || skillID > kSkills) return {};
    const Cell cell = s.clickedPosition;
    const TilePtr tile = StackOn(s, cell);
    if (!tile) return {};
    FillStackCopy(s.TileZ, tile);
    MapTileEntry& t = *tile;
    // The first entry of the skill is the one raised.
    std::vector<SkillsDataEntry> skills = Items(t.UnitsGeneralSkills);
    SkillsDataEntry* held = nullptr;
    for (SkillsDataEntry& k : skills)
        if (k.SkillType == skillID) {
            held = &k;
            break;
        }
    // A skill not yet in the list counts as level 0, so learning it costs the price of the first
    // step.
    const int level = held ? held->SkillLevel : 0;
    const int price = SkillPrice(skillID, level);
    const int available = AvailableExperience(t);
    // With a price of 300, 299 available is refused and 300 is enough. Price 0 is tested first of
    // all, since a skill at its top would otherwise pass as free.
    if (price == 0 || price > available || available <= 0) return Refused(MessageCode::CannotLearnSkill);

    if (held) held->SkillLevel = AddClamped(held->SkillLevel, 1);
    else skills.push_back({skillID, 1});
    t.UnitsGeneralSkills = NewList(std::move(skills));
    // The price is added to the experience used; the experience got does not fall, and
    // AvailableExperience makes the difference.
    t.UnitsGeneralExperienceUsed = AddClamped(t.UnitsGeneralExperienceUsed, price);
    // The extra move or attack is this turn's too.
    if (skillID == kSkillMoves) t.UnitsMovementAllow = AddClamped(t.UnitsMovementAllow, 1);
    if (skillID == kSkillAttacks) t.UnitsAttacksAllow = AddClamped(t.UnitsAttacksAllow, 1);
    // TileZ was filled before the purchase and would still show the old level and experience.
    FillStackCopy(s.TileZ, tile);
    s.getPlayerDataX(kHumanPlayerID);
    map.UpdateMapTile(cell, tile, s.X.IsHuman);
    s.updatePlayerDataX();
    map.SaveMapDataToDatabase();
    return {Step::Done};
}

// Marks the cell with the work's overlay and a count taken from the skill's level. The checks run
// in a fixed order, skill, then city, then site, and the first that fails chooses the message, so
// a commander without the skill is told that even inside a city.
UnitWorkOutcome StartEngineeringWork(MapManager& map, int work) {
    Zorv_Handler& s = map.State();
    const Cell cell = s.clickedPosition;
    const TilePtr tile = StackOn(s, cell);
    if (work != kFortify && work != kLayMines) return {Step::BackToOptions};
    if (!tile) return {};
    FillStackCopy(s.TileZ, tile);
    // Loads the stack's owner into s.Z, whose GameMap is read below to see whether the map has
    // sea.
    s.getPlayerDataZ(tile->UnitsOwnership);
    const CellCopy& z = s.TileZ;
    const bool fortify = work == kFortify;
    const int level = fortify ? z.tAllowFortify : z.tAllowPlaceMines;
    if (level <= 0) return Refused(fortify ? MessageCode::NoFortifySkill : MessageCode::NoMinesSkill);
    if (z.CityID >= 1) return Refused(fortify ? MessageCode::NoFortifyInCity : MessageCode::NoMinesInCity);
    if (z.ResourceID >= 1) return Refused(fortify ? MessageCode::NoFortifyOnSite : MessageCode::NoMinesOnSite);

    // Fortifying uses one overlay for both kinds of commander. Mines depend on the kind: 7 for a
    // general, 10 for an admiral on a map with sea; any other case goes back to the options with
    // nothing changed.
    int overlay = kFortifyOverlay;
    if (!fortify) {
        if (z.UnitsGeneralType == kGeneral) overlay = kLandMinesOverlay;
        else if (z.UnitsGeneralType == kAdmiral && Maps::mapHaveSea(s.Z.GameMap)) overlay = kSeaMinesOverlay;
        else return {Step::BackToOptions};
    }
    // A level read from a save may be above the highest: the work is then done at once.
    const int turns = std::max(0, Generals::GetSkillMaxLevel(fortify ? kSkillFortify : kSkillMines) - level);
    // The count is the highest level minus the level held, so a better commander starts lower:
    // were the highest level 4, level 1 would give 3 and level 4 would give 0.
    tile->OverlayID = overlay;
    tile->EngineeringIndicator = turns;
    FillStackCopy(s.TileZ, tile);
    // The human's copy is loaded only for IsHuman and is not changed, so it is not written back.
    s.getPlayerDataX(kHumanPlayerID);
    map.UpdateMapTile(cell, tile, s.X.IsHuman);
    map.SaveMapDataToDatabase();
    return {Step::Done};
}

// One unreadable field drops all nine, so a transfer does not start with part of what was typed.
std::optional<Quantities> ReadQuantities(const std::array<std::string, 9>& fields) {
    Quantities q{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = ReadWholeNumber(fields[i]);
        if (!value) return std::nullopt;
        q[i] = *value;
    }
    return q;
}

// Units go from the stack on GeneralTarget to the one on GeneralSource. The request is checked in
// full against a copy of the giver's list, and only then are both lists rebuilt and written, so a
// refusal leaves both stacks unchanged.
UnitWorkOutcome JoinForces(MapManager& map, const Quantities& q) {
    Zorv_Handler& s = map.State();
    const Cell to = s.GeneralSource, from = s.GeneralTarget;
    // Handing a stack's units to itself would count them twice.
    if (to == from) return {};
    const TilePtr receiver = StackOn(s, to), giver = StackOn(s, from);
    if (!receiver) return {};
    FillStackCopy(s.TileSource, receiver);
    FillStackCopy(s.TileTarget, giver);
    // A missing giver counts as kind 0. The test G != R below then refuses it before *giver is
    // read, which holds as long as neither kind of commander is numbered 0.
    const int R = receiver->UnitsGeneralType, G = giver ? giver->UnitsGeneralType : 0;
    const FieldRange mine = FieldsOf(R);
    if (mine.last == 0) return {};
    std::vector<UnitsDataEntry> given = giver ? Items(giver->UnitsData) : std::vector<UnitsDataEntry>{};

    // The receiver's kind of fields in order, up to the first fault.
    std::optional<UnitWorkOutcome> fault;
    for (std::size_t i = mine.first; i < mine.last && !fault; ++i) {
        const int type = kQuantityUnitTypes[i], asked = q[i];
        if (asked < 0) {
            fault = Refused(MessageCode::InvalidQuantities, type);
            break;
        }
        if (asked == 0) continue;
        const UnitsDataEntry* group = FirstOfType(given, type);
        const int has = group ? group->UnitQuantity : 0;
        // Of 5000 troops a giver can hand over 4000, which leaves exactly 1000; 4001 is refused.
        // Other types may be given away to the last unit.
        const bool leavesTooFew = type == kTroops && std::int64_t{has} - asked < kTroopsKept;
        if (asked <= has && !leavesTooFew) continue;
        // Tested before the troops rule, because a giver with no troops at all would also count as
        // keeping too few.
        if (has <= 0) fault = Refused(MessageCode::GiverHasNoneOfType, type);
        else if (leavesTooFew) fault = Refused(MessageCode::GiverKeepsTroops, type);
        else fault = Refused(MessageCode::InvalidQuantities, type);
    }
    // The other kind's fields, and a giver of another kind, are refused before any fault of the
    // receiver's own kind.
    const FieldRange other = FieldsOf(R == kGeneral ? kAdmiral : kGeneral);
    const MessageCode otherKind = R == kGeneral ? MessageCode::GeneralTakesLandUnitsOnly : MessageCode::AdmiralTakesShipsOnly;
    if (AnyAbove(q, other, 0) || G != R) return Refused(otherKind);
    if (fault) return *fault;
    // Nothing but zeros was asked: no message, and neither stack is written.
    if (!AnyAbove(q, mine, 0)) return {};

    std::vector<UnitsDataEntry> received = Items(receiver->UnitsData);
    for (std::size_t i = mine.first; i < mine.last; ++i) {
        const int type = kQuantityUnitTypes[i], asked = q[i];
        if (asked <= 0) continue;
        for (auto it = given.begin(); it != given.end(); ++it) {
            if (it->UnitType != type) continue;
            // The checks above ensure asked is at most the group's quantity, so the other case is
            // an exact match: the group is removed, not left at 0. The loop must end right after
            // the erase, which makes the iterator invalid.
            if (asked < it->UnitQuantity) it->UnitQuantity -= asked;
            else given.erase(it);
            break;
        }
        AddOrUpdateUnit(received, type, asked, receiver->UnitsOwnership);
    }
    WriteStack(map, from, *giver, std::move(given));
    WriteStack(map, to, *receiver, std::move(received));
    FillStackCopy(s.TileSource, receiver);
    FillStackCopy(s.TileTarget, giver);
    return {Step::Done};
}

// The same transfer with the national stock as the giver. It keeps no reserve: unlike a general
// handing over troops, the stock can be emptied.
UnitWorkOutcome JoinForcesFromCity(MapManager& map, const Quantities& q) {
    Zorv_Handler& s = map.State();
    const Cell to = s.GeneralSource;
    const TilePtr commander = StackOn(s, to);
    if (!commander) return {};
    const int K = commander->UnitsGeneralType;
    s.getPlayerDataX(kHumanPlayerID);
    // All nine fields are tested before the kinds are compared, so a negative number in a field of
    // the other kind is refused as well; no unit type is named.
    for (int asked : q)
        if (asked < 0) return Refused(MessageCode::InvalidQuantities);
    if (K == kGeneral && AnyAbove(q, FieldsOf(kAdmiral), 0)) return Refused(MessageCode::GeneralTakesLandUnitsOnly);
    if (K == kAdmiral && AnyAbove(q, FieldsOf(kGeneral), 0)) return Refused(MessageCode::AdmiralTakesShipsOnly);
    const FieldRange mine = FieldsOf(K);
    if (mine.last == 0) return {};
    for (std::size_t i = mine.first; i < mine.last; ++i) {
        const int type = kQuantityUnitTypes[i];
        // Read without a null test, so each type in kQuantityUnitTypes must have a stock in the
        // working copy.
        const int stock = *s.X.UnitStock(type);
        // Asking 50 of a stock of 0 says there are none of the type; asking 50 of 30 is an invalid
        // quantity. Every field is checked before the loop below takes anything.
        if (q[i] > 0 && q[i] > stock)
            return Refused(stock == 0 ? MessageCode::StockHasNoneOfType : MessageCode::InvalidQuantities, type);
    }
    if (!AnyAbove(q, mine, 0)) return {};

    std::vector<UnitsDataEntry> units = Items(commander->UnitsData);
    for (std::size_t i = mine.first; i < mine.last; ++i) {
        const int type = kQuantityUnitTypes[i];
        if (q[i] <= 0) continue;
        int& stock = *s.X.UnitStock(type);
        // Cannot go below 0, as the quantity was checked against this stock above.
        stock -= q[i];
        AddOrUpdateUnit(units, type, q[i], commander->UnitsOwnership);
    }
    // The reduced stock is put back before WriteStack saves, so the save does not hold the units
    // both in the stock and in the stack.
    s.updatePlayerDataX();
    WriteStack(map, to, *commander, std::move(units));
    FillStackCopy(s.TileSource, commander);
    return {Step::Done};
}

std::optional<Quantities> WholeStockFor(Zorv_Handler& s) {
    const TilePtr commander = StackOn(s, s.GeneralSource);
    if (!commander) return std::nullopt;
    const FieldRange mine = FieldsOf(commander->UnitsGeneralType);
    if (mine.last == 0) return std::nullopt;
    s.getPlayerDataX(kHumanPlayerID);
    Quantities q{};
    // Only the commander's own kind is filled in and the other positions stay 0, so
    // JoinForcesFromCity does not refuse the result for units of the wrong kind.
    for (std::size_t i = mine.first; i < mine.last; ++i) q[i] = *s.X.UnitStock(kQuantityUnitTypes[i]);
    return q;
}

}  // namespace gridfront::actions
