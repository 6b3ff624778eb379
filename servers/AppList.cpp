#include "servers/AppList.h"

#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/VersionUtil.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const UINT kHashSize = 17;
const int kFirstKey = 1900;
const DWORD kExecutableBytes = 256;
// Shorter paths cannot name a program.
const int kShortestExecutable = 4;

// The running program's own record is listed, though its busy image is no
// program that could be started or replaced.
BOOL IsThisProgram(CString strPath)
{
    char szProgram[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szProgram, MAX_PATH);
    CString strProgram = szProgram;
    strPath.Replace('/', '\\');
    strProgram.Replace('/', '\\');
    return !strProgram.IsEmpty() && strPath.CompareNoCase(strProgram) == 0;
}

BOOL ReadText(HKEY hKey, LPCTSTR pszName, CString& strValue, DWORD cbMax = 1024)
{
    std::vector<char> buffer(cbMax + 1, '\0');
    DWORD cbValue = cbMax;
    DWORD dwType = 0;
    if (::RegQueryValueEx(hKey, pszName, NULL, &dwType, reinterpret_cast<LPBYTE>(buffer.data()), &cbValue)
            != ERROR_SUCCESS
        || dwType != REG_SZ)
        return FALSE;
    strValue = buffer.data();
    return TRUE;
}

// The text up to the next comma from nStart, which moves past it.
CString NextField(const CString& strText, int& nStart)
{
    int nComma = strText.Find(',', nStart);
    int nEnd = nComma >= 0 ? nComma : strText.GetLength();
    CString strField = strText.Mid(nStart, nEnd - nStart);
    nStart = nComma >= 0 ? nComma + 1 : nEnd;
    return strField;
}

void LoadHistory(HKEY hApp, CAppRecord* pRecord)
{
    HKEY hHistory = NULL;
    if (::RegOpenKeyEx(hApp, "History", 0, KEY_READ, &hHistory) != ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i) {
        char szName[256];
        DWORD cchName = sizeof szName;
        char szValue[1024] = {};
        DWORD cbValue = sizeof szValue - 1;
        DWORD dwType = 0;
        if (::RegEnumValue(hHistory, i, szName, &cchName, NULL, &dwType, reinterpret_cast<LPBYTE>(szValue), &cbValue)
            != ERROR_SUCCESS)
            break;
        CString strText = szValue;
        if (strText.Find("0.00") >= 0)
            continue;
        auto* pHistory = new APPHISTORY;
        int nPos = 0;
        pHistory->strFirst = NextField(strText, nPos);
        pHistory->strSecond = NextField(strText, nPos);
        pRecord->AddHistory(pHistory);
    }
    ::RegCloseKey(hHistory);
}

CString ProgramVersion()
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL ? pApp->GetShortVersion() : CString();
}
}

CAppList::CAppList()
{
    InitHashTable(kHashSize);
}

CAppList::~CAppList()
{
    RemoveAll();
}

