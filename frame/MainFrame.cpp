/*
 * Runs a main window from its creation to the deletion of its own object and routes commands and
 * messages to their handlers by number. CreateMain sets the window's index and configuration
 * first; LoadFrame then leads through PreCreateWindow, OnCreateClient and OnCreate, which loads
 * the colours and builds templates, helpers and bars, and gives up at the first step that fails.
 * The HTML controls are made only when they are asked for. OnTimer and IdleStep drive the
 * recurring work, and OnDestroy and PostNcDestroy take everything down in order. The free
 * functions at the end reach the window from a child window or an index.
 */
#include "frame/MainFrame.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "pages/RecentPageList.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/tools/ToolMgr.h"
#include "frame/FrameMgr.h"
#include "servers/MgrZK2.h"
#include "frame/FrameService.h"
#include "frame/KWPaneManager.h"
#include "base/RestorePagesDlg.h"
#include "frame/MUToolBar.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muCommon/muCommon.h"
#include "pages/ZULXML.h"
#include "pages/dialogs/NewPageDlg.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneWnd.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/TradeReportPane.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrAlert.h"
#include "tools/AlertExamineFrame.h"
#include "tools/AlertTextPane.h"
#include "trade/TradeMessages.h"
#include "trade/workspace/MutView.h"
#include "trade/workspace/TradePaneManager.h"
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"
#include "html/NewsMessageBar.h"
#include "html/NoticeBar.h"

namespace {
const CMULog s_log;
const UINT kMainResource = 2;
const UINT kTradePageResource = 1014;
const UINT kAppTitle = 0xE000;
const UINT kMsgCreateFailed = 35021;
const UINT kMsgWebPageNotHome = 47445;
const UINT kMsgBlankPageNotHome = 47446;
const UINT kErrStartFailed = 35001;
const UINT kRestoreLastPages = 6013;
const UINT_PTR kTimer250 = 2;
const UINT kTimer250Ms = 250;
const int kRecentPages = 8;
const UINT kDrawToolModeMessage = 0x603;
const int kInspectorTool = 13;
const int kStarCodeKind = 2;
const UINT kHtmlCtrlID = 9563;
const UINT kPoolCtrlID = 1;
const int kPoolCtrlMode = 3;
}

