#pragma once
// A font file that FreeType reads through pread, a piece at a time. Opened by
// path, FreeType maps the whole file, and of a collection of 20 MB the pages
// read around each table it looks at stay in our memory; read this way only
// the tables it keeps are ours, the rest stays in the page cache. One stream
// serves every face of its file: FreeType seeks before each read, and every
// face lives on the UI thread.
#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StreamRec_;

namespace gfx {

class FontStream {
public:
    // The stream over `path`, the same one while anyone holds it; nullptr when
    // the file cannot be opened or is empty.
    static std::shared_ptr<FontStream> Open(const std::string& path);
    ~FontStream();
    FontStream(const FontStream&) = delete;
    FontStream& operator=(const FontStream&) = delete;

    // Face `index` of the file (a collection holds several), or nullptr when
    // FreeType cannot read it. The stream must outlive the face.
    FT_FaceRec_* OpenFace(FT_LibraryRec_* library, long index);

    // FreeType's reads: `count` bytes at `offset`, fewer at the end of the file.
    unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count);

private:
    struct Blocks;
    FontStream(int fd, unsigned long size);
    int fd_;
    std::unique_ptr<FT_StreamRec_> stream_;
    std::unique_ptr<Blocks> blocks_;
};

}  // namespace gfx
