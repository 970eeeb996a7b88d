#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/resources.h"

namespace platform {
namespace {
IAudioPlayer*& Current() {
    static IAudioPlayer* player = nullptr;
    return player;
}
constexpr std::string_view kEffects = "SoundEffects/";
}  // namespace

std::optional<AudioClip> Audio::LoadClip(std::string_view path) {
    const std::string name = Resources::StripExtension(path);
    if (name.empty()) return std::nullopt;
    if (auto file = Resources::Find(name, {".ogg", ".wav", ".mp3", ".flac"})) return AudioClip{name, *file, 0, {}};
    // An effect folder path with a name gets the made-up stand-in; "SoundEffects/" alone names nothing.
    if (name.size() > kEffects.size() && name.substr(0, kEffects.size()) == kEffects) {
        AudioClip clip{name, {}, 22050, {}};
        clip.samples = SynthesiseEffect(std::string_view(name).substr(kEffects.size()), clip.sampleRate);
        return clip;
    }
    return std::nullopt;
}

std::vector<std::int16_t> Audio::SynthesiseEffect(std::string_view name, int sampleRate) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float base = 330.0f + static_cast<float>(h % 8) * 55.0f;       // 330..715 Hz
    const float glide = (static_cast<float>((h >> 3) % 5) - 2) * 0.25f;  // falling to rising
    const float seconds = 0.18f + static_cast<float>((h >> 6) % 4) * 0.05f;
    const bool fail = name.find("fail") != std::string_view::npos || name.find("lost") != std::string_view::npos;
    const std::size_t count = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<std::int16_t> out(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float freq = base * (1 + (fail ? -0.4f : glide) * t);
        phase += 2 * 3.14159265358979 * freq / sampleRate;
        const float attack = std::min(1.0f, t * 40);
        const float envelope = attack * std::exp(-4.0f * t);
        const float wave = static_cast<float>(std::sin(phase) + 0.3 * std::sin(phase * 2));
        out[i] = static_cast<std::int16_t>(std::lround(wave / 1.3f * envelope * 12000));
    }
    return out;
}

std::optional<AudioClip> Audio::LoadClipFromUrl(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    const std::filesystem::path file(url.substr(kScheme.size()));
    std::error_code error;
    if (!file.is_absolute() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return AudioClip{file.string(), file, 0, {}};
}

bool IAudioPlayer::Play(std::string_view path, bool looping, float volume) {
    auto clip = Audio::LoadClip(path);
    if (!clip) {
        Stop();
        return false;
    }
    return PlayClip(*clip, looping, volume);
}

bool SilentAudioPlayer::PlayClip(const AudioClip& played, bool loop, float vol) {
    ++starts;
    looping = loop;
    volume = vol;
    clip = played.name;
    playing = true;
    return true;
}

IAudioPlayer& AudioPlayer::Get() {
    static SilentAudioPlayer silent;
    return Current() ? *Current() : silent;
}

void AudioPlayer::Set(IAudioPlayer* player) { Current() = player; }

}  // namespace platform
