/*
 * Supplies the default behaviour of a mode pane's window and its links to the objects around it.
 * Many virtual methods do nothing or answer FALSE, so a derived pane overrides just what it
 * supports. Lookups climb the parent chain to the pane frame and go on from there to the item,
 * page view, page set and tool manager; where a link is missing, callers skip their work or use a
 * default. InitialUpdate and OnDocumentClose bound the time in which IsReady answers TRUE, and
 * OnCreate and OnDestroy bound the registration for quotes.
 */
#include "panes/PaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muSymbol/ListID.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/SteppedSymbol.h"
#include "panes/PaneItem.h"
#include "panes/PaneOptionDlg.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/TickGroupList.h"

#include <array>

IMPLEMENT_DYNCREATE(CPaneWnd, CWnd)

BEGIN_MESSAGE_MAP(CPaneWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_UPDATE_COMMAND_UI(6118, OnUpdateModeSettings)
    ON_UPDATE_COMMAND_UI_RANGE(8476, 8491, OnUpdatePageEdit)
    ON_COMMAND_RANGE(6477, 6478, OpenSymbolPage)
    ON_COMMAND(6151, OnModeCommand)
    ON_COMMAND(PANE_OPTIONS_COMMAND, OnPaneOptions)
    ON_MESSAGE(WM_PANE_SYMBOL, OnPaneSymbol)
END_MESSAGE_MAP()

namespace {

const int kPaneFillColor = 20;
const UINT kChooseModeCommand = 6102;
const UINT kAlertCommand = 6426;
const UINT kAlertText = 6626;
const UINT kOptionsText = 59327;
const UINT kSetUpAlertMessage = 0x5A5;
const UINT kUnassignedModeCommand = 6152;
const int kTradeMode = 14;
const int kEffectMode = 16;
const int kDataTool = 13;
const UINT kDrawToolChangedMessage = 0x603;

// Indexed by mode number, 0 to 16, so the order must not change. The classes are named as text and
// looked up at run time, which lets this file build without depending on the derived panes.
constexpr LPCSTR kWndClassNames[17] = {"CUnassignedPaneWnd", "CTickPaneWnd", "CBarPaneWnd", "CAdvPaneWnd",
    "CQuotePaneWnd", "RUVPaneWnd", "COptionPaneWnd", "CBidAskPaneWnd", "CSignalPaneWnd", "CSectorPaneWnd",
    "CKChartPaneWnd", "CNewsPaneWnd", "CMultiChartPaneWnd", "CUserPaneWnd", "CMatchReportPaneWnd",
    "CQuickReportPaneWnd", "CEffectPaneWnd"};

std::array<CRuntimeClass*, 17>& HostPaneWndClasses()
{
    // A local static is built at the first call, so a host can register a class even while other
    // global objects are still being constructed. It starts with NULL in every slot, which means
    // no host class.
    static std::array<CRuntimeClass*, 17> classes {};
    return classes;
}

} // namespace

// Without an application context the trade type counts as 0, which hides mode 14.
BOOL CPaneWnd::IsModeOffered(int nMode)
{
    if (nMode == kEffectMode)
        return FALSE;
    if (nMode != kTradeMode)
        return TRUE;
    IAppContext* pApp = GetAppContext();
    const int nTradeType = pApp != NULL ? pApp->GetTradeType() : 0;
    return nTradeType == 1 || nTradeType == 2;
}

// A host's class wins, then the class registered under the mode's name, then CPaneWnd itself. A
// valid mode therefore always yields a class that can be created as a pane.
CRuntimeClass* CPaneWnd::GetPaneWndClass(int nMode)
{
    if (nMode < 0 || nMode > 16)
        return NULL;
    if (CRuntimeClass* pHost = HostPaneWndClasses()[static_cast<size_t>(nMode)])
        return pHost;
    CRuntimeClass* pClass = CRuntimeClass::FromName(kWndClassNames[nMode]);
    // FromName gives NULL for a class that the running program does not contain. The derivation
    // test keeps out an unrelated class that happens to bear the same name, since callers treat
    // the result as a pane.
    return pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CPaneWnd)) ? pClass : RUNTIME_CLASS(CPaneWnd);
}

