#include "gfx/FontStream.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace gfx {

namespace {

ssize_t ReadFully(int fd, unsigned char* buffer, size_t count, off_t offset) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, buffer + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

}  // namespace

// FreeType reads a glyph's outline and then its metrics two bytes at a time
// from tables far apart: about six reads per glyph, 1400 at start. Small reads
// come from a few cached blocks of the file instead of a system call each.
struct FontStream::Blocks {
    static constexpr size_t kSize = 4096;
    static constexpr int kCount = 4;
    struct Block {
        unsigned long start = 0;
        size_t length = 0;  // 0: empty
        unsigned stamp = 0;
        unsigned char bytes[kSize];
    };
    Block block[kCount];
    unsigned clock = 0;

    // The block holding `offset`, read when missing; nullptr when the file cannot be read.
    const Block* At(int fd, unsigned long offset) {
        const unsigned long start = offset - offset % kSize;
        Block* oldest = &block[0];
        for (Block& b : block) {
            if (b.length > 0 && b.start == start) {
                b.stamp = ++clock;
                return &b;
            }
            if (b.stamp < oldest->stamp) oldest = &b;
        }
        const ssize_t n = ReadFully(fd, oldest->bytes, kSize, static_cast<off_t>(start));
        if (n <= 0) return nullptr;
        oldest->start = start;
        oldest->length = static_cast<size_t>(n);
        oldest->stamp = ++clock;
        return oldest;
    }
};

namespace {

// FreeType's read callback. A count of 0 is a seek, answered 0 when the
// position is inside the file; otherwise the bytes read, and FreeType takes
// fewer than it asked for (a file cut short since it was opened) as an error.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;
    auto* self = static_cast<FontStream*>(stream->descriptor.pointer);
    return self->Read(offset, buffer, count);
}

}  // namespace

unsigned long FontStream::Read(unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (offset % Blocks::kSize + count <= Blocks::kSize) {
        const Blocks::Block* b = blocks_->At(fd_, offset);
        if (!b) return 0;
        const size_t skip = offset - b->start;
        const size_t n = b->length > skip ? std::min<size_t>(count, b->length - skip) : 0;
        std::memcpy(buffer, b->bytes + skip, n);
        return n;
    }
    const ssize_t n = ReadFully(fd_, buffer, count, static_cast<off_t>(offset));
    return n > 0 ? static_cast<unsigned long>(n) : 0;
}

std::shared_ptr<FontStream> FontStream::Open(const std::string& path) {
    static std::map<std::string, std::weak_ptr<FontStream>> open;
    if (auto stream = open[path].lock()) return stream;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        close(fd);
        return nullptr;
    }
    std::shared_ptr<FontStream> stream(new FontStream(fd, static_cast<unsigned long>(st.st_size)));
    open[path] = stream;
    return stream;
}

FontStream::FontStream(int fd, unsigned long size)
    : fd_(fd), stream_(std::make_unique<FT_StreamRec>()), blocks_(std::make_unique<Blocks>()) {
    stream_->size = size;
    stream_->descriptor.pointer = this;
    stream_->read = ReadAt;
    stream_->close = nullptr;  // the descriptor is ours: every face shares it
}

FontStream::~FontStream() { close(fd_); }

FT_Face FontStream::OpenFace(FT_Library library, long index) {
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream_.get();
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &args, index, &face) != 0) return nullptr;
    return face;
}

}  // namespace gfx
