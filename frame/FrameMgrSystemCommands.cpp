// The frame manager's commands that concern the whole terminal: the system
// dialogs, the popup setting, the connection settings, the editors of the
// quote hub and the commands it hands to a main window.
#include "base/AppPaths.h"
#include "frame/FrameMgr.h"

#include "html/ConnectionSettings.h"
#include "servers/MgrAlert.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/LogViewerDlg.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "html/AppSettings.h"
#include "html/user/UserInfoDlg.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/reports/ActReportSetDlg.h"
#include "quotedata/StockMgr.h"
#include "servers/AppList.h"
#include "servers/CommLogDlg.h"
#include "servers/CommStatusDlg.h"
#include "servers/ConnectionSettingsDlg.h"
#include "servers/MgrMus.h"
#include "servers/MgrZn.h"
#include "servers/MsgInboxDlg.h"
#include "servers/ServerModules.h"
#include "tools/HistScheduleDlg.h"
#include "trade/StartMessageDlg.h"

#include <vector>

namespace {
const char kSettings[] = "Settings";
const UINT kSettingsStored = 47430;
const int kServerTestPort = 443;
const UINT kEditSymbolLists = 6410;
const UINT kEditTitleLists = 6411;
const UINT kAdapterAddresses = 25178;
const int kLoginTypeNoAccount = 2;
const int kStartMessage = 10001;
const char kStartMessageKey[] = "StartMessage";
const int kRefreshColors = 24;
const UINT kInboxTemplate = 238;

CObject* const kBusyNoObject = reinterpret_cast<CObject*>(-1);

// A running command without a dialog of its own: the icons' clicks wait.
class CBusyMark {
public:
    explicit CBusyMark(CObject*& pBusy) : m_pBusy(pBusy) { m_pBusy = kBusyNoObject; }
    ~CBusyMark() { m_pBusy = NULL; }
    CBusyMark(const CBusyMark&) = delete;
    CBusyMark& operator=(const CBusyMark&) = delete;

private:
    CObject*& m_pBusy;
};

// Made from its template on first use, then restored or shown and brought
// forward; FALSE when the window cannot be made.
// The windows belong to the hidden frame manager; they first open over the
// main window, and after that where the user left them.
BOOL ShowSystemDialog(CDialog* pDlg, UINT nTemplate, CFrameMgr* pParent)
{
    if (pDlg == NULL)
        return FALSE;
    if (!::IsWindow(pDlg->GetSafeHwnd())) {
        if (!pDlg->Create(nTemplate, pParent))
            return FALSE;
        pParent->CenterOnMainFrame(pDlg);
    }
    pDlg->ShowWindow(pDlg->IsIconic() ? SW_RESTORE : SW_SHOW);
    BringWindowToFront(pDlg);
    return TRUE;
}
} // namespace

BOOL CFrameMgr::ShowUserInfoDlg()
{
    if (m_pUserInfoDlg == NULL)
        return FALSE;
    m_pUserInfoDlg->SetLoginName(GetAppSettings()->GetSetName());
    return ShowSystemDialog(m_pUserInfoDlg, CUserInfoDlg::IDD, this);
}

