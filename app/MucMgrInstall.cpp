// The module manager's maintenance command line and the machine-preparation
// tasks the installer triggers through it.
#include "app/MucMgr.h"

#include "app/CmdLineParser.h"
#include "base/RegTreeCopy.h"
#include "base/RegistryKey.h"
#include "app/muApp.h"
#include "platform/kernel/AppPaths.h"
#include "outside/MULog/MULog.h"
#include "outside/muRcFile/muRcFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const CMULog s_log;

const char kInternetSettings[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

CString CompanyProduct()
{
    CmuApp* pApp = GetMuApp();
    if (pApp == NULL)
        return CString();
    return pApp->GetRegCompanyName() + "\\" + pApp->GetRegProductName();
}

// Software\<company>\<product>\<application id>, plus a sub-key when given.
CString AppKeyPath(LPCTSTR lpszSubKey = NULL)
{
    CString strPath = "Software\\" + CompanyProduct() + "\\" + CmuApp::GetAppId();
    if (lpszSubKey != NULL && *lpszSubKey != '\0')
        strPath += CString("\\") + lpszSubKey;
    return strPath;
}

void SetAppKey()
{
    if (CmuApp* pApp = GetMuApp())
        pApp->SetAppRegistryKey("");
}

CString ReadRegString(HKEY hRoot, const CString& strPath, LPCTSTR lpszName)
{
    CRegistryKey key(hRoot, strPath, KEY_READ);
    char szValue[1024] = {};
    DWORD cbValue = sizeof(szValue) - 1;
    DWORD dwType = 0;
    if (!key.QueryValue(lpszName, reinterpret_cast<LPBYTE>(szValue), &cbValue, &dwType) || dwType != REG_SZ)
        return CString();
    return CString(szValue);
}

void WriteRegValue(HKEY hRoot, const CString& strPath, LPCTSTR lpszName, DWORD dwType, const BYTE* pData, DWORD cbData)
{
    CRegistryKey key(hRoot, strPath, KEY_ALL_ACCESS, TRUE);
    key.SetValue(lpszName, pData, cbData, dwType);
}

void WriteRegString(HKEY hRoot, const CString& strPath, LPCTSTR lpszName, const CString& strValue)
{
    WriteRegValue(hRoot, strPath, lpszName, REG_SZ, reinterpret_cast<const BYTE*>(strValue.GetString()),
        static_cast<DWORD>(strValue.GetLength() + 1));
}

void WriteRegDword(HKEY hRoot, const CString& strPath, LPCTSTR lpszName, DWORD dwValue)
{
    WriteRegValue(hRoot, strPath, lpszName, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
}

BOOL KeyHasContent(HKEY hRoot, const CString& strPath)
{
    CRegistryKey key(hRoot, strPath, KEY_READ);
    return key.IsOpen() && (key.GetSubKeyCount() > 0 || key.GetValueCount() > 0);
}

// Non-empty tokens only, so positions count what is there.
std::vector<CString> SplitNonEmpty(const CString& strText)
{
    std::vector<CString> tokens;
    int nStart = 0;
    while (nStart <= strText.GetLength()) {
        int nComma = strText.Find(',', nStart);
        int nEnd = nComma < 0 ? strText.GetLength() : nComma;
        CString strToken = strText.Mid(nStart, nEnd - nStart);
        if (!strToken.IsEmpty())
            tokens.push_back(strToken);
        if (nComma < 0)
            break;
        nStart = nComma + 1;
    }
    return tokens;
}

// Attributes beyond the servers are written only where none is set yet.
void WriteAttributeIfEmpty(const CString& strMus, int nNumber, const CString& strToken)
{
    CString strName;
    strName.Format("Attribute%d", nNumber);
    if (!ReadRegString(HKEY_LOCAL_MACHINE, strMus, strName).IsEmpty())
        return;
    WriteRegString(HKEY_LOCAL_MACHINE, strMus, strName, strToken);
    s_log(MULOG_LEVEL_TRACE).Write("Set %s: %s", strName.GetString(), strToken.GetString());
}

void CommitServerList(const CString& strValue)
{
    CString strMus = AppKeyPath("Mus");
    std::vector<CString> tokens = SplitNonEmpty(strValue);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i == 0) {
            if (ReadRegString(HKEY_LOCAL_MACHINE, strMus, "Primary").IsEmpty())
                WriteRegString(HKEY_LOCAL_MACHINE, strMus, "Primary", tokens[i]);
            s_log(MULOG_LEVEL_TRACE).Write("Set Mus Server Primary: %s", tokens[i].GetString());
        } else if (i == 1) {
            if (ReadRegString(HKEY_LOCAL_MACHINE, strMus, "Backup").IsEmpty())
                WriteRegString(HKEY_LOCAL_MACHINE, strMus, "Backup", tokens[i]);
            s_log(MULOG_LEVEL_TRACE).Write("Set Mus Server Backup: %s", tokens[i].GetString());
        } else {
            WriteAttributeIfEmpty(strMus, static_cast<int>(i) - 1, tokens[i]);
        }
    }
}

