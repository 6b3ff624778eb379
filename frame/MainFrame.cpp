#include "frame/MainFrame.h"

#include "app/MucMgr.h"
#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "app/util/ModalGuard.h"
#include "app/util/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MUToolBar.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muCommon/muCommon.h"
#include "pages/ZULXML.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "pages/windows/ChildFrame.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrAlert.h"
#include "trade/workspace/TradePaneManager.h"

namespace {
const CMULog s_log;
const UINT kWarningIndicatorID = 32500;
const UINT kMainResource = 2;
const UINT kTradePageResource = 1014;
const UINT kAppTitle = 0xE000;
const UINT kMsgCreateFailed = 35021;
const UINT kErrStartFailed = 35001;
const UINT kRestoreLastPages = 6013;
const UINT_PTR kTimer250 = 2;
const UINT kTimer250Ms = 250;
}

IMPLEMENT_DYNCREATE(CMainFrame, CXTPMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CXTPMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(kRestoreLastPages, OnRestoreLastPages)
    ON_COMMAND_RANGE(6460, 6468, OnChildWorkspace)
    ON_UPDATE_COMMAND_UI_RANGE(6460, 6468, OnUpdateChildWorkspace)
    ON_COMMAND_RANGE(9242, 9252, OnChildKey)
    ON_COMMAND_RANGE(9254, 9262, OnChildSwitch)
    ON_MESSAGE(WM_ZUL_ORDERTICKET, OnTradeCommand)
    ON_UPDATE_COMMAND_UI(ID_STATUS_TRADETOGGLE, OnUpdateTradePaneToggle)
    ON_UPDATE_COMMAND_UI(ID_STATUS_CURPANE, OnUpdateTradePaneToggle)
    ON_UPDATE_COMMAND_UI(ID_STATUS_REPORTPANE, OnUpdateTradePaneToggle)
    ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 5013, 5017, OnSymbolBoxNotify)
    ON_COMMAND(6479, OnSymbolEntryKey)
    ON_MESSAGE(WM_XTP_INITCOMMANDSPOPUP, OnInitCommandsPopup)
    ON_MESSAGE(WM_XTP_TOOLBARCONTEXTMENU, OnToolBarContextMenu)
    ON_COMMAND_RANGE(6211, 6216, OnToggleToolBar)
    ON_UPDATE_COMMAND_UI_RANGE(6211, 6216, OnUpdateToggleToolBar)
    ON_COMMAND_RANGE(6222, 6222, OnToggleToolBar)
    ON_UPDATE_COMMAND_UI(6222, OnUpdateToggleToolBar)
    ON_COMMAND(6225, OnShowMenuBar)
    ON_UPDATE_COMMAND_UI(6225, OnUpdateShowMenuBar)
    ON_COMMAND(6226, OnShowEazyBar)
    ON_COMMAND(6220, OnCustomizeUserBars)
    ON_UPDATE_COMMAND_UI(6226, OnUpdateShowEazyBar)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pModalDlg(NULL), m_pColorSet(NULL), m_nDispMode(0), m_nFrameIndex(0), m_nActiveChildID(-1), m_nPrevChildID(-1),
      m_nColorSet(0), m_nMatchPage(0), m_nFXOIPage(0), m_nMatchColorSet(0), m_bShowSync(TRUE), m_bShowTickPane(FALSE),
      m_bHelpDockShown(FALSE), m_bStatusBarShown(TRUE), m_bLastPagesRestored(FALSE), m_bClosing(FALSE),
      m_nTimer250(0), m_nLastPagesTimer(0), m_lIdleSteps(0)
{
}

CMainFrame::~CMainFrame() {}

int GetMainFrameIndexOfWnd(HWND hWnd)
{
    char szClass[64] = {};
    if (hWnd == NULL || ::GetClassName(hWnd, szClass, sizeof(szClass)) == 0
        || CString(szClass).CompareNoCase(ZUL_MAINWND_CLASS) != 0)
        return 0;
    return static_cast<int>(::GetWindowLong(hWnd, 0));
}

BOOL CMainFrame::CreateMain(int nIndex, LPCTSTR lpszTitle)
{
    SetWindowIndex(nIndex);
    if (!LoadFrame(kMainResource))
        return FALSE;
    if (lpszTitle != NULL && *lpszTitle != '\0') {
        SetTitle(lpszTitle);
        OnUpdateFrameTitle(TRUE);
    }
    ShowAtStartUp(nIndex == 0 ? 0 : 1, NULL);
    return TRUE;
}

