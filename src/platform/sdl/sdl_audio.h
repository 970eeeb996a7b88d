#pragma once
// Sound through SDL2_mixer: one clip at a time. Files stream as music; the effects made in code
// play as a sample.
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/audio.h"

namespace platform::sdl {

class MixerAudioPlayer final : public IAudioPlayer {
public:
    MixerAudioPlayer() = default;
    ~MixerAudioPlayer() override;
    MixerAudioPlayer(const MixerAudioPlayer&) = delete;
    MixerAudioPlayer& operator=(const MixerAudioPlayer&) = delete;

    // Opens the audio device; false (and the game stays silent) when there is none.
    bool Open();
    bool PlayClip(const AudioClip& clip, bool looping, float volume) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> made_;
};

}  // namespace platform::sdl