void PrintReport(const CString& strReport)
{
    std::fputs(strReport.GetString(), stdout);
    std::fflush(stdout);
}

// The login-server commands share one path.
void RunServerCommand(const CString& strName, const CString& strValue)
{
    SetAppKey();
    CString strMus = AppKeyPath("Mus");
    if (strName.CompareNoCase("GetUser") == 0) {
        CString strUser = ReadRegString(HKEY_CURRENT_USER, strMus, "UserAuto");
        if (strUser.IsEmpty())
            strUser = ReadRegString(HKEY_LOCAL_MACHINE, strMus, "UserAuto");
        PrintReport("UseID:\t\t\n" + (strUser.IsEmpty() ? CString("UnDefined") : strUser));
    } else if (strName.CompareNoCase("GetMus") == 0) {
        CString strPrimary = ReadRegString(HKEY_LOCAL_MACHINE, strMus, "Primary");
        CString strBackup = ReadRegString(HKEY_LOCAL_MACHINE, strMus, "Backup");
        PrintReport("ServerIP:\t\t\nPrimary\t- " + (strPrimary.IsEmpty() ? CString("UnDefined") : strPrimary)
            + "\nBackup\t- " + (strBackup.IsEmpty() ? CString("UnDefined") : strBackup));
    } else if (strName.CompareNoCase("SetUser") == 0) {
        WriteRegString(HKEY_LOCAL_MACHINE, strMus, "UserAuto", strValue);
        WriteRegString(HKEY_CURRENT_USER, strMus, "UserAuto", strValue);
    } else if (!strValue.IsEmpty()) {
        WriteRegString(HKEY_LOCAL_MACHINE, strMus, "Primary", strValue);
        WriteRegString(HKEY_LOCAL_MACHINE, strMus, "Backup", "");
    } else {
        PrintReport("* Error *\nUsage: muc.exe /SetMus <MusIP> or /SetUser <UserID>");
    }
}

// What a machine-preparation step that has no counterpart here leaves behind.
void LogNotAvailable(LPCTSTR lpszCommand)
{
    s_log(MULOG_LEVEL_ERROR).Write("CMucMgr::ProcessMaintenanceCommands() - %s is not available on this system",
        lpszCommand);
}

// XML attribute text between single quotes.
CString EscapeAttribute(const CString& strText)
{
    CString strEscaped = strText;
    strEscaped.Replace("&", "&amp;");
    strEscaped.Replace("<", "&lt;");
    strEscaped.Replace("'", "&apos;");
    return strEscaped;
}

BOOL WriteTextFile(const CString& strPath, const CString& strText)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    try {
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        file.Close();
    } catch (CFileException* pException) {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

// The "FileDate" of a page's root; 0 when the text is no page.
int PageFileDate(const CString& strText)
{
    if (strText.IsEmpty())
        return 0;
    pugi::xml_document doc;
    if (!doc.load_buffer(strText.GetString(), static_cast<size_t>(strText.GetLength())))
        return 0;
    return doc.child("Page").attribute("FileDate").as_int(0);
}

CString XmlHeader()
{
    CmuApp* pApp = GetMuApp();
    return pApp != NULL ? pApp->GetXmlHeader() : CString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}
}

