#pragma once
// The single-instance test: an exclusive, non-blocking flock on a lock file,
// held for the life of the object (and so of the process that keeps it).
#include <optional>
#include <string>
#include <vector>

namespace platform {

class InstanceLock {
public:
    // $XDG_RUNTIME_DIR/<application>.lock, or the settings folder when there is no runtime folder.
    static std::string DefaultPath(const std::string& application);
    // Where to fall back when the lock file before cannot be opened: the settings
    // folder, then the system's temporary folder with a name keyed by the user.
    static std::vector<std::string> FallbackPaths(const std::string& application);

    explicit InstanceLock(std::string path, std::vector<std::string> fallbacks = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False only when another holder has the lock. The paths are tried in order
    // until one can be opened; when none can, answers true without holding
    // anything (see Held): the program then runs unguarded.
    bool Acquire();
    bool Held() const { return fd_ >= 0; }
    // The lock file in use: the one held, or the one another holder refused.
    const std::string& Path() const { return path_; }

    // The holder tells later launches how to reach it: one line in the lock file,
    // which a new holder empties, so what a later launch reads is never stale.
    void Publish(const std::string& address);
    // After a refused Acquire: what the holder has published, or nothing while it
    // is still starting. Only a whole line counts, at most kMaxAddress bytes.
    std::optional<std::string> HolderAddress() const;
    static constexpr size_t kMaxAddress = 256;

private:
    std::vector<std::string> paths_;
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
