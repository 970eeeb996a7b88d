#pragma once
// Music and sound effects. `Sound` turns a screen, an effect, or the outcome of a spy mission, a
// war action or a diplomatic action into the path of its clip; `SoundManager` is the one player:
// one clip at a time, every start replacing what plays. Nothing is heard while the player's sound
// setting is off (the local voice clip of PlayTTSClip aside).
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/routine.h"

namespace gridfront {

class Sound {
public:
    // "Music/game_<name>.ogg" of screen ids 2..38; any other id gives the information music.
    static std::string getScreenMusic(int select);
    // "SoundEffects/<name>.ogg" of effects 1..13 (7..13 have no name); any other id the newsroom.
    static std::string getSoundEffect(int select);
    // The outcome sounds; a failed spy mission without a sound of its own draws one of two.
    static std::string getSpySoundByOP(int spyMissionID, bool resultsSpyMission);
    static std::string GetWarSoundByOP(int warActionID, bool resultsWarMission);
    static std::string GetRelationsSoundByOP(int relationsSelected, int status);
};

class SoundManager : public platform::Component {
public:
    // The one live player; a second one removes itself.
    static inline SoundManager* current = nullptr;

    // Step routines that play the clip at volume 0.5 (0.1 for the low one) at once when started,
    // then wait one frame and end. The caller starts them on its own runner.
    static platform::Routine PlaySoundThread(std::string fileName, bool looping);
    static platform::Routine PlaySoundThreadLow(std::string fileName, bool looping);
    // Stops what plays and lets go of the clip.
    static void StopSound();
    // The clip at a path without extension; none when there is no such clip.
    static std::optional<platform::AudioClip> GetSoundEffect(const std::string& filename);
    // Plays a sound file of the game's own data folder at volume 0.7, whatever the sound setting;
    // a path outside that folder, or a file that cannot be read, plays nothing.
    static platform::Routine PlayTTSClip(std::string filePath);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static void Play(const std::string& fileName, bool looping, float volume);
};

}  // namespace gridfront