BOOL CMucMgr::ProcessMaintenanceCommands()
{
    CCmdLineParser parser;
    return ProcessMaintenanceCommands(parser);
}

BOOL CMucMgr::ProcessMaintenanceCommands(CCmdLineParser& parser)
{
    BOOL bHandled = FALSE;
    CString strName;
    CString strValue;
    for (BOOL bMore = parser.GetFirst(strName, strValue); bMore; bMore = parser.GetNext(strName, strValue)) {
        if (strName.IsEmpty() || strName.CompareNoCase("Embedding") == 0)
            continue;
        auto is = [&strName](LPCTSTR lpszName) { return strName.CompareNoCase(lpszName) == 0; };
        auto log = [](LPCTSTR lpszLine) { s_log(MULOG_LEVEL_TRACE).Write("%s", lpszLine); };
        if (is("Install")) {
            s_log(MULOG_LEVEL_TRACE).Write("--Muc Cmd: Install-- %s", strValue.GetString());
            CmuApp* pApp = GetMuApp();
            if (pApp != NULL) {
                for (const CString& strEntry : SplitNonEmpty(strValue)) {
                    s_log(MULOG_LEVEL_TRACE).Write("Make application registry information %s", strEntry.GetString());
                    pApp->LoadVersionInfo(strEntry);
                    pApp->WriteAppListRecord();
                }
                pApp->LoadVersionInfo("");
                pApp->WriteAppListRecord();
            }
        } else if (is("Uninstall")) {
            log("--Muc Cmd: Uninstall--");
            CmuApp* pApp = GetMuApp();
            if (pApp != NULL) {
                CString strKey = "SOFTWARE\\" + CompanyProduct();
                s_log(MULOG_LEVEL_TRACE).Write("Clean LM registry key: %s", strKey.GetString());
                CRegistryKey product(HKEY_LOCAL_MACHINE, strKey);
                if (product.IsOpen())
                    product.DeleteKey(TRUE);
            }
        } else if (is("SetMus") || is("SetUser") || is("GetUser") || is("GetMus")) {
            RunServerCommand(strName, strValue);
        } else if (is("Rollback")) {
            log("--Muc Cmd: Rollback--");
        } else if (is("Commit")) {
            log("--Muc Cmd: Commit--");
            CommitStagedRegistry();
            SetAppKey();
            CommitServerList(strValue);
        } else if (is("SetConnLimit")) {
            log("--Muc Cmd: SetConnLimit--");
            SetConnectionLimits();
        } else if (is("SetEnableSelHost")) {
            log("--Muc Cmd: SetEnableSelHost--");
            SetEnableSelectHost(strValue);
        } else if (is("SetMultiMus")) {
            log("--Muc Cmd: SetMultiMus--");
            SetMultiServerList(strValue);
        } else if (is("CopyReg")) {
            log("--Muc Cmd: CopyReg--");
            MoveSettingsToUser();
        } else if (is("CopyVerHist")) {
            log("--Muc Cmd: CopyVerHist--");
            MoveVersionHistoryToUser();
        } else if (is("AddPrevVerToHist")) {
            log("--Muc Cmd: AddPrevVerToHist --");
            AddPreviousVersionToHistory();
        } else if (is("SetTimeOut")) {
            log("--Muc Cmd: SetKeepAliveTimeout--");
            SetKeepAliveTimeout();
        } else if (is("SetApPath")) {
            log("--Muc Cmd: SetApPath--");
            SetApPath();
        } else if (is("UpdateSysPage")) {
            log("--Muc Cmd: UpdateSysPage--");
            UpdateSystemPages();
        } else if (is("TransUserList")) {
            log("--Muc Cmd: TransUserList--");
            TransferOldUserLists();
        } else if (is("CheckComponent")) {
            log("--Muc Cmd: CheckComponent--");
            CheckComponent();
        } else if (is("BackUpLogin")) {
            log("--Muc Cmd: BackUpLogin--");
            ExportLoginServers();
        } else if (is("MoveRWDLLs")) {
            log("Muc Cmd: MoveRWDLLsToUserFolder");
            CopyDataLibraries();
        } else {
            continue;
        }
        bHandled = TRUE;
    }
    return bHandled;
}