void CMainFrame::SetWindowIndex(int nIndex)
{
    m_nFrameIndex = nIndex;
    CFrameMgr* pFrameMgr = GetFrameMgr();
    m_config.Init(nIndex, pFrameMgr != NULL && pFrameMgr->GetVerType() == 1 ? 1 : 0);
}

// The main menu lives in the command bars: a language pack without the
// window's menu resource still opens the window.
BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    BOOL bCreated = FALSE;
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hMenu == NULL)
        hMenu = ::LoadMenu(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hMenu != NULL) {
        ::DestroyMenu(hMenu);
        bCreated = CXTPMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    } else {
        CString strTitle;
        strTitle.LoadString(nIDResource);
        int nNewline = strTitle.Find('\n');
        if (nNewline >= 0)
            strTitle = strTitle.Left(nNewline);
        bCreated = Create(NULL, strTitle, dwDefaultStyle, rectDefault, pParentWnd, NULL, 0, pContext);
    }
    if (!bCreated)
        return FALSE;
    CXTPCommandBars* pBars = GetCommandBars();
    if (pBars != NULL && pBars->GetShortcutManager() != NULL && pBars->GetShortcutManager()->GetDefaultAccelerator() != NULL
        && m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_hAccelTable);
        m_hAccelTable = NULL;
    }
    return TRUE;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    if (!CXTPMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    WNDCLASS wc = {};
    HINSTANCE hInstance = AfxGetInstanceHandle();
    if (!::GetClassInfo(hInstance, ZUL_MAINWND_CLASS, &wc)) {
        if (!::GetClassInfo(hInstance, cs.lpszClass, &wc))
            return FALSE;
        wc.lpszClassName = ZUL_MAINWND_CLASS;
        wc.cbWndExtra = sizeof(LONG);
        HICON hIcon = ::LoadIcon(hInstance, MAKEINTRESOURCE(kMainResource));
        if (hIcon != NULL)
            wc.hIcon = hIcon;
        if (!::RegisterClass(&wc))
            return FALSE;
    }
    cs.lpszClass = ZUL_MAINWND_CLASS;
    return TRUE;
}

// Without a default menu the client lists the children in the popup third
// from the end of the window's menu.
BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    CMenu* pWindowMenu = NULL;
    if (m_hMenuDefault == NULL) {
        HMENU hMenu = ::GetMenu(m_hWnd);
        int nItems = hMenu != NULL ? ::GetMenuItemCount(hMenu) : 0;
        if (nItems >= 3)
            pWindowMenu = CMenu::FromHandle(::GetSubMenu(hMenu, nItems - 3));
    }
    return CreateClient(lpcs, pWindowMenu);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPMDIFrameWnd::OnCreate(lpCreateStruct) == -1) {
        muShowMessage(m_hWnd, kMsgCreateFailed, MB_OK);
        return -1;
    }
    if (!LoadColorSets()) {
        muSetErrCode(kErrStartFailed);
        return -1;
    }
    if (!CreateDocTemplates())
        return -1;
    SetTitle(LoadResString(kAppTitle));
    ::SetWindowLong(m_hWnd, 0, m_nFrameIndex);
    if (!CreateBarChain()) {
        muShowErrMessage(m_hWnd);
        return -1;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    const CRect rcWarning(0, 0, 16, 16);
    if (!m_wndWarning.Create(this, rcWarning, kWarningIndicatorID))
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OnCreate() - the warning mark cannot be created");
    m_nTimer250 = SetTimer(kTimer250, kTimer250Ms, NULL);
    CSysParam* pParam = GetSysParam();
    if (pParam == NULL || !pParam->GetUseLastPage())
        m_bLastPagesRestored = TRUE;
    PostMessage(WM_COMMAND, kRestoreLastPages);
    GetZULXML()->Load();
    return 0;
}

BOOL CMainFrame::LoadColorSets()
{
    m_ownColorSet = std::make_unique<CColorSet>();
    m_pColorSet = m_ownColorSet.get();
    return GetAppPaths()->LoadDefaultColorSet(m_ownColorSet.get());
}

