/*
 * Plays one clip at a time through SDL_mixer. A clip from a file streams as music; one made of
 * samples is wrapped as a WAV, loaded as a chunk and played on a single channel. Both routes start
 * in PlayClip, which first stops what was sounding. Until Open has succeeded, PlayClip returns
 * false and Stop does nothing. Chunks stay cached until the destructor, while the music is freed
 * by Stop.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/log.h"

namespace platform::sdl {
namespace {
constexpr int kChannel = 0;

// A WAV file in memory around 16-bit mono samples, which the mixer converts to its own format.
std::vector<Uint8> Wav(const std::vector<std::int16_t>& samples, int rate) {
    const Uint32 data = static_cast<Uint32>(samples.size() * 2);
    std::vector<Uint8> out(44 + data);
    auto put32 = [&](std::size_t at, Uint32 v) { for (int i = 0; i < 4; ++i) out[at + i] = static_cast<Uint8>(v >> (8 * i)); };
    auto put16 = [&](std::size_t at, Uint16 v) { out[at] = static_cast<Uint8>(v), out[at + 1] = static_cast<Uint8>(v >> 8); };
    std::memcpy(out.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44 byte header counts as 36 here.
    put32(4, 36 + data);
    std::memcpy(out.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<Uint32>(rate));
    put32(28, static_cast<Uint32>(rate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(out.data() + 36, "data", 4);
    put32(40, data);
    for (std::size_t i = 0; i < samples.size(); ++i) put16(44 + i * 2, static_cast<Uint16>(samples[i]));
    return out;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudioPlayer::~MixerAudioPlayer() {
    if (!open_) return;
    // Nothing may still be playing when the chunks are freed, and they have to go before the
    // device closes.
    Stop();
    for (auto& [name, chunk] : made_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

bool MixerAudioPlayer::Open() {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(1);
    open_ = true;
    return true;
}

bool MixerAudioPlayer::PlayClip(const AudioClip& clip, bool looping, float volume) {
    Stop();
    if (!open_) return false;
    if (clip.FromFile()) {
        music_ = Mix_LoadMUS(clip.file.string().c_str());
        if (!music_) {
            Log::Warning("sound file could not be read: " + clip.file.string());
            return false;
        }
        Mix_VolumeMusic(MixVolume(volume));
        return Mix_PlayMusic(music_, looping ? -1 : 0) == 0;
    }
    if (clip.samples.empty()) return false;
    // Clips made in code are told apart by name alone: the samples are converted on the first play
    // and the chunk is reused after that, so different sounds need different names.
    Mix_Chunk*& chunk = made_[clip.name];
    if (!chunk) {
        const auto wav = Wav(clip.samples, clip.sampleRate);
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) return false;
    }
    Mix_Volume(kChannel, MixVolume(volume));
    return Mix_PlayChannel(kChannel, chunk, looping ? -1 : 0) >= 0;
}

void MixerAudioPlayer::Stop() {
    if (!open_) return;
    Mix_HaltChannel(kChannel);
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

bool MixerAudioPlayer::IsPlaying() const {
    return open_ && (Mix_PlayingMusic() != 0 || Mix_Playing(kChannel) != 0);
}

}  // namespace platform::sdl
