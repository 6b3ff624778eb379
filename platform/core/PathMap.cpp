#include "platform/core/PathMap.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Windows folds ASCII letters only; other bytes must be equal.
char FoldAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool EqualNoCase(const char* a, const std::string& b)
{
    size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return a[i] == '\0' && i == b.size();
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of FOLDER that matches NAME without case, or an empty text.
// Among several, the first in byte order wins, so the choice is stable.
std::string FindNoCase(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return std::string();
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        if (EqualNoCase(entry->d_name, name) && (best.empty() || best > entry->d_name))
            best = entry->d_name;
    }
    ::closedir(dir);
    return best;
}

// Separators become '/', and runs of them one.
std::string Normalize(LPCTSTR path)
{
    std::string out;
    for (const char* p = path; *p != '\0'; ++p) {
        char ch = (*p == '\\') ? '/' : *p;
        if (ch == '/' && !out.empty() && out.back() == '/')
            continue;
        out.push_back(ch);
    }
    return out;
}

} // namespace

std::string ZulNativePath(LPCTSTR path)
{
    if (path == nullptr)
        return std::string();
    std::string normal = Normalize(path);
    if (normal.empty() || Exists(normal))
        return normal;

    // Most misses are a new name in a folder that exists as spelled: find
    // the longest such folder from the end, then match only what follows.
    std::string out;
    size_t pos = 0;
    for (size_t cut = normal.find_last_of('/', normal.size() - 2); cut != std::string::npos && cut > 0;
         cut = normal.find_last_of('/', cut - 1)) {
        if (Exists(normal.substr(0, cut))) {
            out = normal.substr(0, cut + 1);
            pos = cut + 1;
            break;
        }
    }
    if (pos == 0 && normal[0] == '/') {
        out.assign(1, '/');
        pos = 1;
    }
    bool resolving = true;
    while (pos < normal.size()) {
        size_t end = normal.find('/', pos);
        bool last = (end == std::string::npos);
        std::string component = normal.substr(pos, last ? std::string::npos : end - pos);
        if (resolving && component != "." && component != "..") {
            std::string exact = out + component;
            if (!Exists(exact)) {
                std::string match = FindNoCase(out, component);
                if (match.empty())
                    resolving = false;
                else
                    component = match;
            }
        }
        out += component;
        if (last)
            break;
        out += '/';
        pos = end + 1;
    }
    return out;
}

CString ZulWindowsPath(const std::string& nativePath)
{
    std::string out = nativePath;
    std::replace(out.begin(), out.end(), '/', '\\');
    return CString(out);
}

CString ZulCollapsedPath(LPCTSTR lpszPath)
{
    const std::string path = lpszPath != nullptr ? lpszPath : "";
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "\\" + part;
    return CString(out.empty() ? "\\" : out.c_str());
}
