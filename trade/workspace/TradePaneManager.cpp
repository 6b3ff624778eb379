/*
 * Joins the trade panes to the trade services, the trade view and the trade manager.
 * InstallTradePanes makes an order pane per service and one report pane, and SetActivePane chooses
 * the service that the lookups with id -1 then mean. Logins and logouts enter at
 * OnTradeServiceState, which fixes when saved rows, views, bars and web pages hear of them. A
 * quote click is stored in m_pending by PrepareSymbolOrder, made into an order by SendPendingOrder
 * and shown by PlaceOrder. Finished orders arrive through HandleTradeMessage and leave through
 * SendOrders.
 */
#include "trade/workspace/TradePaneManager.h"

#include "base/ModuleMgr.h"
#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "trade/workspace/TradePaneTheme.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeUtility.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/reports/TradeReportPane.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/workspace/MutView.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/workspace/TradePaneContext.h"
#include "trade/workspace/TradePaneMiniWnd.h"
#include "trade/workspace/TradePaneTabbedContainer.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <variant>
#include <vector>

IMPLEMENT_DYNAMIC(CTradePaneManager, CXTPDockingPaneManager)

namespace {

// The trade message's codes the manager answers.
constexpr int kTradeCodeSendList = -13;
constexpr int kTradeCodeSendOne = -1;
constexpr int kTradeCodeAdd = -2;
constexpr int kTradeCodeHidePane = -8;
constexpr int kTradeCodeRebind = -5;
constexpr int kTradeCodeFocus = -4;
// The cursor over a field that trades.
constexpr UINT kOrderCursor = 999;
constexpr int kConnecting = 1;
constexpr int kLoggedIn = 2;
// The command that hands one order over, and the setting that sends it to
// the frame manager's order window instead of the order pane.
constexpr UINT kSendOrder = 7125;
constexpr int kToOrderWindow = 1;
// A quote field without a price; its order goes at the market price type.
constexpr double kNoQuotePrice = 999999999.0;
constexpr int kMarketPrice = 4;
// Lies outside the kinds GetSymbolMarketKind gives for known symbol types, so BuildSymbolOrder can
// refuse the rest.
constexpr int kNoMarket = 99;
constexpr int kNoOrderType = 999;
// "No trading today": an order of a day without trading stops the batch.
// The clear-after-send bits of the price setting's clear types.
constexpr int kClearBits = 0x400 | 0x1;

// Both ends belong to the range: {6, 9, 6729} covers fields 6, 7, 8 and 9, and a single field has
// equal ends.
struct CFieldRange {
    int nFirst;
    int nLast;
    UINT nCommand;
};

// Quote fields that trade, and the command a click on each gives (0: none).
const CFieldRange kTradeFields[] = {
    {6, 9, 6729}, {10, 11, 0}, {17, 21, 6729}, {27, 31, 6730}, {44, 44, 0}, {48, 49, 6729}, {50, 50, 6730},
    {82, 85, 0}, {143, 143, 0}, {170, 171, 0}, {226, 226, 6727}, {227, 227, 6728}, {228, 228, 6727},
    {827, 831, 6727}, {837, 841, 6728}, {848, 848, 6727}, {850, 854, 6727}, {866, 866, 6727}, {1001, 1001, 0},
    {1003, 1003, 0},
};

// A hit may carry command 0, as field 10 does, and still be a field that trades; nullptr means
// that no range holds the field.
const CFieldRange* FindField(int nField)
{
    for (const CFieldRange& range : kTradeFields)
        if (nField >= range.nFirst && nField <= range.nLast)
            return &range;
    return nullptr;
}

} // namespace

CTradePaneManager::CTradePaneManager()
    : m_pFrame(nullptr), m_nOrderBarDirection(xtpPaneDockBottom), m_nReportBarDirection(xtpPaneDockBottom),
      m_nReportBarTradeMode(0), m_nActivePaneID(TRADEPANE_FIRST_ID), m_bReportPaneWasShown(FALSE)
{
    SetDockingContext(new CTradePaneContext);
}

// The docking base builds its parts through this factory. InstallTradePanes casts what CreatePane
// returns straight to CTradePane, which holds only because docking panes are made as that class
// here.
CXTPDockingPaneBase* CTradePaneManager::OnCreatePane(XTPDockingPaneType type, CXTPDockingPaneLayout* pLayout)
{
    // A pane shows, and so makes its window, before Install can name its kind.
    if (type == xtpPaneTypeDockingPane) {
        auto* pPane = new CTradePane;
        pPane->SetKind(DealMgr()->GetTradeBarType() == MUT_TRADEBAR_WEB ? TRADEPANE_KIND_WEB : TRADEPANE_KIND_BAR);
        return pPane;
    }
    if (type == xtpPaneTypeTabbedContainer)
        return new CTradePaneTabbedContainer;
    if (type == xtpPaneTypeMiniWnd)
        return new CTradePaneMiniWnd;
    return CXTPDockingPaneManager::OnCreatePane(type, pLayout);
}

