// The sound player: a missing or unreadable file, or no audio device, is silent
// and harmless; a good file plays and a new sound replaces the one playing; the
// device is open only from a sound until a little after it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SdlSound.h"

namespace {

class SdlSoundTest : public ::testing::Test {
protected:
    // The dummy driver gives a device on any machine, with nothing to hear.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    std::string Asset(const char* name) { return std::string(KELVARO_ASSETS_DIR) + "/" + name; }
};

TEST_F(SdlSoundTest, GoodFilesPlayAndMissingOrBrokenOnesAreSilent) {
    platform::sdl::SdlSound sound;
    EXPECT_TRUE(sound.Play(Asset("hit.wav")));
    ASSERT_TRUE(sound.HasDevice());
    EXPECT_TRUE(sound.Play(Asset("and.wav")));  // halts hit.wav and starts
    EXPECT_FALSE(sound.Play("/nonexistent/folder/gamewin.wav"));
    std::string broken = testing::TempDir() + "/broken.wav";
    std::ofstream(broken) << "RIFF but not really a wave file";
    EXPECT_FALSE(sound.Play(broken));
    EXPECT_TRUE(sound.Play(Asset("gameover.wav")));
}

// A wave file of `size` bytes whose data chunk claims `claimed` bytes, written
// sparse: the sizes here would take seconds to write out.
std::string SparseWave(const std::string& name, uint64_t size, uint32_t claimed) {
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // PCM, 2 channels, 44100 Hz, 16 bits.
    const std::string fmt = le32(16) + std::string("\x01\x00\x02\x00", 4) + le32(44100) + le32(44100 * 4) +
                            std::string("\x04\x00\x10\x00", 4);
    const std::string path = testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary)
        << "RIFF" << le32(uint32_t(size - 8)) << "WAVEfmt " << fmt << "data" << le32(claimed);
    std::filesystem::resize_file(path, size);
    return path;
}

// Up to 4 MiB plays; anything larger, or a header claiming more, is skipped
// like a missing file, without being read.
TEST_F(SdlSoundTest, OversizedFilesAreSkippedUnread) {
    platform::sdl::SdlSound sound;
    constexpr uint64_t kLimit = 4 * 1024 * 1024;
    EXPECT_TRUE(sound.Play(SparseWave("limit.wav", kLimit, kLimit - 44)));
    const struct {
        const char* name;
        uint64_t size;
        uint32_t claimed;
    } skipped[] = {
        {"over.wav", kLimit + 1, kLimit + 1 - 44},
        {"huge.wav", 500'000'000, 500'000'000 - 44},
        {"liar.wav", 4096, 2'000'000'000},
    };
    for (const auto& wave : skipped) {
        const std::string path = SparseWave(wave.name, wave.size, wave.claimed);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(sound.Play(path)) << wave.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250)) << wave.name;
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(sound.Play(Asset("hit.wav")));
}

// Nothing is open before the first sound; a new sound takes the place of the
// queued rest of the old; the device and SDL's audio threads go at the idle
// deadline, and the next sound opens them again.
TEST_F(SdlSoundTest, TheDeviceLivesFromASoundToItsIdleDeadline) {
    platform::sdl::SdlSound sound(50);
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_TRUE(sound.Play(Asset("gameover.wav")));  // 1.2 s
    const uint32_t longQueue = sound.QueuedBytes();
    ASSERT_TRUE(sound.Play(Asset("hit.wav")));  // 0.08 s
    EXPECT_GT(sound.QueuedBytes(), 0u);
    EXPECT_LT(sound.QueuedBytes() * 10, longQueue);
    const uint64_t deadline = sound.CloseDeadline();
    EXPECT_GE(deadline, SDL_GetTicks64() + 50);
    EXPECT_LE(deadline, SDL_GetTicks64() + 80 + 50);
    sound.CloseIfIdle(deadline - 1);
    EXPECT_TRUE(sound.HasDevice());
    sound.CloseIfIdle(deadline);
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_EQ(sound.CloseDeadline(), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(sound.Play(Asset("and.wav")));
    EXPECT_TRUE(sound.HasDevice());
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceEverythingIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::sdl::SdlSound sound;
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_FALSE(sound.Play(Asset("hit.wav")));
    EXPECT_FALSE(sound.Play("/nonexistent/hit.wav"));
}

}  // namespace