// The XML library is linked in; a document that cannot be built still stops
// start-up the way a missing parser would.
BOOL CMucMgr::CheckComponent()
{
    pugi::xml_document doc;
    if (doc.load_string("<Check/>"))
        return TRUE;
    CString strText;
    strText.Format(LoadResString(38970), "C001", "MSXML2 error");
    ShowMessageStr(NULL, strText, 0);
    s_log(MULOG_LEVEL_ERROR).Write("CMucMgr::CheckComponent() : Create MSXML2 fail(C001)");
    return FALSE;
}

BOOL CMucMgr::CommitStagedRegistry()
{
    CString strStaging = "SOFTWARE\\" + CompanyProduct() + "\\MUC";
    CRegistryKey staging(HKEY_LOCAL_MACHINE, strStaging, KEY_ALL_ACCESS);
    if (!staging.IsOpen() || staging.GetSubKeyCount() == 0)
        return TRUE;
    CString strTarget = "SOFTWARE\\" + CompanyProduct() + "\\" + CmuApp::GetAppId();
    char szKey[261] = {};
    for (DWORD i = 0;; ++i) {
        DWORD cchKey = sizeof(szKey) - 1;
        if (!staging.EnumKey(i, szKey, &cchKey))
            break;
        CRegistryKey source(staging.GetHandle(), szKey, KEY_READ);
        if (!source.IsOpen())
            continue;
        CRegistryKey dest(HKEY_LOCAL_MACHINE, strTarget + "\\" + szKey, KEY_ALL_ACCESS, TRUE);
        if (!dest.IsOpen())
            continue;
        for (DWORD v = 0;; ++v) {
            char szName[261] = {};
            DWORD cchName = sizeof(szName) - 1;
            BYTE data[512] = {};
            DWORD cbData = sizeof(data);
            DWORD dwType = 0;
            if (source.EnumValue(v, szName, &cchName, &dwType, data, &cbData))
                dest.SetValue(szName, data, cbData, dwType);
            else if (source.GetLastError() == ERROR_NO_MORE_ITEMS)
                break;
        }
    }
    staging.DeleteKey(TRUE);
    s_log(MULOG_LEVEL_TRACE).Write("MUC registry copy/delete finish\n");
    return TRUE;
}

// The system's HTTP stack reads no such settings here; the values are kept
// where the installer expects them.
void CMucMgr::SetConnectionLimits()
{
    WriteRegDword(HKEY_CURRENT_USER, kInternetSettings, "MaxConnectionsPer1_0Server", 12);
    WriteRegDword(HKEY_CURRENT_USER, kInternetSettings, "MaxConnectionsPerServer", 12);
}

void CMucMgr::SetKeepAliveTimeout()
{
    WriteRegDword(HKEY_CURRENT_USER, kInternetSettings, "KeepAliveTimeout", 120000);
}

void CMucMgr::SetEnableSelectHost(const CString& strValue)
{
    if (strValue.IsEmpty())
        return;
    SetAppKey();
    WriteRegDword(HKEY_LOCAL_MACHINE, AppKeyPath("Mus"), "EnableSelectHost",
        static_cast<DWORD>(std::atoi(strValue.GetString())));
}

void CMucMgr::SetMultiServerList(const CString& strValue)
{
    CommitStagedRegistry();
    SetAppKey();
    if (strValue.IsEmpty())
        return;
    CString strMus = AppKeyPath("Mus");
    int nColon = strValue.Find(':');
    CString strCount = nColon < 0 ? strValue : strValue.Mid(nColon + 1);
    WriteRegString(HKEY_LOCAL_MACHINE, strMus, "PrimaryServerCnt", strCount);
    s_log(MULOG_LEVEL_TRACE).Write("Set Mus PrimaryServerCnt: %s\n", strCount.GetString());
    CString strServers = nColon < 0 ? CString() : strValue.Left(nColon);
    CString strBackup;
    int nQuestion = strServers.Find('?');
    if (nQuestion >= 0) {
        strBackup = strServers.Mid(nQuestion + 1);
        strServers = strServers.Left(nQuestion);
    }
    std::vector<CString> tokens = SplitNonEmpty(strServers);
    size_t nPrimary = static_cast<size_t>(std::max(0, std::atoi(strCount.GetString())));
    if (nPrimary == 0)
        nPrimary = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i < nPrimary) {
            CString strName = "Primary";
            if (i > 0)
                strName.Format("%s%d", "Primary", static_cast<int>(i));
            WriteRegString(HKEY_LOCAL_MACHINE, strMus, strName, tokens[i]);
            s_log(MULOG_LEVEL_TRACE).Write("Set Mus Server Primary: %s\n", tokens[i].GetString());
        } else {
            WriteAttributeIfEmpty(strMus, static_cast<int>(i) - 1, tokens[i]);
        }
    }
    if (!strBackup.IsEmpty()) {
        WriteRegString(HKEY_LOCAL_MACHINE, strMus, "Backup", strBackup);
        s_log(MULOG_LEVEL_TRACE).Write("Set Mus Server Backup: %s\n", strBackup.GetString());
    }
}