// In the map below, ranges of a single number, such as 1920 to 1920, are there because a range
// handler receives the command number as a parameter and a plain command handler does not. That
// lets one handler serve several separate numbers.
IMPLEMENT_DYNCREATE(CMainFrame, CXTPMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CXTPMDIFrameWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_PAGE_LINKED_SYMBOL, OnLinkedSymbol)
    ON_COMMAND(6017, StartPageRotation)
    ON_MESSAGE(0x60A, OnAutoPlayStep)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_COMMAND(6006, OnPageNumbers)
    ON_COMMAND(6437, OnPageNumberTable)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOMMAND()
    ON_COMMAND(kRestoreLastPages, OnRestoreLastPages)
    ON_COMMAND(ID_OPEN_CHOSEN_LAST_PAGES, OnOpenChosenLastPages)
    ON_COMMAND(6469, OnFirstTradeWorkspace)
    ON_COMMAND(6470, OnTradeModuleWorkspace)
    ON_COMMAND_RANGE(6255, 6256, OnTogglePane)
    ON_COMMAND_RANGE(6266, 6267, OnMiniMode)
    ON_UPDATE_COMMAND_UI_RANGE(6255, 6256, OnUpdateTogglePane)
    ON_COMMAND(6253, OnToggleBottomNewsBar)
    ON_UPDATE_COMMAND_UI(6253, OnUpdateBottomNewsBar)
    ON_COMMAND(6262, OnToggleMatchReportBar)
    ON_UPDATE_COMMAND_UI(6262, OnUpdateMatchReportBar)
    ON_COMMAND(6263, OnMatchReportBarSettings)
    ON_UPDATE_COMMAND_UI(6263, OnUpdateMatchReportBarSettings)
    ON_COMMAND(59393, OnToggleStatusBar)
    ON_UPDATE_COMMAND_UI(59393, OnUpdateStatusBarShown)
    ON_MESSAGE(0x5C3, OnDockBarsChanged)
    ON_MESSAGE(0x601, OnNavigatorSymbol)
    ON_MESSAGE(0x5B1, OnDeferredStep)
    ON_MESSAGE(0x5F4, OnOpenAddressMessage)
    ON_MESSAGE(0x5C5, OnNothingMessage)
    ON_MESSAGE(0x40C, OnMiniModeRequest)
    ON_COMMAND(6264, OnFrameMgrDockCommand)
    ON_COMMAND(6265, OnOrderDialogCommand)
    ON_COMMAND(6296, OnQuickTradeCommand)
    ON_COMMAND(6297, OnQuickTradeStockCommand)
    ON_COMMAND(6298, OnQuickTrade3Command)
    ON_UPDATE_COMMAND_UI_RANGE(6296, 6298, OnUpdateQuickTradeCommand)
    ON_COMMAND_RANGE(6427, 6429, OnSpreadsheetLink)
    ON_MESSAGE(0x602, OnNavigatorList)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMessageServerNotify)
    ON_COMMAND_RANGE(6460, 6468, OnChildWorkspace)
    ON_UPDATE_COMMAND_UI_RANGE(6460, 6468, OnUpdateChildWorkspace)
    ON_COMMAND_RANGE(9242, 9252, OnChildKey)
    ON_COMMAND_RANGE(9254, 9262, OnChildSwitch)
    ON_MESSAGE(WM_ZUL_ORDERTICKET, OnTradeCommand)
    ON_MESSAGE(WM_ZUL_TRADEORDER, OnTradeOrder)
    ON_MESSAGE(WM_ZUL_STRATEGYLEGS, OnStrategyLegs)
    ON_MESSAGE(WM_ZUL_MULTIORDERS, OnMultiOrders)
    ON_MESSAGE(WM_ZUL_SELECTGROUP, OnSelectGroup)
    ON_MESSAGE(WM_ZUL_TRADELOGGEDOUT, OnTradeLoggedOut)
    ON_MESSAGE(WM_ZUL_TRADELOGGEDIN, OnTradeLoggedIn)
    ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnDockingPaneNotify)
    ON_COMMAND_RANGE(500, 514, OnGroupDoc)
    ON_UPDATE_COMMAND_UI_RANGE(500, 514, OnUpdateGroupDoc)
    ON_COMMAND_RANGE(6725, 6730, OnQuoteOrder)
    ON_UPDATE_COMMAND_UI_RANGE(6725, 6730, OnUpdateQuoteOrder)
    ON_COMMAND_RANGE(5085, 5090, OnPaneDirection)
    ON_UPDATE_COMMAND_UI_RANGE(5085, 5090, OnUpdatePaneDirection)
    ON_UPDATE_COMMAND_UI(ID_STATUS_TRADETOGGLE, OnUpdateTradePaneToggle)
    ON_UPDATE_COMMAND_UI(ID_STATUS_CURPANE, OnUpdateTradePaneToggle)
    ON_UPDATE_COMMAND_UI(ID_STATUS_REPORTPANE, OnUpdateTradePaneToggle)
    ON_COMMAND_RANGE(ID_STATUS_CURPANE, ID_STATUS_CURPANE, OnTradePaneToggle)
    ON_COMMAND_RANGE(ID_STATUS_REPORTPANE, ID_STATUS_REPORTPANE, OnTradePaneToggle)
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
    ON_COMMAND(6015, OnExportPageList)
    ON_COMMAND(6016, OnImportPageList)
    ON_COMMAND(6019, OnExportSymbolLists)
    ON_COMMAND(6020, OnImportSymbolLists)
    ON_COMMAND(6497, OnExportSettings)
    ON_COMMAND(6498, OnImportSettings)
    ON_UPDATE_COMMAND_UI(6226, OnUpdateShowEazyBar)
    ON_COMMAND_RANGE(57616, 57631, OnRecentPage)
    ON_COMMAND(6001, OnNewPageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(6001, 6002, OnUpdatePageCommand)
    ON_MESSAGE(WM_NEWPAGE_FROM_MODE, OnNewPageFromMode)
    ON_COMMAND(6002, OnOpenPageCommand)
    ON_COMMAND(6117, OnReopenAsCopy)
    ON_UPDATE_COMMAND_UI(6117, OnUpdateReopenAsCopy)
    ON_COMMAND(6122, OnResetSystemPages)
    ON_UPDATE_COMMAND_UI(6122, OnUpdateResetSystemPages)
    ON_COMMAND(57664, OnAboutCommand)
    ON_COMMAND(6420, OnFieldColors)
    ON_COMMAND(6421, OnRiseFallColor)
    ON_COMMAND(6254, OnNewsBarSettings)
    ON_COMMAND(6419, OnSymbolColors)
    ON_COMMAND(25178, OnAdapterAddresses)
    ON_COMMAND(6418, OnSystemParams)
    ON_COMMAND(1923, OnLogViewer)
    ON_COMMAND(6430, OnAddFavoriteCommand)
    ON_COMMAND(6431, OnPageManagerCommand)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 7200, 7499, OnTradeMenuExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 5031, 5039, OnDropButtonExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 5041, 5041, OnDropButtonExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 6257, 6260, OnDropButtonExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 6286, 6286, OnDropButtonExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 6290, 6290, OnDropButtonExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 7101, 7102, OnDropButtonExecute)
    ON_NOTIFY_RANGE(CBN_XTP_EXECUTE, 7130, 7145, OnDropButtonExecute)
    ON_UPDATE_COMMAND_UI_RANGE(7200, 7499, OnUpdateTradeMenu)
    ON_UPDATE_COMMAND_UI_RANGE(6911, 6913, OnUpdateTradeMenu)
    ON_COMMAND_RANGE(ID_TRADE_LOGIN_FIRST, ID_TRADE_LOGOUT_FIRST + ID_TRADE_MENU_SERVICES - 1, OnFrameMgrCommand)
    ON_UPDATE_COMMAND_UI_RANGE(
        ID_TRADE_LOGIN_FIRST, ID_TRADE_LOGOUT_FIRST + ID_TRADE_MENU_SERVICES - 1, OnUpdateTradeServiceCommand)
    ON_COMMAND_RANGE(
        ID_TRADE_CHANGEPWD_FIRST, ID_TRADE_CHANGEPWD_FIRST + ID_TRADE_MENU_SERVICES - 1, OnFrameMgrCommand)
    ON_UPDATE_COMMAND_UI_RANGE(
        ID_TRADE_CHANGEPWD_FIRST, ID_TRADE_CHANGEPWD_FIRST + ID_TRADE_MENU_SERVICES - 1, OnUpdateTradeServiceCommand)
    ON_COMMAND_RANGE(2001, 3500, OnModuleMenuCommand)
    ON_UPDATE_COMMAND_UI_RANGE(2001, 3500, OnUpdateModuleMenuCommand)
    ON_COMMAND_RANGE(20001, 24000, OnFavoriteCommand)
    ON_UPDATE_COMMAND_UI_RANGE(20001, 24000, OnUpdateFavoriteCommand)
    ON_COMMAND_RANGE(24001, 25000, OnTradeIdentityCommand)
    ON_UPDATE_COMMAND_UI_RANGE(24001, 25000, OnUpdateTradeIdentityCommand)
    ON_COMMAND(6699, OnTradeAccountMgr)
    ON_UPDATE_COMMAND_UI(6699, OnUpdateTradeAccountMgr)
    ON_COMMAND(6422, OnLoginOtherAccount)
    ON_COMMAND(6423, OnTradeSetting)
    ON_COMMAND(6424, OnTradeSafeSetting)
    ON_COMMAND(1937, OnMaintAcct)
    ON_UPDATE_COMMAND_UI(1937, OnUpdateWhileConnected)
    ON_COMMAND_RANGE(3501, 4000, OnSymbolPopupCommand)
    ON_COMMAND_RANGE(4001, 4500, OnSymbolPopupCommand2)
    ON_COMMAND_RANGE(6471, 6474, OnCustomPageCommand)
    ON_COMMAND_RANGE(6475, 6476, OnLinkCommand)
    ON_COMMAND_RANGE(6481, 6482, OnLinkCommand)
    ON_COMMAND(8070, OnSymbolInfoLink)
    ON_COMMAND(6432, OnModule2000)
    ON_UPDATE_COMMAND_UI(6432, OnUpdateMenuOnlyCommand)
    ON_COMMAND(26078, OnNewsEmbedCommand)
    ON_UPDATE_COMMAND_UI(26078, OnUpdateMenuOnlyCommand)
    ON_NOTIFY(CBN_XTP_EXECUTE, 5003, OnSymbolListGroup)
    ON_NOTIFY(CBN_XTP_EXECUTE, 5004, OnSymbolList)
    ON_NOTIFY(CBN_XTP_EXECUTE, 5005, OnApplySymbolList)
    ON_COMMAND_RANGE(6401, 6406, OnColorSetCommand)
    ON_UPDATE_COMMAND_UI_RANGE(6401, 6406, OnUpdateColorSet)
    ON_COMMAND_RANGE(6287, 6288, OnMatchColorSetCommand)
    ON_UPDATE_COMMAND_UI_RANGE(6287, 6288, OnUpdateMatchColorSet)
    ON_UPDATE_COMMAND_UI_RANGE(7121, 7123, OnUpdateReportPageCommand)
    ON_COMMAND(6410, OnEditSymbolLists)
    ON_COMMAND(6411, OnEditTitleLists)
    ON_COMMAND_RANGE(6412, 6417, OnLoginServerCall)
    ON_UPDATE_COMMAND_UI_RANGE(6412, 6417, OnUpdateLoginServerCall)
    ON_COMMAND(6425, OnFutPasswordCommand)
    ON_UPDATE_COMMAND_UI(6425, OnUpdateLoginServerCall)
    ON_COMMAND(6426, OnPopupSymbolAlert)
    ON_COMMAND(6438, OnLoginServerInfo)
    ON_UPDATE_COMMAND_UI(6438, OnUpdateLoginServerInfo)
    ON_COMMAND_RANGE(6275, 6281, OnModulePageCommand)
    ON_COMMAND_RANGE(7051, 7076, OnStockPageCommand)
    ON_COMMAND(6439, OnWebBrowserCommand)
    ON_UPDATE_COMMAND_UI_RANGE(6275, 6281, OnUpdateModulePage)
    ON_COMMAND_RANGE(1910, 1919, OnFrameMgrCommand)
    ON_UPDATE_COMMAND_UI_RANGE(1910, 1919, OnUpdateFrameMgrCommand)
    ON_COMMAND_RANGE(1933, 1933, OnFrameMgrCommand)
    ON_UPDATE_COMMAND_UI(1933, OnUpdateFrameMgrCommand)
    // The connection status, which a desktop without a tray offers only here.
    ON_COMMAND_RANGE(1920, 1920, OnFrameMgrCommand)
    ON_UPDATE_COMMAND_UI(1920, OnUpdateFrameMgrCommand)
    ON_COMMAND_RANGE(1940, 1941, OnFrameMgrCommand)
    ON_UPDATE_COMMAND_UI_RANGE(1940, 1941, OnUpdateFrameMgrCommand)
    ON_COMMAND(1932, OnFeedDialogCommand)
    ON_UPDATE_COMMAND_UI(1932, OnUpdateFrameMgrCommand)
    ON_COMMAND(6490, OnEscapeCommand)
    ON_COMMAND_RANGE(6207, 6207, OnDisplayModeCommand)
    ON_COMMAND_RANGE(6251, 6251, OnDisplayModeCommand)
    ON_COMMAND_RANGE(6440, 6442, OnFullScreenWindowCommand)
    ON_COMMAND_RANGE(6252, 6252, OnActivePaneCommand)
    ON_COMMAND_RANGE(6261, 6261, OnActivePaneCommand)
    ON_COMMAND_RANGE(6491, 6492, OnNewMainWindowCommand)
    ON_COMMAND(6018, OnFrameMgrPageListCommand)
    ON_UPDATE_COMMAND_UI(6018, OnUpdateWhileConnected)
    ON_COMMAND(11070, OnNothingCommand)
    ON_UPDATE_COMMAND_UI(11070, OnUpdateWhileConnected)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pModalDlg(NULL), m_pColorSet(NULL), m_nDispMode(0), m_nFrameIndex(0), m_nActiveChildID(-1), m_nPrevChildID(-1),
      m_nColorSet(0), m_nMatchPage(0), m_nFXOIPage(0), m_nMatchColorSet(0), m_bShowSync(TRUE), m_bShowTickPane(TRUE),
      m_bHelpDockShown(FALSE), m_nMenuTradeState(-1), m_bStatusBarShown(TRUE), m_bLastPagesRestored(FALSE), m_bClosing(FALSE),
      m_bPane6704WasShown(FALSE), m_bShowBottomNewsBar(FALSE), m_bShowMatchReportBar(FALSE), m_nTimer250(0), m_nLastPagesTimer(0)
{
}

