// The login server's notifications (0x46E to the module's window): the login
// result, the server's commands and the session changes; the rest goes on to
// the quote hub.
#include "servers/MgrMus.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/FileUtil.h"
#include "frame/FrameMgr.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "quotedata/StockMgr.h"
#include "servers/AppList.h"
#include "servers/MgrZn.h"

#include <cstring>

namespace {
const CMULog s_log;
const int kLogServerMessage = 16;
const UINT kOfflineNotice = 0x5AF;
const int kCommandLoginDialog = 3;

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
    CFrameMgr* pFrame = GetFrameMgr();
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
    case MUS_NOTIFY_OFFLINE:
        s_log(kLogServerMessage).Write("Mus Notify: Offline");
        if (pFrame != NULL)
            pFrame->PostMessage(kOfflineNotice);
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
    return 0;
}

BOOL CMgrMus::OnServerCommand(const BYTE* pRecord)
{
    int nCode = 0;
    std::memcpy(&nCode, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof nCode);
    CFrameMgr* pFrame = GetFrameMgr();
    if (nCode != kCommandLoginDialog || pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()))
        return FALSE;
    if (pFrame->IsLoginDlgActive(TRUE) || pFrame->IsRunningModal() || GetConnState() != 0)
        return FALSE;
    return pFrame->PostMessage(WM_COMMAND, ID_ZUL_LOGIN);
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
