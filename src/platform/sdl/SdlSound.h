#pragma once
// One-sound player over SDL's own audio: a queue on one device. The device is
// opened at the first sound and closed again once it has been idle a few
// seconds, so a game played without sound holds no audio threads. Everything
// that can fail (no audio device, a missing, unreadable or oversized file)
// leaves it silent rather than reporting, on the terminal as well.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/QuietAlsa.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class SdlSound {
public:
    // How long the device stays open after the last sound has ended.
    static constexpr int kIdleMs = 4000;

    explicit SdlSound(int idleMs = kIdleMs);  // opens nothing yet
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Whether the audio device is open now.
    bool HasDevice() const { return device_ != 0; }
    // Halts whatever plays and starts this file; returns whether it is playing.
    bool Play(const std::string& path);
    // When the open device is due to close, on SDL's millisecond clock; 0 when
    // none is open. The event loop wakes for it once.
    uint64_t CloseDeadline() const { return closeAt_; }
    // Closes the device, and the audio subsystem with its threads, once `now`
    // has reached the deadline.
    void CloseIfIdle(uint64_t now);
    // Bytes of the current sound not yet taken by the device.
    uint32_t QueuedBytes() const;

private:
    bool Open();
    void Close();
    // The file's samples in the device's format, cached while the device is open.
    const std::vector<uint8_t>* Load(const std::string& path);

    std::optional<QuietAlsa> quiet_;  // from the first open to the end: ALSA may print at any close
    int idleMs_;
    bool unavailable_ = false;  // no audio here: not asked again at every press
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    uint64_t closeAt_ = 0;
    std::map<std::string, std::vector<uint8_t>> cache_;
};

}  // namespace platform::sdl