CMainFrame::~CMainFrame() {}

// Reads the index that OnCreate stored in the window's extra bytes. The class name is checked
// first because a window of another class need not have such bytes. Any other window, and NULL,
// gives 0, which is also the index of the first main window, so 0 does not prove that hWnd is one.
int GetMainFrameIndexOfWnd(HWND hWnd)
{
    char szClass[64] = {};
    if (hWnd == NULL || ::GetClassName(hWnd, szClass, sizeof(szClass)) == 0
        || CString(szClass).CompareNoCase(ZUL_MAINWND_CLASS) != 0)
        return 0;
    return static_cast<int>(::GetWindowLong(hWnd, 0));
}

BOOL CMainFrame::CreateMain(int nIndex, LPCTSTR lpszTitle, CWnd* pPlaceLike)
{
    // This has to come before LoadFrame: OnCreate runs inside that call, stores the index in the
    // window and reads the recent pages from m_config.
    SetWindowIndex(nIndex);
    // When creation fails, the object may already have deleted itself through PostNcDestroy, so no
    // member may be touched on this path.
    if (!LoadFrame(kMainResource))
        return FALSE;
    // Without a title the window keeps the caption that OnCreate took from the resources.
    if (lpszTitle != NULL && *lpszTitle != '\0') {
        SetTitle(lpszTitle);
        OnUpdateFrameTitle(TRUE);
    }
    ShowAtStartUp(nIndex == 0 ? 0 : 1, pPlaceLike);
    return TRUE;
}