BOOL CTradePaneManager::InstallTradePanes(IMainWindow* pFrame)
{
    m_pFrame = pFrame;
    if (!InstallDockingPanes(GetFrameWndOf(pFrame)))
        return FALSE;
    SetCustomTheme(new CTradePaneTheme);
    // These preset values stand for a first run: all visible, and docked at the bottom.
    int bOrderVisible = TRUE;
    int nOrderDirection = xtpPaneDockBottom;
    int bReportVisible = TRUE;
    int nReportDirection = xtpPaneDockBottom;
    int bTradeModeVisible = TRUE;
    pFrame->LoadTradeBarProp(0, &bOrderVisible, &nOrderDirection);
    pFrame->LoadTradeBarProp(1, &bReportVisible, &nReportDirection);
    pFrame->LoadTradeBarProp(2, &bTradeModeVisible, &m_nReportBarTradeMode);
    // The loaded directions go through the setters, which force a stored value into the range that
    // the casts to a dock direction below rely on.
    SetOrderBarDirection(nOrderDirection);
    SetReportBarDirection(nReportDirection);
    // Without the trade module there is no service to give a pane.
    if (GetModuleMgr() == nullptr || GetMgrZK() == nullptr)
        return TRUE;
    CMgrZK2* pZK = GetMgrZK();
    // The pane id is the first id plus the service's index. Services beyond the last id get no
    // pane.
    for (int i = 0; i < pZK->GetServiceCount() && TRADEPANE_FIRST_ID + i <= TRADEPANE_LAST_ID; ++i) {
        auto* pPane = static_cast<CTradePane*>(
            CreatePane(static_cast<UINT>(TRADEPANE_FIRST_ID + i), CRect(0, 0, 0, 0),
                static_cast<XTPDockingPaneDirection>(m_nOrderBarDirection)));
        if (pPane == nullptr)
            continue;
        // The id has to be set before the title, because GetDisplayName looks the service up by
        // it.
        pPane->SetTSID(pZK->GetServiceID(i));
        pPane->SetTitle(pPane->GetDisplayName().IsEmpty() ? pZK->GetServiceID(i) : pPane->GetDisplayName());
        pPane->SetOptions(xtpPaneNoFloatable);
        // Order panes start closed; only the active one is docked at the end.
        ClosePane(pPane);
    }
    CRect rcFrame;
    pFrame->GetFrameWnd()->GetClientRect(&rcFrame);
    auto* pReport = static_cast<CTradePane*>(CreatePane(TRADEPANE_REPORT_ID,
        CRect(0, 0, std::min(rcFrame.Width(), 230), std::min(rcFrame.Height(), 115)),
        static_cast<XTPDockingPaneDirection>(m_nReportBarDirection)));
    if (pReport != nullptr) {
        // OnCreatePane gave this pane an order kind. Without the change FindPaneByTSID and the
        // pane menu would take it for a service's pane.
        pReport->SetKind(TRADEPANE_KIND_REPORT);
        CString strTitle;
        strTitle.LoadString(TRADEPANE_REPORT_ID);
        pReport->SetTitle(strTitle);
        pReport->SetOptions(xtpPaneNoFloatable);
        ClosePane(pReport);
        // The report pane is docked before the order pane, so that DockTradePane finds it in place
        // when it chooses the order pane's neighbour.
        if (bReportVisible)
            DockTradePane(pReport, m_nReportBarDirection);
    }
    if (CXTPDockingPane* pActive = FindPaneByID(m_nActivePaneID); pActive != nullptr && bOrderVisible)
        DockTradePane(pActive, m_nOrderBarDirection);
    return TRUE;
}

// A manager that has lost its panes keeps what was saved before.
void CTradePaneManager::SaveBarState()
{
    if (m_pFrame != nullptr && !GetPaneList().empty()) {
        // Visibility is read while the panes still exist, which is why DestroyAll comes after the
        // saving.
        m_pFrame->SaveTradeBarProp(0, IsPaneVisible(FindPaneByID(-1)), m_nOrderBarDirection);
        m_pFrame->SaveTradeBarProp(1, IsPaneVisible(FindPaneByID(TRADEPANE_REPORT_ID)), m_nReportBarDirection);
        m_pFrame->SaveTradeBarProp(2, TRUE, m_nReportBarTradeMode);
    }
    DestroyAll();
}

// A negative id stands for the active pane. The answer is null before the manager has a window and
// for a pane of another class.
CTradePane* CTradePaneManager::FindPaneByID(int nID) const
{
    if (m_hWnd == nullptr)
        return nullptr;
    return DYNAMIC_DOWNCAST(CTradePane, CXTPDockingPaneManager::FindPane(nID < 0 ? m_nActivePaneID : nID));
}

CTradePane* CTradePaneManager::FindPaneByTradeBar(const CTradeBar* pBar) const
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return nullptr;
    for (CXTPDockingPane* pPane : GetPaneList()) {
        auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pPane);
        // Window handles are compared and not objects. The given bar is known to have a window, so
        // a pane whose bar has none cannot match.
        if (pTrade != nullptr && pTrade->GetTradeBar()->GetSafeHwnd() == pBar->GetSafeHwnd())
            return pTrade;
    }
    return nullptr;
}

