#include "platform/sdl/SdlSound.h"

#include <cstring>

#include "platform/sdl/SoundFile.h"

namespace platform::sdl {

namespace {

// The game's own files are 22050 Hz mono: a device that takes that plays them unconverted.
constexpr int kFrequency = 22050;
// About 46 ms at that rate: prompt enough for a press, few wake-ups while open.
constexpr Uint16 kFrames = 1024;

// Decoded wave samples in the device's format; empty on failure.
std::vector<uint8_t> ToDevice(const SDL_AudioSpec& from, const Uint8* data, Uint32 length, const SDL_AudioSpec& to) {
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format, to.channels, to.freq);
    if (needed < 0) return {};
    if (needed == 0) return std::vector<uint8_t>(data, data + length);
    std::vector<uint8_t> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    buffer.resize(static_cast<size_t>(cvt.len_cvt));
    return buffer;
}

uint64_t DurationMs(size_t bytes, const SDL_AudioSpec& spec) {
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frame == 0 || spec.freq <= 0) return 0;
    return static_cast<uint64_t>(bytes / frame) * 1000 / static_cast<uint64_t>(spec.freq);
}

}  // namespace

SdlSound::SdlSound(int idleMs) : idleMs_(idleMs) {}

SdlSound::~SdlSound() { Close(); }

bool SdlSound::Open() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
    if (!quiet_) quiet_.emplace();
    // Audio is optional: a machine without a device still runs the game.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        unavailable_ = true;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kFrames;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unavailable_ = true;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSound::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    closeAt_ = 0;
    cache_.clear();  // converted for this device; the next one may take another format
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::CloseIfIdle(uint64_t now) {
    if (closeAt_ != 0 && now >= closeAt_) Close();
}

uint32_t SdlSound::QueuedBytes() const { return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0; }

const std::vector<uint8_t>* SdlSound::Load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return &it->second;
    std::string bytes;
    if (!ReadSoundFile(path, bytes)) return nullptr;  // not cached: the file may appear or shrink later
    SDL_AudioSpec wave{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(source, 1, &wave, &data, &length)) return nullptr;
    std::vector<uint8_t> samples = ToDevice(wave, data, length, spec_);
    SDL_FreeWAV(data);
    if (samples.empty()) return nullptr;
    return &cache_.emplace(path, std::move(samples)).first->second;
}

bool SdlSound::Play(const std::string& path) {
    if (!Open()) return false;
    SDL_ClearQueuedAudio(device_);  // a new sound halts the one playing, even one that fails to load
    const std::vector<uint8_t>* samples = Load(path);
    const bool playing =
        samples && SDL_QueueAudio(device_, samples->data(), static_cast<Uint32>(samples->size())) == 0;
    closeAt_ = SDL_GetTicks64() + (playing ? DurationMs(samples->size(), spec_) : 0) + static_cast<uint64_t>(idleMs_);
    return playing;
}

}  // namespace platform::sdl
