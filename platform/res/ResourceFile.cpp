#include "platform/res/ResourceFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <class Bytes>
bool ReadWhole(int at, const char* path, Bytes& bytes)
{
    bytes.clear();
    const int fd = ::openat(at, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = false;
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        ok = true;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) {
                bytes.resize(done);
                break;
            }
            done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    return ok;
}

std::string Absolute(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

} // namespace

CResourceFile::CResourceFile(const std::string& path) : m_path(Absolute(path))
{
}

const std::vector<BYTE>& CResourceFile::Bytes() const
{
    std::call_once(m_once, [this] { ReadOnce(); });
    return m_bytes;
}

bool CResourceFile::Readable() const
{
    Bytes();
    return m_readable;
}

void CResourceFile::ReadOnce() const
{
    m_readable = Read(AT_FDCWD, m_path.c_str(), m_bytes);
    if (!m_readable) {
        m_bytes.clear();
        std::fprintf(stderr, "resources: cannot read the picture %s\n", m_path.c_str());
    }
}

bool CResourceFile::Read(int at, const char* path, std::vector<BYTE>& bytes)
{
    return ReadWhole(at, path, bytes);
}

bool CResourceFile::Read(int at, const char* path, std::string& bytes)
{
    return ReadWhole(at, path, bytes);
}
