#pragma once
// Reading a sound file before it is decoded: the decoder reads whatever size a
// file has or its header claims, so a huge file (or a header claiming gigabytes)
// would stall a press and hold the memory. Such files are refused unread.
#include <cstddef>
#include <string>

namespace platform::sdl {

// Larger than any sound the game plays.
inline constexpr size_t kMaxSoundBytes = 4 * 1024 * 1024;

// The bytes of a regular file of at most kMaxSoundBytes whose wave chunks (if it
// is a RIFF WAVE file) claim no more than that; false for anything else.
bool ReadSoundFile(const std::string& path, std::string& bytes);

}  // namespace platform::sdl
