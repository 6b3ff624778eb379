#include "platform/kernel/AppPaths.h"

#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"

#include <cstdlib>
#include <limits.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex g_lock;
std::string g_writableRoot;
std::string g_shareFolder;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string ComputeWritableRoot()
{
    std::string root = Env("ZUL_HOME");
    if (root.empty()) {
        std::string data = Env("XDG_DATA_HOME");
        if (data.empty())
            data = ZulHomeFolder() + "/.local/share";
        root = WithoutTrailingSlash(data) + "/zulKOR";
    }
    root = WithoutTrailingSlash(ZulNativePath(root.c_str()));
    ZulCreateFolderTree(root.c_str());
    return root;
}

std::string ComputeShareFolder()
{
    std::string share = Env("ZUL_SHARE");
    if (!share.empty())
        return WithoutTrailingSlash(ZulNativePath(share.c_str()));
    char exe[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (length <= 0)
        return "share";
    std::string path(exe, static_cast<size_t>(length));
    // <prefix>/bin/program -> <prefix>/share
    for (int up = 0; up < 2; ++up) {
        size_t slash = path.rfind('/');
        path = (slash == std::string::npos || slash == 0) ? std::string() : path.substr(0, slash);
    }
    return path + "/share";
}

bool IsFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::string ZulHomeFolder()
{
    std::string home = Env("HOME");
    if (!home.empty())
        return home;
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/tmp";
}

std::string ZulWritableRoot()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_writableRoot.empty())
        g_writableRoot = ComputeWritableRoot();
    return g_writableRoot;
}

CString ZulWritableRootWindows()
{
    return ZulWindowsPath(ZulWritableRoot());
}

std::string ZulShareFolder()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_shareFolder.empty())
        g_shareFolder = ComputeShareFolder();
    return g_shareFolder;
}

CString ZulShareFolderWindows()
{
    return ZulWindowsPath(ZulShareFolder());
}

std::string ZulFindInstallFile(LPCTSTR relative)
{
    if (relative == nullptr || *relative == '\0')
        return std::string();
    for (const std::string& root : {ZulWritableRoot(), ZulShareFolder()}) {
        std::string candidate = ZulNativePath((root + "/" + relative).c_str());
        if (IsFile(candidate))
            return candidate;
    }
    return std::string();
}

CString ZulFindInstallFileWindows(LPCTSTR relative)
{
    std::string found = ZulFindInstallFile(relative);
    return found.empty() ? CString() : ZulWindowsPath(found);
}

void ZulResetAppPaths()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_writableRoot.clear();
    g_shareFolder.clear();
}
