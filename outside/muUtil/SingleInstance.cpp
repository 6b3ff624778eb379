#include "outside/muUtil/SingleInstance.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/InstanceKey.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder we made ourselves: a real directory (no symlink), ours, closed to others.
bool IsPrivateFolder(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool MakePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(path);
}

// The name as a file name: kept when it is short and plain, else a digest.
std::string FileNameOf(const CString& name)
{
    bool plain = name.GetLength() > 0 && name.GetLength() <= 200;
    for (int i = 0; plain && i < name.GetLength(); ++i) {
        char ch = name[i];
        plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                ch == '_' || (ch == '.' && i > 0);
    }
    if (plain)
        return name.Str() + ".lock";
    struct sha256_ctx ctx;
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_init(&ctx);
    sha256_update(&ctx, static_cast<size_t>(name.GetLength()), reinterpret_cast<const uint8_t*>(name.GetString()));
    sha256_digest(&ctx, sizeof digest, digest);
    std::string file;
    static const char kHex[] = "0123456789abcdef";
    for (uint8_t b : digest) {
        file += kHex[b >> 4];
        file += kHex[b & 15];
    }
    return file + ".lock";
}

} // namespace

CSingleInstance::CSingleInstance(LPCTSTR lpszName)
{
    SetInstanceName(lpszName);
}

CSingleInstance::~CSingleInstance()
{
    Release();
}

void CSingleInstance::Release()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_bOtherRunning = FALSE;
}

std::string CSingleInstance::GetLockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base;
    if (runtime != nullptr && *runtime == '/') {
        if (!IsPrivateFolder(runtime))
            return std::string();
        base = std::string(runtime) + "/zulKOR";
    } else {
        base = "/tmp/zulKOR-" + std::to_string(geteuid());
    }
    return MakePrivateFolder(base) ? base : std::string();
}

BOOL CSingleInstance::SetInstanceName(LPCTSTR lpszName)
{
    Release();
    CString name = lpszName != nullptr ? lpszName : "";
    if (name.IsEmpty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string folder = GetLockFolder();
    if (folder.empty()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Per program folder, as the instance channel is: another folder's
    // instance is another program.
    std::string path = folder + "/" + ZulInstanceKey() + "-" + FileNameOf(name);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A guard lock on a second file makes the test and the downgrade to a
    // shared lock one step for every holder.
    int guard = open((path + ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (guard < 0 || flock(guard, LOCK_EX) != 0) {
        if (guard >= 0)
            close(guard);
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    BOOL bAlone = flock(fd, LOCK_EX | LOCK_NB) == 0;
    BOOL bHeld = flock(fd, LOCK_SH) == 0;
    close(guard);
    if (!bHeld) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    m_fd = fd;
    m_bOtherRunning = !bAlone;
    if (m_bOtherRunning)
        SetLastError(ERROR_ALREADY_EXISTS);
    else
        SetLastError(ERROR_SUCCESS);
    return TRUE;
}
