#include "platform/core/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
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

const char kTempSuffix[] = ".tmp";

// The writer of a temporary file named ".<name>.<pid>.<12 hex digits>.tmp"
// for the target NAME, or 0 when FILE is no such name.
pid_t WriterOf(const std::string& file, const std::string& name)
{
    std::string prefix = "." + name + ".";
    if (file.compare(0, prefix.size(), prefix) != 0 || !file.ends_with(kTempSuffix))
        return 0;
    const char* pid = file.c_str() + prefix.size();
    char* end = NULL;
    long writer = std::isdigit(static_cast<unsigned char>(*pid)) ? std::strtol(pid, &end, 10) : 0;
    if (writer <= 0 || writer > INT_MAX || *end != '.')
        return 0;
    std::string random = file.substr(static_cast<size_t>(end + 1 - file.c_str()));
    if (random.size() != 12 + sizeof(kTempSuffix) - 1 || random.find_first_not_of("0123456789abcdef") != 12)
        return 0;
    return static_cast<pid_t>(writer);
}

// A save killed before its rename leaves its temporary file; its writer's
// process being gone tells it from a save still running.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == NULL)
        return;
    pid_t self = getpid();
    while (const dirent* entry = readdir(dir)) {
        pid_t writer = WriterOf(entry->d_name, name);
        if (writer > 0 && writer != self && kill(writer, 0) != 0 && errno == ESRCH)
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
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
    RemoveStaleTemporaries(folder, name);
    static thread_local std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char middle[40];
        std::snprintf(middle, sizeof(middle), "%d.%012llx", static_cast<int>(getpid()),
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        m_temp = folder + "/." + name + "." + middle + kTempSuffix;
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
