#include "actions/game_end_actions.h"

#include <cstdint>

#include "online/server_requests.h"
#include "state/numbers.h"
#include "state/records.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

constexpr int kTutorialMap = 1;
constexpr int kWon = 1;
constexpr int kUnlockingDifficulty = 3;

}  // namespace

GameEndBooking BookGameEnd(Zorv_Handler& s, const GameEndFigures& figures) {
    s.getPlayerDataX(kHumanPlayerID);
    const WorkingCopy& x = s.X;
    if (s.enterGameData || SaveManager::PlayerSettings().gameBooked != 0 || x.GameMap <= kTutorialMap) return {};

    GameEndBooking booking;
    booking.booked = true;
    s.enterGameData = true;
    // Kept with the save too, so the same ended game loaded after a restart is not booked again.
    SaveManager::PlayerSettings().gameBooked = 1;
    s.addPlayerStatus(x.PlayerFlag, figures.land, figures.cities, figures.sites, figures.generals, figures.admirals,
                      figures.canHold, s.GameEndStatus, x.TurnNumber);
    if (x.GameDifficulty == kUnlockingDifficulty && s.GameEndStatus == kWon && x.GameMap == s.uMaxMapUnlocked &&
        x.GameMap < kMaps) {
        s.uMaxMapUnlocked += 1;
        booking.notice = MessageCode::MapUnlocked;
    }
    s.uGamesCompleted = ClampToInt(static_cast<std::int64_t>(s.uGamesCompleted) + 1);
    s.uExperience = ClampToInt(static_cast<std::int64_t>(s.uExperience) + figures.land);
    s.updateTokensInformation();
    booking.saved = SaveManager::Save();
    // The server's answer changes nothing here: the account is saved already.
    PostGameTokensUpdateData(s, [](bool) {});
    return booking;
}

}  // namespace gridfront::actions
