#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file behind a symbolic link is replaced, not the link.
std::string ResolveLink(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == NULL)
        return path;
    return resolved;
}

} // namespace

CAtomicFile::~CAtomicFile()
{
    Discard();
}

BOOL CAtomicFile::Create(const std::string& nativePath)
{
    Discard();
    m_target = ResolveLink(nativePath);
    struct stat existing;
    bool replacing = stat(m_target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return FALSE;
    }

    std::string folder = FolderOf(m_target);
    size_t slash = m_target.rfind('/');
    std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    static thread_local std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[20];
        std::snprintf(suffix, sizeof(suffix), "%012llx", static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        m_temp = folder + "/." + name + "." + suffix + ".tmp";
        // The kernel applies the umask to the 0644 of a new file.
        m_fd = open(m_temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temp.clear();
        return FALSE;
    }
    if (replacing && fchmod(m_fd, existing.st_mode & 07777) != 0) {
        int error = errno;
        Discard();
        errno = error;
        return FALSE;
    }
    return TRUE;
}

BOOL CAtomicFile::Write(const void* lpBuf, SIZE_T nCount)
{
    if (m_fd < 0) {
        errno = EBADF;
        return FALSE;
    }
    const char* bytes = static_cast<const char*>(lpBuf);
    while (nCount > 0) {
        ssize_t written = ::write(m_fd, bytes, nCount);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return FALSE;
        }
        bytes += written;
        nCount -= static_cast<SIZE_T>(written);
    }
    return TRUE;
}

BOOL CAtomicFile::Commit()
{
    if (m_fd < 0) {
        errno = EBADF;
        return FALSE;
    }
    // Without the sync a crash soon after the rename could leave the new
    // name pointing at blocks that never reached the disk.
    if (fsync(m_fd) != 0) {
        int error = errno;
        Discard();
        errno = error;
        return FALSE;
    }
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || rename(m_temp.c_str(), m_target.c_str()) != 0) {
        int error = errno;
        unlink(m_temp.c_str());
        m_temp.clear();
        errno = error;
        return FALSE;
    }
    m_temp.clear();
    int folder = open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
    return TRUE;
}

void CAtomicFile::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
}
