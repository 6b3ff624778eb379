/*
 * Hosts a trade bar in a view and carries orders from it to the deal manager. OnCreate builds the
 * bar, and the other methods reach its current page through GetActiveTradeDlg. A send command from
 * the bar passes the price confirmation, then SendSingleOrder, which sends a copy, brings the
 * outcome back and may have PostFollowUp open a related view. Orders from elsewhere enter through
 * the two AcceptIncoming methods, which complete and check an order but do not send it. The
 * derived classes differ in the bar they select and, for one, in how a trade type is applied.
 */
#include "trade/views/ViewTrade.h"

#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muTrade/TradeUtility.h"
#include "trade/workspace/TradeLayout.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/viewbase/ViewOrderUtil.h"

IMPLEMENT_DYNCREATE(CViewTrade, CViewBase)
IMPLEMENT_DYNCREATE(CViewTradeFutOpt, CViewTrade)
IMPLEMENT_DYNCREATE(CViewHKTrade, CViewTrade)

BEGIN_MESSAGE_MAP(CViewTrade, CViewBase)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_MESSAGE(MUT_WM_TRADECMD, OnTradeCommand)
END_MESSAGE_MAP()

namespace {
const int kGroupDocBase = 500;
const int kStockAccount = 1;
const int kFutOptAccount = 2;
const int kHKAccount = 3;
const int kHKMarket = 4;
const DWORD kStatusBeforeSend = 16;
const DWORD kPreOrderBit = 0x2;
const UINT kSendAnyway = 37464;
const int kSymbolInfoSize = 93;
const int kAnyTradeType = 999;
const int kCmdReloadConn = -5;
const int kCmdReloadFooter = -7;
const int kWindowColour = 5;
}

CViewTrade::CViewTrade()
{
    m_wndTradeBar.SetTrade(0);
    m_wndTradeBar.SetBarMode(0);
}

CViewTrade::CViewTrade(UINT nIDTemplate) : CViewBase(nIDTemplate)
{
    m_wndTradeBar.SetTrade(0);
    m_wndTradeBar.SetBarMode(0);
}

// The base constructor has already set the bar to trade 0, so the derived constructor sets it
// again and then switches the bar to match.
CViewTradeFutOpt::CViewTradeFutOpt()
{
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_FUTOPT);
    m_wndTradeBar.ChangeTrade(MUT_TRADE_TYPE_FUTOPT);
}

CViewHKTrade::CViewHKTrade()
{
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_HK);
    m_wndTradeBar.ChangeTrade(MUT_TRADE_TYPE_HK);
}

CXTPPropExchangeXMLNode* CViewTrade::GetBarLayoutNode()
{
    return GetTradeLayout(this, "");
}

int CViewTrade::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A failure while building the bar does not fail the view: the partly made bar is destroyed
    // and creation still succeeds. That is why later methods test the bar's window before using
    // it.
    try {
        CXTPPropExchangeXMLNode* pNode = GetBarLayoutNode();
        CRuntimeClass* pClass = RUNTIME_CLASS(CTradeBarLayout);
        if (pNode != nullptr) {
            pNode->SetLoading(TRUE);
            // The workspace shows a bar of its own for this layout.
            if (pNode->GetSectionNode().child("TradeBar"))
                return 0;
            PX_RuntimeClass(pNode, "ClassBarLayoutHandler", pClass, RUNTIME_CLASS(CTradeBarLayout));
        }
        // The layout may name its own handler class. If none can be created, or it is not a
        // CTradeBarLayout, the standard one is used. The handler is set before the bar's window is
        // created.
        auto* pLayout = pClass != nullptr ? dynamic_cast<CTradeBarLayout*>(pClass->CreateObject()) : nullptr;
        m_wndTradeBar.SetLayoutHandler(pLayout != nullptr ? pLayout : new CTradeBarLayout, GetFrameActServiceTSID(this));
        m_wndTradeBar.ChangeTrade(m_wndTradeBar.GetTrade(), DealMgr()->GetActServiceTSID());
        m_wndTradeBar.EnableIndicator(m_bShowTitle);
        if (m_wndTradeBar.TradeBarCreate(this))
            m_wndTradeBar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } catch (...) {
        if (m_wndTradeBar.GetSafeHwnd() != nullptr)
            m_wndTradeBar.DestroyWindow();
    }
    return 0;
}