void CMainFrame::SetWindowIndex(int nIndex)
{
    m_nFrameIndex = nIndex;
    CFrameMgr* pFrameMgr = GetFrameMgr();
    // The second argument is 1 only for version type 1; without a frame manager it is 0.
    m_config.Init(nIndex, pFrameMgr != NULL && pFrameMgr->GetVerType() == 1 ? 1 : 0);
}

// The main menu lives in the command bars: a language pack without the
// window's menu resource still opens the window.
BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    BOOL bCreated = FALSE;
    // The menu is loaded only to learn whether it exists, in the language resources first and then
    // in the program itself, and is destroyed at once, because the base class loads its own copy.
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hMenu == NULL)
        hMenu = ::LoadMenu(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hMenu != NULL) {
        ::DestroyMenu(hMenu);
        bCreated = CXTPMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    } else {
        // The resource string may hold several parts separated by line breaks, and only the first
        // is the caption: "Main\nPage" gives "Main". A string without a break is used whole.
        CString strTitle;
        strTitle.LoadString(nIDResource);
        int nNewline = strTitle.Find('\n');
        if (nNewline >= 0)
            strTitle = strTitle.Left(nNewline);
        // The NULL class name is filled in by PreCreateWindow, which runs on this path as well as
        // in the base class's LoadFrame.
        bCreated = Create(NULL, strTitle, dwDefaultStyle, rectDefault, pParentWnd, NULL, 0, pContext);
    }
    if (!bCreated)
        return FALSE;
    CXTPCommandBars* pBars = GetCommandBars();
    // Where the shortcut manager has its own default table, the frame gives up the one it loaded.
    // The handle is cleared because MFC's frame looks up keys through m_hAccelTable for as long as
    // it is set.
    if (pBars != NULL && pBars->GetShortcutManager() != NULL && pBars->GetShortcutManager()->GetDefaultAccelerator() != NULL
        && m_hAccelTable != NULL) {
        ::DestroyAcceleratorTable(m_hAccelTable);
        m_hAccelTable = NULL;
    }
    return TRUE;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Painting the frame then leaves out the areas its child windows cover.
    cs.style |= WS_CLIPCHILDREN;
    // With this style MFC would work the document's name into the caption, which is set through
    // SetTitle here.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    if (!CXTPMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Made at the size it is maximised to, so that nothing is laid out twice.
    CRect rcStart;
    if (GetStartUpWorkArea(&rcStart)) {
        // A maximised window reaches past the work area by its frame on every side. With a frame
        // of 4 and a padding of 4, a work area of 1920 by 1040 at 0,0 gives a window of 1936 by
        // 1056 at -8,-8.
        rcStart.InflateRect(::GetSystemMetrics(SM_CXFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER),
            ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER));
        cs.x = rcStart.left;
        cs.y = rcStart.top;
        cs.cx = rcStart.Width();
        cs.cy = rcStart.Height();
    }
    WNDCLASS wc = {};
    HINSTANCE hInstance = AfxGetInstanceHandle();
    // The class is registered once in the process, and a second main window finds it here. The
    // first one copies the class the base chose and changes its name, its extra bytes and, if the
    // icon loads, its icon.
    if (!::GetClassInfo(hInstance, ZUL_MAINWND_CLASS, &wc)) {
        if (!::GetClassInfo(hInstance, cs.lpszClass, &wc))
            return FALSE;
        wc.lpszClassName = ZUL_MAINWND_CLASS;
        // Room for the window's index, which OnCreate writes at offset 0 and
        // GetMainFrameIndexOfWnd reads back. Without these bytes both calls would fail.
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
        // Positions count from zero, so of eight entries the one at index 5 is taken. A menu with
        // fewer than three entries, or none, leaves the pointer NULL, and the client gets no popup
        // to list its children in.
        if (nItems >= 3)
            pWindowMenu = CMenu::FromHandle(::GetSubMenu(hMenu, nItems - 3));
    }
    return CreateClient(lpcs, pWindowMenu);
}

