/*
 * Turns a whole save into JSON text and back. Each record has one Visit template that names its
 * fields once; the writer, the reader and the collector of member names all run that same
 * template, so the two directions cannot drift apart. Writing first converts the map to its list
 * form and then emits everything in field order. Reading fills default-built records, rebuilds the
 * map, refuses a game that cannot be continued, and only then brings the remaining values into
 * range. That order matters, because the range checks change data the refusal checks must see as
 * it was read.
 */
#include "state/save_data.h"

#include <algorithm>
#include <limits>

#include "state/kinds.h"
#include "state/save_json.h"

namespace gridfront {
namespace {

using savejson::Reader;
using savejson::Token;
using savejson::Writer;

// ---- the fields of each record, in file order, under their saved names ----

template <class V>
void Visit(Cell& c, V& v) {
    // A Visit must make the same calls in the same order every time. The reader finds a field by
    // the position of its call, so a call made only under a condition would shift the names after
    // it onto other fields.
    v("x", c.x);
    v("y", c.y);
    v("z", c.z);
}
template <class V>
void Visit(CitiesDataEntry& e, V& v) {
    // Entries inside a cell's lists are written in full, zeros included; only the members of the
    // cell itself are left out at their default.
    v("_CityDesignatedID", e.CityDesignatedID);
    v("_CityOwnership", e.CityOwnership);
    v("_CityName", e.CityName);
    v("_CityLevel", e.CityLevel);
    v("_CityDefendingTroops", e.CityDefendingTroops);
    v("_CityDefendingAPCs", e.CityDefendingAPCs);
    v("_CityDefendingTanks", e.CityDefendingTanks);
    v("_CityDefendingArtillery", e.CityDefendingArtillery);
    v("_CityDefendingAntiAir", e.CityDefendingAntiAir);
    v("_CityMain", e.CityMain);
    v("_CityAttacksUsed", e.CityAttacksUsed);
    v("_CityAttacksAllow", e.CityAttacksAllow);
    v("_CityReinforcementCooldown", e.CityReinforcementCooldown);
}
template <class V>
void Visit(ResourcesDataEntry& e, V& v) {
    v("_ResourceDesignatedID", e.ResourceDesignatedID);
    v("_ResourceOwnership", e.ResourceOwnership);
    v("_ResourceType", e.ResourceType);
    v("_ResourceLevel", e.ResourceLevel);
    v("_ResourceDefendingTroops", e.ResourceDefendingTroops);
    v("_ResourceDefendingAPCs", e.ResourceDefendingAPCs);
    v("_ResourceDefendingTanks", e.ResourceDefendingTanks);
    v("_ResourceDefendingAntiAir", e.ResourceDefendingAntiAir);
}
template <class V>
void Visit(UnitsDataEntry& e, V& v) {
    v("_UnitDesignatedID", e.UnitDesignatedID);
    v("_UnitOwnership", e.UnitOwnership);
    v("_UnitType", e.UnitType);
    v("_UnitQuantity", e.UnitQuantity);
}
template <class V>
void Visit(SkillsDataEntry& e, V& v) {
    v("_SkillType", e.SkillType);
    v("_SkillLevel", e.SkillLevel);
}
template <class V>
void Visit(MapTileEntry& e, V& v) {
    // On loading, this value is overwritten with the cell parsed from the matching key, so the key
    // list decides where a cell lies.
    v("_TileLocation", e.TileLocation);
    v("_OverlayID", e.OverlayID);
    v("_Ownership", e.Ownership);
    v("_EngineeringIndicator", e.EngineeringIndicator);
    v("_CityID", e.CityID);
    v("_CitiesData", e.CitiesData);
    v("_ResourceID", e.ResourceID);
    v("_ResourcesData", e.ResourcesData);
    v("_UnitsID", e.UnitsID);
    v("_UnitsOwnership", e.UnitsOwnership);
    v("_UnitsGeneralID", e.UnitsGeneralID);
    v("_UnitsGeneralType", e.UnitsGeneralType);
    v("_UnitsGeneralName", e.UnitsGeneralName);
    v("_UnitsGeneralExperienceUsed", e.UnitsGeneralExperienceUsed);
    v("_UnitsGeneralExperienceGot", e.UnitsGeneralExperienceGot);
    v("_UnitsGeneralSkills", e.UnitsGeneralSkills);
    v("_UnitsMovementUsed", e.UnitsMovementUsed);
    v("_UnitsMovementAllow", e.UnitsMovementAllow);
    v("_UnitsAttacksUsed", e.UnitsAttacksUsed);
    v("_UnitsAttacksAllow", e.UnitsAttacksAllow);
    v("_UnitsData", e.UnitsData);
    v("_Indicator1", e.Indicator1);
    v("_Indicator2", e.Indicator2);
    v("_IsSeaTile", e.IsSeaTile);
    v("_IsWalkable", e.IsWalkable);
    v("_IsVisible", e.IsVisible);
    v("_IsCarryingUnit", e.IsCarryingUnit);
    v("_LoadedUnitID", e.LoadedUnitID);
    v("_LoadedUnitOriginalGeneralID", e.LoadedUnitOriginalGeneralID);
    v("_LoadedUnitOriginalGeneralType", e.LoadedUnitOriginalGeneralType);
    v("_LoadedUnitOriginalGeneralName", e.LoadedUnitOriginalGeneralName);
    v("_LoadedUnitOriginalExperienceUsed", e.LoadedUnitOriginalExperienceUsed);
    v("_LoadedUnitOriginalExperienceGot", e.LoadedUnitOriginalExperienceGot);
    v("_LoadedUnitOriginalSkills", e.LoadedUnitOriginalSkills);
    v("_LoadedUnitOriginalMovementUsed", e.LoadedUnitOriginalMovementUsed);
    v("_LoadedUnitOriginalMovementAllow", e.LoadedUnitOriginalMovementAllow);
    v("_LoadedUnitOriginalAttacksUsed", e.LoadedUnitOriginalAttacksUsed);
    v("_LoadedUnitOriginalAttacksAllow", e.LoadedUnitOriginalAttacksAllow);
    v("_LoadedUnitData", e.LoadedUnitData);
    // A member added to the cell needs a type that IsDefault accepts and a default of 0, false or
    // empty. With any other default, a stored 0 would be left out and come back as that other
    // default.
    v("_InitialTransportShipsWhenLoaded", e.InitialTransportShipsWhenLoaded);
}
template <class V>
void Visit(RevealedMineEntry& e, V& v) {
    v("RevealerID", e.RevealerID);
    v("TargetID", e.TargetID);
    v("Coordinates", e.Coordinates);
}
template <class V>
void Visit(TblMapDataSerializable& m, V& v) {
    v("_MapID", m.MapID);
    v("_MapType", m.MapType);
    v("_Width", m.Width);
    v("_Height", m.Height);
    v("_TotalTiles", m.TotalTiles);
    v("_TotalCities", m.TotalCities);
    v("_TotalResources", m.TotalResources);
    v("_MapRules", m.MapRules);
    // Keys and cells are two parallel lists; a file in which their lengths differ is refused when
    // the map is rebuilt.
    v("_tileDataKeys", m.tileDataKeys);
    v("_tileDataValues", m.tileDataValues);
    v("_revealedMineEntries", m.revealedMineEntries);
}
// The computer players' focus and savings are not written: they start afresh after a reload.
template <class V>
void Visit(TblPlayerData& r, V& v) {
    v("_PlayerID", r.PlayerID);
    v("_GameMap", r.GameMap);
    v("_MapType", r.MapType);
    v("_MapNumberPlayers", r.MapNumberPlayers);
    v("_MapResources", r.MapResources);
    v("_MapTotalTiles", r.MapTotalTiles);
    v("_IsHuman", r.IsHuman);
    v("_Flag", r.Flag);
    v("_CountryName", r.CountryName);
    v("_GameDifficulty", r.GameDifficulty);
    v("_TurnNumber", r.TurnNumber);
    v("_PlayerData", r.PlayerData);
}
template <class V>
void Visit(TblCountryRelations& r, V& v) {
    v("_CRPlayerID", r.CRPlayerID);
    // The row keeps the length it has in the file, up to the list cap, and is not padded here;
    // RowEntry reads a position beyond its end as 0.
    v("_CountryRelationsCountryData", r.CountryRelationsCountryData);
}
template <class V>
void Visit(TblRelationsActions& r, V& v) {
    v("_RAPlayerID", r.RAPlayerID);
    v("_RelationsActionsData", r.RelationsActionsData);
}
template <class V>
void Visit(TblRelationsNoSpyOffers& r, V& v) {
    v("_CountryID", r.CountryID);
    v("_RelationsNoSpyOffersData", r.RelationsNoSpyOffersData);
}
template <class V>
void Visit(TblRelationsResearchOffers& r, V& v) {
    v("_CountryID", r.CountryID);
    v("_RelationsResearchOffersData", r.RelationsResearchOffersData);
}
template <class V>
void Visit(TblRelationsTradeOffers& r, V& v) {
    v("_CountryID", r.CountryID);
    v("_RelationsTradeOffersData", r.RelationsTradeOffersData);
}
template <class V>
void Visit(TblRelationsUnitedNationsOffers& r, V& v) {
    v("_CountryID", r.CountryID);
    v("_RelationsUnitedNationsOffersData", r.RelationsUnitedNationsOffersData);
}
template <class V>
void Visit(TblRelationsAgreements& r, V& v) {
    v("_CountryID", r.CountryID);
    v("_RelationsAgreementsData", r.RelationsAgreementsData);
}
template <class V>
void Visit(TblUnitedNationsResolutions& r, V& v) {
    v("_ResolutionID", r.ResolutionID);
    v("_ResolutionData", r.ResolutionData);
}
template <class V>
void Visit(TblUnitedNationsVotes& r, V& v) {
    v("_VoteID", r.VoteID);
    v("_VoteData", r.VoteData);
}
template <class V>
void Visit(TblRelationsNews& r, V& v) {
    v("_RelationsID", r.RelationsID);
    v("_SenderCountryID", r.SenderCountryID);
    v("_TargetCountryID", r.TargetCountryID);
    v("_SenderName", r.SenderName);
    v("_TargetName", r.TargetName);
    v("_SenderFlag", r.SenderFlag);
    v("_TargetFlag", r.TargetFlag);
    v("_RelationsAction", r.RelationsAction);
    v("_RelationsDataA", r.RelationsDataA);
    v("_RelationsDataB", r.RelationsDataB);
    v("_RelationsDataC", r.RelationsDataC);
    v("_RelationsDataD", r.RelationsDataD);
    v("_RelationsRespond", r.RelationsRespond);
    v("_RelationsDataArray", r.RelationsDataArray);
    v("_RelationsTurnNumber", r.RelationsTurnNumber);
}
template <class V>
void Visit(TblSpyNews& r, V& v) {
    v("_SpyID", r.SpyID);
    v("_PrimaryCountryID", r.PrimaryCountryID);
    v("_TargetCountryID", r.TargetCountryID);
    v("_SpyMissionID", r.SpyMissionID);
    v("_SpyDataA", r.SpyDataA);
    v("_SpyDataB", r.SpyDataB);
    v("_SpyDataC", r.SpyDataC);
    v("_SpyDataD", r.SpyDataD);
    v("_ResultsSpyMission", r.ResultsSpyMission);
    v("_SpyReadStatus", r.SpyReadStatus);
    v("_SpyTurnNumber", r.SpyTurnNumber);
}
template <class V>
void Visit(TblWarNews& r, V& v) {
    v("_WarID", r.WarID);
    v("_PrimaryCountryID", r.PrimaryCountryID);
    v("_TargetCountryID", r.TargetCountryID);
    v("_FlagAttacker", r.FlagAttacker);
    v("_FlagDefender", r.FlagDefender);
    v("_AttackerName", r.AttackerName);
    v("_DefenderName", r.DefenderName);
    v("_ActionID", r.ActionID);
    v("_ResultsWarMission", r.ResultsWarMission);
    v("_WarStatus", r.WarStatus);
    v("_WarBattleData", r.WarBattleData);
    v("_WarTurnNumber", r.WarTurnNumber);
}

// Joins the prefixes to the resource names once. Resource 1 gives "_AvailableWood", "_PriceWood"
// and "_ChangeWood"; index 0 stays empty and is not visited.
struct MarketNames {
    std::string available[kResourceTypes + 1], price[kResourceTypes + 1], change[kResourceTypes + 1];
    MarketNames() {
        for (int r = 1; r <= kResourceTypes; ++r) {
            available[r] = "_Available" + std::string(kResourceNames[r]);
            price[r] = "_Price" + std::string(kResourceNames[r]);
            change[r] = "_Change" + std::string(kResourceNames[r]);
        }
    }
};
template <class V>
void Visit(TblMarket& m, V& v) {
    // Static because the reader keeps a view of the current member's name; strings built anew on
    // each call would leave that view dangling.
    static const MarketNames names;
    v("_MarketID", m.MarketID);
    // Three separate loops put all availabilities first, then all prices, then all changes. With
    // the id at position 0, availabilities take 1 to 18 and prices 19 to 36, so the price of
    // resource 2 is the member at position 20.
    for (int r = 1; r <= kResourceTypes; ++r) v(names.available[r], m.Available[r]);
    for (int r = 1; r <= kResourceTypes; ++r) v(names.price[r], m.Price[r]);
    for (int r = 1; r <= kResourceTypes; ++r) v(names.change[r], m.Change[r]);
}
template <class V>
void Visit(TblTokens& t, V& v) {
    v("_UserID", t.UserID);
    v("_TokensData", t.TokensData);
}
template <class V>
void Visit(TblPlayerStatus& s, V& v) {
    v("_StatusID", s.StatusID);
    v("_PlayerCountryID", s.PlayerCountryID);
    v("_TotalTiles", s.TotalTiles);
    v("_TotalCities", s.TotalCities);
    v("_TotalFactories", s.TotalFactories);
    v("_TotalGenerals", s.TotalGenerals);
    v("_TotalAdmirals", s.TotalAdmirals);
    v("_TotalCanControlLand", s.TotalCanControlLand);
    v("_GameEndStatus", s.GameEndStatus);
    v("_TotalTurns", s.TotalTurns);
}
template <class V>
void Visit(PlayerSettingsData& s, V& v) {
    // Some defaults here are not zero (sound is true, langID is 1). That works because settings
    // are written in full, so an explicit false or 0 is still in the file.
    v("sound", s.sound);
    v("langID", s.langID);
    v("login", s.login);
    v("review", s.review);
    v("facebook", s.facebook);
    v("instagram", s.instagram);
    v("twitter", s.twitter);
    v("youtube", s.youtube);
    v("discord", s.discord);
    v("tiktok", s.tiktok);
    v("ads", s.ads);
    v("connected", s.connected);
    v("gameParametersAdded", s.gameParametersAdded);
    v("referrerData", s.referrerData);
    v("gameBooked", s.gameBooked);
}
// The map record travels in its list form, under "tblMapData".
struct GameStateFile {
    // Borrowed: the game must outlive this wrapper. Only the map's list form is owned here; it is
    // filled before writing, and turned into a live map after reading.
    GameStateData* game;
    std::optional<TblMapDataSerializable> map;
};
template <class V>
void Visit(GameStateFile& f, V& v) {
    GameStateData& g = *f.game;
    v("tblPlayerData", g.tblPlayerData);
    v("tblCountryRelations", g.tblCountryRelations);
    v("tblRelationsActions", g.tblRelationsActions);
    v("tblRelationsAgreements", g.tblRelationsAgreements);
    v("tblRelationsNoSpyOffers", g.tblRelationsNoSpyOffers);
    v("tblRelationsResearchOffers", g.tblRelationsResearchOffers);
    v("tblRelationsTradeOffers", g.tblRelationsTradeOffers);
    v("tblRelationsUnitedNationsOffers", g.tblRelationsUnitedNationsOffers);
    v("tblRelationsNews", g.tblRelationsNews);
    v("tblSpyNews", g.tblSpyNews);
    v("tblWarNews", g.tblWarNews);
    v("tblUnitedNationsResolutions", g.tblUnitedNationsResolutions);
    v("tblUnitedNationsVotes", g.tblUnitedNationsVotes);
    v("tblPlayerStatus", g.tblPlayerStatus);
    v("tblMarket", g.tblMarket);
    // Visits the wrapper's list form, not the game's own tblMapData. Without a map the optional is
    // empty and null is written, which the reader accepts for this part.
    v("tblMapData", f.map);
}
struct SaveFile {
    SaveData* save;
    GameStateFile game;
};
template <class V>
void Visit(SaveFile& f, V& v) {
    v("playerSettings", f.save->playerSettings);
    v("tblTokens", f.save->tblTokens);
    v("game", f.game);
}

// Tells whether some Visit takes the type. The generic record overloads of the writer and reader
// are enabled by this, so a new record type needs only its own Visit to be saved and loaded.
template <class T, class = void>
struct IsRecord : std::false_type {};
// A visitor that does nothing, used only to form the call that IsRecord tests.
struct NoVisit {
    template <class M>
    void operator()(std::string_view, M&) {}
};
template <class T>
struct IsRecord<T, std::void_t<decltype(Visit(std::declval<T&>(), std::declval<NoVisit&>()))>> : std::true_type {};

// ---- writing ----

struct Out {
    Writer& w;
    void Value(int v) { w.Int(v); }
    void Value(std::int64_t v) { w.Int(v); }
    void Value(bool v) { w.Bool(v); }
    void Value(const std::string& v) { w.String(v); }
    template <class T, std::size_t N>
    void Value(const std::array<T, N>& a) {
        // The full fixed length is written, unused entries included, so an entry's index is its
        // position in the file.
        w.BeginArray();
        for (const auto& e : a) Value(e);
        w.EndArray();
    }
    template <class T>
    void Value(const std::vector<T>& list) {
        w.BeginArray();
        for (const auto& e : list) Value(e);
        w.EndArray();
    }
    template <class T>
    void Value(const std::shared_ptr<T>& p) {
        // Writes the object pointed to, not the pointer; an unset one becomes null and is read
        // back as unset.
        if (p) {
            Value(*p);
        } else {
            w.Null();
        }
    }
    template <class T>
    void Value(const std::optional<T>& o) {
        if (o) {
            Value(*o);
        } else {
            w.Null();
        }
    }
    template <class T>
    std::enable_if_t<IsRecord<T>::value> Value(const T& record) {
        w.BeginObject();
        // The cast is needed because Visit takes its record by non-const reference, which lets the
        // reader fill fields through the same template.
        Visit(const_cast<T&>(record), *this);  // writing only reads the fields
        w.EndObject();
    }
    // Most cells of a map hold nothing, so a cell leaves out every member that holds its default
    // (0, false, empty): the reader gives a missing member its default, the same cell.
    void Value(const MapTileEntry& cell) {
        w.BeginObject();
        // Being a plain overload, this one is chosen over the generic record template for cells.
        // The wrapper filters only the cell's own members and passes the rest to the ordinary
        // writer.
        OmitDefaults members{*this};
        Visit(const_cast<MapTileEntry&>(cell), members);
        w.EndObject();
    }
    template <class M>
    void operator()(std::string_view name, const M& m) {
        // This call operator is what makes the writer usable as the visitor of a Visit.
        w.Key(name);
        Value(m);
    }

