// The feed's data notifications: fetched once, shown to the DDE and alert
// modules, acted on where they concern the connection or the login, and
// sent on to both stock managers.
#include "servers/MgrZn.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "servers/MgrBase.h"
#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "base/PopupInfo.h"
#include "html/WarningIndicator.h"
#include "base/MainWindow.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/StockMgr2.h"
#include "quotedata/StockMgr.h"
#include "html/AppSettings.h"
#include "servers/FeedSystemStatus.h"
#include "servers/MgrAlert.h"
#include "servers/MgrDDE.h"
#include "servers/ServerModules.h"

#include <cstring>

namespace {
const CMULog s_log;
const int kLevelMessage = 16;
const UINT kDiffSessionText = 37050;
const UINT kNotice105 = 38987;
// The one warning type with a popup of its own and no mark on the windows.
const int kWarningOwnPopup = 4;
// The headlines for types 1 to 4 must keep consecutive numbers, 64966 to 64969, because
// WarningLogText adds the type to the first.
const UINT kWarningHeadline = 64966;
const UINT kWarningRaised = 64910;
const UINT kWarningCleared = 64902;
const UINT kWarningOther = 64960;

// The communication log's line: the warning's headline, raised or cleared.
CString WarningLogText(int nType, int nFlag)
{
    // Type 3, raised, loads 64966 + 2 = 64968 and then the raised text. A type outside 1 to 4 gets
    // one general text that does not tell raised from cleared.
    if (nType < 1 || nType > 4)
        return LoadResString(kWarningOther);
    return LoadResString(kWarningHeadline + static_cast<UINT>(nType - 1))
        + LoadResString(nFlag != 0 ? kWarningRaised : kWarningCleared);
}

void SendTo(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // Sent rather than posted: lParam points into OnDataNotify's stack buffer, which must still
    // exist while the receiver reads it.
    if (hWnd != NULL && ::IsWindow(hWnd))
        ::SendMessage(hWnd, ZN_WM_NOTIFY, wParam, lParam);
}
}

// Passes the fetched record first to the DDE and alert modules, then acts on its kind, then sends
// it to the stock managers. Once m_bTerminated is set, nothing is fetched or passed on.
LRESULT CMgrZn::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_bTerminated)
        return 0;
    // Aligned for int because the relogin case reads the buffer through a structure pointer.
    alignas(int) BYTE record[ZN_NOTIFY_SIZE] = {};
    int nKind = ZNS_Invalid;
    ZNGetNotify(lParam, record, &nKind);
    // The kind named in the message must match the one fetched; otherwise the receivers would read
    // the record as the wrong structure.
    if (nKind != static_cast<int>(wParam)) {
        s_log(MULOG_LEVEL_ERROR).Write("ZNGetNotify nNotifyType != (int)wParam");
        return 0;
    }
    if (nKind == ZNS_Invalid) {
        s_log(MULOG_LEVEL_ERROR).Write("ZNGetNotify ZNS_Invalid.");
        return 0;
    }
    LPARAM lRecord = reinterpret_cast<LPARAM>(record);
    GetMgrDDE()->OnDataNotify(wParam, lRecord);
    static_cast<CMgrBase*>(GetMgrAlert())->OnDataNotify(wParam, lRecord);
    switch (nKind) {
    case ZNS_SystemStatus: {
        int nStatus = 0;
        std::memcpy(&nStatus, record, sizeof(nStatus));
        OnSystemStatus(nStatus);
        break;
    }
    case ZNS_ExchSymbolChage: {
        int nCount = 0;
        std::memcpy(&nCount, record, sizeof(nCount));
        s_log(MULOG_LEVEL_SUMMARY).Write("CMgrZn::OnDataNotify Count = %d ", nCount);
        break;
    }
    case ZNS_Relogin: {
        const auto* pRelogin = reinterpret_cast<const ZNRelogin*>(record);
        // The fields have a fixed size and may be filled to the end without a terminator, so the
        // length is bounded by the array.
        CString strDate(pRelogin->m_szDate, static_cast<int>(strnlen(pRelogin->m_szDate, sizeof(pRelogin->m_szDate))));
        CString strTime(pRelogin->m_szTime, static_cast<int>(strnlen(pRelogin->m_szTime, sizeof(pRelogin->m_szTime))));
        s_log(MULOG_LEVEL_TRACE).Write("Command $ZNS_Relogin %s %s", (LPCTSTR)strDate, (LPCTSTR)strTime);
        RequestRelogin(strDate, strTime);
        // Returns here, so a relogin notice does not reach the stock managers, while the cases
        // that break do.
        return 1;
    }
    case ZNS_DiffSession:
        s_log(MULOG_LEVEL_TRACE).Write("Command $ZNS_DiffSession");
        LogoutServer(1);
        if (IFrameServices* pFrameMgr = GetFrameServices()) {
            pFrameMgr->ShowPopupLogout(LoadResString(kDiffSessionText));
            s_log(MULOG_LEVEL_TRACE).Write("DiffSession ShowPopupLogout");
        }
        break;
    case ZNS_WarningMsg:
        OnWarning(record);
        break;
    default:
        break;
    }
    CStockMgr* pStockMgr = g_pStockMgr;
    SendTo(pStockMgr != NULL ? pStockMgr->GetSafeHwnd() : NULL, wParam, lRecord);
    CStockMgr2* pTradeStockMgr = StockMgr();
    SendTo(pTradeStockMgr != NULL ? pTradeStockMgr->GetSafeHwnd() : NULL, wParam, lRecord);
    return 0;
}

