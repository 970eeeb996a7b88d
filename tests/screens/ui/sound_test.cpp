// The sound catalogue's paths where they leave their pattern, and the one player.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"
#include "screens/screen_fixture.h"
#include "screens/flow/loading.h"
#include "screens/ui/sound.h"

namespace gridfront::testing {
namespace {

class Sounds : public ScreenTest {};

TEST_F(Sounds, PathsThatLeaveThePatternOfTheirTable) {
    // The paths are computed while the table is initialised, and nothing is played. The cases sit
    // at the edges: screens 2 and 38 have music of their own, while 1 and 39 just outside fall
    // back to the information music. Operation 117 shows that success and failure can differ, and
    // an unknown operation such as 1000 gets the no-news sound.
    const struct {
        std::string path, expected;
    } cases[] = {
        {Sound::getScreenMusic(2), "Music/game_market.ogg"},
        {Sound::getScreenMusic(38), "Music/game_player_status.ogg"},
        {Sound::getScreenMusic(1), "Music/game_information.ogg"},
        {Sound::getScreenMusic(39), "Music/game_information.ogg"},
        {Sound::getSoundEffect(6), "SoundEffects/newsroom.ogg"},
        {Sound::getSoundEffect(7), "SoundEffects/.ogg"},  // names no clip
        {Sound::getSoundEffect(13), "SoundEffects/.ogg"},
        {Sound::getSoundEffect(0), "SoundEffects/newsroom.ogg"},
        {Sound::getSoundEffect(14), "SoundEffects/newsroom.ogg"},
        {Sound::GetWarSoundByOP(116, false), "SoundEffects/nwfseamines.ogg"},
        {Sound::GetWarSoundByOP(117, false), "SoundEffects/nonews.ogg"},
        {Sound::GetWarSoundByOP(117, true), "SoundEffects/shipments.ogg"},
        {Sound::GetWarSoundByOP(200, true), "SoundEffects/nrindependence.ogg"},
        {Sound::GetWarSoundByOP(210, false), "SoundEffects/nwfballisticmissiles.ogg"},
        {Sound::GetWarSoundByOP(218, true), "SoundEffects/nwatombomb.ogg"},
        {Sound::GetWarSoundByOP(112, true), "SoundEffects/nonews.ogg"},
        {Sound::GetWarSoundByOP(1000, false), "SoundEffects/nonews.ogg"},
        {Sound::GetRelationsSoundByOP(1, 0), "SoundEffects/nonews.ogg"},
        {Sound::GetRelationsSoundByOP(15, 300), "SoundEffects/nragreeto.ogg"},
        {Sound::GetRelationsSoundByOP(2, 200), "SoundEffects/nrsourrelations.ogg"},
        {Sound::GetRelationsSoundByOP(6, 200), "SoundEffects/bringforces.ogg"},
        {Sound::GetRelationsSoundByOP(21, 100), "SoundEffects/nrsignagreement.ogg"},
        {Sound::GetRelationsSoundByOP(23, 100), "SoundEffects/nonews.ogg"},
        {Sound::getSpySoundByOP(201, true), "SoundEffects/nsmilitaryintell.ogg"},
        {Sound::getSpySoundByOP(999, true), "SoundEffects/nonews.ogg"},
        {Sound::getSpySoundByOP(208, false), "SoundEffects/nsstealmoneyfail.ogg"},
        {Sound::getSpySoundByOP(302, false), "SoundEffects/nsuavfail.ogg"},
    };
    // Expectations let the loop go on, so one run reports all the paths that differ.
    for (const auto& c : cases) EXPECT_EQ(c.path, c.expected);
}

// Any other failed mission draws 1..1000: 500 and above give the second failure sound.
TEST_F(Sounds, AFailedMissionDrawsOneOfTwoFailureSounds) {
    // Sets the number the next draw returns. 500 is the lowest that gives the second sound and 499
    // the highest that gives the first, so the pair pins the boundary.
    globals.random.Int(500);
    EXPECT_EQ(Sound::getSpySoundByOP(301, false), "SoundEffects/nsspyfail2.ogg");
    globals.random.Int(499);
    // The unknown mission 999 draws as well when it fails, though its success gives the fixed
    // no-news sound.
    EXPECT_EQ(Sound::getSpySoundByOP(999, false), "SoundEffects/nsspyfail1.ogg");
    EXPECT_EQ(globals.random.Draws().back().min, 1);
    // The upper bound is exclusive: 1001 makes 1000 the highest number drawn.
    EXPECT_EQ(globals.random.Draws().back().max, 1001);
}

TEST_F(Sounds, OneClipAtATimeAndNothingWhileTheSoundIsOff) {
    // Clips are registered without an extension, and the player drops ".ogg" from a path before it
    // loads the clip.
    UseSoundFiles({"Music/game_market", "Music/game_credits"});
    platform::Engine engine;
    auto& owner = engine.Add<SoundManager>();
    // Starts a routine on behalf of the first manager. The checks follow without a frame in
    // between, so a routine must do its work as soon as it is started.
    auto play = [&](platform::Routine r) { engine.GetScheduler().Start(&owner, std::move(r)); };

    play(SoundManager::PlaySoundThread(Sound::getScreenMusic(2), true));
    EXPECT_EQ(audio.clip, "Music/game_market");
    EXPECT_TRUE(audio.looping);
    // The normal player uses half volume; the low variant below uses 0.1.
    EXPECT_FLOAT_EQ(audio.volume, 0.5f);
    // Two starts in one frame: the second is heard.
    play(SoundManager::PlaySoundThread(Sound::getScreenMusic(2), false));
    play(SoundManager::PlaySoundThreadLow(Sound::getScreenMusic(7), false));
    EXPECT_EQ(audio.clip, "Music/game_credits");
    EXPECT_FLOAT_EQ(audio.volume, 0.1f);

    // A path of five characters or fewer changes nothing; one naming no clip silences.
    play(SoundManager::PlaySoundThread("a.ogg", false));
    EXPECT_EQ(audio.clip, "Music/game_credits");
    // Unlike the short path, this one is long enough to be acted on, so the credits music stops.
    play(SoundManager::PlaySoundThread(Sound::getSoundEffect(9), false));
    EXPECT_FALSE(audio.playing);

    // Music has to be running again, or StopSound would have nothing to stop.
    play(SoundManager::PlaySoundThread(Sound::getScreenMusic(2), false));
    SoundManager::StopSound();
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(audio.clip, "");
    // The setting is read when a clip is about to start, so changing it needs no new manager.
    SaveManager::PlayerSettings().sound = false;
    play(SoundManager::PlaySoundThread(Sound::getScreenMusic(2), false));
    EXPECT_FALSE(audio.playing);

    // A second player removes itself.
    engine.Add<SoundManager>();
    // The extra manager is removed in the course of a frame, so one has to pass before the check.
    // The first manager stays the current one.
    engine.Frame(0.016);
    EXPECT_EQ(SoundManager::current, &owner);
}

// A voice clip plays from the game's own folder only, whatever the sound setting.
TEST_F(Sounds, AVoiceClipPlaysOnlyFromTheGamesOwnFolder) {
    platform::Engine engine;
    auto& owner = engine.Add<SoundManager>();
    SaveManager::PlayerSettings().sound = false;
    const auto inside = platform::DataFolder::File("voice.ogg");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything tries to play it.
    std::ofstream(inside) << "clip";
    // This file really exists, so it is its place that gets it refused and not its absence.
    const auto outside = globals.Dir().Path().parent_path() / "elsewhere.ogg";
    std::ofstream(outside) << "clip";

    engine.GetScheduler().Start(&owner, SoundManager::PlayTTSClip(outside.string()));
    // The text starts with the data folder, yet once the dots are resolved it names voice.ogg in
    // the parent. Comparing only the beginnings of the paths would let it through.
    engine.GetScheduler().Start(&owner, SoundManager::PlayTTSClip((platform::DataFolder::Path() / "../x/../voice.ogg").string()));
    EXPECT_EQ(audio.starts, 0);
    engine.GetScheduler().Start(&owner, SoundManager::PlayTTSClip(inside.string()));
    // The count reaches 1 although the sound setting is off, which governs music and effects but
    // not voice clips.
    EXPECT_EQ(audio.starts, 1);
    EXPECT_FLOAT_EQ(audio.volume, 0.7f);
    EXPECT_FALSE(audio.looping);
    // The file lies outside the fixture's folder, so the test removes it itself.
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace gridfront::testing

namespace gridfront::testing {
namespace {

// The launch screen shows the load's progress over 0.9, as a percentage rounded half to even.
TEST(LaunchScreen, ShowsTheProgressOverNineTenths) {
    EXPECT_FLOAT_EQ(Loading::ShownProgress(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(Loading::ShownProgress(0.9f), 1.0f);
    // 0.95 / 0.9 is about 1.06, which is capped at 1 so that the display never passes 100%.
    EXPECT_FLOAT_EQ(Loading::ShownProgress(0.95f), 1.0f);
    EXPECT_EQ(Loading::PercentText(0.5f), "50%");
    // 12.5 goes down to the even 12, while 13.5 below goes up to the even 14; rounding halves
    // upward would give 13 here.
    EXPECT_EQ(Loading::PercentText(0.125f), "12%");
    EXPECT_EQ(Loading::PercentText(0.135f), "14%");
}

}  // namespace
}  // namespace gridfront::testing