BOOL CAppList::Load(BOOL bLocalMachine, LPCTSTR pszSubKey)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(bLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, pszSubKey, 0, KEY_READ, &hKey)
        != ERROR_SUCCESS)
        return FALSE;
    for (DWORD i = 0;; ++i) {
        char szName[256];
        DWORD cchName = sizeof szName;
        if (::RegEnumKeyEx(hKey, i, szName, &cchName, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        LoadRecord(hKey, szName);
    }
    ::RegCloseKey(hKey);
    return TRUE;
}

void CAppList::LoadRecord(HKEY hKey, LPCTSTR pszSubKey)
{
    HKEY hApp = NULL;
    if (::RegOpenKeyEx(hKey, pszSubKey, 0, KEY_READ, &hApp) != ERROR_SUCCESS)
        return;
    CString strExecutable;
    if (!ReadText(hApp, "Executable", strExecutable, kExecutableBytes)
        || strExecutable.GetLength() <= kShortestExecutable
        || (!CanOpenForExecute(strExecutable) && !IsThisProgram(strExecutable))) {
        ::RegCloseKey(hApp);
        return;
    }
    auto* pRecord = new CAppRecord;
    pRecord->m_strAppID = pszSubKey;
    pRecord->m_strAppID.MakeUpper();
    pRecord->m_strExecutable = strExecutable;
    pRecord->m_strName = strExecutable;
    pRecord->m_bExists = TRUE;
    ReadText(hApp, "Name", pRecord->m_strName);
    ReadText(hApp, "Version", pRecord->m_strVersion);
    ReadText(hApp, "Lang", pRecord->m_strLang);
    ReadText(hApp, "InstallDate", pRecord->m_strInstallDate);
    ReadText(hApp, "CfgFile", pRecord->m_strCfgFile);
    pRecord->m_nKey = kFirstKey + static_cast<int>(GetCount());
    LoadHistory(hApp, pRecord);
    ::RegCloseKey(hApp);
    if (!Add(pRecord->m_nKey, pRecord))
        delete pRecord;
}

void CAppList::RemoveAll()
{
    POSITION pos = GetStartPosition();
    while (pos != NULL) {
        int nKey = 0;
        CAppRecord* pRecord = NULL;
        GetNextAssoc(pos, nKey, pRecord);
        delete pRecord;
    }
    CMap::RemoveAll();
}

BOOL CAppList::Add(int nKey, CAppRecord* pRecord)
{
    CAppRecord* pOld = NULL;
    if (Lookup(nKey, pOld))
        return FALSE;
    SetAt(nKey, pRecord);
    return TRUE;
}

CAppRecord* CAppList::FindByID(CString strAppID) const
{
    POSITION pos = GetStartPosition();
    while (pos != NULL) {
        int nKey = 0;
        CAppRecord* pRecord = NULL;
        GetNextAssoc(pos, nKey, pRecord);
        if (pRecord->m_strAppID.CompareNoCase(strAppID) == 0)
            return pRecord;
    }
    return NULL;
}

BOOL CAppList::ScanDownloads()
{
    CString strFolder = GetAppPath(NULL) + "\\Download";
    if (!IsDirectory(strFolder))
        return FALSE;
    BOOL bTaken = FALSE;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDots() || finder.IsDirectory())
            continue;
        CString strName = finder.GetFileName();
        int nDot = strName.ReverseFind('.');
        if (nDot < 0 || nDot + 1 == strName.GetLength())
            continue;
        CString strExt = strName.Mid(nDot);
        strExt.MakeLower();
        if (strExt == ".qv!") {
            if (TakePackage(finder.GetFilePath()))
                bTaken = TRUE;
        } else if (TakeSetupProgram(finder.GetFilePath(), strName)) {
            bTaken = TRUE;
        }
    }
    return bTaken;
}

BOOL CAppList::TakePackage(const CString& strPath)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    ULONGLONG nLength = file.GetLength();
    UpgradeInfo header;
    UINT nRead = file.Read(&header, sizeof header);
    file.Close();
    header.szAppID[sizeof header.szAppID - 1] = '\0';
    CAppRecord* pRecord = nRead == sizeof header && header.HasMagic()
        ? FindByID(header.szAppID)
        : NULL;
    if (pRecord == NULL || nLength != static_cast<ULONGLONG>(header.dwLength) + PACKAGE_HEADER_SIZE) {
        ::DeleteFile(strPath);
        return FALSE;
    }
    pRecord->m_header = header;
    pRecord->m_header.dwState = PACKAGE_STATE_COMPLETE;
    return TRUE;
}

BOOL CAppList::TakeSetupProgram(const CString& strPath, const CString& strName)
{
    char szAppID[MAX_PATH] = {};
    char szTag[MAX_PATH] = {};
    char szVersion[MAX_PATH] = {};
    char szSetup[MAX_PATH] = {};
    if (strName.GetLength() >= MAX_PATH
        || std::sscanf(strName, "%[^_]_%[^_]_%[^_]_%s", szAppID, szTag, szVersion, szSetup) != 4)
        return FALSE;
    CAppRecord* pRecord = FindByID(szAppID);
    CFileStatus status;
    if (pRecord == NULL || !CFile::GetStatus(strPath, status) || status.m_size == 0
        || !CompareVersion(szVersion, ProgramVersion(), NULL))
        return FALSE;
    pRecord->SetPackageInfo(szVersion, szTag, strPath);
    CString strTime = status.m_mtime.Format("%Y%m%d%H%M%S");
    std::memset(pRecord->m_header.szFileTime, 0, sizeof pRecord->m_header.szFileTime);
    std::memcpy(pRecord->m_header.szFileTime, strTime.GetString(),
        std::min(sizeof pRecord->m_header.szFileTime - 1, static_cast<size_t>(strTime.GetLength())));
    pRecord->m_header.dwLength = static_cast<DWORD>(status.m_size);
    pRecord->m_header.dwLength2 = static_cast<DWORD>(status.m_size);
    pRecord->m_header.dwState = PACKAGE_STATE_SETUP;
    return TRUE;
}

BOOL CAppList::GetPendingSetup(CString& strPath, BOOL bReset)
{
    POSITION pos = GetStartPosition();
    while (pos != NULL) {
        int nKey = 0;
        CAppRecord* pRecord = NULL;
        GetNextAssoc(pos, nKey, pRecord);
        if (pRecord->m_nUpdate <= 0 || pRecord->m_header.dwState != PACKAGE_STATE_SETUP)
            continue;
        if (bReset)
            pRecord->m_header.Init();
        else
            strPath = pRecord->GetPackagePath();
        return TRUE;
    }
    return FALSE;
}