    // These must agree with the initial values in MapTileEntry: whatever counts as default here is
    // not written and comes back as the initial value there.
    static bool IsDefault(int v) { return v == 0; }
    static bool IsDefault(bool v) { return !v; }
    static bool IsDefault(const std::string& v) { return v.empty(); }
    static bool IsDefault(const Cell& c) { return c.x == 0 && c.y == 0 && c.z == 0; }
    template <class T>
    static bool IsDefault(const SharedList<T>& list) {
        // An unset list is left out just like an empty one, so it comes back as an empty list;
        // SameAs treats the two as equal.
        return !list || list->empty();
    }
    struct OmitDefaults {
        Out& out;
        template <class M>
        void operator()(std::string_view name, const M& m) {
            if (!IsDefault(m)) out(name, m);
        }
    };
};

// ---- reading ----

// The parts of a save: each must be there, and of its kind, or the file is not a save. Inside a
// record, a member missing or of the wrong kind only takes its default.
template <class T>
struct IsPart : std::false_type {};
// Marking a wrapper as a part makes all its members compulsory. A member added to SaveFile or
// GameStateFile causes files written without it to be refused, whereas one added to an ordinary
// record just takes its default.
template <>
struct IsPart<SaveFile> : std::true_type {};
template <>
struct IsPart<GameStateFile> : std::true_type {};
// The pointer argument only selects the overload by type; the caller passes null and it is not
// dereferenced.
template <class T>
bool PartFits(Token t, const std::vector<T>*) {
    return t == Token::Array;
}
template <class T>
bool PartFits(Token t, const std::optional<T>*) {  // the map: none until a map was made
    return t == Token::Object || t == Token::Null;
}
template <class T>
std::enable_if_t<IsRecord<T>::value, bool> PartFits(Token t, const T*) {
    return t == Token::Object;
}

// How many entries a list read from a save may hold: what a game can hold, so that a small file
// cannot ask for gigabytes. Rows kept per country: ids 0..12. Histories (news, finished games,
// tokens) grow over many games and get a bound far above any real one.
inline constexpr std::size_t kCountryRows = kMaxPlayers + 1;
inline constexpr std::size_t kHistoryRows = 100000;
// 64 x 40 = 2560 cells; a larger map would need this raised, or its save would be refused on
// loading.
inline constexpr std::size_t kMapCells = 64 * 40;  // the largest map
inline constexpr std::size_t kCellListRows = 64;   // units, skills, cities, resources of one cell
template <class T>
inline constexpr std::size_t kListCap = 4096;  // the values of one row
// Caps go by element type, not by list name. A type without its own entry, such as the int of the
// relation rows, gets the general 4096.
template <> inline constexpr std::size_t kListCap<TblPlayerData> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblCountryRelations> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsActions> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsAgreements> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsNoSpyOffers> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsResearchOffers> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsTradeOffers> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsUnitedNationsOffers> = kCountryRows;
template <> inline constexpr std::size_t kListCap<TblRelationsNews> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblSpyNews> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblWarNews> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblUnitedNationsResolutions> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblUnitedNationsVotes> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblPlayerStatus> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblMarket> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<TblTokens> = kHistoryRows;
template <> inline constexpr std::size_t kListCap<std::string> = kMapCells;  // the cell keys
template <> inline constexpr std::size_t kListCap<TilePtr> = kMapCells;
template <> inline constexpr std::size_t kListCap<Cell> = kMapCells;
// One entry for each revealer and owner pair: 13 x 13 = 169.
template <> inline constexpr std::size_t kListCap<RevealedMineEntry> = kCountryRows * kCountryRows;
template <> inline constexpr std::size_t kListCap<CitiesDataEntry> = kCellListRows;
template <> inline constexpr std::size_t kListCap<ResourcesDataEntry> = kCellListRows;
template <> inline constexpr std::size_t kListCap<UnitsDataEntry> = kCellListRows;
template <> inline constexpr std::size_t kListCap<SkillsDataEntry> = kCellListRows;

// A record to list the member names of.
template <class T>
struct Probe {
    T value{};
};
template <>
struct Probe<GameStateFile> {
    // Visit follows the wrapper's pointers, so a probe of a wrapper needs a real object behind
    // them. They point into the probe itself, which therefore must not be copied.
    GameStateData game;
    GameStateFile value{&game, {}};
};
template <>
struct Probe<SaveFile> {
    SaveData save;
    SaveFile value{&save, {&save.game, {}}};
};

// Every member is read into the default-built record; a value of the wrong kind is skipped and
// the member keeps its default.
struct In {
    Reader& r;
    std::string problem;  // the first reason the file is not a save
    // Overwritten by each nested member, so code that needs the name after reading inner values
    // has to copy it first.
    std::string_view member;  // the name of the member being read