// A mode outside 0 to 16 or a class not derived from CPaneWnd is ignored without notice, and the
// earlier entry stays.
void CPaneWnd::SetPaneWndClass(int nMode, CRuntimeClass* pClass)
{
    if (nMode >= 0 && nMode <= 16 && (pClass == NULL || pClass->IsDerivedFrom(RUNTIME_CLASS(CPaneWnd))))
        HostPaneWndClasses()[static_cast<size_t>(nMode)] = pClass;
}

// The frame keeps the pairing of windows and items, so a pane that is not yet under a frame has no
// item.
CPaneItem* CPaneWnd::GetPaneItem()
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    return pFrame != NULL ? pFrame->GetItemOfWnd(this) : NULL;
}

// From here on IsReady can answer TRUE. An override has to call this version, and should do so
// after its own set-up, because handlers that test IsReady may run as soon as the flag is set.
void CPaneWnd::InitialUpdate()
{
    m_bInitialised = TRUE;
}

BOOL CPaneWnd::OnPageBroadcast(int)
{
    return FALSE;
}

BOOL CPaneWnd::HandleKey(UINT)
{
    return FALSE;
}

void CPaneWnd::DrawBackground(CDC*) {}

void CPaneWnd::DrawForeground(CDC*) {}

COLORREF CPaneWnd::GetPaneColor(int nIndex, COLORREF crDefault)
{
    CColorSet* pColors = GetColorSetOf(this);
    return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
}

// Leaves the DC with a transparent background and the pane's text colour, so that a caller such as
// DrawPane can write its text straight away.
void CPaneWnd::FillPane(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetPaneColor(kPaneFillColor, RGB(0, 0, 0)));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetPaneColor(1, RGB(192, 192, 192)));
}