BOOL CFrameMgr::OnSystemCommand(UINT nID)
{
    switch (nID) {
    case ID_ZUL_SHOWPOPUP: {
        CAppSettings* pSettings = GetAppSettings();
        pSettings->SetShowPopup(!pSettings->GetShowPopup());
        if (CWinApp* pApp = AfxGetApp())
            pApp->WriteProfileInt(kSettings, "ShowPopup", pSettings->GetShowPopup() ? 1 : 0);
        return TRUE;
    }
    case ID_ZUL_SERVERSETTINGS:
        RunServerSettings();
        return TRUE;
    case ID_ZUL_COMMSTATUS:
        ShowSystemDialog(m_pCommStatusDlg, CCommStatusDlg::IDD, this);
        ZNSymbolInfoToLog(0);
        return TRUE;
    case ID_ZUL_UPGRADENOTICE:
        ShowUserInfoDlg();
        return TRUE;
    case ID_ZUL_MSGINBOX:
        ShowSystemDialog(m_pInboxDlg, kInboxTemplate, this);
        return TRUE;
    case ID_ZUL_LOGVIEWER:
        OnShowLogViewer();
        return TRUE;
    case ID_ZUL_COMMLOG0:
        ShowSystemDialog(m_pCommLogDlg0, CCommLogDlg::IDD, this);
        return TRUE;
    case ID_ZUL_COMMLOG1:
        ShowSystemDialog(m_pCommLogDlg1, CCommLogDlg::IDD, this);
        return TRUE;
    case ID_ZUL_EDITSYMBOLLISTS: {
        CBusyMark busy(m_pBusyObj);
        if (!SendToFirstOpenMainFrame(WM_COMMAND, kEditSymbolLists, 0) && g_pStockMgr != NULL)
            g_pStockMgr->DoSymbolListUI(NULL);
        return TRUE;
    }
    case ID_ZUL_EDITTITLELISTS: {
        CBusyMark busy(m_pBusyObj);
        if (!SendToFirstOpenMainFrame(WM_COMMAND, kEditTitleLists, 0) && g_pStockMgr != NULL)
            g_pStockMgr->DoTitleListUI(NULL);
        return TRUE;
    }
    case ID_ZUL_FEEDDIALOG:
        if (CMgrZn* pFeed = GetMgrZn())
            pFeed->ShowRefreshDialog(GetMainFrameAt(0));
        return TRUE;
    case ID_ZUL_HISTSCHEDULE:
        ShowSystemDialog(m_pHistScheduleDlg, CHistScheduleDlg::IDD, this);
        return TRUE;
    case ID_ZUL_LOGOUT:
        if (IsServerConnected()) {
            CBusyMark busy(m_pBusyObj);
            ToggleServerConnection(0);
        }
        return TRUE;
    case ID_ZUL_APPLYSYSPARAMS:
        OnApplySystemParams();
        return TRUE;
    case ID_ZUL_TRADEBOOKBAR:
    case ID_ZUL_TRADEBOOKDLG:
        ShowTradeBook(nID == ID_ZUL_TRADEBOOKDLG);
        return TRUE;
    case ID_ZUL_ORDERREPORTSETTINGS:
        RunOrderReportSettings();
        return TRUE;
    case ID_ZUL_ALERTSETUP:
        RunAlertSetup(GetAppPaths()->GetUserRoot() + "\\Data", "");
        return TRUE;
    case ID_ZUL_ALERTHISTORY:
    case ID_ZUL_ALERTHISTORY_MAIN:
        ShowAlertHistory();
        return TRUE;
    case ID_ZUL_TRADESERVICE:
        ShowTradeAccountMgr(DealMgr()->GetActServiceTSID(), GetMainFrameAt(0));
        return TRUE;
    case kAdapterAddresses: {
        CBusyMark busy(m_pBusyObj);
        SendToFirstOpenMainFrame(WM_COMMAND, kAdapterAddresses, 0);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Every command of the manager's menu, by the connection and the edition.
BOOL CFrameMgr::IsSystemCommandEnabled(UINT nID, BOOL* pbChecked)
{
    const BOOL bConnected = IsServerConnected();
    if (pbChecked != NULL)
        *pbChecked = nID == ID_ZUL_SHOWPOPUP && GetAppSettings()->GetShowPopup();
    switch (nID) {
    case ID_ZUL_SHOWPOPUP:
    case ID_ZUL_SERVERSETTINGS:
    case ID_ZUL_COMMSTATUS:
    case ID_ZUL_COMMLOG0:
    case ID_ZUL_COMMLOG1:
    case ID_ZUL_EXIT:
        return TRUE;
    case ID_ZUL_CHANGEPWD:
        return bConnected && GetAppSettings()->GetLoginType() != kLoginTypeNoAccount;
    case ID_ZUL_LOGIN:
        return !bConnected;
    case ID_ZUL_UPGRADENOTICE:
    case ID_ZUL_MSGINBOX:
    case ID_ZUL_LOGVIEWER:
    case ID_ZUL_EDITSYMBOLLISTS:
    case ID_ZUL_EDITTITLELISTS:
    case ID_ZUL_FEEDDIALOG:
    case ID_ZUL_HISTSCHEDULE:
    case ID_ZUL_PROGRAMHELP:
    case ID_ZUL_FUTPASSWORD:
    case ID_ZUL_LOGOUT:
    case ID_ZUL_TRADEBOOKBAR:
    case ID_ZUL_TRADEBOOKDLG:
    case ID_ZUL_ALERTSETUP:
    case ID_ZUL_ALERTHISTORY:
    case ID_ZUL_TRADESERVICE:
    case kAdapterAddresses:
        return bConnected;
    case ID_ZUL_ORDERREPORTSETTINGS:
        return bConnected && IsBrokerEdition();
    default:
        return TRUE;
    }
}

void CFrameMgr::OnSystemCommandRange(UINT nID)
{
    OnSystemCommand(nID);
}

void CFrameMgr::OnUpdateSystemCommand(CCmdUI* pCmdUI)
{
    BOOL bChecked = FALSE;
    pCmdUI->Enable(IsSystemCommandEnabled(pCmdUI->m_nID, &bChecked));
    if (pCmdUI->m_nID == ID_ZUL_SHOWPOPUP)
        pCmdUI->SetCheck(bChecked ? 1 : 0);
}

// The settings of the proxy and of the real-time data, tested against the
// first login server.
void CFrameMgr::RunServerSettings()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CAppSettings* pSettings = GetAppSettings();
    CConnectionSettingsDlg dlg(GetMainFrameAt(0));
    CConnectionSettings settings;
    pSettings->GetConnectionSettings(settings);
    dlg.SetSettings(settings);
    CMgrMus* pMus = GetMgrMus();
    if (const BYTE* pFirst = pMus != NULL && pMus->GetServerCount() > 0 ? pMus->GetServerRecord(0) : NULL)
        dlg.SetTestServer(reinterpret_cast<const char*>(pFirst + MUS_SERVER_ADDRESS_OFFSET), kServerTestPort);
    if (RunModal(&dlg) != IDOK)
        return;
    dlg.GetSettings(settings);
    pSettings->SetConnectionSettings(settings);
    settings.ExchangeRegistry(FALSE);
    ShowMessageID(this, kSettingsStored, MB_OK | MB_ICONINFORMATION);
}

BOOL CFrameMgr::SendToFirstOpenMainFrame(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL || !pApp->IsAppInitDone())
        return FALSE;
    for (CMainFrame* pFrame : m_frames) {
        if (pFrame->GetSafeHwnd() == NULL || pFrame->IsIconic())
            continue;
        pFrame->SendMessage(nMsg, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CFrameMgr::SendToAllMainFrames(UINT nMsg, WPARAM wParam, LPARAM lParam, BOOL bCheckStarted)
{
    IAppContext* pApp = GetAppContext();
    if (bCheckStarted && (pApp == NULL || !pApp->IsAppInitDone()))
        return FALSE;
    // A window may close from its message: the list is walked as it was.
    std::vector<HWND> windows;
    for (CMainFrame* pFrame : m_frames)
        if (pFrame->GetSafeHwnd() != NULL)
            windows.push_back(pFrame->GetSafeHwnd());
    for (HWND hWnd : windows)
        if (::IsWindow(hWnd))
            ::SendMessage(hWnd, nMsg, wParam, lParam);
    return !windows.empty();
}

void CFrameMgr::ReloadTitleColorsAll()
{
    ReloadColorSets(TRUE);
}

void CFrameMgr::ReloadInfoColorsAll()
{
    ReloadColorSets(FALSE);
}

void CFrameMgr::ReloadColorSets(BOOL bTitles)
{
    for (CMainFrame* pFrame : m_frames) {
        CColorSet* pSet = pFrame->GetColorSet();
        if (pSet == NULL)
            continue;
        if (bTitles)
            pSet->ReloadFieldColors();
        else {
            // Lists made since the style was chosen take their colours too.
            pSet->ReloadSymbolColors();
            pSet->ReloadListIds();
        }
        if (pFrame->GetSafeHwnd() != NULL)
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    // The maker's other applications reload theirs too.
    MUSCall("", -1, kRefreshColors, "");
}

CString CFrameMgr::GetOwnAppListText()
{
    CAppRecord* pRecord = m_pAppList->FindByID(GetAppId());
    return pRecord != NULL ? pRecord->m_strName : CString();
}

void CFrameMgr::RunCompanionHelpByName(CString strText)
{
    CStringArray fields;
    SplitString(strText, fields, ',');
    if (fields.GetSize() > 2) {
        CAppRecord* pRecord = m_pAppList->FindByID(fields[2]);
        if (pRecord != NULL && pRecord->ShowHelp())
            return;
    }
    SendMessage(WM_COMMAND, ID_ZUL_PROGRAMHELP);
}

// The start message of a trade service, its page or its HTML, in the start
// message window; FALSE when the service has none.
int CFrameMgr::ShowStartMessage(LPCTSTR lpszServiceID)
{
    CDealMgr* pDeal = DealMgr();
    CString strUrl;
    CString strHtml;
    int nWidth = 0;
    int nHeight = 0;
    if (m_pStartMessageDlg == NULL || pDeal == NULL
        || !pDeal->GetHtmlTextMessage(lpszServiceID, kStartMessage, kStartMessageKey, strUrl, strHtml, nWidth, nHeight))
        return FALSE;
    m_pStartMessageDlg->SetSize(nWidth, nHeight);
    if (!strUrl.IsEmpty())
        m_pStartMessageDlg->SetUrl(strUrl);
    else if (!strHtml.IsEmpty())
        m_pStartMessageDlg->SetHtmlText(strHtml);
    else
        return FALSE;
    ShowSystemDialog(m_pStartMessageDlg, CStartMessageDlg::IDD, this);
    return TRUE;
}

// The alert library's set-up, for every symbol or for the one a window names.
void CFrameMgr::RunAlertSetup(const CString& strDataFolder, LPCTSTR pszSymbol)
{
    CBusyMark busy(m_pBusyObj);
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr())
        pAlert->SetupAlert(strDataFolder, pszSymbol, GetMainFrameAt(0), 0);
}

void CFrameMgr::ShowAlertHistory()
{
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr())
        pAlert->AlertHistory(GetAppPaths()->GetUserRoot(), this, 0);
}

LRESULT CFrameMgr::OnAlertSetup(WPARAM, LPARAM lParam)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
    if (pszSymbol != NULL && *pszSymbol != '\0')
        RunAlertSetup(GetAppPaths()->GetUserFolder(TRUE) + "\\Data", pszSymbol);
    return 0;
}

LRESULT CFrameMgr::OnAlertHistory(WPARAM, LPARAM)
{
    ShowAlertHistory();
    return 0;
}

// The report notification settings; a style of popups of their own hides
// the report list at once.
void CFrameMgr::RunOrderReportSettings()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CActReportSetDlg dlg(GetMainFrameAt(0));
    if (RunModal(&dlg) != IDOK)
        return;
    if ((GetAppSettings()->GetActReportStyle() & ACTREPORT_STYLE_POPUPS) != 0 && m_pActReportDlg != nullptr
        && m_pActReportDlg->GetSafeHwnd() != NULL)
        m_pActReportDlg->ShowWindow(SW_HIDE);
}