    void Problem(std::string what) {
        // Reading carries on after a problem, so later ones may follow; the first is kept.
        if (problem.empty()) problem = std::move(what);
    }

    void Value(int& v) {
        // A value of another kind must still be stepped over, or the reader would not stand at the
        // next member.
        if (r.Peek() != Token::Number) return r.Skip();
        std::int64_t x = 0;
        // A number that does not fit is dropped, not wrapped: 3000000000 leaves the field at its
        // default.
        if (r.ReadInt(x) && x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max()) {
            v = static_cast<int>(x);
        }
    }
    void Value(std::int64_t& v) {
        if (r.Peek() != Token::Number) return r.Skip();
        std::int64_t x = 0;
        if (r.ReadInt(x)) v = x;
    }
    void Value(bool& v) {
        if (!r.ReadBool(v)) r.Skip();
    }
    void Value(std::string& v) {
        if (!r.ReadString(v)) r.Skip();
    }
    // Fixed-length arrays: extra values are ignored, missing ones stay 0.
    template <class T, std::size_t N>
    void Value(std::array<T, N>& a) {
        if (!r.BeginArray()) return r.Skip();
        std::size_t i = 0;
        while (r.NextElement()) {
            if (i < N) {
                // The position advances even when the value is of the wrong kind, so later values
                // keep their index: ["x", 5] fills entries 0 and 1 with 0 and 5.
                Value(a[i++]);
            } else {
                r.Skip();
            }
        }
    }
    template <class T>
    void Value(std::vector<T>& list) {
        list.clear();
        // Copied now because reading the elements changes the current member name, and the message
        // below must name this list.
        const std::string_view name = member;
        if (!r.BeginArray()) return r.Skip();
        while (r.NextElement()) {
            // Tested once another element is known to follow, so a list of exactly the cap is
            // accepted. For the country rows, 13 pass and a 14th is a problem.
            if (list.size() == kListCap<T>) {
                Problem("the list \"" + std::string(name) + "\" holds more than " + std::to_string(kListCap<T>) +
                        " entries");
                list.clear();
                // The element that broke the cap is still unread, hence the skip before asking for
                // the next one. Consuming the rest lets the reader go on and tell whether the file
                // is well formed.
                do r.Skip();
                while (r.NextElement());
                return;
            }
            // The element is added before it is read, so a value of the wrong kind leaves a
            // default element in place. Dropping it would shift the cell keys against the cells.
            list.emplace_back();
            Value(list.back());
        }
    }
    template <class T>
    void Value(std::shared_ptr<T>& p) {
        // Null gives an unset pointer. A cell's unset list is replaced by Normalize later, and an
        // unset cell is passed over by ToMapData.
        if (r.ReadNull()) {
            p.reset();
            return;
        }
        // The object is made before the value's kind is known, so a value of the wrong kind ends
        // as a default-built object, not an unset pointer.
        p = std::make_shared<T>();
        Value(*p);
    }
    template <class T>
    void Value(std::optional<T>& o) {
        if (r.ReadNull()) {
            o.reset();
            return;
        }
        o.emplace();
        Value(*o);
    }
    template <class T>
    std::enable_if_t<IsRecord<T>::value> Value(T& record) {
        if (!r.BeginObject()) return r.Skip();
        const auto& names = Names<T>();
        // Presence is tracked for parts alone; for other records the list is empty and not
        // touched.
        std::vector<bool> seen(IsPart<T>::value ? names.size() : 0);
        std::size_t hint = 0;
        std::string memberKey;
        while (r.NextKey(memberKey)) {
            // Our own files list members in order (a cell leaves some out), so the names from the
            // last one found on are tried first.
            const auto from = names.begin() + static_cast<std::ptrdiff_t>(std::min(hint, names.size()));
            // Example: a cell has just given "_Ownership" (position 2), so the search starts at 3.
            // If "_EngineeringIndicator" was left out and "_CityID" comes next, it is found at 4
            // after two comparisons.
            auto found = std::find(from, names.end(), memberKey);
            if (found == names.end()) {
                // A key out of order, or repeated, lies in the part already passed. A result equal
                // to the starting point means it is not there either, and the key stays unknown.
                const auto before = std::find(names.begin(), from, memberKey);
                if (before != from) found = before;
            }
            const std::size_t at = static_cast<std::size_t>(found - names.begin());
            if (at == names.size()) {
                r.Skip();  // unknown member
                continue;
            }
            hint = at + 1;
            if constexpr (IsPart<T>::value) seen[at] = true;
            // Runs the record's whole Visit with a visitor that acts only on the call at this
            // position. A key repeated in the file is read again into the same field.
            Member<T> pick{*this, at, 0};
            Visit(record, pick);
        }
        if constexpr (IsPart<T>::value) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (!seen[i]) Problem("the save has no part \"" + names[i] + "\"");
        }
    }