// Records each status, then turns those that concern the connection into a state for the manager
// and the frame. Several others only leave a log line.
void CMgrZn::OnSystemStatus(int nStatus)
{
    SetFeedSystemStatus(nStatus);
    IFrameServices* pFrameMgr = GetFrameServices();
    // Keeps the manager's state and the frame's display in step; without frame services only the
    // manager's state changes.
    auto show = [&](int nState) {
        SetConnState(nState);
        if (pFrameMgr != NULL)
            pFrameMgr->OnConnState(nState, "");
    };
    switch (nStatus) {
    case ZNS_STATUS_CONNECTED: {
        s_log(MULOG_LEVEL_SUMMARY).Write("## RT Connect: 100 ##");
        show(3);
        SyncExchanges(TRUE);
        m_bRTConnected = TRUE;
        IAppContext* pApp = GetAppContext();
        // Without an application context the feed gets fixed settings: echo 1, no-delay 0 and an
        // empty monitor symbol.
        CString strMonitor = pApp != NULL ? pApp->GetMonitor() : CString();
        strMonitor.TrimRight();
        ZNRTSetEcho(pApp != NULL ? pApp->GetEcho() : 1);
        ZNRTSetNoDelay(pApp != NULL ? pApp->GetNoDelay() : 0);
        ZNRTSetMonitorSymbol(strMonitor);
        break;
    }
    case ZNS_STATUS_CONNECTING:
        s_log(MULOG_LEVEL_SUMMARY).Write("## RT Connect: 101 ##");
        show(4);
        break;
    case ZNS_STATUS_SILENCE:
        // Silence after a connection has been made only changes the state shown. Before the first
        // one, it makes the client change its data mode and connect anew.
        if (m_bRTConnected) {
            show(4);
            s_log(MULOG_LEVEL_SUMMARY).Write("## RT Connect: 102 Silence mode ##");
            break;
        }
        SetConnState(5);
        Connect(FALSE, 1);
        // Set between the two Connect calls, so that the second runs with the new mode already in
        // place.
        GetAppSettings()->SetRTDataMode(1);
        s_log(MULOG_LEVEL_TRACE).Write("## RT Connect: Change DataMode to Pull ##");
        Connect(TRUE, 1);
        SetConnState(4);
        break;
    case ZNS_STATUS_SWAPGROUP:
        s_log(MULOG_LEVEL_TRACE).Write("MgrZn SystemStatus: 104 Swap Server Group");
        // The same routine that a type 4 text message uses, here with no group named.
        SwapServerGroup(FALSE, "");
        break;
    case ZNS_STATUS_NOTICE:
        s_log(MULOG_LEVEL_SUMMARY).Write("## RT Connect: 105 ##");
        if (pFrameMgr != NULL)
            pFrameMgr->AddCommLogEntry(0, LoadResString(kNotice105), 0);
        break;
    case ZNS_STATUS_DISCONNECTED:
        s_log(MULOG_LEVEL_SUMMARY).Write("## RT Connect: 201 ##");
        break;
    case ZNS_STATUS_BADVERSION:
        s_log(MULOG_LEVEL_TRACE).Write("MgrZn SystemStatus Incorrect client version");
        break;
    case ZNS_STATUS_ALIVEERROR:
        s_log(MULOG_LEVEL_TRACE).Write("MgrZn SystemStatus Alive frame error");
        break;
    case ZNS_STATUS_UNKNOWN:
        s_log(MULOG_LEVEL_TRACE).Write("MgrZn SystemStatus unknown error");
        break;
    default:
        break;
    }
}

// Unpacks the record for ShowWarning. The application "VIDUD" gets no warnings at all, not even a
// log line.
void CMgrZn::OnWarning(const BYTE* pRecord)
{
    if (GetAppId() == "VIDUD")
        return;
    ZNWarning warning = {};
    std::memcpy(&warning, pRecord, sizeof(warning));
    int nType = warning.m_nType;
    // Reduced to 0 or 1 because ShowWarning writes the number out as text.
    int nFlag = warning.m_bRaised != 0 ? 1 : 0;
    s_log(kLevelMessage).Write("Received $ZNS_WarningMsg WarningType : %d Param : %d", nType, warning.m_nParam);
    ShowWarning(GetFrameServices(), nType, warning.m_nParam, nFlag);
}

// Adds the log line for every type, then fills the shared popup data. Type 4 shows its own popup
// and stops; other types mark the main windows and show one toast.
void CMgrZn::ShowWarning(IFrameServices* pFrameMgr, int nType, int nParam, int nFlag)
{
    if (pFrameMgr == NULL)
        return;
    pFrameMgr->AddCommLogEntry(0, WarningLogText(nType, nFlag), 0);
    CPopupInfo* pWarning = pFrameMgr->GetWarnInfo();
    // The popup data carries numbers as text: type 2 with parameter 15, raised, becomes "2", "15"
    // and "1". It must be filled before either popup is shown.
    pWarning->m_strText.Format("%d", nType);
    pWarning->m_strLinkText.Format("%d", nParam);
    pWarning->m_strLinkParam.Format("%d", nFlag);
    if (nType == kWarningOwnPopup) {
        pFrameMgr->ShowWarningPopup();
        return;
    }
    for (int i = 0; i < pFrameMgr->GetMainFrameCount(); ++i) {
        IMainWindow* pFrame = GetMainWindowAt(pFrameMgr, i);
        CWarningIndicator* pIndicator = pFrame != NULL ? pFrame->GetWarningIndicator() : NULL;
        // A main window without a live indicator is passed over, and the rest are still marked.
        if (pIndicator != NULL && ::IsWindow(pIndicator->GetSafeHwnd()))
            pIndicator->OnWarning(nType, nFlag != 0);
    }
    pFrameMgr->ShowWarningToast();
}