void CMucMgr::MoveSettingsToUser()
{
    CString strPath = AppKeyPath("Settings");
    if (KeyHasContent(HKEY_CURRENT_USER, strPath))
        return;
    CRegTreeCopy(HKEY_LOCAL_MACHINE, strPath, HKEY_CURRENT_USER, strPath).Copy(TRUE);
}

void CMucMgr::MoveVersionHistoryToUser()
{
    CString strPath = "Software\\" + CompanyProduct() + "\\AppList\\" + CmuApp::GetAppId() + "\\History";
    if (KeyHasContent(HKEY_CURRENT_USER, strPath))
        return;
    CRegTreeCopy(HKEY_LOCAL_MACHINE, strPath, HKEY_CURRENT_USER, strPath).Copy(TRUE);
}

BOOL CMucMgr::AddPreviousVersionToHistory()
{
    CString strRecord = "SOFTWARE\\" + CompanyProduct() + "\\AppList\\" + CmuApp::GetAppId();
    CString strText;
    for (LPCTSTR lpszName : {"InstallDate", "Version", "Lang"}) {
        CString strValue = ReadRegString(HKEY_LOCAL_MACHINE, strRecord, lpszName);
        if (strValue.IsEmpty())
            return FALSE;
        strText += (strText.IsEmpty() ? "" : ",") + strValue;
    }
    if (CRegistryKey(HKEY_CURRENT_USER, strRecord, KEY_READ).IsOpen())
        return FALSE;
    CRegistryKey history(HKEY_LOCAL_MACHINE, strRecord + "\\History", KEY_ALL_ACCESS, TRUE);
    if (!history.IsOpen())
        return FALSE;
    CString strName;
    strName.Format("Hist%d", std::max(history.GetValueCount(), 0));
    return history.SetValue(strName, reinterpret_cast<const BYTE*>(strText.GetString()),
        static_cast<DWORD>(strText.GetLength() + 1), REG_SZ);
}

void CMucMgr::SetApPath()
{
    CmuApp* pApp = GetMuApp();
    CString strFolder = ZulWritableRootWindows();
    if (pApp == NULL || strFolder.IsEmpty())
        return;
    WriteRegString(HKEY_CURRENT_USER, AppKeyPath("Setting"), "ApPath", strFolder + "\\" + pApp->GetExecutable());
}

void CMucMgr::UpdateSystemPages()
{
    CUIntArray ids;
    if (!muRcGetRWFileArr(ids))
        return;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        int nID = static_cast<int>(ids[i]);
        CString strSystem;
        int nSystemDate = 0;
        if (!muRcLoadSysFile(nID, strSystem) || (nSystemDate = PageFileDate(strSystem)) <= 0)
            continue;
        CString strName;
        CString strCopy;
        int nCopyDate = 0;
        if (!muRcMapIDToFileName(nID, strName) || !muRcLoadRWFile(strName, strCopy)
            || (nCopyDate = PageFileDate(strCopy)) <= 0)
            continue;
        if (nSystemDate >= nCopyDate)
            muRcDoResetSysFileByName(strName);
    }
}

