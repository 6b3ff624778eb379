#include "platform/kernel/ProfileStore.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/IniFile.h"
#include "platform/kernel/PrivateProfile.h"
#include "platform/kernel/Registry.h"

#include <cstring>
#include <string>

namespace {

// Closes a key when it goes out of scope.
class CKeyHolder {
public:
    explicit CKeyHolder(HKEY key) : m_key(key) {}
    ~CKeyHolder()
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }
    CKeyHolder(const CKeyHolder&) = delete;
    CKeyHolder& operator=(const CKeyHolder&) = delete;
    HKEY Get() const { return m_key; }

private:
    HKEY m_key;
};

HKEY CreateKey(HKEY parent, LPCTSTR name)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, nullptr, &key,
                       &disposition) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// The value's type and bytes in one query when they fit the first buffer.
bool QueryValue(HKEY key, LPCTSTR name, DWORD* type, std::string* bytes)
{
    const DWORD kFirstRead = 256;
    bytes->assign(kFirstRead, '\0');
    DWORD size = kFirstRead;
    LSTATUS status;
    while ((status = RegQueryValueEx(key, name, nullptr, type, reinterpret_cast<LPBYTE>(bytes->data()), &size)) ==
           ERROR_MORE_DATA)
        bytes->assign(size, '\0');
    if (status != ERROR_SUCCESS)
        return false;
    bytes->resize(size);
    return true;
}

} // namespace

CProfileStore::CProfileStore(LPCTSTR lpszAppName)
    : m_appName(lpszAppName ? lpszAppName : ""), m_profileName(m_appName + ".ini")
{
}

void CProfileStore::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_registryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_profileName = m_appName;
}

// One call for the whole path: the keys MFC opens or makes one by one, the
// same keys made when missing, for a look-up each instead of one a level.
HKEY CProfileStore::GetAppRegistryKey() const
{
    return CreateKey(HKEY_CURRENT_USER, "Software\\" + m_registryKey + "\\" + m_profileName);
}

HKEY CProfileStore::GetSectionKey(LPCTSTR lpszSection) const
{
    if (lpszSection == nullptr) {
        // The application's key is made before the section is looked at.
        CKeyHolder appKey(GetAppRegistryKey());
        return nullptr;
    }
    return CreateKey(HKEY_CURRENT_USER, "Software\\" + m_registryKey + "\\" + m_profileName + "\\" + lpszSection);
}

CString CProfileStore::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const
{
    CString fallback = lpszDefault ? lpszDefault : "";
    if (!UsesRegistry()) {
        CIniFile ini;
        ini.Load(ZulProfileFilePath(m_profileName));
        CString value;
        return ini.GetString(lpszSection, lpszEntry, value) ? value : fallback;
    }
    CKeyHolder section(GetSectionKey(lpszSection));
    if (section.Get() == nullptr)
        return fallback;
    DWORD type = REG_NONE;
    std::string bytes;
    if (!QueryValue(section.Get(), lpszEntry, &type, &bytes) || (type != REG_SZ && type != REG_EXPAND_SZ))
        return fallback;
    // Up to the first NUL, as a buffer released without a length reads.
    return CString(bytes.c_str());
}

UINT CProfileStore::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
    if (!UsesRegistry())
        return GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_profileName);
    CKeyHolder section(GetSectionKey(lpszSection));
    if (section.Get() == nullptr)
        return static_cast<UINT>(nDefault);
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueEx(section.Get(), lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(value))
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CProfileStore::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) const
{
    if (ppData == nullptr || pBytes == nullptr)
        return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    if (!UsesRegistry()) {
        CString text = GetProfileString(lpszSection, lpszEntry, NULL);
        int length = text.GetLength() / 2;
        if (length == 0)
            return FALSE;
        *ppData = new BYTE[static_cast<size_t>(length)];
        for (int i = 0; i < length; ++i) {
            int low = text[2 * i] - 'A';
            int high = text[2 * i + 1] - 'A';
            (*ppData)[i] = static_cast<BYTE>(((high & 0x0F) << 4) | (low & 0x0F));
        }
        *pBytes = static_cast<UINT>(length);
        return TRUE;
    }
    CKeyHolder section(GetSectionKey(lpszSection));
    if (section.Get() == nullptr)
        return FALSE;
    DWORD type = REG_NONE;
    std::string bytes;
    if (!QueryValue(section.Get(), lpszEntry, &type, &bytes) || type != REG_BINARY)
        return FALSE;
    LPBYTE data = new BYTE[bytes.empty() ? 1 : bytes.size()];
    std::memcpy(data, bytes.data(), bytes.size());
    *ppData = data;
    *pBytes = static_cast<UINT>(bytes.size());
    return TRUE;
}

BOOL CProfileStore::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (lpszSection == nullptr)
        return FALSE;
    if (!UsesRegistry())
        return WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_profileName);
    if (lpszEntry == nullptr) {
        CKeyHolder appKey(GetAppRegistryKey());
        return appKey.Get() != nullptr && RegDeleteTree(appKey.Get(), lpszSection) == ERROR_SUCCESS;
    }
    CKeyHolder section(GetSectionKey(lpszSection));
    if (section.Get() == nullptr)
        return FALSE;
    if (lpszValue == nullptr)
        return RegDeleteValue(section.Get(), lpszEntry) == ERROR_SUCCESS;
    return RegSetValueEx(section.Get(), lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                         static_cast<DWORD>(std::strlen(lpszValue) + 1)) == ERROR_SUCCESS;
}

BOOL CProfileStore::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (lpszSection == nullptr || lpszEntry == nullptr)
        return FALSE;
    if (!UsesRegistry())
        return WritePrivateProfileString(lpszSection, lpszEntry, std::to_string(nValue).c_str(), m_profileName);
    CKeyHolder section(GetSectionKey(lpszSection));
    if (section.Get() == nullptr)
        return FALSE;
    DWORD value = static_cast<DWORD>(nValue);
    return RegSetValueEx(section.Get(), lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                         sizeof(value)) == ERROR_SUCCESS;
}

BOOL CProfileStore::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (lpszSection == nullptr || lpszEntry == nullptr || (pData == nullptr && nBytes > 0))
        return FALSE;
    if (!UsesRegistry()) {
        std::string text;
        for (UINT i = 0; i < nBytes; ++i) {
            text.push_back(static_cast<char>('A' + (pData[i] & 0x0F)));
            text.push_back(static_cast<char>('A' + ((pData[i] >> 4) & 0x0F)));
        }
        return WritePrivateProfileString(lpszSection, lpszEntry, text.c_str(), m_profileName);
    }
    CKeyHolder section(GetSectionKey(lpszSection));
    if (section.Get() == nullptr)
        return FALSE;
    return RegSetValueEx(section.Get(), lpszEntry, 0, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}
