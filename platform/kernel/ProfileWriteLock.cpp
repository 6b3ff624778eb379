#include "platform/kernel/ProfileWriteLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

std::mutex g_writeLock;

constexpr size_t kMaxOpenLockFiles = 32;

// Lock files stay open between writes: opening one each time cost a tenth of
// a save on tmpfs. Called under the mutex. A lock file removed since it was
// opened (its folder deleted and made again) no longer meets other
// processes' locks, so it is opened anew.
int LockFileOf(const std::string& lockPath)
{
    static std::unordered_map<std::string, int> open;
    auto found = open.find(lockPath);
    if (found != open.end()) {
        struct stat status;
        if (::fstat(found->second, &status) == 0 && status.st_nlink > 0)
            return found->second;
        ::close(found->second);
        open.erase(found);
    }
    if (open.size() >= kMaxOpenLockFiles) {
        for (const auto& entry : open)
            ::close(entry.second);
        open.clear();
    }
    int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        open.emplace(lockPath, fd);
    return fd;
}

} // namespace

CProfileWriteLock::CProfileWriteLock(const std::string& nativePath) : m_thread(g_writeLock)
{
    size_t slash = nativePath.rfind('/');
    m_fd = LockFileOf(nativePath.substr(0, slash + 1) + "." + nativePath.substr(slash + 1) + ".lock");
    if (m_fd >= 0) {
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR)
            continue;
    }
}

CProfileWriteLock::~CProfileWriteLock()
{
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_UN);
}