// Returning -1 from any step makes Windows destroy the window again, and LoadFrame then reports
// failure. The order matters: the colours, templates and helpers are there before the bars are
// made.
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
    // This is only the default caption; CreateMain replaces it afterwards if it was given a title.
    SetTitle(LoadResString(kAppTitle));
    ::SetWindowLong(m_hWnd, 0, m_nFrameIndex);
    if (!CreateHelpers())
        return -1;
    // The menus are built from the configuration as the bars are made; the
    // frame manager's start has read it already.
    GetZULXML()->LoadOnce();
    if (!CreateBarChain()) {
        muShowErrMessage(m_hWnd);
        return -1;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    m_nTimer250 = SetTimer(kTimer250, kTimer250Ms, NULL);
    CSysParam* pParam = GetSysParam();
    RequestLastPages();
    m_pStarCodes = std::make_unique<CShortcutCodeMap>();
    // Without system parameters the codes are loaded for keyboard type 0.
    m_pStarCodes->Load(kStarCodeKind, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    CreateFrameService();
    return 0;
}

// The hidden HTML control comes after the first frame, or when asked for sooner.
CMUHtmlCtrl* CMainFrame::GetHtmlCtrl()
{
    // The member's address is returned even when the frame has no window yet or the control could
    // not be created. Callers have to test the control's handle, since the pointer is never NULL.
    if (m_htmlCtrl.GetSafeHwnd() == NULL && GetSafeHwnd() != NULL
        && m_htmlCtrl.Create(CRect(0, 0, 0, 0), this, kHtmlCtrlID, 0, 0, WS_VISIBLE)) {
        m_htmlCtrl.Navigate("about:blank");
        m_htmlCtrl.ShowWindow(SW_HIDE);
    }
    return &m_htmlCtrl;
}

// The recent pages and the drawing-tool manager.
BOOL CMainFrame::CreateHelpers()
{
    m_pRecentPages = std::make_unique<CRecentPageList>();
    m_pRecentPages->Init(kRecentPages);
    // Load reads from m_config, which SetWindowIndex has set up before the window's creation
    // began.
    m_pRecentPages->Load(&m_config);
    m_pToolMgr = std::make_unique<CToolMgr>();
    return m_pToolMgr->Init(this);
}

// One control is lent to the pages' HTML views, in the colour scheme of the
// window's colour set.
BOOL CMainFrame::CreateHtmlCtrls()
{
    // Starting from an empty pool means that a repeated call replaces the control and does not add
    // a second one.
    DestroyHtmlCtrls();
    if (m_pColorSet == NULL)
        return FALSE;
    int nStyle = m_pColorSet->GetStyle();
    // A style below 0 or not below COLORSET_STYLE_COUNT falls back to scheme 0, so the control is
    // never given a scheme outside the range.
    int nScheme = nStyle >= 0 && nStyle < COLORSET_STYLE_COUNT ? nStyle : 0;
    auto pCtrl = std::make_unique<CMUHtmlCtrl>();
    if (!pCtrl->Create(CRect(0, 0, 0, 0), this, kPoolCtrlID, kPoolCtrlMode, nScheme, WS_CHILD | WS_VISIBLE))
        return FALSE;
    // Only a control whose window exists enters the pool; when Create fails, the unique_ptr
    // deletes the object on return.
    m_arrHtmlCtrls.push_back(std::move(pCtrl));
    return TRUE;
}

void CMainFrame::DestroyHtmlCtrls()
{
    m_arrHtmlCtrls.clear();
}

// The pool's control comes after the first frame, or when a page first asks for it.
CMUHtmlCtrl* CMainFrame::GetActiveHtmlCtrl()
{
    // A failure is only logged here. The pool stays empty in that case, so the next request tries
    // again.
    if (m_arrHtmlCtrls.empty() && GetSafeHwnd() != NULL && !CreateHtmlCtrls())
        s_log(MULOG_LEVEL_ERROR).Write("InitHtmlCtrl fail");
    // The active child's number doubles as the index into the pool. A negative number, or one
    // beyond the pool, gives NULL, so callers must be ready for having no control.
    int nID = GetActiveChildID();
    if (nID < 0 || nID >= GetHtmlCtrlCount())
        return NULL;
    return m_arrHtmlCtrls[static_cast<size_t>(nID)].get();
}

void CMainFrame::ShowBar(CControlBar* pBar, BOOL bShow)
{
    // Bars that are missing or have no window are passed over, so callers can hand in any pointer
    // they hold. The last FALSE asks for the change at once instead of at the next idle time.
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        ShowControlBar(pBar, bShow, FALSE);
}

void CMainFrame::HideNewsPopup()
{
    ShowBar(m_pNewsPopup.get(), FALSE);
}

void CMainFrame::HideInspectBar()
{
    ShowBar(m_pInspectPane.get(), FALSE);
}

void CMainFrame::HideInspectFrame(int)
{
    if (m_pInspectPane == NULL || !m_pInspectPane->IsWindowVisible())
        return;
    // Each link of this chain may be missing, for example when no page is active or the pane has
    // no drawing window. The message is then left out, but the bar is hidden all the same.
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPages = pView != NULL ? pView->GetPageViewWnd() : NULL;
    auto* pPane = pPages != NULL ? dynamic_cast<CPaneWnd*>(pPages->GetActivePaneWnd()) : NULL;
    CWnd* pDraw = pPane != NULL ? pPane->GetDrawToolWnd() : NULL;
    if (pDraw != NULL && ::IsWindow(pDraw->GetSafeHwnd()))
        pDraw->SendMessage(kDrawToolModeMessage, kInspectorTool, 0);
    HideInspectBar();
}

void CMainFrame::OnToggleBottomNewsBar()
{
    m_bShowBottomNewsBar = !m_bShowBottomNewsBar;
    CNewsBarHost* pHost = GetNewsBar();
    // The flag changes even when there is no host, and the menu's check mark follows the flag. The
    // host's own ShowNewsBar runs before the bar becomes visible, and only when it is switched on.
    if (pHost != NULL && m_bShowBottomNewsBar)
        pHost->ShowNewsBar();
    ShowBar(pHost, m_bShowBottomNewsBar);
}

void CMainFrame::OnUpdateBottomNewsBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bShowBottomNewsBar);
}