BOOL CMainFrame::CreateDocTemplates()
{
    m_pPageTemplate = std::make_unique<CPageDocTemplate>(kMainResource, RUNTIME_CLASS(CmuDoc),
        RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CmuView));
    m_pTradePageTemplate = std::make_unique<CPageDocTemplate>(kTradePageResource, RUNTIME_CLASS(CmuDoc),
        RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CmuView));
    m_pPageTemplate->SetMainFrame(this);
    m_pTradePageTemplate->SetMainFrame(this);
    return TRUE;
}

// The command bars, the status bar and the menus' command pools, each of
// which must be there for the window to work.
BOOL CMainFrame::CreateBarChain()
{
    if (!CreateFrameBars())
        return FALSE;
    if (!CreateStatusBar()) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OnCreate() - the status bar cannot be created");
        return FALSE;
    }
    if (!CreateTradePaneManager())
        return FALSE;
    m_cmdRangeMenu.SetRange(2001, 3500);
    m_cmdRangeFiles.SetRange(20001, 24000);
    m_cmdRangeMenu2.SetRange(3501, 4000);
    m_cmdRangeIdentities.SetRange(24001, 25000);
    return TRUE;
}

BOOL CMainFrame::CreateTradePaneManager()
{
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->SaveAndDestroy();
    m_pTradePaneManager = std::make_unique<CTradePaneManager>();
    if (!m_pTradePaneManager->Install(this)) {
        m_pTradePaneManager.reset();
        return FALSE;
    }
    if (m_pTradePaneManager->FindPane(TRADEPANE_FIRST_ID) != NULL)
        m_pTradePaneManager->ActivateService(TRADEPANE_FIRST_ID);
    return TRUE;
}

BOOL CMainFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    const CMenuCmdPool* pPool = NULL;
    if (nID >= 2001 && nID <= 3500)
        pPool = &m_cmdRangeMenu;
    else if (nID >= 20001 && nID <= 24000)
        pPool = &m_cmdRangeFiles;
    CString strAddress;
    CString strCaption;
    if (pPool != NULL && pPool->Lookup(static_cast<WORD>(nID), strAddress, strCaption, rMessage))
        return TRUE;
    return CXTPMDIFrameWnd::GetMessageString(nID, rMessage);
}

INT_PTR CMainFrame::RunModalInMiniMode(CDialog* pDlg)
{
    if (pDlg == NULL)
        return 0;
    m_pModalDlg = pDlg;
    INT_PTR nResult = pDlg->DoModal();
    m_pModalDlg = NULL;
    return nResult;
}

void CMainFrame::CancelModalDialog()
{
    if (m_pModalDlg != NULL && m_pModalDlg->GetSafeHwnd() != NULL)
        m_pModalDlg->SendMessage(WM_COMMAND, IDCANCEL);
}

void CMainFrame::ReloadUserSettings()
{
    if (m_pColorSet == NULL)
        return;
    m_pColorSet->ReloadSymbolColors();
    m_pColorSet->ReloadFieldColors();
}

CWarningIndicator* CMainFrame::GetWarningIndicator()
{
    return m_wndWarning.GetSafeHwnd() != NULL ? &m_wndWarning : NULL;
}

void CMainFrame::SetTradePaneManager(CTradePaneManager* pManager)
{
    m_pTradePaneManager.reset(pManager);
}

CMainStatusBar* CMainFrame::GetStatusBar()
{
    return m_wndStatusBar.GetSafeHwnd() != NULL ? &m_wndStatusBar : NULL;
}

CString CMainFrame::GetSettingSection() const
{
    CString strUser = g_pStockMgr != NULL ? g_pStockMgr->GetUserID() : CString();
    CSysParam* pParam = GetSysParam();
    if (!strUser.IsEmpty() && pParam != NULL && pParam->GetSaveSettingByAcc())
        return strUser + "-Setting";
    return "Setting";
}

BOOL CMainFrame::GetActivePageInfo(CString& strAddress, CString& strTitle, CString& strError)
{
    strError = "Unknown";
    CMDIChildWnd* pChild = GetActiveChild();
    CDocument* pDoc = pChild != NULL ? pChild->GetActiveDocument() : NULL;
    if (pDoc == NULL)
        return FALSE;
    strAddress.Empty();
    strTitle.Empty();
    strError.Empty();
    auto* pPage = dynamic_cast<CmuDoc*>(pDoc);
    if (pPage == NULL || pPage->IsBlankPage())
        return FALSE;
    strAddress = pPage->GetAddress();
    strTitle = pPage->GetTitle();
    return TRUE;
}

