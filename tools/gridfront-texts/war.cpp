// gridfront-texts war: the reports of one war action as the attacker, the war news list and an
// observer read them.
//   war ACTION RESULT RANK [--FIELD VALUE ...]
// RESULT is 1 (succeeded) or 0; any field of the war record, the names of the two sides and the
// target cell's names can be set as an option (--wTroopsDefenderLost 120, --CityNameZ "Port Vell").
// The rest hold a quiet but plausible record between player 1 (the human) and player 2.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "combat/war_catalogue.h"
#include "commands.h"
#include "localisation/text.h"
#include "rules/flags.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"

namespace textstool {

namespace {

using gridfront::WarRecord;
using gridfront::Zorv_Handler;

// Ends with its own newline because Refuse prints it last and adds none.
constexpr const char* kWarUsage = "usage: gridfront-texts war ACTION RESULT RANK [--FIELD VALUE ...]   RESULT 1 or 0\n";

// Takes a word only when the whole of it is a number that fits an int. "-5" gives -5, while "12x"
// fails because parsing stops before the x. An empty word, a leading "+" and an out-of-range
// figure also give nullopt.
std::optional<int> Integer(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// The war record's whole numbers, by their names.
struct NumberField {
    // A view of a string literal, so a row owns no text and the table can be constexpr.
    std::string_view name;
    // A member pointer names the field without tying it to one record. NumberOf applies it
    // straight to the handler, which works because Zorv_Handler derives from WarRecord.
    int WarRecord::*member;
};
// The option name is matched exactly, case included. A whole-number field of the record that has
// no row here can be set only if NumberOf or LossCounter knows its name some other way.
constexpr NumberField kNumbers[] = {
    {"warNewsID", &WarRecord::warNewsID},
    {"warPrimaryCountryID", &WarRecord::warPrimaryCountryID},
    {"warTargetCountryID", &WarRecord::warTargetCountryID},
    {"warFlagAttacker", &WarRecord::warFlagAttacker},
    {"warFlagDefender", &WarRecord::warFlagDefender},
    {"warTurnNumber", &WarRecord::warTurnNumber},
    {"warReadStatus", &WarRecord::warReadStatus},
    {"wDetectedByEnemy", &WarRecord::wDetectedByEnemy},
    {"wMissilesLaunchedSuccessfully", &WarRecord::wMissilesLaunchedSuccessfully},
    {"wIndustryAttackTypeLost", &WarRecord::wIndustryAttackTypeLost},
    {"wIndustryAttackAttackerLost", &WarRecord::wIndustryAttackAttackerLost},
    {"wEnemyLandMines", &WarRecord::wEnemyLandMines},
    {"wEnemySeaMines", &WarRecord::wEnemySeaMines},
    {"wEnemyFortified", &WarRecord::wEnemyFortified},
    {"warNewsStep1ID", &WarRecord::warNewsStep1ID},
    {"warNewsStep2ID", &WarRecord::warNewsStep2ID},
    {"warNewsStep3ID", &WarRecord::warNewsStep3ID},
    {"warDogfightWonByAttacker", &WarRecord::warDogfightWonByAttacker},
    {"warAntiAirPenetrated", &WarRecord::warAntiAirPenetrated},
    {"warMissionAborted", &WarRecord::warMissionAborted},
    {"wTechLostTypeID", &WarRecord::wTechLostTypeID},
    {"wTechLostLevels", &WarRecord::wTechLostLevels},
    {"wOtherTechLevelsLost", &WarRecord::wOtherTechLevelsLost},
    {"wDefenderAAUnitsOnTarget", &WarRecord::wDefenderAAUnitsOnTarget},
    {"wMissilesIntercepted", &WarRecord::wMissilesIntercepted},
    {"wMissilesHit", &WarRecord::wMissilesHit},
    {"InitialAttackerInterceptorsSAS", &WarRecord::InitialAttackerInterceptorsSAS},
    {"InitialAttackerBombersSAS", &WarRecord::InitialAttackerBombersSAS},
    {"InitialDefenderInterceptorsSAS", &WarRecord::InitialDefenderInterceptorsSAS},
    {"InitialDefenderBombersSAS", &WarRecord::InitialDefenderBombersSAS},
    {"InitialAttackerBattleshipsSAS", &WarRecord::InitialAttackerBattleshipsSAS},
    {"InitialAttackerSubmarinesSAS", &WarRecord::InitialAttackerSubmarinesSAS},
    {"InitialDefenderBattleshipsSAS", &WarRecord::InitialDefenderBattleshipsSAS},
    {"InitialDefenderSubmarinesSAS", &WarRecord::InitialDefenderSubmarinesSAS},
    {"InitialAttackerCarriersSAS", &WarRecord::InitialAttackerCarriersSAS},
    {"InitialDefenderCarriersSAS", &WarRecord::InitialDefenderCarriersSAS},
    {"wBattleshipsAttackerLost_Surface", &WarRecord::wBattleshipsAttackerLost_Surface},
    {"wBattleshipsDefenderLost_Surface", &WarRecord::wBattleshipsDefenderLost_Surface},
    {"wSubmarinesAttackerLost_Subsurface", &WarRecord::wSubmarinesAttackerLost_Subsurface},
    {"wSubmarinesDefenderLost_Subsurface", &WarRecord::wSubmarinesDefenderLost_Subsurface},
    {"wLoadedUnitLostCompletely", &WarRecord::wLoadedUnitLostCompletely},
    {"wLoadedUnitCasualty", &WarRecord::wLoadedUnitCasualty},
};

// The loss counters w<Kind>AttackerLost and w<Kind>DefenderLost, by unit kind 1..16.
constexpr std::string_view kLossKinds[] = {"Troops",
                                           "APCs",
                                           "Tanks",
                                           "Artillery",
                                           "AntiAir",
                                           "Drones",
                                           "TransportHelicopters",
                                           "AttackHelicopters",
                                           "Interceptors",
                                           "Bombers",
                                           "TransportShips",
                                           "Battleships",
                                           "AircraftCarriers",
                                           "Submarines",
                                           "Ballistic",
                                           "AntiBallistic"};

// Finds a loss counter by composing the possible names and comparing each in full.
// "wTroopsDefenderLost" matches at kind 1 with stem "wTroops" and yields s.LossCounter(1, false).
// Names with a further suffix, such as wBattleshipsAttackerLost_Surface, do not match here and are
// found through kNumbers instead.
int* LossCounter(Zorv_Handler& s, std::string_view name) {
    if (!name.starts_with("w")) return nullptr;
    for (int kind = 1; kind <= 16; ++kind) {
        // Kinds count from 1 and the array from 0, so kind 5 reads index 4 and gives "wAntiAir".
        // The order of kLossKinds therefore decides which counter an option writes.
        const std::string stem = "w" + std::string(kLossKinds[kind - 1]);
        if (name == stem + "AttackerLost") return s.LossCounter(kind, true);
        if (name == stem + "DefenderLost") return s.LossCounter(kind, false);
    }
    return nullptr;
}

// Returns a pointer into the handler so that RunWar can write the value in place, or null when no
// number has that name. The record's table is tried before the few fields outside it, and the
// composed loss names come last.
int* NumberOf(Zorv_Handler& s, std::string_view name) {
    for (const auto& field : kNumbers)
        if (field.name == name) return &(s.*field.member);
    if (name == "PlayerIDX") return &s.X.PlayerID;
    if (name == "PlayerIDY") return &s.Y.PlayerID;
    if (name == "ResourceTypeZ") return &s.TileZ.ResourceType;
    return LossCounter(s, name);
}

// The counterpart of NumberOf for text fields; null tells RunWar to try the numbers next. The
// names of a side are held twice, and setting warDefenderName leaves CountryNameDefender as it
// was, so a report that reads the other copy needs both options.
std::string* TextOf(Zorv_Handler& s, std::string_view name) {
    if (name == "warAttackerName") return &s.warAttackerName;
    if (name == "warDefenderName") return &s.warDefenderName;
    if (name == "CountryNameAttacker") return &s.Attacker.CountryName;
    if (name == "CountryNameDefender") return &s.Defender.CountryName;
    if (name == "CityNameZ") return &s.TileZ.CityName;
    if (name == "UnitsGeneralNameZ") return &s.TileZ.UnitsGeneralName;
    return nullptr;
}

// A quiet record: nobody lost anything, and the figures that only some actions read are there for
// them (a salvo of four missiles, an air battle won, mines that went off).
void Plausible(Zorv_Handler& s) {
    // Clearing has to come before the assignments below, which would otherwise be lost with the
    // rest of the record.
    s.ClearWarRecord();
    s.X.PlayerID = 1;
    s.Y.PlayerID = 2;
    // Country and flag share one number here, so player 1 flies flag 1 and player 2 flag 2. The
    // two can still be set apart by options.
    s.warPrimaryCountryID = s.warFlagAttacker = 1;
    s.warTargetCountryID = s.warFlagDefender = 2;
    // Both copies of the name start out equal, taken from the text of the side's flag.
    s.Attacker.CountryName = s.warAttackerName = gridfront::Flags::flagText(1);
    s.Defender.CountryName = s.warDefenderName = gridfront::Flags::flagText(2);
    s.TileZ.CityName = "Port Vell";
    s.TileZ.UnitsGeneralName = gridfront::GameText("_GENERALNAME7");
    s.TileZ.ResourceType = 3;
    // The accessor returns a reference, so this writes the counter itself. Of the four missiles,
    // one is intercepted and two hit, which leaves one that did neither.
    s.wBallisticAttackerLost() = 4;
    s.wMissilesIntercepted = 1;
    s.wMissilesHit = 2;
    s.warDogfightWonByAttacker = s.warAntiAirPenetrated = 1;
    s.wIndustryAttackAttackerLost = 3;
    s.wTechLostTypeID = 4;
    s.wTechLostLevels = 2;
    s.wEnemyLandMines = s.wEnemySeaMines = 2;
}

// Returns the failure status 2 so that RunWar can refuse in a single return statement.
int Refuse(const std::string& problem) {
    std::fprintf(stderr, "war: %s\n%s", problem.c_str(), kWarUsage);
    return 2;
}

}  // namespace

// Values are laid down in layers: the quiet record, then the three leading arguments, then the
// options in the order given, so a later option wins over an earlier one. The reports are printed
// at the very end, so a refused command writes nothing to standard output, though the handler may
// already hold some of its values.
int RunWar(const Args& args, Zorv_Handler& s) {
    if (args.size() < 3) return Refuse("ACTION, RESULT and RANK are needed");
    const auto action = Integer(args[0]);
    const auto result = Integer(args[1]);
    const auto rank = Integer(args[2]);
    // RESULT is dereferenced only after the test that it was parsed. RANK may be any whole number,
    // since no range is checked here.
    if (!action || !rank || !result || (*result != 0 && *result != 1))
        return Refuse("ACTION and RANK are whole numbers, RESULT is 1 or 0");

    // Must precede the three assignments below, because it clears the war record they write to.
    Plausible(s);
    s.warActionID = *action;
    s.resultsWarMission = *result == 1;
    s.wBattleResults = *rank;
    bool defenderNamed = false;
    // Options are read in pairs from index 3. With five arguments the pair is 3 and 4; with four,
    // index 3 has no partner and the command is refused.
    for (std::size_t i = 3; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        if (!option.starts_with("--") || i + 1 >= args.size()) return Refuse("options come as --FIELD VALUE");
        const std::string_view name = option.substr(2);
        // Text fields are tried first, so their values are taken as they stand, even when they
        // look like numbers.
        if (std::string* text = TextOf(s, name)) {
            *text = args[i + 1];
            // Remembers that either copy of the defender's name was given, so the default for a
            // target of no country does not overwrite it below.
            defenderNamed = defenderNamed || name == "CountryNameDefender" || name == "warDefenderName";
        } else if (int* number = NumberOf(s, name)) {
            // Parsed before the write, so a bad value leaves the field unchanged.
            const auto value = Integer(args[i + 1]);
            if (!value) return Refuse(std::string(option) + " takes a whole number");
            *number = *value;
        } else {
            return Refuse("no war record field " + std::string(name));
        }
    }
    // A target of no country is named as the war results screen names it.
    if (s.warTargetCountryID < 1) {
        // Runs after the options, so for a target of no country this zero replaces a value given
        // with --PlayerIDY.
        s.Y.PlayerID = 0;
        // One given name is enough to keep both copies as they are, including the copy that was
        // not named.
        if (!defenderNamed) s.Defender.CountryName = s.warDefenderName = gridfront::GameText("_GAMETEXT11783");
    }

    // The war news list hides a stealthy attacker from everyone else, and names a side without a flag.
    const bool hidden = !gridfront::War::showAsStealthAttack(s.warActionID, s.resultsWarMission) &&
                        s.warPrimaryCountryID != s.X.PlayerID;
    const std::string attacker = hidden ? std::string("???") : s.warAttackerName;
    // This tests the flag, not the country. With --warTargetCountryID 0 alone the flag is still 2,
    // so warDefenderName is used, which by then holds the same default text.
    const std::string defender = s.warFlagDefender >= 1 ? s.warDefenderName : gridfront::GameText("_GAMETEXT11783");

    // The c_str() pointers refer to temporary strings, which live until the whole printf call has
    // ended. Moving a call out of this expression means keeping its string in a variable.
    std::printf("Attacker's report:\n%s\n\nWar news:\n%s\n\nObserver's report:\n%s\n",
                gridfront::News::WarNewsPlayerText(s, s.warActionID, s.resultsWarMission, s.wBattleResults).c_str(),
                gridfront::News::WarNewsShortText(s.warActionID, s.resultsWarMission, attacker, defender,
                                                  s.warPrimaryCountryID, s.X.PlayerID)
                    .c_str(),
                gridfront::News::WarNewsResultsText(s, s.warActionID, s.resultsWarMission, s.wBattleResults).c_str());
    return 0;
}

}  // namespace textstool
