#include "platform/kernel/InstallKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <vector>

namespace {

bool ReadKey(const std::string& path, std::vector<unsigned char>& key)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0
        && static_cast<size_t>(st.st_size) == key.size()
        && ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    return ok;
}

bool CreateKey(const std::string& path, std::vector<unsigned char>& key)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // The system's source of randomness, as libstdc++ reads it.
    std::random_device device;
    for (unsigned char& byte : key)
        byte = static_cast<unsigned char>(device());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

} // namespace

bool ZulInstallKeyText(const std::string& path, size_t nBytes, std::string* pText)
{
    pText->clear();
    std::vector<unsigned char> key(nBytes);
    // A process that loses the race to make the file reads the one that won.
    if (nBytes == 0 || !(ReadKey(path, key) || CreateKey(path, key) || ReadKey(path, key)))
        return false;
    static const char kDigits[] = "0123456789abcdef";
    for (const unsigned char byte : key) {
        *pText += kDigits[byte >> 4];
        *pText += kDigits[byte & 0x0F];
    }
    return true;
}
