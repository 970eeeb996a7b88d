/*
 * Starts a news list for screens that do not share a base class: the caller passes its own player,
 * sheets and image, and keeps the returned flag. AddNoNewsSheet has to fill the container before
 * StartNewsList looks the sheet up in it.
 */
#include "screens/diplomacy/news_list_start.h"

#include "platform/pictures.h"
#include "rules/animations.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

constexpr int kNoNews = 1000;

}  // namespace

void AddNoNewsSheet(GifDataContainer& sheets) {
    // A picture that is not found leaves the container as it was.
    if (auto texture = platform::Pictures::Get("Images/animations/" + Animations::GetWarGifs(kNoNews, true)))
        sheets.gifDatas.push_back({texture});
}

int StartNewsList(Zorv_Handler& state, platform::Scheduler* runner, const void* owner, bool hasNews, int music,
                  GifPlayer& player, const GifDataContainer& sheets, platform::RawImage& animation) {
    // Cleared before checkForAds, because the choice between music and request below reads
    // showAds.
    state.showingAds = state.showAds = false;
    Functions::checkForAds(state);
    if (!hasNews) {
        // A null runner skips the sound only; the player is still given its sheet and shown.
        if (runner) runner->Start(owner, SoundManager::PlaySoundThread(Sound::getSpySoundByOP(kNoNews, true), true));
        player.gifData = sheets.Find(Animations::GetWarGifs(kNoNews, true));
        player.Show(runner, animation);
        return 0;
    }
    if (!state.showAds || state.noAdsOption != 0 || SaveManager::PlayerSettings().ads != 0) {
        if (runner) runner->Start(owner, SoundManager::PlaySoundThread(Sound::getScreenMusic(music), false));
    } else {
        // The game shows no advertisements: the request is made and nothing is ever shown.
        state.showingAds = true;
    }
    return 1;
}

}  // namespace gridfront