void CPaneWnd::DrawPane(CDC* pDC)
{
    FillPane(pDC);
    CRect rc;
    GetClientRect(&rc);
    // DT_VCENTER works only together with DT_SINGLELINE.
    pDC->DrawText(GetPaneTitle(TRUE), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int dx, int dy)
{
    // Setting the origin to 0, 0 is a way to read the old one, which the call returns. With an old
    // origin of 100, 50 and an offset of 20, 10 the pane prints at 120, 60, and the origin then
    // goes back to 100, 50.
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + dx, ptOld.y + dy);
    Print(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

int CPaneWnd::Print(CDC* pDC, int)
{
    DrawPane(pDC);
    return 0;
}

void CPaneWnd::PrintHtml() {}

int CPaneWnd::CalcPrintPages(int, int, int, int, int, int, LPCSTR)
{
    return 1;
}

// The scale is written even though the answer is FALSE, so the caller's variable holds 1 in either
// case.
BOOL CPaneWnd::GetPrintScale(int* pScale)
{
    if (pScale != NULL)
        *pScale = 1;
    return FALSE;
}

void CPaneWnd::OnPaneEvent() {}

BOOL CPaneWnd::QueryAcceptSymbol(CString*, int* pResult)
{
    if (pResult != NULL)
        *pResult = 0;
    return FALSE;
}

BOOL CPaneWnd::PreHandlePageCommand()
{
    return FALSE;
}

BOOL CPaneWnd::CanOpenSettings(BOOL bHasModeData)
{
    return bHasModeData;
}

void CPaneWnd::ApplyModeData(CModeData*) {}

// Both directions need a live drawing window and a tool manager. Switching off releases an
// ordinary tool or, for the data tool, hides the inspect frame; switching on acts for the data
// tool alone.
void CPaneWnd::EnableDrawTool(BOOL bEnable)
{
    CWnd* pDrawWnd = GetDrawToolWnd();
    CToolMgr* pMgr = GetToolMgrOf(this);
    if (pDrawWnd == NULL || !::IsWindow(pDrawWnd->GetSafeHwnd()) || pMgr == NULL)
        return;
    if (!bEnable) {
        if (pMgr->GetCurrentToolID() != kDataTool) {
            // The drawing window need not be a tool host; if the cast fails, there is no tool to
            // release.
            if (auto* pHost = dynamic_cast<CToolPaneBase*>(pDrawWnd))
                pHost->ReleaseTool();
        } else if (CMainFrame* pMain = GetMainFrameOf(this)) {
            pMain->HideInspectFrame(1);
        }
        return;
    }
    // The data tool follows the shown pane; other tools stay with their chart.
    if (pMgr->GetCurrentToolID() != kDataTool)
        return;
    // The tool is selected anew before the main window hears of it. The message is sent, not
    // posted, so the main window has dealt with it by the time the drawing window is repainted
    // below.
    pMgr->SelectTool(kDataTool);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SendMessage(kDrawToolChangedMessage, kDataTool, 1);
    pDrawWnd->Invalidate();
    pDrawWnd->UpdateWindow();
}

void CPaneWnd::OnShowView(BOOL) {}

BOOL CPaneWnd::GetActiveSymbolID(CString*)
{
    return FALSE;
}

CObject* CPaneWnd::GetActiveSymbolList()
{
    return NULL;
}

// The cast also covers a pane without a list, because casting NULL gives NULL. On that path pText
// is left as it was, so callers should pass an empty string.
BOOL CPaneWnd::GetActiveSymbolText(CString* pText)
{
    auto* pList = dynamic_cast<CStockList*>(GetActiveSymbolList());
    if (pList == NULL || pText == NULL)
        return FALSE;
    *pText = pList->GetListID().GetString();
    return !pText->IsEmpty();
}

// The range covers WM_KEYDOWN, WM_KEYUP and WM_CHAR, whose values follow one another. Alt
// combinations arrive as WM_SYSKEYDOWN, which lies above the range and is not claimed.
BOOL CPaneWnd::WantKeyMessage(MSG* pMsg)
{
    CToolMgr* pMgr = GetToolMgrOf(this);
    return GetDrawToolWnd() != NULL && pMgr != NULL && pMgr->GetCurrentToolID() != 0 && pMsg != NULL
        && pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_CHAR;
}

// An override of QueryAcceptSymbol that returns TRUE has decided, and its nResult is the answer,
// even when that is 0. Only when it returns FALSE is the item asked for the symbol's group.
BOOL CPaneWnd::AcceptSymbol(CString* pSymbol)
{
    int nResult = 0;
    if (QueryAcceptSymbol(pSymbol, &nResult))
        return nResult;
    CPaneItem* pItem = GetPaneItem();
    return pItem != NULL ? pItem->FindSymbolGroup(pSymbol) : 0;
}

CWnd* CPaneWnd::GetDrawToolWnd()
{
    return NULL;
}

void CPaneWnd::RedrawIfDirty(BOOL) {}

BOOL CPaneWnd::ExecuteCommandText(CString*)
{
    return FALSE;
}

BOOL CPaneWnd::OnHotKey(UINT, int* pHandled)
{
    if (pHandled != NULL)
        *pHandled = 1;
    return FALSE;
}

BOOL CPaneWnd::OnToolCommand(UINT)
{
    return FALSE;
}

// Mode 4 reads string 36001 + 4 = 36005. Mode 0, a pane without an item and a mode above 16 share
// the text for no mode.
CString CPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    const int nMode = pItem != NULL ? pItem->GetMode() : 0;
    return LoadResString(nMode >= 1 && nMode <= 16 ? PANE_MODE_TEXT_BASE + static_cast<UINT>(nMode)
                                                   : PANE_NO_MODE_TEXT);
}

// Makes IsReady answer FALSE from now on, even for a pane that was initialised; no method of this
// class clears the flag again.
BOOL CPaneWnd::OnDocumentClose()
{
    m_bClosing = TRUE;
    return TRUE;
}

void CPaneWnd::SetPaneActive(BOOL bActive)
{
    m_bActive = bActive;
}

// Acts for version type 1 alone and removes at most one entry per command ID.
void CPaneWnd::CustomizeContextMenu(CMenu* pMenu)
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    if (pMenu == NULL || pFrameMgr == NULL || pFrameMgr->GetVerType() != 1)
        return;
    for (UINT nID : {6113u, 6114u, 6116u, 6124u}) {
        for (int i = 0; i < static_cast<int>(pMenu->GetMenuItemCount()); ++i) {
            if (pMenu->GetMenuItemID(i) != nID)
                continue;
            pMenu->DeleteMenu(i, MF_BYPOSITION);
            const int nCount = static_cast<int>(pMenu->GetMenuItemCount());
            // GetMenuItemID gives 0 for a separator. After a deletion, i is the entry that
            // followed the deleted one, so two zeros mean two separators now touch, and one goes.
            // From "A, separator, 6113, separator, B" the deletion at index 2 leaves separators at
            // 1 and 2, and the second is removed.
            if (i > 0 && i < nCount && pMenu->GetMenuItemID(i - 1) == 0 && pMenu->GetMenuItemID(i) == 0)
                pMenu->DeleteMenu(i, MF_BYPOSITION);
            // The entries have moved up, so the scan stops here and the next ID starts again from
            // the top.
            break;
        }
    }
}

