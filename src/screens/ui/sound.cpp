/*
 * Turns game ids and outcomes into sound file names and plays them. The Sound lookups search
 * constant tables and return a path ending in .ogg, with a fallback clip for ids the tables lack,
 * so they have no error result. SoundManager takes such a path, drops the extension and hands it
 * to the one shared audio player, which StopSound and the speech routine use too. Its playing
 * routines each start their clip and then wait one frame. One manager instance at a time is the
 * current one.
 */
#include "screens/ui/sound.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/files.h"
#include "state/functions.h"
#include "state/save_manager.h"

namespace gridfront {
namespace {

// The position is the id minus 2, so the order is part of the data: inserting a name in the middle
// would shift the music of each later id.
constexpr std::array<std::string_view, 37> kMusic = {
    "market",      "spy_room",      "enter",           "diplomacy",           "economy",
    "credits",     "settings",      "start_new_player", "select_flags",       "start",
    "information", "unit_view",     "city_view",       "weapons_depot_buy",   "weapons_depot_sell",
    "war_news",    "spy_news",      "achievements",    "country_information", "relations_news",
    "technology",  "military_assistance", "weapons_depot", "units_list",      "factories",
    "main_screen", "ranks_and_power", "mission_approval", "join_forces",      "city_upgrade",
    "unit_options", "unit_defenses", "war_options",    "options_ai",          "unit_engineering",
    "pass_turn",   "player_status"};  // ids 2..38

// The position is the id minus 1.
constexpr std::array<std::string_view, 6> kEffects = {"buysell",  "buysellmany", "gotgifts",
                                                      "gamewin", "gamelost",    "newsroom"};  // ids 1..6

std::string Effect(std::string_view name) { return "SoundEffects/" + std::string(name) + ".ogg"; }

struct SpySound {
    int mission;
    std::string_view name;
};
// Clips for missions that succeeded; several missions may share one, as 101 and 201 do. Failures
// are chosen in getSpySoundByOP without this table.
constexpr SpySound kSpySuccess[] = {
    {101, "nsmilitaryintell"},      {201, "nsmilitaryintell"},    {102, "nscausedissension"},
    {103, "nsassassinateleader"},   {202, "nsassassinateleader"}, {104, "nsdisruptcommunication"},
    {105, "nsbribegeneral"},        {203, "nseconomicintell"},    {204, "nstechintelligence"},
    {205, "nsbombairbase"},         {206, "nssabotagetechnology"}, {207, "nsdamageeconomy"},
    {208, "nsstealmoney"},          {209, "nsframecountry"},      {210, "nssabotagemissiles"},
    {211, "nsrigelections"},        {212, "nscyberattackindustry"}, {213, "nsinfiltratewarroom"},
    {301, "nssatellite"},           {302, "nsuavsuccess"},
};

struct WarSound {
    int action;
    std::string_view success, failure;
};
// Each action has one row, and the search stops at the first match. The pairs need not share a
// stem: action 111 succeeds with nwatombomb but fails with nwfballisticmissiles.
constexpr WarSound kWar[] = {
    {100, "nwsfullattack", "nwffullattack"},          {200, "nrindependence", "nwffullattack"},
    {211, "nwsrebelsattack", "nwffullattack"},        {101, "nwsartillerybarrage", "nwfartillerybarrage"},
    {201, "nwsartillerybarrage", "nwfartillerybarrage"}, {213, "nwsartillerybarrage", "nwfartillerybarrage"},
    {102, "nwscommandoattack", "nwfcommandoattack"},  {202, "nwscommandoattack", "nwfcommandoattack"},
    {103, "nwsseekanddestroy", "nwfseekanddestroy"},  {104, "nwsshipsattack", "nwfshipsattack"},
    {105, "nwsshipsattack", "nwfshipsattack"},        {119, "nwsshipsattack", "nwfshipsattack"},
    {203, "nwsshipsattack", "nwfshipsattack"},        {214, "nwsshipsattack", "nwfshipsattack"},
    {106, "nwsdeepsea", "nwfdeepsea"},                {204, "nwsdeepsea", "nwfdeepsea"},
    {107, "nwsstormatsea", "nwfstormatsea"},          {108, "nwsbombingrun", "nwfbombingrun"},
    {109, "nwsbombingrun", "nwfbombingrun"},          {215, "nwsbombingrun", "nwfbombingrun"},
    {216, "nwsbombingrun", "nwfbombingrun"},          {110, "nwsballisticmissiles", "nwfballisticmissiles"},
    {209, "nwsballisticmissiles", "nwfballisticmissiles"}, {217, "nwsballisticmissiles", "nwfballisticmissiles"},
    {111, "nwatombomb", "nwfballisticmissiles"},      {210, "nwatombomb", "nwfballisticmissiles"},
    {218, "nwatombomb", "nwfballisticmissiles"},      {113, "nwsattackdrones", "nwfattackdrones"},
    {114, "nwsstealthattack", "nwfstealthattack"},    {205, "nwsstealthattack", "nwfstealthattack"},
    {115, "nwslandmines", "nwflandmines"},            {116, "nwsseamines", "nwfseamines"},
    {207, "nwsblackjack", "nwfblackjack"},            {208, "nwsblackjack", "nwfblackjack"},
    {212, "nwsblackjack", "nwfblackjack"},            {117, "shipments", "nonews"},
    {118, "shipments", "nonews"},
};

// A diplomatic action's sounds when accepted (100), refused (200), proposed to the human (300)
// and one-sided (any other status).
struct RelationsSound {
    // The lookup key, used by one row only.
    int action;
    std::string_view accepted, refused, proposed, other;
};
// Rows that repeat one clip four times sound the same whatever the status. Action 15 is the only
// one with a proposal clip of its own, nragreeto.
constexpr RelationsSound kRelations[] = {
    {1, "nrimproverelations", "nrimproverelationsno", "nonews", "nonews"},
    {2, "nrsourrelations", "nrsourrelations", "nrsourrelations", "nrsourrelations"},
    {3, "nrsignpeacetreaty", "nrsignpeacetreatyno", "nonews", "nonews"},
    {4, "nrbreakpeacetreaty", "nrbreakpeacetreaty", "nrbreakpeacetreaty", "nrbreakpeacetreaty"},
    {5, "nrceasefire", "nrceasefireno", "nonews", "nonews"},
    {6, "nrsignalliance", "bringforces", "nonews", "nonews"},
    {7, "nrbreakalliance", "nrbreakalliance", "nrbreakalliance", "nrbreakalliance"},
    {8, "nrsignagreement", "nrrefusetosignagreement", "nonews", "nonews"},
    {11, "nrsignagreement", "nrrefusetosignagreement", "nonews", "nonews"},
    {12, "nrsignagreement", "nrrefusetosignagreement", "nonews", "nonews"},
    {21, "nrsignagreement", "nrrefusetosignagreement", "nonews", "nonews"},
    {9, "nrsendmoney", "nrsendmoney", "nrsendmoney", "nrsendmoney"},
    {10, "nrstateofwar", "nrstateofwar", "nrstateofwar", "nrstateofwar"},
    {13, "moveforces", "moveforces", "moveforces", "moveforces"},
    {14, "nrinternational", "nrrefusetosignagreement", "nonews", "nonews"},
    {15, "nrinternational", "nrrefusetosignagreement", "nragreeto", "nonews"},
    {16, "nragreetohelp", "nrrefusetosignagreement", "nonews", "nonews"},
    {17, "nrthreataction", "nrthreatactionno", "nonews", "nonews"},
    {18, "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno"},
    {19, "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno"},
    {20, "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno"},
    {22, "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno", "nrimproverelationsno"},
};

}  // namespace

std::string Sound::getScreenMusic(int select) {
    // Id 2 gives Music/game_market.ogg and 38 gives Music/game_player_status.ogg. Everything else,
    // 0 and 1 included, gets the information music, so a 0 that means no music has to be caught
    // before this call.
    const std::string_view name = select >= 2 && select <= 38 ? kMusic[static_cast<std::size_t>(select - 2)] : "information";
    return "Music/game_" + std::string(name) + ".ogg";
}

std::string Sound::getSoundEffect(int select) {
    if (select >= 1 && select <= 6) return Effect(kEffects[static_cast<std::size_t>(select - 1)]);
    // The result is "SoundEffects/.ogg", 17 characters long, so it passes the length test in Play
    // and is looked up as "SoundEffects/".
    if (select >= 7 && select <= 13) return Effect("");  // names no clip
    return Effect("newsroom");
}

// A success without a row gives nonews, while a failure always gives a failure clip, even for an
// unknown mission id. Missions 208 and 302 have failure clips of their own; the others draw one of
// two at random, so repeated calls with the same arguments may differ.
std::string Sound::getSpySoundByOP(int spyMissionID, bool resultsSpyMission) {
    if (resultsSpyMission) {
        for (const SpySound& s : kSpySuccess)
            if (s.mission == spyMissionID) return Effect(s.name);
        return Effect("nonews");
    }
    if (spyMissionID == 208) return Effect("nsstealmoneyfail");
    if (spyMissionID == 302) return Effect("nsuavfail");
    return Effect(Functions::generateNum(1000, 1) >= 500 ? "nsspyfail2" : "nsspyfail1");
}

// An action without a row, such as 112, gives nonews whether it succeeded or not.
std::string Sound::GetWarSoundByOP(int warActionID, bool resultsWarMission) {
    for (const WarSound& s : kWar)
        if (s.action == warActionID) return Effect(resultsWarMission ? s.success : s.failure);
    return Effect("nonews");
}

// The action picks the row and the status picks the column. Action 1 with status 200 gives
// nrimproverelationsno, and with 300 it gives nonews. An unknown action gives nonews for every
// status.
std::string Sound::GetRelationsSoundByOP(int relationsSelected, int status) {
    for (const RelationsSound& s : kRelations) {
        if (s.action != relationsSelected) continue;
        switch (status) {
            case 100: return Effect(s.accepted);
            case 200: return Effect(s.refused);
            case 300: return Effect(s.proposed);
            default: return Effect(s.other);
        }
    }
    return Effect("nonews");
}

// ---- SoundManager ----

void SoundManager::OnCreate() {
    // The first instance stays current; a later one asks the engine to destroy it and leaves the
    // pointer alone.
    if (current && current != this) {
        GetEngine().Destroy(*this);
        return;
    }
    current = this;
}

void SoundManager::OnDestroy() {
    // The test matters for a duplicate turned away in OnCreate: its end must not clear the pointer
    // to the instance still in use.
    if (current == this) current = nullptr;
}

// With the sound setting off this returns before touching the player, so a clip already playing is
// not stopped here; StopSound does that whatever the setting.
void SoundManager::Play(const std::string& fileName, bool looping, float volume) {
    // Names need at least six characters, which also keeps the subtraction of 4 below from
    // wrapping round on a short or empty string.
    if (!SaveManager::PlayerSettings().sound || fileName.size() <= 5) return;
    // The clip is looked up by its path without the four-character extension; a path that names
    // no clip leaves the source empty, so what played stops.
    const std::string path = fileName.substr(0, fileName.size() - 4);
    platform::AudioPlayer::Get().Play(path, looping, volume);
}

// The name is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could outlive the caller's string.
platform::Routine SoundManager::PlaySoundThread(std::string fileName, bool looping) {
    Play(fileName, looping, 0.5f);
    // The co_await is also what makes this function a coroutine: without it the body would be a
    // plain function that never returns its Routine.
    co_await platform::NextFrame{};
}

// Differs from PlaySoundThread only in volume, 0.1 instead of 0.5.
platform::Routine SoundManager::PlaySoundThreadLow(std::string fileName, bool looping) {
    Play(fileName, looping, 0.1f);
    co_await platform::NextFrame{};
}

void SoundManager::StopSound() {
    auto& source = platform::AudioPlayer::Get();
    source.Stop();
}

// The name is passed on as given, extension included, whereas Play removes it first. The result
// can be empty, so test it before use.
std::optional<platform::AudioClip> SoundManager::GetSoundEffect(const std::string& filename) {
    return platform::Audio::LoadClip(filename);
}

platform::Routine SoundManager::PlayTTSClip(std::string filePath) {
    // Only the game's own files: a path from elsewhere never reaches the player.
    std::error_code error;
    // Resolving both paths removes dot-dot parts and follows links in the part that exists, so the
    // comparison sees where the file really lies.
    const auto folder = std::filesystem::weakly_canonical(platform::DataFolder::Path(), error);
    // This call resets the error code, so a failure on the folder shows afterwards only as an
    // empty path; that is why the condition tests the folder for emptiness as well.
    const auto file = std::filesystem::weakly_canonical(std::filesystem::path(filePath), error);
    // Paths are compared component by component, not as text. With the folder /data/game, the file
    // /data/game/voice/a.ogg uses up the whole folder and stops at voice, so it is accepted;
    // /data/game2/a.ogg differs at game2 and is refused. The folder itself leaves nothing over in
    // the file's path, which the last test rejects.
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (!error && !folder.empty() && end == folder.end() && at != file.end()) {
        if (auto clip = platform::Audio::LoadClipFromUrl("file://" + file.string()))
            platform::AudioPlayer::Get().PlayClip(*clip, false, 0.7f);
    }
    co_await platform::NextFrame{};
}

}  // namespace gridfront