// Left empty so that the base class's focus handling does not run.
void CViewTrade::OnSetFocus(CWnd*) {}

void CViewTrade::OnInitialUpdate()
{
    CViewBase::OnInitialUpdate();
    if (m_wndTradeBar.GetSafeHwnd() != nullptr) {
        m_wndTradeBar.ShowWindow(SW_SHOW);
        m_wndTradeBar.UpdateWindow();
    }
}

// The bar keeps its position, takes the view's full width and uses its own height, not the view's.
// Its rectangle is read in screen coordinates, so it is converted before the move.
void CViewTrade::OnSize(UINT nType, int cx, int cy)
{
    CViewBase::OnSize(nType, cx, cy);
    if (m_wndTradeBar.GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    m_wndTradeBar.GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_wndTradeBar.MoveWindow(rc.left, rc.top, cx, m_wndTradeBar.GetBarHeight());
}

LRESULT CViewTrade::PaintBuffered()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    buffer.FillSolidRect(rc, XTPColorManager()->GetColor(kWindowColour));
    // The default procedure is handed the memory DC and paints over the filled background there;
    // the finished picture reaches the screen when the buffer is destroyed, which avoids flicker.
    return DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}

void CViewTrade::ExchangeLayout(CXTPPropExchange* pPX)
{
    if (pPX == nullptr || m_wndTradeBar.GetSafeHwnd() == nullptr)
        return;
    CXTPPropExchangeSection section(pPX->GetSection("TradeBar"));
    m_wndTradeBar.DoPropExchange(section);
}

// A negative type is ignored. The page is updated only when it is the stock one, and its type is
// set before the order type choices are rebuilt.
void CViewTrade::SetTradeType(int nTradeType)
{
    if (nTradeType < 0)
        return;
    CViewBase::SetTradeType(nTradeType);
    if (auto* pStock = dynamic_cast<CTradeBarStock*>(m_wndTradeBar.GetActiveTradeDlg())) {
        pStock->SetTradeType(nTradeType);
        pStock->SetupOTSelection(DealMgr()->GetCreditType(), 0);
    }
}

// Stores the type directly, without the base method or its test for negative values, and loads the
// market information before the page builds its options.
void CViewHKTrade::SetTradeType(int nTradeType)
{
    m_nTradeType = nTradeType;
    m_wndTradeBar.SetupMarketInfo(DealMgr(), GetFrameActServiceTSID(this));
    if (auto* pHK = dynamic_cast<CTradeBarStockHK*>(m_wndTradeBar.GetActiveTradeDlg()))
        pHK->SetupMarketOption();
}

void CViewTrade::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    if (m_hWnd == nullptr || m_wndTradeBar.GetSafeHwnd() == nullptr)
        return;
    CTradeBarCtxBase* pPage = m_wndTradeBar.GetActiveTradeDlg();
    pPage->OnServiceState(pszTSID, bConnected ? 1 : 0, 0);
    // The page learns the new state first, and the account is synchronised only on connection.
    if (bConnected)
        pPage->SyncAccount();
}

BOOL CViewTrade::ShowOrder(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    const int nTradeType = CTradeUtility::TransTTToTradeType(pOrder->GetTradeType());
    // The switch may replace the active page, so the page is fetched only afterwards. The base
    // SetTradeType is named explicitly, which keeps the virtual version from also changing the
    // page.
    ChangeTradeType(nTradeType);
    CViewBase::SetTradeType(nTradeType);
    CTradeBarCtxBase* pPage = m_wndTradeBar.GetActiveTradeDlg();
    return pPage != nullptr && pPage->LoadOrder(*pOrder);
}

BOOL CViewTrade::OnOrderNotice(void*)
{
    return TRUE;
}

BOOL CViewTrade::ChangeTradeType(int nTradeType)
{
    m_wndTradeBar.ChangeTrade(nTradeType, nullptr);
    return TRUE;
}