    template <class T>
    struct Member {
        In& in;
        std::size_t target;
        std::size_t index;
        template <class M>
        void operator()(std::string_view name, M& m) {
            // Counts every call, acted on or not; the count matches the position in Names because
            // both come from the same Visit.
            if (index++ != target) return;
            if constexpr (IsPart<T>::value) {
                // The kind is checked before anything is read, since the ordinary readers would
                // skip a wrong value silently and leave the part empty.
                if (!PartFits(in.r.Peek(), static_cast<const M*>(nullptr))) {
                    in.Problem("the part \"" + std::string(name) + "\" is not of its kind");
                    return in.r.Skip();
                }
            }
            in.member = name;
            in.Value(m);
        }
    };
    template <class T>
    static const std::vector<std::string>& Names() {
        // Built once for each record type by visiting a probe and noting the names in call order.
        // They are copied into strings, so the list does not depend on the probe, which is gone
        // afterwards.
        static const std::vector<std::string> names = [] {
            std::vector<std::string> out;
            Probe<T> probe;
            auto collect = [&](std::string_view name, auto&) { out.emplace_back(name); };
            Visit(probe.value, collect);
            return out;
        }();
        return names;
    }
};

// ---- checks of what was read ----

bool ValidLanguage(int id) { return IsSelectableLanguage(id); }

void CheckCell(MapTileEntry& cell) {
    // Must come first: everything below dereferences the lists without a test.
    cell.Normalize();
    // Entries of an unknown kind are removed, not clamped, because clamping would turn them into
    // units, skills or resources of another kind.
    auto dropIf = [](auto& list, auto bad) { list->erase(std::remove_if(list->begin(), list->end(), bad), list->end()); };
    auto badUnit = [](const UnitsDataEntry& u) { return u.UnitType < 1 || u.UnitType > kUnitTypes; };
    auto badSkill = [](const SkillsDataEntry& s) { return s.SkillType < 1 || s.SkillType > 12; };
    dropIf(cell.UnitsData, badUnit);
    dropIf(cell.LoadedUnitData, badUnit);
    dropIf(cell.UnitsGeneralSkills, badSkill);
    dropIf(cell.LoadedUnitOriginalSkills, badSkill);
    dropIf(cell.ResourcesData,
           [](const ResourcesDataEntry& e) { return e.ResourceType < 1 || e.ResourceType > kResourceTypes; });
    for (auto* list : {cell.UnitsData.get(), cell.LoadedUnitData.get()}) {
        // A negative quantity becomes 0 and the group stays in the list: -5 is kept as a group of
        // 0.
        for (auto& u : *list) u.UnitQuantity = std::max(0, u.UnitQuantity);
    }
    // Levels are pulled to the nearest end of their range: a city level of 0 becomes 1, and 99
    // becomes 10.
    for (auto& c : *cell.CitiesData) c.CityLevel = std::clamp(c.CityLevel, 1, 10);
    for (auto& e : *cell.ResourcesData) e.ResourceLevel = std::clamp(e.ResourceLevel, 1, 5);
    // For single values such as the commander's type, the overlay and the owners, anything out of
    // range falls back to 0, not to the nearest valid id, which would name a different one.
    if (cell.UnitsGeneralType < 0 || cell.UnitsGeneralType > 2) cell.UnitsGeneralType = 0;
    if (cell.LoadedUnitOriginalGeneralType < 0 || cell.LoadedUnitOriginalGeneralType > 2) {
        cell.LoadedUnitOriginalGeneralType = 0;
    }
    if (cell.OverlayID < 0 || cell.OverlayID > 11) cell.OverlayID = 0;
    if (cell.Ownership < 0 || cell.Ownership > kMaxPlayers) cell.Ownership = 0;
    if (cell.UnitsOwnership < 0 || cell.UnitsOwnership > kMaxPlayers) cell.UnitsOwnership = 0;
}

// Counts are never below 0 and technology levels never above their highest: a level far above
// it multiplies the computer's strikes of a turn without bound. Money may be negative (a debt).
void BringPlayerValuesIntoRange(std::array<int, kPlayerDataValues>& values) {
    constexpr int kFirstTechnology = 23;
    // Starts at 1 because entry 0 is the money, which may be negative.
    for (int i = 1; i < kPlayerDataValues; ++i) {
        // Entries 23 to 46 map to technologies 1 to 24; 22 gives 0 and 47 gives 25, so both have
        // only the lower bound. Entry 25 is technology 3, whose highest level is 10, so a stored
        // 99 becomes 10.
        const int technology = i - kFirstTechnology + 1;
        const int highest = technology >= 1 && technology <= kTechnologies
                                ? kTechnologyMaxLevels[static_cast<std::size_t>(technology)]
                                : std::numeric_limits<int>::max();
        auto& value = values[static_cast<std::size_t>(i)];
        value = std::clamp(value, 0, highest);
    }
}

// Ids and lengths that index tables are brought into range, so that no reader of the save
// indexes outside an array.
void CheckSave(SaveData& save) {
    if (!ValidLanguage(save.playerSettings.langID)) save.playerSettings.langID = 1;
    GameStateData& g = save.game;
    // The start counter only ever grows by one a start.
    save.playerSettings.login = std::clamp(save.playerSettings.login, 0, 1000000000);
    // GameProblem has already refused a file with such ids by the time this runs, so it matters
    // only if the order of the checks changes.
    std::erase_if(g.tblPlayerData, [](const TblPlayerData& r) { return r.PlayerID < 0 || r.PlayerID > kMaxPlayers; });
    for (auto& r : g.tblPlayerData) {
        if (r.GameMap < 0 || r.GameMap > kMaps) r.GameMap = 0;
        r.MapNumberPlayers = std::clamp(r.MapNumberPlayers, 0, kMaxPlayers);
        r.TurnNumber = std::clamp(r.TurnNumber, 0, kMaxTurnNumber);
        BringPlayerValuesIntoRange(r.PlayerData);
    }
    // The turn kept in each news record gets the same bound as the countries' own turn number.
    for (auto& n : g.tblRelationsNews) n.RelationsTurnNumber = std::clamp(n.RelationsTurnNumber, 0, kMaxTurnNumber);
    for (auto& n : g.tblSpyNews) n.SpyTurnNumber = std::clamp(n.SpyTurnNumber, 0, kMaxTurnNumber);
    for (auto& n : g.tblWarNews) n.WarTurnNumber = std::clamp(n.WarTurnNumber, 0, kMaxTurnNumber);
    if (g.tblMapData) {
        auto& m = *g.tblMapData;
        if (m.MapID < 0 || m.MapID > kMaps) m.MapID = 0;
        m.Width = std::max(0, m.Width);
        m.Height = std::max(0, m.Height);
        // Dereferences each cell without a test, relying on ToMapData having stored no unset one.
        for (auto& [key, cell] : m.TileDataByKey) CheckCell(*cell);
    }
}

// A game the save cannot be continued as: a country out of the game's numbers or there twice, a
// human country that is not country 1, a map in play without the human country, or map cells whose
// keys name no cell. Mending such a save (dropping rows or cells) would lose the player's country or
// the map without a word, so the whole file is refused, and the caller keeps it aside.
std::string GameProblem(const GameStateData& g, const std::vector<std::string>& cellKeys) {
    // Works on the key list as read, because the rebuilt map no longer holds the keys that failed
    // to parse. The message quotes at most 40 characters of the key.
    for (const auto& key : cellKeys)
        if (!ParseCellKey(key)) return "the save's map has a cell key \"" + key.substr(0, 40) + "\" that names no cell";
    bool human = false;
    std::vector<bool> seen(kMaxPlayers + 1);
    for (const auto& r : g.tblPlayerData) {
        // The range test has to precede the lookups in seen, which are indexed by the id.
        if (r.PlayerID < 0 || r.PlayerID > kMaxPlayers)
            return "the save has a country numbered " + std::to_string(r.PlayerID) + ", outside 0 to " +
                   std::to_string(kMaxPlayers);
        // Id 0 may occur more than once; only real countries, 1 and up, must be unique.
        if (r.PlayerID > 0 && seen[static_cast<std::size_t>(r.PlayerID)])
            return "the save has country " + std::to_string(r.PlayerID) + " twice";
        seen[static_cast<std::size_t>(r.PlayerID)] = true;
        if (r.IsHuman == 1 && r.PlayerID != kHumanPlayerID)
            return "the save's human country is numbered " + std::to_string(r.PlayerID) + ", not " +
                   std::to_string(kHumanPlayerID);
        human = human || (r.IsHuman == 1 && r.PlayerID == kHumanPlayerID);
    }
    // Countries on a map in play, none of them the player's.
    const bool mapInPlay = g.tblMapData && !g.tblMapData->TileDataByKey.empty();
    // Rows numbered 0 do not count as countries, so a map with no rows, or only those, is accepted
    // without a human.
    const bool countries = std::any_of(g.tblPlayerData.begin(), g.tblPlayerData.end(),
                                       [](const TblPlayerData& r) { return r.PlayerID >= 1; });
    if (mapInPlay && countries && !human) return "the save's map is in play but its game has no human country";
    // An empty text means that no problem was found.
    return {};
}

}  // namespace

