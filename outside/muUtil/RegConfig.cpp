#include "outside/muUtil/RegConfig.h"

#include "outside/muUtil/XmlAttrSet.h"

#include <cstring>
#include <vector>

namespace {

// The value's type and bytes; FALSE when it is not there.
BOOL QueryValue(HKEY hKey, LPCTSTR lpszKey, DWORD& dwType, std::vector<BYTE>& data)
{
    DWORD cbData = 0;
    if (RegQueryValueEx(hKey, lpszKey, nullptr, &dwType, nullptr, &cbData) != ERROR_SUCCESS)
        return FALSE;
    data.assign(cbData + 1, 0);
    if (RegQueryValueEx(hKey, lpszKey, nullptr, &dwType, data.data(), &cbData) != ERROR_SUCCESS)
        return FALSE;
    data.resize(cbData);
    return TRUE;
}

CString TextOf(const std::vector<BYTE>& data)
{
    size_t length = 0;
    while (length < data.size() && data[length] != 0)
        ++length;
    return CString(reinterpret_cast<const char*>(data.data()), static_cast<int>(length));
}

} // namespace

CRegConfig::~CRegConfig()
{
    Close();
}

BOOL CRegConfig::Init(HKEY hRoot, LPCTSTR lpszPath)
{
    Close();
    if (hRoot == nullptr || lpszPath == nullptr)
        return FALSE;
    HKEY hKey = nullptr;
    if (RegCreateKeyEx(hRoot, lpszPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr) == ERROR_SUCCESS) {
        m_bWritable = TRUE;
    } else if (RegOpenKeyEx(hRoot, lpszPath, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        m_bWritable = FALSE;
    } else {
        return FALSE;
    }
    m_hKey = hKey;
    return TRUE;
}

void CRegConfig::Close()
{
    if (m_hKey != nullptr)
        RegCloseKey(m_hKey);
    m_hKey = nullptr;
    m_bWritable = FALSE;
}

HKEY CRegConfig::OpenSection(LPCTSTR lpszSection, BOOL bWrite) const
{
    if (m_hKey == nullptr || (bWrite && !m_bWritable))
        return nullptr;
    LPCTSTR lpszSub = lpszSection != nullptr ? lpszSection : "";
    HKEY hKey = nullptr;
    LSTATUS status = bWrite ? RegCreateKeyEx(m_hKey, lpszSub, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr)
                            : RegOpenKeyEx(m_hKey, lpszSub, 0, KEY_READ, &hKey);
    return status == ERROR_SUCCESS ? hKey : nullptr;
}

int CRegConfig::Load(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault) const
{
    HKEY hKey = OpenSection(lpszSection, FALSE);
    if (hKey == nullptr)
        return nDefault;
    DWORD dwType = 0;
    std::vector<BYTE> data;
    int nValue = nDefault;
    if (QueryValue(hKey, lpszKey, dwType, data)) {
        if (dwType == REG_DWORD && data.size() == sizeof(DWORD)) {
            DWORD dw = 0;
            std::memcpy(&dw, data.data(), sizeof dw);
            nValue = static_cast<int>(dw);
        } else if (dwType == REG_SZ && !CXmlAttrSet::ParseInt(TextOf(data), nValue)) {
            nValue = nDefault;
        }
    }
    RegCloseKey(hKey);
    return nValue;
}

CString CRegConfig::Load(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault) const
{
    CString strValue = lpszDefault != nullptr ? lpszDefault : "";
    HKEY hKey = OpenSection(lpszSection, FALSE);
    if (hKey == nullptr)
        return strValue;
    DWORD dwType = 0;
    std::vector<BYTE> data;
    if (QueryValue(hKey, lpszKey, dwType, data)) {
        if (dwType == REG_SZ) {
            strValue = TextOf(data);
        } else if (dwType == REG_DWORD && data.size() == sizeof(DWORD)) {
            DWORD dw = 0;
            std::memcpy(&dw, data.data(), sizeof dw);
            strValue.Format("%d", static_cast<int>(dw));
        }
    }
    RegCloseKey(hKey);
    return strValue;
}

BOOL CRegConfig::SetValue(LPCTSTR lpszSection, LPCTSTR lpszKey, DWORD dwType, const BYTE* pData, DWORD cbData)
{
    HKEY hKey = OpenSection(lpszSection, TRUE);
    if (hKey == nullptr)
        return FALSE;
    LSTATUS status = RegSetValueEx(hKey, lpszKey, 0, dwType, pData, cbData);
    RegCloseKey(hKey);
    return status == ERROR_SUCCESS;
}

BOOL CRegConfig::Save(LPCTSTR lpszSection, LPCTSTR lpszKey, int nValue)
{
    DWORD dw = static_cast<DWORD>(nValue);
    return SetValue(lpszSection, lpszKey, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), sizeof dw);
}

BOOL CRegConfig::Save(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    LPCTSTR text = lpszValue != nullptr ? lpszValue : "";
    return SetValue(lpszSection, lpszKey, REG_SZ, reinterpret_cast<const BYTE*>(text),
                    static_cast<DWORD>(std::strlen(text) + 1));
}