// An empty id means the active pane. Otherwise case is ignored and the report pane is passed over,
// as it belongs to no single service.
CTradePane* CTradePaneManager::FindPaneByTSID(LPCSTR lpszTSID) const
{
    if (lpszTSID == nullptr || *lpszTSID == '\0')
        return DYNAMIC_DOWNCAST(CTradePane, FindPaneByID(-1));
    for (CXTPDockingPane* pPane : GetPaneList()) {
        auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pPane);
        if (pTrade != nullptr && pTrade->GetKind() != TRADEPANE_KIND_REPORT
            && pTrade->GetTSID().CompareNoCase(lpszTSID) == 0)
            return pTrade;
    }
    return nullptr;
}

void CTradePaneManager::SetActivePane(int nPaneID)
{
    // Stored before the pane is looked up, so an id without a pane becomes active as well, and
    // lookups with -1 then give null.
    m_nActivePaneID = nPaneID;
    auto* pPane = DYNAMIC_DOWNCAST(CTradePane, FindPaneByID(nPaneID));
    if (pPane == nullptr)
        return;
    // The layout has to be there before the group bar is built and the trade view updated, as both
    // follow the new service.
    if (pPane->GetLayout() == nullptr)
        LoadServiceLayout(pPane);
    // Turns the pane id back into the service index used at installation: the first id plus 2 is
    // service 2.
    DealMgr()->SetActService(nPaneID - TRADEPANE_FIRST_ID);
    if (m_pFrame == nullptr)
        return;
    m_pFrame->BuildGroupViewBar();
    // The trade view's bar follows the new service's layout.
    CMutView* pView = m_pFrame->GetTradeView();
    if (pView != nullptr && pView->GetSafeHwnd() != NULL)
        pView->SendMessage(WM_INITIALUPDATE);
}

BOOL CTradePaneManager::LoadServiceLayout(CTradePane* pPane, CLayoutBuilder* pBuilder)
{
    const CString strTSID = pPane != nullptr ? pPane->GetTSID() : CString();
    if (strTSID.IsEmpty())
        return FALSE;
    int nSupportTrade = 0;
    ZKGetTSServiceType(strTSID, &nSupportTrade, nullptr, nullptr);
    // The login bar bit is no part of the type, so it is cleared before types are compared or a
    // layout is asked for.
    nSupportTrade &= ~ZK_TSTYPE_LOGINBAR;
    const CTradeLayout* pOld = pPane->GetLayout();
    // Both values are compared because a load can rewrite the service's type. If type 3 loads a
    // layout naming 5, the type is stored as 5, and the next call matches GetSupportTrade instead
    // of loading again.
    if (pOld != nullptr && (pOld->GetLoadedType() == nSupportTrade || pOld->GetSupportTrade() == nSupportTrade))
        return TRUE;
    // The new layout is filled apart from the pane, so a failed load leaves the pane with its old
    // one.
    auto pLayout = std::make_unique<CTradeLayout>();
    if (!pLayout->Load(nSupportTrade, strTSID, pBuilder))
        return FALSE;
    if (pLayout->GetSupportTrade() != -1) {
        int nFlags = 0;
        ZKGetTSServiceType(strTSID, &nFlags, nullptr, nullptr);
        // The login bar bit cleared above is put back from the current flags, so that changing the
        // type does not lose it.
        ZKSetTSServiceType(strTSID, pLayout->GetSupportTrade() | (nFlags & ZK_TSTYPE_LOGINBAR));
    }
    pPane->SetLayout(std::move(pLayout));
    return TRUE;
}

CString CTradePaneManager::GetActiveTSID() const
{
    auto* pPane = DYNAMIC_DOWNCAST(CTradePane, FindPaneByID(-1));
    return pPane != nullptr ? pPane->GetTSID() : CString();
}

BOOL CTradePaneManager::OnTradeServiceState(LPCSTR lpszTSID, int nState, int nArg)
{
    // The account views and bars ask the trade manager whether the service
    // is logged in. The login server withdraws a service's accounts before
    // its logout is told, so the service counts as logged in until its
    // views and saved orders have kept their rows.
    const BOOL bNamed = lpszTSID != nullptr && *lpszTSID != '\0';
    // A state other than 0 is recorded before the pages are told, so a page that asks the trade
    // manager during a login already finds the service logged in.
    if (bNamed && nState != 0)
        DealMgr()->SetConnState(nState, lpszTSID);
    const BOOL bResult = ApplyTradeServiceState(lpszTSID, nState, nArg);
    if (bNamed && nState == 0)
        DealMgr()->SetConnState(0, lpszTSID);
    return bResult;
}