// The meaning of lParam depends on the command: an order pointer for sending and for the footer,
// and just a non-zero mark for the connection. States 2 and 3 both count as connected. The footer
// number is the view's id plus the order's deal, so deal 3 loads m_nViewID + 3.
LRESULT CViewTrade::OnTradeCommand(WPARAM wParam, LPARAM lParam)
{
    switch (static_cast<int>(wParam)) {
    case MUT_TRADECMD_SEND:
        if (!ConfirmOrderPrice(reinterpret_cast<const COrder*>(lParam)))
            return FALSE;
        return SendSingleOrder(reinterpret_cast<COrder*>(lParam), nullptr);
    case kCmdReloadConn:
        if (lParam != 0) {
            CDealMgr* pMgr = DealMgr();
            const int nState = pMgr->TradeConnState(pMgr->GetActService());
            OnTradeConnChanged(GetFrameActServiceTSID(this), nState == 2 || nState == 3);
        }
        return 0;
    case kCmdReloadFooter:
        if (const auto* pOrder = reinterpret_cast<const COrder*>(lParam))
            LoadFooter(m_nViewID + pOrder->m_nDeal);
        return 0;
    default:
        return 0;
    }
}

BOOL CViewTrade::ConfirmOrderPrice(const COrder* pOrder)
{
    // A missing order passes here, since SendSingleOrder refuses it anyway.
    return pOrder == nullptr || ::ConfirmOrderPrice(this, *pOrder);
}

BOOL CViewTrade::SendSingleOrder(COrder* pOrder, CXTPReportControl* pGrid)
{
    if (pOrder == nullptr)
        return FALSE;
    CDealMgr* pMgr = DealMgr();
    pOrder->m_dwFlags = kStatusBeforeSend;
    // Tested before the copy is made, so a refusal leaves nothing to free.
    if (const UINT nRefusal = OrderSessionRefusal(*pOrder)) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(nRefusal), MB_ICONEXCLAMATION);
        return FALSE;
    }
    CPtrArray orders;
    // The deal manager works on a heap copy. With a grid, the array is handed to
    // ApplyOrdersToRecords; without one, the result is written back to the caller's order and the
    // copy is deleted, in that sequence.
    orders.Add(new COrder(*pOrder));
    int nFollowUp = 0;
    const BOOL bSent = pMgr->SendOrder(orders, MUT_AUTH_NEW, &nFollowUp, GetMainFrameWndOf(this));
    if (pGrid != nullptr) {
        if (!ApplyOrdersToRecords(pGrid, orders, TRUE))
            return FALSE;
    } else {
        *pOrder = *static_cast<COrder*>(orders[0]);
        DeleteOrderArray(orders);
    }
    if (bSent && nFollowUp != 0)
        PostFollowUp(*pOrder);
    return bSent;
}

// Does nothing without an owning CMutView and a main window, or when the target number is below
// 500. The number is sent relative to that base: a target of 512 travels as 12 in the low word,
// with the second number in the high word.
void CViewTrade::PostFollowUp(const COrder& order)
{
    auto* pMutView = dynamic_cast<CMutView*>(GetOwner());
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (pMutView == nullptr || pFrame == nullptr)
        return;
    const std::pair<int, int> target =
        pMutView->GetViewTarget((order.m_dwFlags & kPreOrderBit) ? "PreOrderView" : "QueryView");
    if (target.first < kGroupDocBase)
        return;
    // The receiver deletes the copy; a message that cannot be posted does.
    auto* pCopy = new COrder(order);
    if (!pFrame->GetFrameWnd()->PostMessage(VIEWTRADE_WM_FOLLOWUP, MAKELONG(target.first - kGroupDocBase, target.second),
            reinterpret_cast<LPARAM>(pCopy)))
        delete pCopy;
}

// An order that already names an account is accepted unchanged, even if its kind differs from the
// one asked for. Otherwise the first account of that kind on the active service is used, and the
// service id, account, name and key are set together so that they match.
BOOL CViewTrade::AssignOrderAccount(int nAccountKind, COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    if (!pOrder->GetAccount().IsEmpty())
        return TRUE;
    CDealMgr* pMgr = DealMgr();
    const CString strTSID = pMgr->GetActServiceTSID();
    CTradeServiceMut* pService = pMgr->GetTradeService(strTSID);
    if (pService == nullptr)
        return FALSE;
    for (const TSAccountRecord& account : pService->GetAccounts()) {
        if (account.m_nType != nAccountKind)
            continue;
        pOrder->SetTSID(strTSID);
        pOrder->SetAccount(account.m_strID);
        pOrder->m_strAccountName = account.GetDisplayName();
        pOrder->m_strAccountText3 = account.m_strKey;
        return TRUE;
    }
    return FALSE;
}