// The home list comes with the frame manager's menu data; without it both stay empty.
void CMainFrame::GetDefaultHomePage(int, CString& strAddress, CString& strTitle)
{
    strAddress.Empty();
    strTitle.Empty();
}

void CMainFrame::OnIdleStep(LONG)
{
    if (!IsWindowEnabled())
        return;
    ++m_lIdleSteps;
    if (m_wndStatusBar.GetSafeHwnd() != NULL)
        m_wndStatusBar.RefreshTradePaneToggleTexts();
}

BOOL CMainFrame::OpenAddress(LPCTSTR lpszAddress)
{
    m_strLastAddress = lpszAddress != NULL ? lpszAddress : "";
    return !m_strLastAddress.IsEmpty();
}

// The key is the exchange's identifier as the login server names it, then
// the symbol's type and sub-type.
BOOL CMainFrame::GetSymbolMapPage(const CString& strSymbolText, CString& strUrl)
{
    CString strSymbol = strSymbolText;
    int nBar = strSymbol.Find('|');
    if (nBar >= 0)
        strSymbol = strSymbol.Left(nBar);
    CStockMgr* pStockMgr = g_pStockMgr;
    long lExch = 0;
    long lType = 0;
    long lSubType = 0;
    CString strKey;
    if (pStockMgr != NULL && pStockMgr->LookUpSymbolValue(112, strSymbol, "", lExch)
        && pStockMgr->LookUpSymbolValue(110, strSymbol, "", lType)
        && pStockMgr->LookUpSymbolValue(111, strSymbol, "", lSubType)) {
        CString strExch;
        strExch.Format("%ld", lExch);
        char szExchID[16] = {};
        if (!MUSGetLoginInfo(28, szExchID, 15, strExch))
            return FALSE;
        if (szExchID[0] != '\0')
            strKey.Format("%s,%d,%d", szExchID, static_cast<int>(lType), static_cast<int>(lSubType));
    }
    strUrl = strKey.IsEmpty() ? CString() : GetZULXML()->GetSymbolPageMap()->GetMapPage(strKey);
    CmuApp* pApp = GetMuApp();
    if (!strUrl.IsEmpty() && pApp != NULL)
        strUrl = pApp->ExpandMacros(strUrl, strSymbolText);
    return !strUrl.IsEmpty();
}

// With more than one monitor a maximised window fills the monitor it is on.
void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    CXTPMDIFrameWnd::OnGetMinMaxInfo(pMMI);
    if (::GetSystemMetrics(SM_CMONITORS) <= 1)
        return;
    HMONITOR hMonitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONULL);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (hMonitor == NULL || !::GetMonitorInfo(hMonitor, &mi))
        return;
    pMMI->ptMaxTrackSize.x = mi.rcMonitor.right - mi.rcMonitor.left + 12;
    pMMI->ptMaxTrackSize.y = mi.rcMonitor.bottom - mi.rcMonitor.top + 12;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimer250) {
        // An open modal dialog holds the idle loop: the bars are updated here.
        if (IsWindowEnabled() && CModalGuard::GetModalCount() > 0) {
            SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        return;
    }
    if (nIDEvent == m_nLastPagesTimer && m_nLastPagesTimer != 0) {
        PostMessage(WM_COMMAND, kRestoreLastPages);
        return;
    }
    CXTPMDIFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnDestroy()
{
    if (m_nTimer250 != 0)
        KillTimer(m_nTimer250);
    if (m_nLastPagesTimer != 0)
        KillTimer(m_nLastPagesTimer);
    m_nTimer250 = 0;
    m_nLastPagesTimer = 0;
    m_mapPendingPages.clear();
    CXTPMDIFrameWnd::OnDestroy();
    // The toggles hold the trade panes' manager, which goes first.
    if (m_wndStatusBar.GetSafeHwnd() != NULL)
        m_wndStatusBar.DestroyTradePaneToggle();
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->SaveAndDestroy();
    for (CMUToolBar*& pBar : m_pBars)
        pBar = NULL;
}

void CMainFrame::PostNcDestroy()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->RemoveMainFrame(this);
    delete this;
}
