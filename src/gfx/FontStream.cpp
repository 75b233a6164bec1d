#include "gfx/FontStream.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace gfx {

namespace {

// FreeType's read callback. A count of 0 is a seek, answered 0 when the
// position is inside the file; otherwise the bytes read, and FreeType takes
// fewer than it asked for (a file cut short since it was opened) as an error.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;
    const int fd = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

}  // namespace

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

FontStream::FontStream(int fd, unsigned long size) : fd_(fd), stream_(std::make_unique<FT_StreamRec>()) {
    stream_->size = size;
    stream_->descriptor.value = fd;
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