BOOL CTradePaneManager::ApplyTradeServiceState(LPCSTR lpszTSID, int nState, int nArg)
{
    if (nState == kConnecting)
        return TRUE;
    CTradePane* pPane = lpszTSID != nullptr && *lpszTSID != '\0' ? FindPaneByTSID(lpszTSID) : nullptr;
    if (pPane == nullptr)
        return FALSE;
    // Contents are made with bKeep TRUE, so the web page is not sent to its address here; a login
    // does that further down.
    if (!pPane->IsValid() && m_pFrame != nullptr)
        pPane->CreateContent(m_pFrame->GetFrameWnd(), TRUE);
    // Only a login or a logout changes what the pages show.
    if (nState != kLoggedIn && nState != 0)
        return TRUE;
    // The pages are given 1 or 0, not the trade manager's state number.
    const int nLoggedIn = nState == kLoggedIn ? 1 : 0;
    CMutView* pView = m_pFrame != nullptr ? m_pFrame->GetTradeView() : nullptr;
    // An empty id finds the active pane, so this is true only when a trade view exists and the
    // event concerns the service it shows.
    const BOOL bShown = pView != nullptr && pPane == FindPaneByTSID("");
    CTradeLayout* pLayout = pPane->GetLayout();
    if (nLoggedIn) {
        // At login the saved rows go into the layout before the group views are exchanged. At
        // logout the two calls swap places, so the views' rows reach the layout before it is
        // saved.
        if (pLayout != nullptr)
            pLayout->ExchangeSavedOrders(TRUE, GetFrameWndOf(m_pFrame));
        if (bShown) {
            pView->OnServiceState(lpszTSID, TRUE, nArg);
            pView->ExchangeGroupViews(TRUE, TRUE);
        }
    } else {
        if (bShown)
            pView->ExchangeGroupViews(FALSE, TRUE);
        if (pLayout != nullptr)
            pLayout->ExchangeSavedOrders(FALSE, GetFrameWndOf(m_pFrame));
    }
    CTradeBarCtxBase* pPage = pPane->GetTradeBar()->GetActiveTradeDlg();
    pPage->OnServiceState(lpszTSID, nLoggedIn, nArg);
    // The login brings the accounts the bar offers, the logout takes them.
    pPage->SyncAccount();
    if (nLoggedIn)
        pPane->NavigateWebTrade();
    else
        pPane->ResetWebTrade();
    // Only the shown service's views hear of it; the bar trades for any.
    if (bShown && !nLoggedIn)
        pView->OnServiceState(lpszTSID, FALSE, nArg);
    else if (pView != nullptr && !bShown)
        pView->GetTradeBar()->GetActiveTradeDlg()->OnServiceState(lpszTSID, nLoggedIn, nArg);
    return TRUE;
}

// Kind 0 counts the whole pane list, even panes of another class; any other kind counts only trade
// panes of that kind.
int CTradePaneManager::CountPanes(int nKind) const
{
    const auto& panes = GetPaneList();
    return static_cast<int>(std::count_if(panes.begin(), panes.end(), [nKind](CXTPDockingPane* p) {
        auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, p);
        return nKind == 0 || (pTrade != nullptr && pTrade->GetKind() == nKind);
    }));
}

// -1 covers a pane that is missing, closed, floating or hidden. It equals no dock direction, so
// the comparisons in DockTradePane simply fail for it.
int CTradePaneManager::ShownDirection(CXTPDockingPane* pPane) const
{
    if (pPane == nullptr || pPane->IsClosed() || pPane->IsFloating() || pPane->IsHidden())
        return -1;
    return GetPaneDirection(pPane);
}

void CTradePaneManager::DockTradePane(CXTPDockingPane* pPane, int nDirection)
{
    auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pPane);
    if (pTrade == nullptr)
        return;
    // A negative direction keeps the pane on the side where it is.
    if (nDirection < 0)
        nDirection = GetPaneDirection(pPane);
    BOOL bBesideClient = FALSE;
    // The report pane is docked against the client pane when it goes left or right, or while the
    // order pane is shown at the top. Otherwise no neighbour is given.
    if (pTrade->GetKind() == TRADEPANE_KIND_REPORT) {
        bBesideClient = nDirection == xtpPaneDockLeft || nDirection == xtpPaneDockRight
            || ShownDirection(FindPaneByID(-1)) == xtpPaneDockTop;
    } else {
        // With the report shown at the bottom the order pane is docked against the client pane;
        // with the report elsewhere or not shown, no neighbour is given.
        bBesideClient = ShownDirection(FindPaneByID(TRADEPANE_REPORT_ID)) == xtpPaneDockBottom;
    }
    ShowPane(pPane, FALSE);
    CXTPDockingPaneManager::DockPane(
        pPane, static_cast<XTPDockingPaneDirection>(nDirection), bBesideClient ? GetClientPane() : nullptr);
}

// Whatever is not top becomes bottom, so left, right and damaged saved values end at the bottom.
void CTradePaneManager::SetOrderBarDirection(int nDirection)
{
    m_nOrderBarDirection = nDirection == xtpPaneDockTop ? xtpPaneDockTop : xtpPaneDockBottom;
}

