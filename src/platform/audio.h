#pragma once
// Sound: one clip at a time with a volume. Clips are found by resource path without extension
// ("Music/game_start", "SoundEffects/buysell"); an effect with no file gets a short sound made
// in code, music with no file is silence.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;               // the path it was loaded by, without extension
    std::filesystem::path file;     // the clip's file, when it has one
    int sampleRate = 22050;         // of the made-up samples
    std::vector<std::int16_t> samples;  // mono, when the clip was made in code
    bool FromFile() const { return !file.empty(); }
};

class Audio {
public:
    // The clip for a path (a four-character extension such as ".ogg" is cut first).
    static std::optional<AudioClip> LoadClip(std::string_view path);
    // A local sound file by its "file://" address followed by an absolute path (a recorded
    // voice, for example); nothing for another kind of address or when there is no such file.
    static std::optional<AudioClip> LoadClipFromUrl(std::string_view url);
    // The stand-in for an effect without a file: a short tone whose pitch and shape follow the name.
    static std::vector<std::int16_t> SynthesiseEffect(std::string_view name, int sampleRate);
};

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    // Replaces what plays by the clip at path. A path that names no clip stops the sound and
    // plays nothing (false). Volume 0..1.
    bool Play(std::string_view path, bool looping, float volume);
    // Replaces what plays by a clip already loaded.
    virtual bool PlayClip(const AudioClip& clip, bool looping, float volume) = 0;
    // Stops the sound and lets go of the clip.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// Headless: plays nothing, remembers what it was asked to play.
class SilentAudioPlayer final : public IAudioPlayer {
public:
    bool PlayClip(const AudioClip& clip, bool looping, float volume) override;
    void Stop() override {
        playing = false;
        clip.clear();
    }
    bool IsPlaying() const override { return playing; }

    std::string clip;  // the name of the clip playing, empty once stopped
    bool looping = false;
    float volume = 0;
    bool playing = false;
    int starts = 0;
};

class AudioPlayer {
public:
    static IAudioPlayer& Get();
    static void Set(IAudioPlayer* player);  // not owned; nullptr restores the silent player
};

}  // namespace platform
