#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/SettingsStore.h"

namespace platform {

namespace fs = std::filesystem;

std::string InstanceLock::DefaultPath(const std::string& application) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return std::string(runtime) + "/" + application + ".lock";
    const std::string settings = SettingsStore::DefaultFolder(application);
    return settings.empty() ? FallbackPaths(application).back() : settings + "/" + application + ".lock";
}

std::vector<std::string> InstanceLock::FallbackPaths(const std::string& application) {
    std::vector<std::string> paths;
    const std::string settings = SettingsStore::DefaultFolder(application);
    if (!settings.empty()) paths.push_back(settings + "/" + application + ".lock");
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    paths.push_back((temp / (application + "-" + std::to_string(getuid()) + ".lock")).string());
    return paths;
}

InstanceLock::InstanceLock(std::string path, std::vector<std::string> fallbacks) : path_(path) {
    paths_.push_back(std::move(path));
    for (std::string& p : fallbacks)
        if (p != paths_.front()) paths_.push_back(std::move(p));
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);  // closing the description releases the lock
}

namespace {

// An open descriptor on a regular lock file we own, or -1.
int OpenLockFile(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    // In a shared temporary folder another user could have put a file there first.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(fd);
        return -1;
    }
    return fd;
}

bool Truncate(int fd) { return ftruncate(fd, 0) == 0; }

}  // namespace

bool InstanceLock::Acquire() {
    if (fd_ >= 0) return true;
    for (size_t i = 0; i < paths_.size(); ++i) {
        const int fd = OpenLockFile(paths_[i]);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool taken = errno == EWOULDBLOCK;
            close(fd);
            if (!taken) continue;
            path_ = paths_[i];  // where the holder publishes
            return false;
        }
        // What an ended holder published is no longer true. Should this fail, a
        // later launch finds an address that no longer answers, and ends.
        Truncate(fd);
        fd_ = fd;
        path_ = paths_[i];
        return true;
    }
    return true;
}

void InstanceLock::Publish(const std::string& address) {
    if (fd_ < 0) return;
    const std::string line = address.substr(0, address.find('\n')) + "\n";
    // One write: a reader sees the whole line or no line.
    if (!Truncate(fd_) || pwrite(fd_, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size()))
        std::fprintf(stderr, "Kelvaro: cannot write to the lock file %s; a second launch will not find the window\n",
                     path_.c_str());
}

std::optional<std::string> InstanceLock::HolderAddress() const {
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    char buf[kMaxAddress + 1];
    ssize_t got = -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid()) got = pread(fd, buf, sizeof buf, 0);
    close(fd);
    if (got <= 0) return std::nullopt;
    const std::string_view text(buf, static_cast<size_t>(got));
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(0, end));
}

}  // namespace platform