// Left, right, top and bottom are all allowed here; values outside are pulled to the nearest end,
// -1 to 0 and 9 to 3.
void CTradePaneManager::SetReportBarDirection(int nDirection) { m_nReportBarDirection = std::clamp(nDirection, 0, 3); }

void CTradePaneManager::RedockPane(int nDirection, BOOL bReportPane)
{
    if (bReportPane) {
        SetReportBarDirection(nDirection);
        DockTradePane(FindPaneByID(TRADEPANE_REPORT_ID), m_nReportBarDirection);
        // Comes after the docking, so that the dialog arranges itself for its new side.
        ApplyReportLayout();
        return;
    }
    SetOrderBarDirection(nDirection);
    DockTradePane(FindPaneByID(-1), m_nOrderBarDirection);
}

void CTradePaneManager::ApplyReportLayout()
{
    auto* pReport = DYNAMIC_DOWNCAST(CTradePane, FindPaneByID(TRADEPANE_REPORT_ID));
    auto* pDialog = pReport != nullptr ? dynamic_cast<CTradeReportPane*>(pReport->GetDialog()) : nullptr;
    if (pDialog != nullptr && pDialog->GetSafeHwnd() != nullptr)
        pDialog->ApplyDockLayout();
}

// A pane that isn't closed can still be out of sight. In a floating window that window decides, in
// an auto-hide panel the panel does, and a plainly docked pane counts as visible.
BOOL CTradePaneManager::IsPaneVisible(CXTPDockingPane* pPane) const
{
    if (pPane == nullptr || pPane->IsClosed())
        return FALSE;
    if (CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer()) {
        if (CXTPDockingPaneMiniWnd* pMini = pContainer->GetMiniWnd())
            return pMini->m_hWnd != nullptr && pMini->IsWindowVisible();
        if (pContainer->IsHidden())
            return static_cast<CXTPDockingPaneAutoHidePanel*>(pContainer->GetContainer())->IsPaneShown(pPane);
    }
    return TRUE;
}

CWnd* CTradePaneManager::SendOwner(const CPtrArray& orders) const
{
    for (INT_PTR i = 0; i < orders.GetSize(); ++i) {
        // The first order whose origin is a number decides for the whole batch, and later ones are
        // not looked at. If its window is not found, or no order has such an origin, the main
        // window is the owner.
        const int* pOrigin = std::get_if<int>(&static_cast<const COrder*>(orders[i])->m_vOrigin);
        if (pOrigin == nullptr)
            continue;
        CWnd* pOwner = GetFrameServices() != nullptr ? GetFrameServices()->GetOriginWnd(*pOrigin) : nullptr;
        return pOwner != nullptr ? pOwner : GetFrameWndOf(m_pFrame);
    }
    return GetFrameWndOf(m_pFrame);
}

BOOL CTradePaneManager::SendOrders(CPtrArray& orders)
{
    if (orders.GetSize() == 0 || DealMgr() == nullptr)
        return FALSE;
    // The whole list is checked before anything is sent, so one refused or unconfirmed order stops
    // the batch with nothing sent.
    for (INT_PTR i = 0; i < orders.GetSize(); ++i) {
        auto* pOrder = static_cast<COrder*>(orders[i]);
        // The refusal is the resource id of the text to show; 0 lets the order pass.
        if (const UINT nRefusal = OrderSessionRefusal(*pOrder)) {
            const CString strText = CStrUtil::LoadResourceString(nRefusal);
            ShowMessageStr(GetFrameWndOf(m_pFrame), strText, MB_OK | MB_ICONEXCLAMATION);
            CMuLogMgr::WriteLog("CViewTradeM", "CHECK_STOP", strText);
            return FALSE;
        }
        if (!ConfirmOrderPrice(GetFrameWndOf(m_pFrame), *pOrder))
            return FALSE;
    }
    // Sending works on copies, which are written back afterwards so that the caller's orders carry
    // what the sending changed in them.
    CPtrArray copies;
    if (!CopyOrderArray(orders, copies))
        return FALSE;
    const CTradePriceSetting* pSetting = DealMgr()->GetTradeSetting();
    BOOL bClear = FALSE;
    for (INT_PTR i = 0; i < copies.GetSize(); ++i) {
        const int nDeal = static_cast<COrder*>(copies[i])->m_nDeal;
        const BOOL bStock = nDeal == 0 || nDeal == 5;
        const BOOL bFutOpt = nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6;
        // Deals 0 and 5 use the stock setting, and 1, 2, 3 and 6 the futures and options one. Any
        // other deal, such as 4, gives 0 and asks for no clearing.
        const int nClearType = bStock ? pSetting->GetSTOCKClearType() : bFutOpt ? pSetting->GetFUTOPTClearType() : 0;
        // One order is enough to set the flag for the batch: a clear type of 0x400 or 1 does so,
        // while 2 does not.
        bClear = bClear || (nClearType & kClearBits) != 0;
    }
    int nSent = 0;
    const BOOL bResult = DealMgr()->SendOrder(copies, MUT_AUTH_NEW, &nSent, SendOwner(copies), GetFrameMgrWnd(), bClear);
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        *static_cast<COrder*>(orders[i]) = *static_cast<COrder*>(copies[i]);
    // The copies belong to this method and are freed only after their contents have been written
    // back.
    DeleteOrderArray(copies);
    auto* pPane = DYNAMIC_DOWNCAST(CTradePane, FindPaneByID(-1));
    // The trade program is told only when something was really sent, and the text describes the
    // first order alone, even for a longer list.
    if (bResult && nSent != 0 && pPane != nullptr) {
        const auto* pFirst = static_cast<const COrder*>(orders[0]);
        CString strText;
        strText.Format("%d:%d:%s:%u", pFirst->m_nDeal, pFirst->GetOrderType(), pFirst->GetAccount().GetString(),
            static_cast<unsigned>(pFirst->m_dwFlags));
        pPane->NotifyTradeEvent("Q", strText);
    }
    return bResult;
}

