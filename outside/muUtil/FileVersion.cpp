#include "outside/muUtil/FileVersion.h"

#include "platform/kernel/FileVersionInfo.h"

#include <vector>

namespace {

CString QueryText(const std::vector<BYTE>& block, WORD wLanguage, WORD wCodePage, LPCTSTR lpszName)
{
    CString path;
    path.Format("\\StringFileInfo\\%04X%04X\\%s", wLanguage, wCodePage, lpszName);
    LPVOID pValue = nullptr;
    UINT nLength = 0;
    if (!VerQueryValue(block.data(), path, &pValue, &nLength) || pValue == nullptr)
        return CString();
    return CString(static_cast<const char*>(pValue));
}

} // namespace

BOOL CFileVersion::VersionInfo(LPCTSTR lpszFile, CVerInfo& info)
{
    DWORD dwHandle = 0;
    DWORD dwSize = GetFileVersionInfoSize(lpszFile, &dwHandle);
    if (dwSize == 0)
        return FALSE;
    std::vector<BYTE> block(dwSize);
    if (!GetFileVersionInfo(lpszFile, dwHandle, dwSize, block.data()))
        return FALSE;
    LPVOID pValue = nullptr;
    UINT nLength = 0;
    if (!VerQueryValue(block.data(), "\\", &pValue, &nLength) || nLength < sizeof(VS_FIXEDFILEINFO))
        return FALSE;
    const VS_FIXEDFILEINFO* pFixed = static_cast<const VS_FIXEDFILEINFO*>(pValue);
    CVerInfo read;
    read.dwFileVersionMS = pFixed->dwFileVersionMS;
    read.dwFileVersionLS = pFixed->dwFileVersionLS;
    read.dwProductVersionMS = pFixed->dwProductVersionMS;
    read.dwProductVersionLS = pFixed->dwProductVersionLS;
    if (VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &pValue, &nLength) && nLength >= 4) {
        const WORD* pPair = static_cast<const WORD*>(pValue);
        read.wLanguage = pPair[0];
        read.wCodePage = pPair[1];
        read.strAppID = QueryText(block, read.wLanguage, read.wCodePage, "InternalName");
        read.strCompanyName = QueryText(block, read.wLanguage, read.wCodePage, "CompanyName");
        read.strProductName = QueryText(block, read.wLanguage, read.wCodePage, "ProductName");
        read.strFileDescription = QueryText(block, read.wLanguage, read.wCodePage, "FileDescription");
        read.strFileVersion = QueryText(block, read.wLanguage, read.wCodePage, "FileVersion");
        read.strProductVersion = QueryText(block, read.wLanguage, read.wCodePage, "ProductVersion");
        read.strLegalCopyright = QueryText(block, read.wLanguage, read.wCodePage, "LegalCopyright");
        read.strComments = QueryText(block, read.wLanguage, read.wCodePage, "Comments");
        read.strSpecialBuild = QueryText(block, read.wLanguage, read.wCodePage, "SpecialBuild");
    }
    m_info = read;
    m_bLoaded = TRUE;
    info = read;
    return TRUE;
}

CString CFileVersion::MuVerString(BOOL bShort) const
{
    if (!m_bLoaded)
        return CString();
    CString text;
    if (bShort)
        text.Format("%u.%u.%u", m_info.dwFileVersionMS >> 16, m_info.dwFileVersionMS & 0xFFFF,
                    m_info.dwFileVersionLS >> 16);
    else
        text.Format("%u.%u.%u.%u", m_info.dwFileVersionMS >> 16, m_info.dwFileVersionMS & 0xFFFF,
                    m_info.dwFileVersionLS >> 16, m_info.dwFileVersionLS & 0xFFFF);
    return text;
}

CString CFileVersion::MuLangString() const
{
    if (!m_bLoaded)
        return CString();
    switch (m_info.wLanguage) {
    case 0x0404:
        return "中文(繁體)";
    case 0x0804:
        return "中文(簡體)";
    case 0x0C04:
        return "中文(香港)";
    case 0x0409:
        return "English (United States)";
    default: {
        CString text;
        text.Format("%04X", m_info.wLanguage);
        return text;
    }
    }
}

CString CFileVersion::MuFullVerString() const
{
    if (!m_bLoaded)
        return CString();
    return m_info.strProductVersion.IsEmpty() ? MuVerString(FALSE) : m_info.strProductVersion;
}
