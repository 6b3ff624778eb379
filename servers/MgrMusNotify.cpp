// The login server's notifications (0x46E to the module's window): the login
// result, the server's commands and the session changes; the rest goes on to
// the quote hub.
#include "servers/MgrMus.h"

#include "base/BrowserUtil.h"
#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/SecretWipe.h"
#include "quotedata/StockMgr.h"
#include "servers/AppList.h"
#include "servers/MgrZn.h"
#include "servers/ServerModules.h"
#include "tools/HistScheduleDlg.h"
#include "trade/WebLink.h"

#include <cstring>

namespace {
const CMULog s_log;
const int kLogServerMessage = 16;
const UINT kOfflineNotice = 0x5AF;

// The login server's commands (kind 3) that run one of the frame manager's.
const struct {
    int nCode;
    UINT nCommand;
} kFrameCommands[] = {
    {6, ID_ZUL_ALERTSETUP},
    {7, ID_ZUL_ALERTHISTORY},
    {8, ID_ZUL_MSGINBOX},
    {9, ID_ZUL_COMMSTATUS},
    {10, ID_ZUL_UPGRADENOTICE},
    {11, ID_ZUL_CHANGEPWD},
    {31, ID_ZUL_ORDERREPORTSETTINGS},
    {32, ID_ZUL_CHANGEPWD},
};
enum {
    kCommandCloseWaitEnd = 1,
    kCommandCloseWaitAsk = 2,
    kCommandLoginDialog = 3,
    kCommandReloadSchedule = 19,
    kCommandUpgradeContinue = 21,
    kCommandWebPage = 22,
    kCommandActReport = 33,
    kCommandNewPassword = 34,
};

const char kNoFileTime[] = "19701231235959";
const long kUtc8Seconds = 8 * 3600;

// The first application of the frame manager's list (pUser) with the id
// strKey for which bAccept holds.
template <typename Accept>
const CAppRecord* FindAppRecord(void* pUser, const CString& strKey, Accept bAccept)
{
    const CAppList* pList = static_cast<const CAppList*>(pUser);
    if (pList == NULL)
        return NULL;
    POSITION pos = pList->GetStartPosition();
    while (pos != NULL) {
        int nKey = 0;
        CAppRecord* pRecord = NULL;
        pList->GetNextAssoc(pos, nKey, pRecord);
        if (pRecord->m_strAppID == strKey && bAccept(*pRecord))
            return pRecord;
    }
    return NULL;
}

CString FailureText(int nCode)
{
    if (nCode == MUS_LOGIN_LASTERROR) {
        CString strText;
        GetMgrMus()->GetLastErrorText(strText);
        return strText.IsEmpty() ? LoadResString(37224) : strText;
    }
    return LoadResString(CMgrMus::GetLoginMsgID(nCode, NULL));
}
}

LRESULT CMgrMus::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_bTerminated)
        return 0;
    const int nKind = static_cast<int>(wParam);
    IFrameServices* pFrame = GetFrameServices();
    switch (nKind) {
    case MUS_NOTIFY_DUPUSER:
        s_log(kLogServerMessage).Write("Mus Notify: Different session (DupUser)");
        LogoutServer(1);
        if (pFrame != NULL)
            pFrame->ShowPopupLogout(LoadResString(GetLoginMsgID(3, NULL)));
        return 0;
    case MUS_NOTIFY_AUTHORITY:
        s_log(kLogServerMessage).Write("Mus Notify: Different Authority");
        DoReLogin();
        return 0;
    case MUS_NOTIFY_ZNKEY:
        s_log(kLogServerMessage).Write("Mus Notify: ZNKeyError");
        DoReLogin();
        return 0;
    case MUS_NOTIFY_CONFIG:
        s_log(kLogServerMessage).Write("Mus Notify: Differnet Config");
        return DiffConfig();
    case MUS_NOTIFY_VERSION:
        s_log(kLogServerMessage).Write("Mus Notify: Differnet Version");
        DiffVersion();
        return 0;
    case MUS_NOTIFY_MESSAGE:
        s_log(kLogServerMessage).Write("Mus Notify: Differnet Message");
        return DiffMessage();
    case MUS_NOTIFY_OFFLINE:
        s_log(kLogServerMessage).Write("Mus Notify: Offline");
        if (pFrame != NULL)
            GetFrameMgrWnd()->PostMessage(kOfflineNotice);
        return 1;
    default:
        break;
    }

    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    if (nKind == MUS_NOTIFY_LOGIN) {
        const int nCode = static_cast<int>(lParam);
        std::memcpy(record, &nCode, sizeof nCode);
        if (nCode == MUS_LOGIN_OK) {
            HandleLoginResult(NULL, 0);
            SetConnState(2);
            SetServerConnState(2);
            GetMgrZn()->Connect(TRUE, 3);
        } else if (nCode != MUS_LOGIN_NOACTION) {
            Connect(FALSE, 1);
            SetConnState(0);
            GetMgrZn()->Connect(FALSE, 3);
            if (pFrame != NULL)
                pFrame->ShowPopupLogout(FailureText(nCode));
        }
    } else {
        int nGotKind = -1;
        if (!MUSGetNotify(lParam, record, &nGotKind) || nGotKind != nKind)
            return 0;
        if (nKind == MUS_NOTIFY_COMMAND)
            OnServerCommand(record);
    }
    CStockMgr* pStockMgr = g_pStockMgr;
    if (pStockMgr != NULL && ::IsWindow(pStockMgr->GetSafeHwnd()))
        pStockMgr->SendMessage(MUS_WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(record));
    HWND hTradeMgr = StockMgr()->GetSafeHwnd();
    if (hTradeMgr != NULL && ::IsWindow(hTradeMgr))
        ::SendMessage(hTradeMgr, MUS_WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(record));
    // A new login password travels in the command's text.
    SecretWipe(record, sizeof record);
    return 0;
}