int CTradePaneManager::HandleTradeMessage(int nCode, void* pData)
{
    if (nCode == kTradeCodeSendList && pData != nullptr)
        return SendOrders(*static_cast<CPtrArray*>(pData));
    if (nCode == kTradeCodeSendOne && pData != nullptr) {
        // A single order is wrapped in a list so that it passes the same checks. The list only
        // borrows the pointer, and the order stays the caller's.
        CPtrArray one;
        one.Add(pData);
        return SendOrders(one);
    }
    // The order the trade page's bar adds while a basket is in front goes
    // into that basket.
    if (nCode == kTradeCodeAdd && pData != nullptr) {
        CMutView* pView = m_pFrame != nullptr ? m_pFrame->GetTradeView() : nullptr;
        const HWND hActive = pView != nullptr ? pView->GetActiveWnd() : NULL;
        return hActive != NULL
            ? static_cast<int>(::SendMessage(hActive, MUT_WM_TRADECMD, kTradeCodeAdd, reinterpret_cast<LPARAM>(pData)))
            : 0;
    }
    if (nCode == kTradeCodeHidePane) {
        // Here pData is not a pointer but the pane id itself carried in pointer form; null means
        // the first order pane.
        const int nID = pData != nullptr ? static_cast<int>(reinterpret_cast<INT_PTR>(pData)) : TRADEPANE_FIRST_ID;
        if (CXTPDockingPane* pPane = FindPaneByID(nID))
            ClosePane(pPane);
    } else if (nCode == kTradeCodeFocus) {
        if (CTradePane* pPane = FindPaneByTradeBar(static_cast<const CTradeBar*>(pData)))
            pPane->NotifyTradeFocus();
    } else if (nCode == kTradeCodeRebind) {
        const CString strTSID = GetActiveTSID();
        const int nState = DealMgr()->TradeConnState(ZKPFindTS(strTSID));
        // Replays the active service's state to the pages. Any state but 0 and connecting is
        // passed on as a login, so 3 arrives as 2.
        if (!strTSID.IsEmpty() && nState != kConnecting)
            OnTradeServiceState(strTSID, nState != 0 ? kLoggedIn : 0, 0);
    }
    return 1;
}

// Returns the chosen pane's id, 0 when the menu is closed without a choice, and -1 when it could
// not be made.
int CTradePaneManager::TrackPaneMenu(int x, int y, LPCTSTR pszStatusText)
{
    CWnd* pSite = GetSite();
    if (pSite == nullptr || !::IsWindow(pSite->m_hWnd))
        return -1;
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(CXTPCommandBars::FromWnd(pSite));
    if (pPopup == nullptr)
        return -1;
    if (pszStatusText != nullptr && *pszStatusText != '\0')
        pPopup->GetControls()->Add(xtpControlLabel, 0)->SetCaption(pszStatusText);
    for (CXTPDockingPane* pPane : GetPaneList()) {
        auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pPane);
        if (pTrade == nullptr || (pTrade->GetKind() != TRADEPANE_KIND_BAR && pTrade->GetKind() != TRADEPANE_KIND_WEB))
            continue;
        // Pane ids name no resource strings: the caption is the service's.
        CXTPControl* pControl = pPopup->GetControls()->Add(xtpControlButton, 0);
        // The command id is the pane's own id, so the number the menu returns can serve directly
        // as a pane id.
        pControl->SetID(pTrade->GetID());
        pControl->SetCaption(pTrade->GetDisplayName());
        pControl->SetTag(reinterpret_cast<DWORD_PTR>(pTrade));
    }
    const UINT nChosen = CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD | TPM_BOTTOMALIGN, x, y, pSite);
    // CreatePopupBar hands over a reference, which has to be given back once the menu has closed.
    pPopup->InternalRelease();
    return static_cast<int>(nChosen);
}