BOOL CPaneWnd::HasModeToolBar()
{
    return FALSE;
}

void CPaneWnd::OnModeActivated() {}

// The search starts at the parent, so a pane frame passed in does not find itself. NULL comes back
// for a NULL window and for one with no pane frame above it.
CPaneFrame* CPaneWnd::GetPaneFrameOf(CWnd* pWnd)
{
    for (CWnd* pParent = pWnd != NULL ? pWnd->GetParent() : NULL; pParent != NULL; pParent = pParent->GetParent()) {
        if (auto* pFrame = dynamic_cast<CPaneFrame*>(pParent))
            return pFrame;
    }
    return NULL;
}

CPageViewWnd* CPaneWnd::GetPageViewOf(CWnd* pWnd)
{
    CPaneFrame* pFrame = GetPaneFrameOf(pWnd);
    return pFrame != NULL ? pFrame->GetPageViewWnd() : NULL;
}

// Prefers the page view as the starting point for finding the main window and falls back to pWnd
// when the window is not under a pane frame.
CToolMgr* CPaneWnd::GetToolMgrOf(CWnd* pWnd)
{
    CPageViewWnd* pView = GetPageViewOf(pWnd);
    CMainFrame* pMain = GetMainFrameOf(pView != NULL ? static_cast<CWnd*>(pView) : pWnd);
    return pMain != NULL ? pMain->GetToolMgr() : NULL;
}

CString CPaneWnd::JoinSymbolAndList(const CString& strID, const CString& strList)
{
    if (strID.IsEmpty())
        return CString();
    return strList.IsEmpty() ? strID : strID + "|" + strList;
}

CModeData* CPaneWnd::GetModeData(int nMode)
{
    CPaneItem* pItem = GetPaneItem();
    return pItem != NULL ? pItem->GetModeData(nMode) : NULL;
}

int CPaneWnd::GetMode()
{
    CPaneItem* pItem = GetPaneItem();
    return pItem != NULL ? pItem->GetMode() : 0;
}

CModeData* CPaneWnd::GetActiveModeData()
{
    CPaneItem* pItem = GetPaneItem();
    return pItem != NULL ? pItem->GetActiveModeData() : NULL;
}

CPageSet* CPaneWnd::GetPageSet()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    return pView != NULL ? pView->GetPageSet() : NULL;
}

// A pane without a page set counts as unlocked.
BOOL CPaneWnd::IsPageLocked()
{
    CPageSet* pSet = GetPageSet();
    return pSet != NULL && pSet->IsLock();
}

CString CPaneWnd::GetDisplayTitle(BOOL bFull)
{
    CPaneItem* pItem = GetPaneItem();
    if (pItem != NULL && !pItem->GetPaneName().IsEmpty())
        return pItem->GetPaneName();
    return GetPaneTitle(bFull);
}

namespace {

CString ListTextOf(CObject* pList, BOOL bCheckList)
{
    auto* pStockList = dynamic_cast<CStockList*>(pList);
    if (pStockList == NULL || (bCheckList && dynamic_cast<CSpecialList*>(pList) != NULL))
        return CString();
    // The type test comes after the list ID is read, so with bCheckList a list of type 5 gives an
    // empty text, and JoinSymbolAndList then leaves out the bar as well.
    const CListID id = pStockList->GetListID();
    return bCheckList && id.GetType() == 5 ? CString() : id.GetString();
}

} // namespace

CString CPaneWnd::GetSymbolLinkText(CStockAttr* pAttr, CObject* pList, BOOL bCheckList)
{
    CString strID;
    if (pAttr == NULL || pAttr->GetID(strID, 0) == 0)
        return CString();
    return JoinSymbolAndList(strID, ListTextOf(pList, bCheckList));
}

