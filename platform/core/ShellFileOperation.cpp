#include "platform/core/ShellFileOperation.h"

#include "platform/core/FileSystem.h"
#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"

#include <fnmatch.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitList(LPCSTR pList)
{
    std::vector<std::string> items;
    if (pList == nullptr)
        return items;
    for (LPCSTR p = pList; *p != '\0'; p += items.back().size() + 1)
        items.emplace_back(p);
    return items;
}

// A wildcard in the last component names the matching entries of its folder.
bool Expand(const std::string& source, std::vector<fs::path>& paths)
{
    fs::path native = ZulNativePath(source.c_str());
    std::string pattern = native.filename().string();
    if (pattern.find_first_of("*?") == std::string::npos) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(native, ec)))
            return false;
        paths.push_back(native);
        return true;
    }
    // "*.*" is every entry, as "*" (the first character of it).
    if (pattern == "*.*")
        pattern.resize(1);
    fs::path folder = native.parent_path().empty() ? fs::path(".") : native.parent_path();
    std::error_code ec;
    size_t nBefore = paths.size();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (::fnmatch(pattern.c_str(), it->path().filename().c_str(), FNM_CASEFOLD) == 0)
            paths.push_back(it->path());
    return paths.size() > nBefore;
}

DWORD ErrorOf(const std::error_code& ec)
{
    return ec ? ZulErrorFromErrno(ec.value(), std::string()) : ERROR_SUCCESS;
}

DWORD CopyOne(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    ec.clear();
    if (fs::is_directory(fs::symlink_status(from, ec)))
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    else
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return ErrorOf(ec);
}

DWORD MoveOne(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    ec.clear();
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        DWORD dwError = CopyOne(from, to);
        if (dwError != ERROR_SUCCESS)
            return dwError;
        ec.clear();
        fs::remove_all(from, ec);
    }
    return ErrorOf(ec);
}

}

int SHFileOperation(LPSHFILEOPSTRUCT lpFileOp)
{
    if (lpFileOp == nullptr || lpFileOp->wFunc < FO_MOVE || lpFileOp->wFunc > FO_RENAME)
        return ERROR_INVALID_PARAMETER;
    lpFileOp->fAnyOperationsAborted = FALSE;
    std::vector<std::string> sources = SplitList(lpFileOp->pFrom);
    std::vector<std::string> targets = SplitList(lpFileOp->pTo);
    if (sources.empty() || (lpFileOp->wFunc != FO_DELETE && targets.empty()))
        return ERROR_INVALID_PARAMETER;
    const bool bMultiTargets = (lpFileOp->fFlags & FOF_MULTIDESTFILES) != 0 && targets.size() == sources.size();
    for (size_t i = 0; i < sources.size(); ++i) {
        std::vector<fs::path> paths;
        if (!Expand(sources[i], paths))
            return ERROR_FILE_NOT_FOUND;
        for (const fs::path& from : paths) {
            DWORD dwError = ERROR_SUCCESS;
            if (lpFileOp->wFunc == FO_DELETE) {
                std::error_code ec;
                fs::remove_all(from, ec);
                dwError = ErrorOf(ec);
            } else {
                fs::path target = ZulNativePath((bMultiTargets ? targets[i] : targets[0]).c_str());
                // Into an existing folder, or one named for several sources.
                std::error_code ec;
                if (lpFileOp->wFunc != FO_RENAME && (fs::is_directory(target, ec) || paths.size() > 1
                        || (sources.size() > 1 && !bMultiTargets)))
                    target /= from.filename();
                dwError = lpFileOp->wFunc == FO_COPY ? CopyOne(from, target) : MoveOne(from, target);
            }
            if (dwError != ERROR_SUCCESS) {
                lpFileOp->fAnyOperationsAborted = TRUE;
                return static_cast<int>(dwError);
            }
        }
    }
    return 0;
}