BOOL CTradePaneManager::IsMarketSupported(const CString& strSymbol) const
{
    // The market is what follows the first dot: "ABC.TW" is looked up as "TW". A symbol without a
    // dot is refused.
    const int nDot = strSymbol.Find('.');
    const CString strTSID = GetActiveTSID();
    std::vector<CMarketInfo> markets;
    if (nDot < 0 || strTSID.IsEmpty() || !DealMgr()->GetSupportMarket(strTSID, markets))
        return FALSE;
    // The symbols carry the market's code.
    const CString strMarket = strSymbol.Mid(nDot + 1);
    return std::any_of(
        markets.begin(), markets.end(), [&strMarket](const CMarketInfo& market) { return market.m_strCode == strMarket; });
}

BOOL CTradePaneManager::CanTradeSymbolField(int nSymbolType, int, const CString& strSymbol, int nField) const
{
    char szTradeID[64];
    CString strLeg1, strLeg2;
    // A symbol without a trade id of its own may be a futures combination, and then both legs need
    // one. The id's text is not used, only whether it was found.
    const BOOL bHasID = ZNGetTradeID(strSymbol, szTradeID, sizeof szTradeID)
        || (COrderUtil::FutureMID2TwoID(strSymbol, strLeg1, strLeg2)
            && ZNGetTradeID(strLeg1, szTradeID, sizeof szTradeID) && ZNGetTradeID(strLeg2, szTradeID, sizeof szTradeID));
    if (!bHasID || !IsTradeField(nField) || !DealMgr()->IsSupportedTradeSymbolType(GetActiveTSID(), nSymbolType))
        return FALSE;
    // The cursor changes only after all tests have passed; if it cannot be loaded, the old one
    // stays and the answer is still TRUE.
    if (HCURSOR hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kOrderCursor)))
        ::SetCursor(hCursor);
    return TRUE;
}

int CTradePaneManager::PlaceOrder(UINT nCmd, COrder* pOrder, int)
{
    // Takes ownership at once, so the order is freed on whichever path returns. The caller must
    // pass one made with new and not touch it afterwards.
    std::unique_ptr<COrder> pOwned(pOrder);
    if (nCmd == kSendOrder && pOwned != nullptr && m_pFrame != nullptr
        && DealMgr()->GetTradeSetting()->GetBTWhere() == kToOrderWindow)
        return m_pFrame->ForwardOrderToFrameMgr(pOwned.get());
    CXTPDockingPane* pPane = FindPaneByID(-1);
    if (pPane == nullptr || pOwned == nullptr)
        return 0;
    // A closed or hidden pane is docked first, so the user sees where the order goes.
    if (!IsPaneVisible(pPane))
        DockTradePane(pPane, m_nOrderBarDirection);
    auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, pPane);
    if (pTrade == nullptr || (pTrade->GetKind() != TRADEPANE_KIND_BAR && pTrade->GetKind() != TRADEPANE_KIND_WEB))
        return 0;
    // The bar or web page has to exist before it can be filled. bKeep is FALSE, so a web pane made
    // here also gets its start address.
    if (!pTrade->IsValid() && m_pFrame != nullptr)
        pTrade->CreateContent(m_pFrame->GetFrameWnd(), FALSE);
    if (pTrade->GetKind() == TRADEPANE_KIND_WEB)
        return pTrade->FillWebTrade(*pOwned);
    return pTrade->FillTradeBar(*pOwned);
}

// The type of the last argument selects the overload: an int such as 100 is a field number, while
// 100.0 is a price. A refused symbol leaves the former pending quote in place.
BOOL CTradePaneManager::PrepareSymbolOrder(int nSymbolType, int nSubType, const CString& strSymbol, int nField)
{
    if (!IsMarketSupported(strSymbol))
        return FALSE;
    m_pending = MakePending(nSymbolType, nSubType, strSymbol);
    m_pending.nField = nField;
    return TRUE;
}

BOOL CTradePaneManager::PrepareSymbolOrder(int nSymbolType, int nSubType, const CString& strSymbol, double dPrice)
{
    if (!IsMarketSupported(strSymbol))
        return FALSE;
    m_pending = MakePending(nSymbolType, nSubType, strSymbol);
    m_pending.dPrice = dPrice;
    return TRUE;
}

CTradePaneManager::CPendingQuote CTradePaneManager::MakePending(int nSymbolType, int nSubType, const CString& strSymbol)
{
    // Starts from a fresh record, so neither the price nor the field of an earlier click is
    // carried over.
    CPendingQuote pending;
    pending.nSymbolType = nSymbolType;
    pending.nSubType = nSubType;
    // A combination is split into its two legs; any other symbol is stored whole as the first.
    if (!COrderUtil::FutureMID2TwoID(strSymbol, pending.strSymbol, pending.strSymbol2))
        pending.strSymbol = strSymbol;
    return pending;
}

void CTradePaneManager::GetPendingSymbols(CString& strSymbol1, CString& strSymbol2) const
{
    strSymbol1 = m_pending.strSymbol;
    strSymbol2 = m_pending.strSymbol2;
}

CString CTradePaneManager::GetPendingProduct() const
{
    CString strSymbol1, strSymbol2, strProduct;
    GetPendingSymbols(strSymbol1, strSymbol2);
    // Two legs are joined again into the combination's product name; when that fails, the first
    // symbol stands alone.
    if (!COrderUtil::MakeFutureMProdID(strSymbol1, strSymbol2, strProduct))
        strProduct = strSymbol1;
    return strProduct;
}