// Fills come only with a trade type that reports them.
void CMainFrame::OnToggleMatchReportBar()
{
    IAppContext* pApp = GetAppContext();
    int nTradeType = pApp != NULL ? pApp->GetTradeType() : 0;
    // Without an application context the type counts as 0. Types 0 and 4 return before the flag is
    // changed, so the check mark and the bar stay in step.
    if (nTradeType == 0 || nTradeType == 4)
        return;
    m_bShowMatchReportBar = !m_bShowMatchReportBar;
    CMatchReportBarHost* pHost = GetMatchReportBar();
    if (pHost != NULL && m_bShowMatchReportBar)
        pHost->ShowReportBar();
    ShowBar(pHost, m_bShowMatchReportBar);
}

void CMainFrame::OnUpdateMatchReportBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bShowMatchReportBar);
}

void CMainFrame::OnToggleStatusBar()
{
    // The flag is kept apart from the bar itself, so the check mark is right even while
    // GetStatusBar still returns NULL.
    m_bStatusBarShown = !m_bStatusBarShown;
    ShowBar(GetStatusBar(), m_bStatusBarShown);
    RecalcLayout();
}

void CMainFrame::OnUpdateStatusBarShown(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bStatusBarShown);
}

LRESULT CMainFrame::OnDockBarsChanged(WPARAM, LPARAM)
{
    // While both bars are hidden or not made yet, the message causes no new layout.
    if ((m_pNewsBar != NULL && m_pNewsBar->IsWindowVisible())
        || (m_pMatchReportBar != NULL && m_pMatchReportBar->IsWindowVisible()))
        RecalcLayout();
    return 0;
}

void CMainFrame::HideAlertInspector()
{
    if (m_pAlertInspectPane == NULL)
        return;
    // The frame inside the pane is told before the bar goes. If the pane holds another kind of
    // frame, or none, the cast gives NULL and the pane is simply hidden.
    if (auto* pFrame = dynamic_cast<CAlertInspectFrame*>(m_pAlertInspectPane->GetFrame()))
        pFrame->SetShown(FALSE);
    ShowBar(m_pAlertInspectPane.get(), FALSE);
}

BOOL CMainFrame::LoadColorSets()
{
    m_ownColorSet = std::make_unique<CColorSet>();
    // The raw pointer does not own the set: m_ownColorSet does, and it has to live as long as
    // anything uses m_pColorSet. If the default colours cannot be loaded, FALSE ends the window's
    // creation.
    m_pColorSet = m_ownColorSet.get();
    return GetAppPaths()->LoadDefaultColorSet(m_ownColorSet.get());
}

BOOL CMainFrame::CreateDocTemplates()
{
    m_pPageTemplate = std::make_unique<CPageDocTemplate>(kMainResource, RUNTIME_CLASS(CmuDoc),
        RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CmuView));
    // The trade page's view is the trade workspace: the active service's groups.
    m_pTradePageTemplate = std::make_unique<CPageDocTemplate>(kTradePageResource, RUNTIME_CLASS(CmuDoc),
        RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CMutView));
    // Every main window has its own pair of templates, and each is told which window it belongs
    // to.
    m_pPageTemplate->SetMainFrame(this);
    m_pTradePageTemplate->SetMainFrame(this);
    return TRUE;
}

// The command bars, the status bar and the menus' command pools, each of
// which must be there for the window to work.
BOOL CMainFrame::CreateBarChain()
{
    {
        // Each bar asks for a layout of the whole window as it is made: one, when all are there, serves them.
        // The panes that follow are shown, and make their content, as they are laid out.
        CLayoutHold hold(this);
        if (!CreateFrameBars())
            return FALSE;
        if (!CreateStatusBar()) {
            s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OnCreate() - the status bar cannot be created");
            return FALSE;
        }
    }
    // The layout hold has ended with the block above. If the trade pane manager cannot be made,
    // the pane manager is not tried, and OnCreate shows the error and gives up.
    return CreateTradePaneManager() && CreatePaneManager();
}

BOOL CMainFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    // Two command ranges take their prompt from a command pool instead of the string resources:
    // 2500 is looked up in m_cmdRangeMenu and 20010 in m_cmdRangeFiles. A number outside both
    // ranges, or one its pool does not know, goes to the base class. The address and the caption
    // are fetched only because Lookup returns all three.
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
    // The pointer is set only while DoModal runs, so that CancelModalDialog can reach the dialog
    // from a message handled in the dialog's own loop. It is cleared afterwards because the dialog
    // belongs to the caller and may be gone soon.
    m_pModalDlg = pDlg;
    INT_PTR nResult = pDlg->DoModal();
    m_pModalDlg = NULL;
    return nResult;
}