// Uses two forms of the symbol: the plain ID goes to the page, the link text to the main window. A
// stock whose GetID gives 0 does nothing at all.
void CPaneWnd::SelectStock(CStockAttr* pAttr, CObject* pList, int, CString strText)
{
    CString strID;
    if (pAttr == NULL || pAttr->GetID(strID, 0) == 0)
        return;
    // A given strText takes the place of the ID and keeps the list's text unfiltered. Without it
    // the list is checked, so a group list or a list of type 5 is left out of the link.
    const CString strLink = strText.IsEmpty() ? GetSymbolLinkText(pAttr, pList, TRUE)
                                              : JoinSymbolAndList(strText, ListTextOf(pList, FALSE));
    if (strLink.IsEmpty())
        return;
    // The page view gets the address of a local string, so the receivers must be done with it, or
    // have copied it, before this call returns.
    BroadcastSymbol(&strID, 0, TRUE, strText, TRUE, QuerySyncFlag());
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SetCommandText(strLink);
}

BOOL CPaneWnd::GetActiveSymbolLink(CString* pLink)
{
    CString strID;
    CString strList;
    // The answers of both calls can be ignored: a pane without a symbol leaves strID empty, and
    // the joined link is then empty too, whatever the list is.
    GetActiveSymbolID(&strID);
    GetActiveSymbolText(&strList);
    const CString strLink = JoinSymbolAndList(strID, strList);
    if (pLink != NULL)
        *pLink = strLink;
    return !strLink.IsEmpty();
}

BYTE CPaneWnd::QuerySyncFlag()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    return pView != NULL ? pView->QuerySyncFlag() : FALSE;
}

void CPaneWnd::BroadcastSymbol(const CString* pSymbol, int nArg1, BOOL, CString strText, BOOL bToSyncGroup,
    BYTE bFlag)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView == NULL)
        return;
    // The braces fill the page view's type by position, so the order here has to follow the order
    // of its fields.
    pView->BroadcastSymbol({pSymbol, this, FALSE, bToSyncGroup, strText, nArg1, bFlag});
}

// Sends nothing unless the page view, the item and the list ID are all there. The item supplies
// the sync ID that tells the page view which group is meant.
void CPaneWnd::BroadcastModeListID()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    CPaneItem* pItem = GetPaneItem();
    CModeData* pData = GetActiveModeData();
    CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    if (pView != NULL && pItem != NULL && pID != NULL)
        pView->BroadcastListID(this, pItem->GetSyncID(), pID);
}

void CPaneWnd::PublishSymbolToPage(CString strSymbol)
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CPaneItem* pItem = GetPaneItem();
    // Several panes can share a frame as tabs. Only the frame's active one may set the page's
    // symbol; otherwise a pane behind it could overwrite the symbol of the one in front.
    if (pFrame == NULL || pItem == NULL || pFrame->GetActivePaneWnd() != this)
        return;
    // An empty argument means that the active settings are asked for their symbol. If they have
    // none either, the page keeps what it has.
    if (strSymbol.IsEmpty()) {
        if (CModeData* pData = pItem->GetActiveModeData())
            pData->QuerySymbolID(&strSymbol);
    }
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView == NULL || strSymbol.IsEmpty())
        return;
    // The page's own symbol is set before the sync group is told.
    pView->ApplyPageSymbol(FALSE, NULL, strSymbol);
    pView->SendSymbolToSyncGroup(pView->GetCurrentSplit(), pView->GetCurrentPage(), this, pItem->GetSyncID(), strSymbol);
}

void CPaneWnd::SetPageModified(int nLevel)
{
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->RaiseModifiedLevel(nLevel);
}

void CPaneWnd::RefreshFrameTabs()
{
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->RefreshModeTabs(this);
}

void CPaneWnd::ActivateFrame()
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pFrame != NULL && pView != NULL)
        pView->ActivatePaneFrame(pFrame);
}

void CPaneWnd::AppendOptionsMenuItem(CMenu* pMenu)
{
    if (pMenu != NULL)
        pMenu->AppendMenu(MF_STRING, PANE_OPTIONS_COMMAND, LoadResString(kOptionsText));
}