// Accepts commands 6725 to 6730 only. m_pending is not cleared, so the same quote can give another
// order.
int CTradePaneManager::SendPendingOrder(UINT nCmd, int nArg)
{
    if (m_pending.strSymbol.IsEmpty() || nCmd < 6725 || nCmd > 6730)
        return 0;
    auto pOrder = std::make_unique<COrder>();
    if (!BuildSymbolOrder(nCmd, pOrder.get(), nArg))
        return 0;
    // release hands the order over to PlaceOrder, which frees it.
    return PlaceOrder(nCmd, pOrder.release(), nArg);
}

BOOL CTradePaneManager::BuildSymbolOrder(UINT nCmd, COrder* pOrder, int nCondition) const
{
    const int nKind = GetSymbolMarketKind(m_pending.nSymbolType, m_pending.nSubType);
    if (pOrder == nullptr || m_pending.strSymbol.IsEmpty() || nKind == kNoMarket)
        return FALSE;
    pOrder->SetSymbol(GetPendingProduct());
    pOrder->SetSide(GetCommandSide(nCmd));
    // The exact comparison works because FieldValueOf returns this same constant for a quote
    // without a price. Such an order gets price 0 and the market price type.
    if (m_pending.dPrice == kNoQuotePrice) {
        pOrder->SetPrice(0.0);
        pOrder->SetPriceType(kMarketPrice);
    } else {
        pOrder->SetPrice(m_pending.dPrice);
    }
    int nType = GetCommandOrderType(nCmd, nKind);
    // For types 0, 1 and 11 nCondition has the last word: command 6727 gives 11, which stays 11
    // with nCondition 1 and becomes 0 with any other value.
    if (nType == 0 || nType == 1 || nType == 11)
        nType = nCondition == 1 ? 11 : 0;
    pOrder->SetOrderType(nType == kNoOrderType ? 0 : nType);
    pOrder->SetTimeInForce('R');
    pOrder->SetQuantity(0);
    return TRUE;
}

char CTradePaneManager::GetCommandSide(UINT nCmd)
{
    if (nCmd < 6725 || nCmd > 6730)
        return 'N';
    // Odd commands buy and even ones sell: 6727 gives 'B' and 6728 gives 'S'.
    return nCmd % 2 == 1 ? 'B' : 'S';
}

int CTradePaneManager::GetCommandOrderType(UINT nCmd, int nKind)
{
    if (nCmd == 6725 || nCmd == 6726)
        return 0;
    if (nCmd == 6727 || nCmd == 6728)
        return 11;
    // Reached by 6729 and 6730, whose type depends on the market: kind 1 gives 5 and kind 5 gives
    // 9. The index is checked, so a kind outside 0 to 6 gives 999.
    static const int kKindTypes[] = {0, 5, 6, 8, 100, 9, 10};
    return nKind >= 0 && nKind < static_cast<int>(std::size(kKindTypes)) ? kKindTypes[nKind] : kNoOrderType;
}

int CTradePaneManager::GetSymbolMarketKind(int nSymbolType, int nSubType)
{
    switch (nSymbolType) {
    case 1:
        return 0;
    case 6:
        // Symbol type 6 is divided by its subtype: 1 gives kind 6, and every other subtype gives
        // kind 1.
        return nSubType == 1 ? 6 : 1;
    case 9:
        return 2;
    case 12:
        return 5;
    case 16:
        return 4;
    default:
        return kNoMarket;
    }
}

double CTradePaneManager::FieldValueOf(const CStockKey& key, int nField)
{
    CString strText;
    const int nRaw = key.GetFieldString(nField, strText);
    // The raw value 999999999 is passed on unchanged so that BuildSymbolOrder can recognise it;
    // other texts are converted to a number.
    if (strText != "--")
        return nRaw == 999999999 ? 999999999.0 : atof(strText);
    const UINT nCommand = GetFieldCommand(nField);
    const BOOL bSecond = nCommand == 6727 || nCommand == 6728;
    // A field showing "--" borrows a neighbour's price. Field 227 has command 6728 and tries 228,
    // then 850; field 17 has 6729 and tries 48, then 6. If both show "--", MUT_NO_PRICE is
    // returned.
    for (int nFallback : {bSecond ? 228 : 48, bSecond ? 850 : 6}) {
        key.GetFieldString(nFallback, strText);
        if (strText != "--")
            return atof(strText);
    }
    return MUT_NO_PRICE;
}

BOOL CTradePaneManager::IsTradeField(int nField) { return FindField(nField) != nullptr; }

UINT CTradePaneManager::GetFieldCommand(int nField)
{
    const CFieldRange* pRange = FindField(nField);
    // 0 has two meanings that IsTradeField tells apart: field 10 trades but has no command, while
    // field 5 does not trade at all.
    return pRange != nullptr ? pRange->nCommand : 0;
}