void CMainFrame::CancelModalDialog()
{
    // Sends the dialog the command of its Cancel button, so it closes in its usual way and DoModal
    // returns to RunModalInMiniMode. Nothing happens when no dialog is up or its window does not
    // exist yet.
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
    // Unlike GetHtmlCtrl, this gives NULL until the window exists, so testing the pointer is
    // enough.
    return m_wndWarning.GetSafeHwnd() != NULL ? &m_wndWarning : NULL;
}

void CMainFrame::SetTradePaneManager(CTradePaneManager* pManager)
{
    // The window takes ownership: a manager it held before is deleted here, and the caller must
    // not delete the one it passed in.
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
    // For user U1 with settings saved by account the section is "U1-Setting"; without a user,
    // without parameters or with the option off, all share "Setting".
    if (!strUser.IsEmpty() && pParam != NULL && pParam->GetSaveSettingByAcc())
        return strUser + "-Setting";
    return "Setting";
}

BOOL CMainFrame::GetActivePageInfo(CString& strAddress, CString& strTitle, CString& strError)
{
    // This text remains for the failures that have no message of their own: no active page, or a
    // page without an address.
    strError = "Unknown";
    CMDIChildWnd* pChild = GetActiveChild();
    auto* pPage = pChild != NULL ? dynamic_cast<CmuDoc*>(pChild->GetActiveDocument()) : NULL;
    if (pPage == NULL)
        return FALSE;
    // A web address is the browser's, not a page the home can open.
    const int nKind = pPage->GetPageUrl().GetKind();
    if (nKind == PAGEURL_HTTP || nKind == PAGEURL_OHTTP || nKind == PAGEURL_OHTTPS || nKind == PAGEURL_HTTP2) {
        strError = LoadResString(kMsgWebPageNotHome);
        return FALSE;
    }
    // The web address check has returned before this point, so in that case the caller's address
    // and title keep their old values. After FALSE only strError is meant to be read.
    strAddress.Empty();
    strTitle.Empty();
    if (pPage->IsBlankPage()) {
        strError = LoadResString(kMsgBlankPageNotHome);
        return FALSE;
    }
    strAddress = pPage->GetAddress();
    if (strAddress.IsEmpty())
        return FALSE;
    strTitle = pPage->GetTitle();
    strError.Empty();
    return TRUE;
}

void CMainFrame::GetDefaultHomePage(int nSlot, CString& strAddress, CString& strTitle)
{
    GetModuleEntry1700(nSlot, strAddress, strTitle);
}