std::string WriteSaveJson(const SaveData& save) {
    std::string text;
    // Sets aside 1 MiB up front, so that a long save does not make the text grow through many
    // small reallocations.
    text.reserve(1 << 20);
    Writer w(text);
    Out out{w};
    GameStateData& game = const_cast<GameStateData&>(save.game);
    // The wrapper holds non-const pointers because reading uses it too; the casts are harmless
    // here since the writer only reads through them.
    SaveFile file{const_cast<SaveData*>(&save), {&game, {}}};
    // The list form shares the live cells, so the game must not change until the text is complete.
    if (save.game.tblMapData) file.game.map = TblMapDataSerializable::From(*save.game.tblMapData);
    out.Value(file);
    return text;
}

SaveReadResult ReadSaveJson(std::string_view text) {
    SaveReadResult result;
    Reader r(text);
    if (r.Peek() != Token::Object) {
        result.error = text.empty() ? "the file is empty" : "the file is not a JSON object";
        return result;
    }
    SaveData save;
    // The wrapper points into the local save, so the save may be moved out only once the wrapper
    // is no longer needed.
    SaveFile file{&save, {&save.game, {}}};
    In in{r, {}, {}};
    in.Value(file);
    // Asked before looking at the collected problem: a file that breaks off early also lacks
    // parts, and the broken JSON is the more useful reason to report.
    if (!r.AtEnd()) {
        result.error = "the file is not well-formed JSON";
        return result;
    }
    if (!in.problem.empty()) {
        result.error = std::move(in.problem);
        return result;
    }
    // Done only after the problem check, so a list emptied for exceeding its cap does not get
    // reported as keys and cells differing in number.
    if (file.game.map) {
        auto map = file.game.map->ToMapData();
        if (!map) {
            result.error = "the map's cell keys and cells differ in number";
            return result;
        }
        // The map itself is moved, but the wrapper keeps its key list, which GameProblem still
        // needs below.
        save.game.tblMapData = std::make_shared<TblMapData>(std::move(*map));
    }
    // Checked as read, before the ranges below drop anything.
    if (auto problem = GameProblem(save.game, file.game.map ? file.game.map->tileDataKeys : std::vector<std::string>{});
        !problem.empty()) {
        result.error = std::move(problem);
        return result;
    }
    // Has to be noted before CheckSave, which replaces an unknown language with 1 and so removes
    // the evidence.
    result.languageMended = !ValidLanguage(save.playerSettings.langID);
    CheckSave(save);
    // The save is handed over only here; each earlier return carries an error text and leaves the
    // result's save as it was built.
    result.save = std::move(save);
    return result;
}

}  // namespace gridfront