void CPaneWnd::AppendAlertMenuItem(CMenu* pMenu)
{
    if (pMenu != NULL)
        pMenu->AppendMenu(MF_STRING, kAlertCommand, LoadResString(kAlertText));
}

// Answers TRUE on every path, even when there was no window to take the command, so the answer
// does not show whether anything was done.
BOOL CPaneWnd::HandleMenuCommand(UINT nID, const CString& strSymbol)
{
    if (nID == kAlertCommand) {
        CFrameMgr* pFrameMgr = GetFrameMgr();
        // Sent, not posted: the message carries a pointer to the text of strSymbol, which has to
        // stay valid until the receiver has read it.
        if (pFrameMgr != NULL)
            pFrameMgr->SendMessage(kSetUpAlertMessage, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strSymbol)));
        return TRUE;
    }
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SendMessage(WM_COMMAND, nID, 0);
    return TRUE;
}

// Without an item the answer is TRUE and *pResult is not written, so the caller has to set it
// beforehand.
BOOL CPaneWnd::CheckCommandText(CString* pText, int* pResult)
{
    CPaneItem* pItem = GetPaneItem();
    return pItem != NULL ? pItem->CheckCommandText(pText, pResult) : TRUE;
}

BOOL CPaneWnd::CanUpdateCmd(CCmdUI*)
{
    return TRUE;
}

BOOL CPaneWnd::IsPageSplitterTracking()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    return pView != NULL && pView->IsTracking();
}

// A missing frame or page set counts as not interactive, so menus and clicks stay off while the
// pane is not fully in place.
BOOL CPaneWnd::IsInteractive()
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CPageSet* pSet = GetPageSet();
    return pFrame != NULL && !pFrame->IsRotating() && pSet != NULL && !pSet->IsRotate();
}

BOOL CPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    // MFC offers a message to the target window and then to its parents before dispatching it. The
    // test here therefore also catches right clicks on the pane's child windows, and TRUE swallows
    // them.
    const BOOL bRightClick
        = pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONUP || pMsg->message == WM_CONTEXTMENU;
    if (bRightClick && !IsInteractive())
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

int CPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Comes after the base call, so a pane whose creation failed is not registered.
    // WantsQuoteNotifications must give the same answer here and in OnDestroy, or the window
    // handle would stay in the list.
    if (WantsQuoteNotifications() && g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    return 0;
}

void CPaneWnd::OnDestroy()
{
    // Taken off the list while m_hWnd is still valid, before the base class handles the
    // destruction.
    if (WantsQuoteNotifications() && g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CWnd::OnDestroy();
}

void CPaneWnd::OnPaint()
{
    CPaintDC dc(this);
    // The order is the layering: DrawPane paints over the background, and the foreground lands on
    // top of both.
    DrawBackground(&dc);
    DrawPane(&dc);
    DrawForeground(&dc);
}

// Lets the drawing window end a drag in progress. A derived pane that returns itself from
// GetDrawToolWnd must handle WM_CANCELMODE on its own, or the message would come back here without
// end.
void CPaneWnd::OnCancelMode()
{
    CWnd* pDrawWnd = GetDrawToolWnd();
    if (pDrawWnd != NULL && ::IsWindow(pDrawWnd->GetSafeHwnd()))
        pDrawWnd->SendMessage(WM_CANCELMODE);
}

void CPaneWnd::OnSetFocus(CWnd*) {}

void CPaneWnd::OnKillFocus(CWnd*) {}

BOOL CPaneWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    if (hCursor == NULL)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hCursor);
    // TRUE ends the handling, so no other window changes the arrow again.
    return TRUE;
}

void CPaneWnd::OnLButtonDblClk(UINT, CPoint)
{
    IAppContext* pApp = GetAppContext();
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CPaneItem* pItem = GetPaneItem();
    if (pApp == NULL || !pApp->IsAppInitDone() || !IsInteractive() || pItem == NULL)
        return;
    // pFrame needs no test of its own, because IsInteractive has already answered FALSE for a pane
    // without a frame. A double click chooses a mode only in an unassigned pane of the active
    // frame.
    if (pItem->GetMode() == 0 && pFrame->IsActivePaneFrame())
        pFrame->PostMessage(WM_COMMAND, kChooseModeCommand, 0);
}

void CPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (!IsInteractive() || pMain == NULL)
        return;
    ActivateFrame();
    CMenu menu;
    if (!menu.LoadMenu(PANE_MENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    // The menu's commands are PANE_MENU plus the mode, 8476 to 8491, so mode 14 is removed as
    // command 8489. PANE_MENU is both the menu resource and this base, and the two must move
    // together.
    for (int nMode = 1; nMode <= 16; ++nMode) {
        if (!IsModeOffered(nMode))
            pPopup->DeleteMenu(PANE_MENU + static_cast<UINT>(nMode), MF_BYCOMMAND);
    }
    CustomizeContextMenu(pPopup);
    // The main window owns the menu and so receives the chosen command first.
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
}

void CPaneWnd::OnUpdateModeSettings(CCmdUI* pCmdUI)
{
    const int nMode = GetMode();
    const BOOL bKind = nMode == 1 || nMode == 4 || nMode == 10 || nMode == 14 || nMode == 16;
    pCmdUI->Enable(bKind && GetActiveModeData() != NULL);
}

// Serves commands 8476 to 8491, the menu's modes 1 to 16: a system page or a locked page set does
// not let the pane change its mode.
void CPaneWnd::OnUpdatePageEdit(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageSet();
    pCmdUI->Enable(pSet != NULL && !pSet->IsSystemPage() && !pSet->IsLock());
}

// Handles commands 6477 and 6478, which differ only in the flag passed on, 1 and 0. Without an
// active symbol nothing opens.
void CPaneWnd::OpenSymbolPage(UINT nID)
{
    CString strLink;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain != NULL && GetActiveSymbolLink(&strLink))
        pMain->OpenNamedPage(strLink, nID == 6477 ? 1 : 0);
}

// wParam is a pointer to text, so the message has to be sent, or the text kept alive until it is
// read. NULL clears the tab's symbol; the answer is 1 whenever there is a frame.
LRESULT CPaneWnd::OnPaneSymbol(WPARAM wParam, LPARAM)
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pFrame == NULL)
        return 0;
    for (int i = 0; i < pFrame->GetPaneCount(); ++i) {
        if (pFrame->GetPaneWnd(i) == this)
            pFrame->SetTabSymbol(i, pszSymbol != NULL ? CString(pszSymbol) : CString());
    }
    return 1;
}

void CPaneWnd::OnModeCommand()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kUnassignedModeCommand, 0);
}

// The dialog works on its own copies of the six switches, and the settings are written only after
// OK. A new switch needs a line on both sides of DoModal, or its change would be lost.
void CPaneWnd::OnPaneOptions()
{
    CPaneItem* pItem = GetPaneItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (pData == NULL)
        return;
    CPaneOptionDlg dlg(this, pItem->GetMode());
    dlg.SetUseUserFont(pData->GetUseUserFont());
    dlg.SetUseUserSymbol(pData->GetUseUserSymbol());
    dlg.SetUseUserList(pData->GetUseUserList());
    dlg.SetSubModeFlag(pData->GetUserSubMode());
    dlg.SetDualSymbolFlag(pData->GetUserDualSymbol());
    dlg.SetSyncTradeBar(pData->GetSyncTradeBar());
    if (dlg.DoModal() != IDOK)
        return;
    pData->SetUseUserFont(dlg.GetUseUserFont());
    pData->SetUseUserSymbol(dlg.GetUseUserSymbol());
    pData->SetUseUserList(dlg.GetUseUserList());
    pData->SetUserSubMode(dlg.GetSubModeFlag());
    pData->SetUserDualSymbol(dlg.GetDualSymbolFlag());
    pData->SetSyncTradeBar(dlg.GetSyncTradeBar());
}

// Here with the pane base, which every program links, so that the charts'
// panes find it too.
void PublishSteppedSymbol(CPaneWnd* pPane)
{
    // The empty string makes PublishSymbolToPage take the symbol from the active settings, so they
    // have to hold the new symbol before this is called.
    pPane->PublishSymbolToPage(CString());
    if (CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(pPane)) {
        // With multi-sync on, the frame brings its other items into line with the active one;
        // otherwise only the tab texts are refreshed.
        if (pFrame->IsMultiSync())
            pFrame->SyncToActiveItem();
        else
            pFrame->UpdateTabTexts(TRUE);
    }
}
