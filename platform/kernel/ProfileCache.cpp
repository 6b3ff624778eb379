#include "platform/kernel/ProfileCache.h"

#include <sys/stat.h>
#include <time.h>

#include <mutex>
#include <unordered_map>

namespace {

// A file's time has the file system's coarse clock: one written this close to
// its read may be written again unseen, with the same time, so it is not kept.
constexpr long long RACY_NANOS = 100'000'000;

long long Nanos(const timespec& t)
{
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

struct CReadProfile {
    std::shared_ptr<const CIniFile> ini;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {};

    bool Is(const struct stat& info) const
    {
        return info.st_dev == device && info.st_ino == inode && info.st_size == size &&
               info.st_mtim.tv_sec == modified.tv_sec && info.st_mtim.tv_nsec == modified.tv_nsec;
    }
};

struct CReadProfiles {
    std::mutex lock;
    std::unordered_map<std::string, CReadProfile> files;
};

CReadProfiles& ReadProfiles()
{
    static CReadProfiles& profiles = *new CReadProfiles;
    return profiles;
}

} // namespace

std::shared_ptr<const CIniFile> ZulReadProfile(const std::string& nativePath)
{
    CReadProfiles& profiles = ReadProfiles();
    struct stat info;
    const bool exists = ::stat(nativePath.c_str(), &info) == 0;
    if (exists) {
        std::lock_guard<std::mutex> lock(profiles.lock);
        auto known = profiles.files.find(nativePath);
        if (known != profiles.files.end() && known->second.Is(info))
            return known->second.ini;
    }
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    auto ini = std::make_shared<CIniFile>();
    const bool read = ini->Load(nativePath.c_str());
    std::lock_guard<std::mutex> lock(profiles.lock);
    if (!exists || !read || Nanos(now) - Nanos(info.st_mtim) < RACY_NANOS) {
        profiles.files.erase(nativePath);
        return ini;
    }
    profiles.files[nativePath] = {ini, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    return ini;
}

void ZulForgetProfile(const std::string& nativePath)
{
    CReadProfiles& profiles = ReadProfiles();
    std::lock_guard<std::mutex> lock(profiles.lock);
    profiles.files.erase(nativePath);
}
