#include "platform/kit/XTRegistryManager.h"

#include "platform/mfc/WinApp.h"

#include <cstring>
#include <vector>

namespace {

// Writing asks for keys to be made; reading only for keys that are there.
BOOL WantsWrite(REGSAM samDesired)
{
    return (samDesired & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0;
}

HKEY OpenChild(HKEY hParent, LPCTSTR lpszName, REGSAM samDesired)
{
    HKEY hKey = nullptr;
    LSTATUS status = WantsWrite(samDesired)
        ? ::RegCreateKeyEx(hParent, lpszName, 0, nullptr, REG_OPTION_NON_VOLATILE, samDesired, nullptr, &hKey, nullptr)
        : ::RegOpenKeyEx(hParent, lpszName, 0, samDesired, &hKey);
    return status == ERROR_SUCCESS ? hKey : nullptr;
}

} // namespace

CXTRegistryManager::CXTRegistryManager(HKEY hKeyBase)
    : m_hKeyBase(hKeyBase)
{
}

CXTRegistryManager::~CXTRegistryManager() = default;

void CXTRegistryManager::SetRegistryKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfileName)
{
    m_strRegistryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_strProfileName = lpszProfileName != nullptr ? lpszProfileName : "";
}

BOOL CXTRegistryManager::LoadAppNames()
{
    if (m_strRegistryKey.IsEmpty() || m_strProfileName.IsEmpty()) {
        CWinApp* pApp = AfxGetApp();
        if (pApp != nullptr) {
            m_strRegistryKey = pApp->m_pszRegistryKey != nullptr ? pApp->m_pszRegistryKey : "";
            m_strProfileName = pApp->m_pszProfileName != nullptr ? pApp->m_pszProfileName : "";
        }
    }
    return !m_strRegistryKey.IsEmpty() && !m_strProfileName.IsEmpty();
}

HKEY CXTRegistryManager::GetAppRegistryKey(REGSAM samDesired)
{
    if (!LoadAppNames())
        return nullptr;
    HKEY hSoftware = OpenChild(m_hKeyBase, "Software", samDesired);
    if (hSoftware == nullptr)
        return nullptr;
    HKEY hCompany = OpenChild(hSoftware, m_strRegistryKey, samDesired);
    ::RegCloseKey(hSoftware);
    if (hCompany == nullptr)
        return nullptr;
    HKEY hApp = OpenChild(hCompany, m_strProfileName, samDesired);
    ::RegCloseKey(hCompany);
    return hApp;
}

HKEY CXTRegistryManager::GetSectionKey(LPCTSTR lpszSection, REGSAM samDesired)
{
    if (lpszSection == nullptr)
        return nullptr;
    HKEY hApp = GetAppRegistryKey(samDesired);
    if (hApp == nullptr)
        return nullptr;
    HKEY hSection = OpenChild(hApp, lpszSection, samDesired);
    ::RegCloseKey(hApp);
    return hSection;
}

BOOL CXTRegistryManager::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    DWORD dwValue = static_cast<DWORD>(nValue);
    return WriteProfileDword(lpszSection, lpszEntry, &dwValue);
}

BOOL CXTRegistryManager::WriteProfileDword(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD* pValue)
{
    if (pValue == nullptr)
        return FALSE;
    HKEY hSection = GetSectionKey(lpszSection, KEY_WRITE);
    if (hSection == nullptr)
        return FALSE;
    LSTATUS status = ::RegSetValueEx(
        hSection, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(pValue), sizeof(DWORD));
    ::RegCloseKey(hSection);
    return status == ERROR_SUCCESS;
}

BOOL CXTRegistryManager::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    HKEY hSection = GetSectionKey(lpszSection, KEY_WRITE);
    if (hSection == nullptr)
        return FALSE;
    LSTATUS status = ERROR_SUCCESS;
    if (lpszEntry == nullptr)
        status = ERROR_INVALID_PARAMETER;
    else if (lpszValue == nullptr)
        status = ::RegDeleteValue(hSection, lpszEntry);
    else
        status = ::RegSetValueEx(hSection, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
            static_cast<DWORD>(std::strlen(lpszValue) + 1));
    ::RegCloseKey(hSection);
    return status == ERROR_SUCCESS;
}

BOOL CXTRegistryManager::GetProfileDword(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD* pValue)
{
    if (pValue == nullptr)
        return FALSE;
    HKEY hSection = GetSectionKey(lpszSection, KEY_READ);
    if (hSection == nullptr)
        return FALSE;
    DWORD dwType = 0;
    DWORD dwValue = 0;
    DWORD cbData = sizeof(dwValue);
    LSTATUS status =
        ::RegQueryValueEx(hSection, lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &cbData);
    ::RegCloseKey(hSection);
    if (status != ERROR_SUCCESS || dwType != REG_DWORD || cbData != sizeof(dwValue))
        return FALSE;
    *pValue = dwValue;
    return TRUE;
}

UINT CXTRegistryManager::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    DWORD dwValue = 0;
    return GetProfileDword(lpszSection, lpszEntry, &dwValue) ? dwValue : static_cast<UINT>(nDefault);
}

CString CXTRegistryManager::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    CString strDefault(lpszDefault != nullptr ? lpszDefault : "");
    HKEY hSection = GetSectionKey(lpszSection, KEY_READ);
    if (hSection == nullptr)
        return strDefault;
    DWORD dwType = 0;
    DWORD cbData = 0;
    CString strValue = strDefault;
    if (::RegQueryValueEx(hSection, lpszEntry, nullptr, &dwType, nullptr, &cbData) == ERROR_SUCCESS &&
        dwType == REG_SZ) {
        std::vector<BYTE> data(cbData + 1, 0);
        if (::RegQueryValueEx(hSection, lpszEntry, nullptr, &dwType, data.data(), &cbData) == ERROR_SUCCESS)
            strValue = reinterpret_cast<LPCTSTR>(data.data());
    }
    ::RegCloseKey(hSection);
    return strValue;
}

int CXTRegistryManager::EnumValues(
    LPCTSTR lpszSection, CMap<CString, LPCTSTR, DWORD, DWORD&>* pMapItems, CStringArray* pArrayNames)
{
    HKEY hSection = GetSectionKey(lpszSection, KEY_READ);
    if (hSection == nullptr)
        return -1;
    int nCount = 0;
    for (DWORD dwIndex = 0;; ++dwIndex) {
        CHAR szName[MAX_PATH + 1] = {};
        DWORD cchName = MAX_PATH;
        DWORD dwType = 0;
        if (::RegEnumValue(hSection, dwIndex, szName, &cchName, nullptr, &dwType, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (pMapItems != nullptr)
            pMapItems->SetAt(szName, dwType);
        if (pArrayNames != nullptr)
            pArrayNames->Add(szName);
        ++nCount;
    }
    ::RegCloseKey(hSection);
    return nCount;
}