void CMucMgr::TransferOldUserLists()
{
    CRegistryKey uninstall(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quendrel",
        KEY_READ);
    if (!uninstall.IsOpen())
        return;
    char szUninstall[129] = {};
    DWORD cbUninstall = sizeof(szUninstall) - 1;
    uninstall.QueryValue("UninstallString", reinterpret_cast<LPBYTE>(szUninstall), &cbUninstall);
    CString strUninstall = szUninstall;
    strUninstall.TrimRight();
    CString strUpper = strUninstall;
    strUpper.MakeUpper();
    int nAt = strUpper.Find("\\UNWISE.EXE");
    if (nAt < 0)
        return;
    CString strOldFolder = strUninstall.Left(nAt + 1);
    CString strUserData = ZulWritableRootWindows() + "\\user\\data\\";
    if (CFileFind().FindFile(strUserData + "Added_OldHarloList.xml"))
        return;
    const UINT kRecordSize = 56;
    std::vector<CString> groups;
    for (int i = 0; i < 4; ++i) {
        CString strFile;
        strFile.Format("%sconfig\\elf\\Selfboard%d.cfg", strOldFolder.GetString(), i);
        CFile file;
        if (!file.Open(strFile, CFile::modeRead | CFile::shareDenyNone))
            continue;
        std::vector<char> data(static_cast<size_t>(file.GetLength()));
        UINT nRead = 0;
        try {
            nRead = data.empty() ? 0 : file.Read(data.data(), static_cast<UINT>(data.size()));
        } catch (CFileException* pException) {
            pException->Delete();
        }
        CString strGroup;
        for (UINT nOffset = 0; nOffset + kRecordSize <= nRead; nOffset += kRecordSize) {
            CString strCode(data.data() + nOffset, static_cast<int>(strnlen(data.data() + nOffset, 10)));
            strCode.TrimRight();
            if (!strCode.IsEmpty() && std::isdigit(static_cast<unsigned char>(strCode[0])))
                strGroup += strCode + ".TW,";
        }
        strGroup.TrimRight(',');
        if (!strGroup.IsEmpty())
            groups.push_back(strGroup);
    }
    CString strText = XmlHeader() + "<HarloUserList>\n";
    for (size_t j = 0; j < groups.size(); ++j) {
        CString strList;
        strList.Format("\t<List Index = '%d' IDs = '%s'>\n\t</List>\n", static_cast<int>(j), groups[j].GetString());
        strText += strList;
    }
    WriteTextFile(strUserData + "OldHarloList.xml", strText + "</HarloUserList>");
}

void CMucMgr::ExportLoginServers()
{
    CRegistryKey mus(HKEY_LOCAL_MACHINE, AppKeyPath("Mus"), KEY_READ);
    if (!mus.IsOpen())
        return;
    CString strAttributes;
    std::vector<BYTE> data(65536);
    for (DWORD i = 0;; ++i) {
        char szName[1025] = {};
        DWORD cchName = sizeof(szName) - 1;
        DWORD cbData = static_cast<DWORD>(data.size() - 1);
        DWORD dwType = 0;
        std::fill(data.begin(), data.end(), 0);
        if (!mus.EnumValue(i, szName, &cchName, &dwType, data.data(), &cbData)) {
            if (mus.GetLastError() == ERROR_NO_MORE_ITEMS)
                break;
            continue;
        }
        CString strItem;
        if (dwType == REG_SZ) {
            CString strData = reinterpret_cast<const char*>(data.data());
            if (CString(szName).Find("Attribute") >= 0) {
                strData.Replace("=", ":");
                strData.Replace("&", "_");
            }
            strItem.Format("%s='%s' ", szName, EscapeAttribute(strData).GetString());
        } else if (dwType == REG_DWORD) {
            DWORD dwValue = 0;
            std::memcpy(&dwValue, data.data(), sizeof(dwValue));
            strItem.Format("%s='%d' ", szName, static_cast<int>(dwValue));
        }
        strAttributes += strItem;
    }
    if (strAttributes.IsEmpty())
        return;
    WriteTextFile(ZulWritableRootWindows() + "\\Login.xml", XmlHeader() + "<MusInfo " + strAttributes + "/>");
}

// The data libraries are part of the program here, not files to copy.
void CMucMgr::CopyDataLibraries()
{
    LogNotAvailable("MoveRWDLLs");
}
