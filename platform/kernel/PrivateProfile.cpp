#include "platform/kernel/PrivateProfile.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/IniFile.h"
#include "platform/kernel/ProfileCache.h"
#include "platform/kernel/ProfileWriteLock.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A double-NUL list into the buffer; a list that does not fit is cut and still
// ends in two NULs.
DWORD CopyList(const std::vector<CString>& items, LPTSTR buffer, DWORD size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    std::string list;
    for (const CString& item : items) {
        list += item.Str();
        list.push_back('\0');
    }
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size > 1)
            buffer[1] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

DWORD CopyValue(const CString& value, LPTSTR buffer, DWORD size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    DWORD length = static_cast<DWORD>(value.GetLength());
    if (length + 1 <= size) {
        std::memcpy(buffer, value.GetString(), length + 1);
        return length;
    }
    std::memcpy(buffer, value.GetString(), size - 1);
    buffer[size - 1] = '\0';
    return size - 1;
}

std::shared_ptr<const CIniFile> Read(LPCTSTR lpFileName)
{
    return ZulReadProfile(ZulProfileFilePath(lpFileName).Str());
}

// A file that exists but cannot be read must not be replaced by the one line written.
bool LoadForWrite(CIniFile& ini, const std::string& nativePath)
{
    return ini.Load(nativePath.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

} // namespace

CString ZulProfileFilePath(LPCTSTR lpFileName)
{
    std::string name = lpFileName ? lpFileName : "";
    if (name.find_first_of("/\\") == std::string::npos)
        name = ZulWritableRoot() + "/" + name;
    return CString(ZulNativePath(name.c_str()));
}

DWORD GetPrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpDefault, LPTSTR lpReturnedString,
                              DWORD nSize, LPCTSTR lpFileName)
{
    const std::shared_ptr<const CIniFile> file = Read(lpFileName);
    const CIniFile& ini = *file;
    if (lpAppName == nullptr)
        return CopyList(ini.GetSectionNames(), lpReturnedString, nSize);
    if (lpKeyName == nullptr)
        return CopyList(ini.GetKeyNames(lpAppName), lpReturnedString, nSize);
    CString value;
    if (!ini.GetString(lpAppName, lpKeyName, value)) {
        // Windows drops the default's trailing blanks.
        value = lpDefault ? lpDefault : "";
        value.TrimRight(' ');
    }
    return CopyValue(value, lpReturnedString, nSize);
}

UINT GetPrivateProfileInt(LPCTSTR lpAppName, LPCTSTR lpKeyName, INT nDefault, LPCTSTR lpFileName)
{
    const std::shared_ptr<const CIniFile> file = Read(lpFileName);
    const CIniFile& ini = *file;
    CString value;
    if (lpAppName == nullptr || lpKeyName == nullptr || !ini.GetString(lpAppName, lpKeyName, value) ||
        value.IsEmpty())
        return static_cast<UINT>(nDefault);
    // Leading digits count ("12abc" is 12, "abc" is 0); "0x" reads hexadecimal.
    const char* text = value.GetString();
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
    }
    UINT result = 0;
    for (;; ++text) {
        int digit;
        if (*text >= '0' && *text <= '9')
            digit = *text - '0';
        else if (base == 16 && *text >= 'a' && *text <= 'f')
            digit = *text - 'a' + 10;
        else if (base == 16 && *text >= 'A' && *text <= 'F')
            digit = *text - 'A' + 10;
        else
            break;
        result = result * static_cast<UINT>(base) + static_cast<UINT>(digit);
    }
    return negative ? 0u - result : result;
}

DWORD GetPrivateProfileSection(LPCTSTR lpAppName, LPTSTR lpReturnedString, DWORD nSize, LPCTSTR lpFileName)
{
    const std::shared_ptr<const CIniFile> file = Read(lpFileName);
    const CIniFile& ini = *file;
    return CopyList(ini.GetSectionEntries(lpAppName), lpReturnedString, nSize);
}

DWORD GetPrivateProfileSectionNames(LPTSTR lpszReturnBuffer, DWORD nSize, LPCTSTR lpFileName)
{
    const std::shared_ptr<const CIniFile> file = Read(lpFileName);
    const CIniFile& ini = *file;
    return CopyList(ini.GetSectionNames(), lpszReturnBuffer, nSize);
}

BOOL WritePrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpString, LPCTSTR lpFileName)
{
    // All NULL flushes Windows' cache; there is none to flush.
    if (lpAppName == nullptr)
        return lpKeyName == nullptr && lpString == nullptr;
    std::string path = ZulProfileFilePath(lpFileName).Str();
    CProfileWriteLock lock(path);
    CIniFile ini;
    if (!LoadForWrite(ini, path))
        return FALSE;
    bool changed = lpKeyName == nullptr ? ini.DeleteSection(lpAppName) : ini.SetString(lpAppName, lpKeyName, lpString);
    return changed ? ini.Save() : TRUE;
}

BOOL WritePrivateProfileSection(LPCTSTR lpAppName, LPCTSTR lpString, LPCTSTR lpFileName)
{
    if (lpAppName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = ZulProfileFilePath(lpFileName).Str();
    CProfileWriteLock lock(path);
    CIniFile ini;
    if (!LoadForWrite(ini, path))
        return FALSE;
    bool changed;
    if (lpString == nullptr) {
        changed = ini.DeleteSection(lpAppName);
    } else {
        std::vector<CString> lines;
        for (const char* p = lpString; *p != '\0'; p += std::strlen(p) + 1)
            lines.emplace_back(p);
        changed = ini.ReplaceSection(lpAppName, lines);
    }
    return changed ? ini.Save() : TRUE;
}