void CMainFrame::IdleStep(BOOL bUpdateUI)
{
    // A disabled window skips both kinds of step, the refresh of its commands and the idle work.
    if (!IsWindowEnabled())
        return;
    // One call does one of two jobs: TRUE only refreshes the state of buttons and menus, FALSE
    // runs the remaining idle work. A caller that wants both has to call twice.
    if (bUpdateUI) {
        SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        // The first TRUE lets a command without a handler be greyed. The last two take in nested
        // windows, but only those that have a permanent MFC object.
        SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        return;
    }
    if (m_pToolMgr != NULL)
        m_pToolMgr->IdleStep();
    FollowTradeConnection();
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
BOOL CMainFrame::GetSymbolMapKey(const CString& strSymbol, CString& strKey)
{
    // An empty key with TRUE means that the symbol's values were not found or its exchange has no
    // identifier. FALSE is returned only when MUSGetLoginInfo fails, so callers have to test both
    // the result and the text.
    strKey.Empty();
    CStockMgr* pStockMgr = g_pStockMgr;
    long lExch = 0;
    long lType = 0;
    long lSubType = 0;
    if (pStockMgr != NULL && pStockMgr->LookUpSymbolValue(112, strSymbol, "", lExch)
        && pStockMgr->LookUpSymbolValue(110, strSymbol, "", lType)
        && pStockMgr->LookUpSymbolValue(111, strSymbol, "", lSubType)) {
        CString strExch;
        strExch.Format("%ld", lExch);
        char szExchID[16] = {};
        // Fifteen of the sixteen zeroed bytes are offered, so a terminator remains even if all of
        // them are filled.
        if (!MUSGetLoginInfo(28, szExchID, 15, strExch))
            return FALSE;
        // With identifier X, type 1 and sub-type 2 the key reads "X,1,2".
        if (szExchID[0] != '\0')
            strKey.Format("%s,%d,%d", szExchID, static_cast<int>(lType), static_cast<int>(lSubType));
    }
    return TRUE;
}

BOOL CMainFrame::GetSymbolMapPage(const CString& strSymbolText, CString& strUrl)
{
    CString strSymbol = strSymbolText;
    // Only the part before the bar names the symbol for the look-up: "ABC|5" is looked up as
    // "ABC". The macros further down still receive the whole text.
    int nBar = strSymbol.Find('|');
    if (nBar >= 0)
        strSymbol = strSymbol.Left(nBar);
    CString strKey;
    if (!GetSymbolMapKey(strSymbol, strKey))
        return FALSE;
    // A symbol without a key, or a key without a page in the map, leaves the address empty, and
    // the method then returns FALSE.
    strUrl = strKey.IsEmpty() ? CString() : GetZULXML()->GetSymbolPageMap()->GetMapPage(strKey);
    IAppContext* pApp = GetAppContext();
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
    // A window that lies on no monitor gives NULL here, and the sizes set by the base class are
    // kept.
    HMONITOR hMonitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONULL);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (hMonitor == NULL || !::GetMonitorInfo(hMonitor, &mi))
        return;
    // The monitor's full rectangle is used, including the part a taskbar covers: 1920 by 1080
    // gives a limit of 1932 by 1092.
    pMMI->ptMaxTrackSize.x = mi.rcMonitor.right - mi.rcMonitor.left + 12;
    pMMI->ptMaxTrackSize.y = mi.rcMonitor.bottom - mi.rcMonitor.top + 12;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    // This timer has a fixed number, while the ones below are compared with the numbers kept in
    // members. A member that is 0 means the timer is not running, hence the second test in each
    // condition.
    if (nIDEvent == kTimer250) {
        // An open modal dialog holds the idle loop: the bars are updated here.
        if (CModalGuard::GetModalCount() > 0)
            IdleStep(TRUE);
        return;
    }
    if (nIDEvent == m_nAutoPlayTimer && m_nAutoPlayTimer != 0) {
        // The step is posted, so it starts only after this handler has returned to the message
        // loop.
        PostMessage(0x60A);
        return;
    }
    if (nIDEvent == m_nLastPagesTimer && m_nLastPagesTimer != 0) {
        // Posting the menu command sends the timer down the same path as a user who chooses it,
        // through OnRestoreLastPages.
        PostMessage(WM_COMMAND, kRestoreLastPages);
        return;
    }
    if (nIDEvent == m_nFirstFrameTimer && m_nFirstFrameTimer != 0) {
        TakeFirstFrameStep();
        return;
    }
    CXTPMDIFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnDestroy()
{
    // The timers are stopped before anything they work on is destroyed.
    if (m_nTimer250 != 0)
        KillTimer(m_nTimer250);
    if (m_nLastPagesTimer != 0)
        KillTimer(m_nLastPagesTimer);
    if (m_nFirstFrameTimer != 0)
        KillTimer(m_nFirstFrameTimer);
    // With the numbers set to 0, a tick that is still handled no longer matches the tests in
    // OnTimer.
    m_nFirstFrameTimer = 0;
    m_nTimer250 = 0;
    m_nLastPagesTimer = 0;
    m_mapPendingPages.clear();
    FreeQueuedTradePosts();
    // Set before the first bar is destroyed, so that code running during the teardown can tell
    // that the bars are going.
    m_bDockBarsClosed = TRUE;
    // The window is destroyed while the object is still whole. Left to the destructor, WM_DESTROY
    // would no longer reach the handlers of the derived class.
    if (m_pNewsPopup != NULL)
        m_pNewsPopup->DestroyWindow();
    m_pNewsPopup.reset();
    if (m_pAlertInspectPane != NULL)
        m_pAlertInspectPane->DestroyWindow();
    m_pAlertInspectPane.reset();
    CXTPMDIFrameWnd::OnDestroy();
    // The panes and their manager go after the base class has handled the message. The frame's
    // handle is still valid at this point, since Windows releases it only after WM_DESTROY.
    DestroyTradePanes();
    DestroyPaneManager();
    // The pointers are only cleared and the bars are not deleted here, so nothing can reach a bar
    // through them afterwards.
    for (CMUToolBar*& pBar : m_pBars)
        pBar = NULL;
    if (m_htmlCtrl.GetSafeHwnd() != NULL)
        m_htmlCtrl.DestroyWindow();
    DestroyHtmlCtrls();
    m_pLastPagesDlg.reset();
    DeleteFrameService();
}

void CMainFrame::PostNcDestroy()
{
    // The window leaves the frame manager's list before the object goes; otherwise GetMainFrameAt
    // could hand out a deleted window.
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->RemoveMainFrame(this);
    // This is the last call the window receives, so the object frees itself here. It must
    // therefore be made with new, and no caller may delete it or use it after the window is
    // destroyed.
    delete this;
}

CMainFrame* GetMainFrameOf(CWnd* pWnd)
{
    // No window at all stands for the first main window, which may itself be missing.
    if (pWnd == NULL) {
        CFrameMgr* pFrameMgr = GetFrameMgr();
        return pFrameMgr != NULL ? pFrameMgr->GetMainFrameAt(0) : NULL;
    }
    CWnd* pTop = pWnd->GetTopLevelParent();
    // The search goes up to the top-level window. If that is not a main window, as for a control
    // in a separate dialog, the cast fails and the result is NULL, so callers have to test it.
    return dynamic_cast<CMainFrame*>(pTop != NULL ? pTop : pWnd);
}

IMainWindow* GetMainWindowOf(CWnd* pWnd)
{
    return GetMainFrameOf(pWnd);
}

IMainWindow* GetMainWindowAt(IFrameServices* pFrameMgr, int nIndex)
{
    return pFrameMgr != NULL ? pFrameMgr->GetMainFrameAt(nIndex) : NULL;
}

int GetMainWindowTradeMenuID()
{
    return CMainFrame::GetTradeMenuID();
}

BOOL GetMainWindowSymbolMapKey(const CString& strSymbol, CString& strKey)
{
    return CMainFrame::GetSymbolMapKey(strSymbol, strKey);
}

CString GetFrameActServiceTSID(CWnd* pWnd)
{
    // NULL is caught here because GetMainFrameOf would turn it into the first main window and
    // return that window's service. The result is empty, too, when the frame or its trade pane
    // manager is missing.
    CMainFrame* pFrame = pWnd != NULL ? GetMainFrameOf(pWnd) : NULL;
    CTradePaneManager* pManager = pFrame != NULL ? pFrame->GetTradePaneManager() : NULL;
    return pManager != NULL ? pManager->GetActiveTSID() : CString();
}