int CViewTrade::CheckSymbol(const COrder& order, const CString& strSymbol, const CString& strSymbol2)
{
    CStockMgr2* pStocks = StockMgr();
    const BOOL bFirst = pStocks->AddPoolStockKey(strSymbol, 0);
    // An empty second symbol counts as found so that single-symbol orders pass the test below.
    // That is why the release at the end tests for emptiness again: only keys added here are
    // removed.
    const BOOL bSecond = strSymbol2.IsEmpty() || pStocks->AddPoolStockKey(strSymbol2, 0);
    int nResult = -2;
    if (bFirst && bSecond && pStocks->GetPoolStockKey(strSymbol) != nullptr)
        nResult = order.IsValid();
    else if (strSymbol2.IsEmpty() && !bFirst) {
        char info[kSymbolInfoSize] = {};
        // A single symbol the pool does not take gets a second chance through the proxy's lookup.
        // Only its success matters; the info it fills is not read. A symbol found neither way
        // gives -2.
        nResult = ZNGetTradeSymbolInfo2(strSymbol, info, sizeof(info)) ? order.IsValid() : -2;
    }
    if (bFirst)
        pStocks->DelPoolStockKey(strSymbol);
    if (bSecond && !strSymbol2.IsEmpty())
        pStocks->DelPoolStockKey(strSymbol2);
    return nResult;
}

// TRUE means the order may go on: at once after a good check, otherwise only if the person answers
// Yes to the error text.
BOOL CViewTrade::AskAfterFailedCheck(int nResult, const CString& strSymbol)
{
    if (nResult == ORDER_CHECK_OK)
        return TRUE;
    CString strText;
    strText.Format("%s\n\n%s", static_cast<LPCTSTR>(COrderUtil::OrderCheckErrorString(nResult, strSymbol, kAnyTradeType)),
        static_cast<LPCTSTR>(CStrUtil::LoadResourceString(kSendAnyway)));
    return ShowMessageStr(this, strText, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Deal 4 needs an account of kind 3, all others one of kind 1. The account, flags and date are
// filled in before the check so that IsValid sees them, and they stay changed even when the person
// declines.
BOOL CViewTrade::AcceptIncomingOrder(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    const BOOL bHK = pOrder->m_nDeal == kHKMarket;
    if (!AssignOrderAccount(bHK ? kHKAccount : kStockAccount, pOrder))
        return FALSE;
    pOrder->m_dwFlags = kStatusBeforeSend;
    DealMgr()->GetOrderTDate(pOrder);
    if (!AskAfterFailedCheck(CheckSymbol(*pOrder, pOrder->GetSymbol(), CString()), pOrder->GetSymbol()))
        return FALSE;
    return TRUE;
}

BOOL CViewTrade::AcceptIncomingFutOptOrder(COrder* pOrder)
{
    if (!AssignOrderAccount(kFutOptAccount, pOrder))
        return FALSE;
    pOrder->m_dwFlags = kStatusBeforeSend;
    DealMgr()->GetOrderTDate(pOrder);
    int nResult = ORDER_CHECK_OK;
    // Deal 3 checks its two symbols separately, while deal 6 first joins them into one product id
    // and checks that; if no id can be made, the result is -2 and the person is asked. A null
    // order never gets this far, because AssignOrderAccount refuses it.
    if (pOrder->m_nDeal == 3) {
        nResult = CheckSymbol(*pOrder, pOrder->GetSymbol(), pOrder->GetSymbol2());
    } else if (pOrder->m_nDeal == 6) {
        CString strSpread;
        nResult = COrderUtil::MakeFutureMProdID(pOrder->GetSymbol(), pOrder->GetSymbol2(), strSpread)
            ? CheckSymbol(*pOrder, strSpread, CString())
            : -2;
    } else {
        nResult = CheckSymbol(*pOrder, pOrder->GetSymbol(), CString());
    }
    return AskAfterFailedCheck(nResult, CString());
}
