#include "platform/core/FindFile.h"

#include "platform/core/FileSystem.h"
#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace {

char FoldAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// One character of UTF-8 text: its lead byte and the continuation bytes.
const char* NextChar(const char* p)
{
    ++p;
    while ((static_cast<unsigned char>(*p) & 0xC0) == 0x80)
        ++p;
    return p;
}

// '*' and '?' over NAME, without case; backtracks to the last '*' only.
bool MatchWild(const char* name, const char* pattern, const char* patternEnd)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name != '\0') {
        if (pattern < patternEnd && *pattern == '*') {
            star = ++pattern;
            resume = name;
        } else if (pattern < patternEnd && *pattern == '?') {
            ++pattern;
            name = NextChar(name);
        } else if (pattern < patternEnd && FoldAscii(*pattern) == FoldAscii(*name)) {
            ++pattern;
            ++name;
        } else if (star != nullptr) {
            pattern = star;
            resume = NextChar(resume);
            name = resume;
        } else {
            return false;
        }
    }
    while (pattern < patternEnd && *pattern == '*')
        ++pattern;
    return pattern == patternEnd;
}

struct FoundName {
    std::string name;
    std::string folded;
};

struct FindContext {
    std::string folder;
    std::vector<std::string> names;
    size_t next = 0;
};

// Find handles come from a table of their own, so a stale or foreign handle
// fails instead of reaching freed memory.
class CFindTable {
public:
    HANDLE Add(std::unique_ptr<FindContext> context)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        UINT_PTR id = m_nextId++;
        m_contexts.emplace(id, std::move(context));
        return reinterpret_cast<HANDLE>(id);
    }

    // The context stays owned by the table; callers of one handle do not
    // share it between threads, as on Windows.
    FindContext* Get(HANDLE handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_contexts.find(reinterpret_cast<UINT_PTR>(handle));
        return it == m_contexts.end() ? nullptr : it->second.get();
    }

    bool Remove(HANDLE handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_contexts.erase(reinterpret_cast<UINT_PTR>(handle)) != 0;
    }

private:
    std::mutex m_mutex;
    // Starts high so that a find handle is never mistaken for a small integer.
    UINT_PTR m_nextId = 0x46000000;
    std::unordered_map<UINT_PTR, std::unique_ptr<FindContext>> m_contexts;
};

CFindTable& FindTable()
{
    static CFindTable table;
    return table;
}

void Fill(const std::string& folder, const std::string& name, LPWIN32_FIND_DATA data)
{
    std::memset(data, 0, sizeof *data);
    std::string full = (folder == "/") ? "/" + name : folder + "/" + name;
    struct stat st;
    if (::stat(full.c_str(), &st) != 0 && ::lstat(full.c_str(), &st) != 0)
        std::memset(&st, 0, sizeof st);
    WIN32_FILE_ATTRIBUTE_DATA info = ZulFileAttributeDataOf(name, st);
    data->dwFileAttributes = info.dwFileAttributes;
    data->ftCreationTime = info.ftCreationTime;
    data->ftLastAccessTime = info.ftLastAccessTime;
    data->ftLastWriteTime = info.ftLastWriteTime;
    data->nFileSizeHigh = info.nFileSizeHigh;
    data->nFileSizeLow = info.nFileSizeLow;
    size_t length = std::min(name.size(), sizeof data->cFileName - 1);
    std::memcpy(data->cFileName, name.data(), length);
}

} // namespace

BOOL ZulMatchFileName(LPCTSTR name, LPCTSTR pattern)
{
    if (name == nullptr || pattern == nullptr)
        return FALSE;
    const char* end = pattern + std::strlen(pattern);
    if (MatchWild(name, pattern, end))
        return TRUE;
    bool hasDot = std::strchr(name, '.') != nullptr;
    size_t length = static_cast<size_t>(end - pattern);
    // "x.*" also matches "x", and "x." matches only "x", as on Windows.
    if (length >= 2 && end[-2] == '.' && end[-1] == '*' && !hasDot)
        return MatchWild(name, pattern, end - 2) ? TRUE : FALSE;
    if (length >= 1 && end[-1] == '.' && !hasDot)
        return MatchWild(name, pattern, end - 1) ? TRUE : FALSE;
    return FALSE;
}

HANDLE FindFirstFile(LPCTSTR lpFileName, LPWIN32_FIND_DATA lpFindFileData)
{
    if (lpFileName == nullptr || lpFindFileData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string text = lpFileName;
    size_t cut = text.find_last_of("\\/");
    std::string pattern = (cut == std::string::npos) ? text : text.substr(cut + 1);
    std::string folderText = (cut == std::string::npos) ? "." : text.substr(0, cut + 1);
    if (pattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string folder = ZulNativePath(folderText.c_str());
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();

    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ZulErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    std::vector<FoundName> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (ZulMatchFileName(entry->d_name, pattern.c_str())) {
            FoundName item{entry->d_name, entry->d_name};
            std::transform(item.folded.begin(), item.folded.end(), item.folded.begin(), FoldAscii);
            found.push_back(std::move(item));
        }
    }
    ::closedir(dir);
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // Sorted without case, as NTFS lists a folder; "." and ".." sort first.
    auto rank = [](const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; };
    std::sort(found.begin(), found.end(), [&rank](const FoundName& a, const FoundName& b) {
        if (rank(a.name) != rank(b.name))
            return rank(a.name) < rank(b.name);
        return a.folded != b.folded ? a.folded < b.folded : a.name < b.name;
    });

    auto context = std::make_unique<FindContext>();
    context->folder = folder;
    context->names.reserve(found.size());
    for (FoundName& item : found)
        context->names.push_back(std::move(item.name));
    Fill(context->folder, context->names[0], lpFindFileData);
    context->next = 1;
    return FindTable().Add(std::move(context));
}

BOOL FindNextFile(HANDLE hFindFile, LPWIN32_FIND_DATA lpFindFileData)
{
    FindContext* context = FindTable().Get(hFindFile);
    if (context == nullptr || lpFindFileData == nullptr) {
        SetLastError(context == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (context->next >= context->names.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    Fill(context->folder, context->names[context->next++], lpFindFileData);
    return TRUE;
}

BOOL FindClose(HANDLE hFindFile)
{
    if (!FindTable().Remove(hFindFile)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
