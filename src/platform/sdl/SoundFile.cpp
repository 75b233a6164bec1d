#include "platform/sdl/SoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform::sdl {

namespace {

uint32_t LittleEndian32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The chunks up to the samples must not claim more than a sound may hold; the
// decoder would reserve and convert what "data" claims, not what the file has.
bool ChunksFit(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return true;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t length = LittleEndian32(b, at + 4);
        if (length > kMaxSoundBytes) return false;
        if (b.compare(at, 4, "data") == 0) return true;
        at += 8 + length + (length & 1);
    }
    return true;
}

}  // namespace

bool ReadSoundFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK: a fifo in the program folder must not hang the press.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uintmax_t>(st.st_size) <= kMaxSoundBytes;
    if (ok) bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (ok && got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;  // a file that shrinks under us is refused too
        if (ok) got += static_cast<size_t>(n);
    }
    close(fd);
    return ok && ChunksFit(bytes);
}

}  // namespace platform::sdl
