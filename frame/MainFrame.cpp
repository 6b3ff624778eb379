#include "frame/MainFrame.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/FrameMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrAlert.h"
#include "trade/workspace/TradePaneManager.h"

namespace {
const CMULog s_log;
const UINT kWarningIndicatorID = 32500;
int s_nMonitors = 0;

BOOL CALLBACK CountMonitor(HMONITOR, HDC, LPRECT, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}
}

IMPLEMENT_DYNCREATE(CMainFrame, CXTPMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CXTPMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_ZUL_ORDERTICKET, OnTradeCommand)
    ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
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
    : m_pColorSet(NULL), m_nDispMode(0), m_nFrameIndex(0), m_nActiveChildID(-1), m_lIdleSteps(0)
{
}

CMainFrame::~CMainFrame() {}

BOOL CMainFrame::CreateMain(int nIndex, LPCTSTR lpszTitle)
{
    m_nFrameIndex = nIndex;
    m_ownColorSet = std::make_unique<CColorSet>();
    GetAppPaths()->LoadDefaultColorSet(m_ownColorSet.get());
    m_pColorSet = m_ownColorSet.get();
    CRect rect(40 + 24 * nIndex, 40 + 24 * nIndex, 1064 + 24 * nIndex, 808 + 24 * nIndex);
    return Create(NULL, lpszTitle, WS_OVERLAPPEDWINDOW, rect);
}

void CMainFrame::ReloadUserSettings()
{
    if (m_pColorSet == NULL)
        return;
    m_pColorSet->ReloadSymbolColors();
    m_pColorSet->ReloadFieldColors();
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPMDIFrameWnd::OnCreate(lpCreateStruct) == -1 || !CreateFrameBars())
        return -1;
    static const UINT kIndicators[] = {ID_SEPARATOR};
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)
        || !m_wndStatusBar.SetIndicators(kIndicators, 1)) {
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OnCreate() - the status bar cannot be created");
        return -1;
    }
    const CRect rcWarning(0, 0, 16, 16);
    if (!m_wndWarning.Create(this, rcWarning, kWarningIndicatorID))
        s_log(MULOG_LEVEL_ERROR).Write("CMainFrame::OnCreate() - the warning mark cannot be created");
    GetZULXML()->Load();
    return 0;
}

CWarningIndicator* CMainFrame::GetWarningIndicator()
{
    return m_wndWarning.GetSafeHwnd() != NULL ? &m_wndWarning : NULL;
}

void CMainFrame::SetTradePaneManager(CTradePaneManager* pManager)
{
    m_pTradePaneManager.reset(pManager);
}

CXTPStatusBar* CMainFrame::GetStatusBar()
{
    return m_wndStatusBar.GetSafeHwnd() != NULL ? &m_wndStatusBar : NULL;
}

int CMainFrame::GetActiveChildID() const
{
    if (m_hWndMDIClient == NULL || MDIGetActive() == NULL)
        return -1;
    return m_nActiveChildID;
}

BOOL CMainFrame::GetActivePageInfo(CString& strAddress, CString& strTitle, CString& strError)
{
    strError = "Unknown";
    CMDIChildWnd* pChild = m_hWndMDIClient != NULL ? MDIGetActive() : NULL;
    if (pChild == NULL || pChild->GetActiveDocument() == NULL)
        return FALSE;
    // A document that is no page document has no page address.
    strAddress.Empty();
    strTitle.Empty();
    strError.Empty();
    return FALSE;
}

// The home list comes with the frame manager's menu data; without it both stay empty.
void CMainFrame::GetDefaultHomePage(int nSlot, CString& strAddress, CString& strTitle)
{
    strAddress.Empty();
    strTitle.Empty();
}

void CMainFrame::OnIdleStep(LONG lCount)
{
    if (!IsWindowEnabled())
        return;
    ++m_lIdleSteps;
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

BOOL CMainFrame::EnumMonitors()
{
    int nCount = 0;
    if (!::EnumDisplayMonitors(NULL, NULL, CountMonitor, reinterpret_cast<LPARAM>(&nCount)) || nCount == 0)
        return FALSE;
    s_nMonitors = nCount;
    return TRUE;
}

int CMainFrame::GetMonitorCount()
{
    return s_nMonitors;
}

// The last main window closes the program through the frame manager, so
// that the shut-down runs in its order.
void CMainFrame::OnClose()
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    if (pFrameMgr != NULL && pFrameMgr->GetMainFrameCount() == 1 && pFrameMgr->GetMainFrameAt(0) == this
        && !pFrameMgr->IsClosing()) {
        pFrameMgr->CloseAll();
        return;
    }
    CXTPMDIFrameWnd::OnClose();
}

void CMainFrame::PostNcDestroy()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->RemoveMainFrame(this);
    delete this;
}
