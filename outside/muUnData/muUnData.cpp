#include "outside/muUnData/muUnData.h"

#include "platform/core/FileSystem.h"
#include "platform/core/String.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"

#include <cstring>

namespace {

const char* const kUserFolders[] = {"Data", "Favorite", "Layout", "Page", "Recent", "Sound", "Config"};
const char* const kRootFolders[] = {"LOG", "CommLog", "MsgRec", "Download", "UID", "Strategy", "OrderBucket", "Plugin"};

const size_t kMaxAccountLength = 64;

bool HasParentComponent(LPCTSTR path)
{
    const char* start = path;
    for (const char* p = path;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (p - start == 2 && start[0] == '.' && start[1] == '.')
                return true;
            if (*p == '\0')
                return false;
            start = p + 1;
        }
    }
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

} // namespace

BOOL gfnBuildFolders(LPCTSTR lpszPath)
{
    if (lpszPath == NULL || *lpszPath == '\0')
        return Fail(ERROR_PATH_NOT_FOUND);
    if (HasParentComponent(lpszPath))
        return Fail(ERROR_BAD_PATHNAME);
    return ZulCreateFolderTree(lpszPath);
}

BOOL gfnIsValidAccountFolder(LPCTSTR lpszAccount)
{
    if (lpszAccount == NULL)
        return FALSE;
    size_t length = std::strlen(lpszAccount);
    if (length == 0 || length > kMaxAccountLength)
        return FALSE;
    for (const char* p = lpszAccount; *p != '\0'; ++p) {
        unsigned char ch = static_cast<unsigned char>(*p);
        if (ch < 0x20 || std::strchr("\\/:*?\"<>|", ch) != NULL)
            return FALSE;
    }
    // Windows drops a trailing dot or blank, so "a." and "a" would be one folder there;
    // this also refuses "." and "..".
    char last = lpszAccount[length - 1];
    return last != '.' && last != ' ';
}

BOOL gfnBuildUserFolders(LPCTSTR lpszAccount)
{
    bool perAccount = lpszAccount != NULL && *lpszAccount != '\0';
    if (perAccount && !gfnIsValidAccountFolder(lpszAccount))
        return Fail(ERROR_INVALID_NAME);

    CString root = ZulWritableRootWindows();
    CString user = root + "\\User";
    if (perAccount)
        user += CString("\\") + lpszAccount;
    for (const char* name : kUserFolders)
        if (!gfnBuildFolders(user + "\\" + name))
            return FALSE;
    for (const char* name : kRootFolders)
        if (!gfnBuildFolders(root + "\\" + name))
            return FALSE;
    return TRUE;
}