BOOL CMgrMus::OnServerCommand(const BYTE* pRecord)
{
    int nCode = 0;
    std::memcpy(&nCode, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof nCode);
    const char* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    const int nTextLength = static_cast<int>(strnlen(pszText, MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET));
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame != NULL && !::IsWindow(GetFrameMgrWnd()->GetSafeHwnd()))
        pFrame = NULL;
    UINT nCommand = 0;
    for (const auto& entry : kFrameCommands)
        if (entry.nCode == nCode)
            nCommand = entry.nCommand;
    switch (nCode) {
    case kCommandCloseWaitEnd:
        StopCloseWait();
        break;
    case kCommandCloseWaitAsk:
        AskCloseWait();
        break;
    case kCommandLoginDialog:
        if (pFrame != NULL && !pFrame->IsLoginDlgActive(TRUE) && !pFrame->IsRunningModal() && GetConnState() == 0)
            nCommand = ID_ZUL_LOGIN;
        break;
    case kCommandReloadSchedule: {
        // "<application id>,<argument>"; other programs' schedules are theirs.
        const CString strText(pszText, nTextLength);
        const int nComma = strText.Find(',');
        CHistScheduleDlg* pSchedule = pFrame != NULL ? pFrame->GetHistScheduleDlg() : NULL;
        if (pSchedule != NULL && (nComma >= 0 ? strText.Left(nComma) : strText) == GetAppId())
            pSchedule->ReloadScheduler(nComma >= 0 ? strText.Mid(nComma + 1) : CString());
        break;
    }
    case kCommandUpgradeContinue:
        if (pFrame != NULL)
            pFrame->UpgradeContinue(2);
        break;
    case kCommandWebPage: {
        const CString strUrl(pszText, nTextLength);
        if (IsWebLink(strUrl))
            OpenUrlInDefaultBrowser(strUrl);
        else
            s_log(kLogServerMessage).Write("Mus command 22: not a web address");
        break;
    }
    case kCommandActReport:
        if (pFrame != NULL)
            pFrame->ApplyActReportSettings(CString(pszText, nTextLength));
        break;
    case kCommandNewPassword: {
        // The frame manager changes it on the server and keeps it.
        CString strPassword(pszText, nTextLength);
        if (pFrame != NULL)
            pFrame->ApplyNewPassword(strPassword);
        SecretWipe(strPassword);
        break;
    }
    default:
        break;
    }
    if (nCommand == 0 || pFrame == NULL)
        return FALSE;
    return GetFrameMgrWnd()->PostMessage(WM_COMMAND, nCommand);
}

void CMgrMus::DoReLogin()
{
    s_log(kLogServerMessage).Write("Mus Do ReLogin");
    // The logout forgets the user; the silent login that follows needs the name.
    CString strName = GetAppSettings()->GetSetName();
    if (GetServerConnState() != 0)
        LogoutServer(1);
    GetAppSettings()->GetSetName(strName);
    ToggleServerConnection(1);
}

BOOL CMgrMus::VersionInfoCallback(CString strKey, CString& strOut, void* pUser)
{
    strOut.Empty();
    const CAppRecord* pRecord = FindAppRecord(pUser, strKey, [](const CAppRecord&) { return TRUE; });
    if (pRecord == NULL)
        return FALSE;
    strOut.Format("%s,%s,%s", (LPCTSTR)pRecord->m_strVersion, (LPCTSTR)pRecord->m_strLang,
        (LPCTSTR)pRecord->m_strAppID);
    return TRUE;
}

BOOL CMgrMus::ConfigInfoCallback(CString strKey, CString& strOut, void* pUser)
{
    strOut.Empty();
    const CAppRecord* pRecord
        = FindAppRecord(pUser, strKey, [](const CAppRecord& record) { return !record.m_strCfgFile.IsEmpty(); });
    if (pRecord == NULL)
        return FALSE;
    CString strFile = GetAppPath(NULL);
    if (pRecord->m_strCfgFile[0] != '\\')
        strFile += "\\";
    strFile += pRecord->m_strCfgFile;
    // The server compares file times in its own zone, UTC+8.
    CFileStatus status;
    CString strTime = CFile::GetStatus(strFile, status)
        ? CTime(status.m_mtime.GetTime() + kUtc8Seconds).FormatGmt("%Y%m%d%H%M%S")
        : CString(kNoFileTime);
    strOut.Format("%s,%s", (LPCTSTR)pRecord->m_strCfgFile, (LPCTSTR)strTime);
    return TRUE;
}

BOOL CMgrMus::SysMsgInfoCallback(CString, CString& strOut, void*)
{
    strOut.Format("%u", static_cast<unsigned>(GetAppSettings()->GetSetSysMsgSeq2()));
    return TRUE;
}
