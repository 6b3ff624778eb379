/*
 * Hosts three order-entry pages in one child window and shows one at a time, with an optional
 * titled strip above it. The trade type selects the page through PageOf; ChangeTrade sets the
 * type, and ShowActivePage creates, shows and lays out the page and hides the others. Type, mode
 * and ids can be set before the window exists: they are kept in members or passed to the pages,
 * and TradeBarCreate applies them and sizes the bar.
 */
#include "outside/muTrade/TradeBar.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"

namespace {
const UINT kStockTitle = 46100;
const UINT kFutOptTitle = 46101;
const UINT kHKTitle = 46102;
const int kIndicatorBack = 21;
const int kIndicatorText = 19;
const int kIndicatorMargin = 6;
const int kMaxBarWidth = 32000;

LPCTSTR BarClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
}
}

CTradeBar::~CTradeBar()
{
    // The window is destroyed while the page members still exist, since members are torn down only
    // after this body has run.
    if (m_hWnd != NULL)
        DestroyWindow();
}

CTradeBarCtxBase* CTradeBar::PageOf(int nTradeType)
{
    if (nTradeType == MUT_TRADE_TYPE_FUTOPT)
        return &m_dlgFutOpt;
    if (nTradeType == MUT_TRADE_TYPE_HK)
        return &m_dlgHK;
    // Types without a page of their own land here, the emerging type among them.
    return &m_dlg;
}

CTradeBarCtxBase* CTradeBar::GetActiveTradeDlg()
{
    return PageOf(m_nTradeType);
}

int CTradeBar::GetDealType()
{
    return GetActiveTradeDlg()->GetDealType();
}

BOOL CTradeBar::ChangeTrade(int nTradeType, LPCTSTR lpszTSID)
{
    // Replaced before the range check, so m_nTrade has to pass it too.
    if (nTradeType == MUT_TRADE_RESET)
        nTradeType = m_nTrade;
    if (nTradeType < 0 || nTradeType > MUT_TRADE_TYPE_MAX)
        return FALSE;
    m_nTradeType = nTradeType;
    // Set on each change, because m_dlg is shared and must lose the emerging flag when another
    // type is chosen.
    m_dlg.SetEmerging(nTradeType == MUT_TRADE_TYPE_EMERGE);
    if (lpszTSID != NULL) {
        m_strTSID = lpszTSID;
        // The inactive pages get the id as well, so a later switch needs no second call.
        for (CTradeBarCtxBase* pPage : {static_cast<CTradeBarCtxBase*>(&m_dlg), static_cast<CTradeBarCtxBase*>(&m_dlgHK),
                 static_cast<CTradeBarCtxBase*>(&m_dlgFutOpt)})
            pPage->SetTSID(lpszTSID);
    }
    ShowActivePage();
    return TRUE;
}

BOOL CTradeBar::SetupMarketInfo(CDealMgr* pDealMgr, LPCTSTR lpszTSID)
{
    if (pDealMgr == NULL)
        return FALSE;
    m_pDealMgr = pDealMgr;
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    return TRUE;
}

void CTradeBar::SetLayoutHandler(CTradeBarLayout* pLayout, LPCTSTR lpszTSID)
{
    // The bar takes over pLayout and lets go of the handler it had. NULL is allowed: LayoutPage
    // then uses a default one.
    m_pLayout.reset(pLayout);
    if (lpszTSID != NULL)
        m_strTSID = lpszTSID;
    LayoutPage();
}

void CTradeBar::SetBarMode(int nMode)
{
    m_nBarMode = nMode;
    for (CTradeBarCtxBase* pPage : {static_cast<CTradeBarCtxBase*>(&m_dlg), static_cast<CTradeBarCtxBase*>(&m_dlgHK),
             static_cast<CTradeBarCtxBase*>(&m_dlgFutOpt)})
        pPage->SetWndMode(nMode);
}

BOOL CTradeBar::TradeBarCreate(CWnd* pParent)
{
    if (pParent == NULL)
        return FALSE;
    // Parent and mode are kept even if the parent has no window yet and the call fails, so it can
    // be repeated once the parent exists.
    m_pParent = pParent;
    SetBarMode(m_nBarMode);
    if (pParent->GetSafeHwnd() == NULL)
        return FALSE;
    if (m_hWnd == NULL
        && !Create(BarClass(), NULL, WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParent, MUT_TRADEBAR_ID))
        return FALSE;
    // SetupMarketInfo and SetLayoutHandler only store the id; this is where it reaches the pages.
    for (CTradeBarCtxBase* pPage : {static_cast<CTradeBarCtxBase*>(&m_dlg), static_cast<CTradeBarCtxBase*>(&m_dlgHK),
             static_cast<CTradeBarCtxBase*>(&m_dlgFutOpt)})
        pPage->SetTSID(m_strTSID);
    ShowActivePage();
    CRect rcParent;
    pParent->GetClientRect(&rcParent);
    // The height can be asked for only after ShowActivePage, because GetBarHeight measures the
    // active page's window. Neither the creation style nor these flags make the bar visible.
    SetWindowPos(NULL, 0, 0, rcParent.Width(), GetBarHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CTradeBar::ShowActivePage()
{
    if (m_hWnd == NULL)
        return;
    CTradeBarCtxBase* pActive = GetActiveTradeDlg();
    // Pages are created when first needed, so one that was never active may have no window; the
    // loop below tests the handle for that.
    pActive->CreatePage(this);
    for (CTradeBarCtxBase* pPage : {static_cast<CTradeBarCtxBase*>(&m_dlg), static_cast<CTradeBarCtxBase*>(&m_dlgHK),
             static_cast<CTradeBarCtxBase*>(&m_dlgFutOpt)})
        if (pPage->GetSafeHwnd() != NULL)
            pPage->ShowWindow(pPage == pActive ? SW_SHOW : SW_HIDE);
    LayoutPage();
    Invalidate();
}

int CTradeBar::GetBarHeight()
{
    CRect rcPage(0, 0, 0, 0);
    CTradeBarCtxBase* pPage = GetActiveTradeDlg();
    if (pPage->GetSafeHwnd() != NULL)
        pPage->GetWindowRect(&rcPage);
    // Without a page window the height is the strip alone, or 0 when the strip is off.
    return (m_bIndicator ? MUT_TRADEBAR_INDICATOR_HEIGHT : 0) + rcPage.Height();
}

void CTradeBar::GetMinMaxSize(CSize& szMin, CSize& szMax)
{
    const int nHeight = GetBarHeight();
    // Equal heights in both sizes fix the bar's height, leaving only the width free.
    szMin = CSize(0, nHeight);
    szMax = CSize(kMaxBarWidth, nHeight);
}

void CTradeBar::LayoutPage()
{
    CTradeBarCtxBase* pPage = GetActiveTradeDlg();
    if (m_hWnd == NULL || pPage->GetSafeHwnd() == NULL)
        return;
    CRect rcArea;
    GetClientRect(&rcArea);
    if (m_bIndicator)
        rcArea.top += MUT_TRADEBAR_INDICATOR_HEIGHT;
    CTradeBarLayout fallback;
    CTradeBarLayout* pLayout = m_pLayout ? m_pLayout.get() : &fallback;
    const CRect rc = pLayout->LayoutPage(pPage, rcArea);
    pPage->MoveWindow(rc.left, rc.top, rc.Width(), rc.Height());
}

void CTradeBar::DoPropExchange(CXTPPropExchange* pPX)
{
    if (pPX == NULL)
        return;
    // Loading goes through a copy so that ChangeTrade can check the value: a stored type out of
    // range is refused and the current one stays.
    int nTradeType = m_nTradeType;
    PX_Int(pPX, "TradeType", nTradeType, 0);
    PX_Int(pPX, "BarMode", m_nBarMode, m_nBarMode);
    if (pPX->IsLoading()) {
        SetBarMode(m_nBarMode);
        ChangeTrade(nTradeType);
    }
}

void CTradeBar::Paint()
{
    // Must be constructed even when no strip is drawn: it validates the window, and without that
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    if (!m_bIndicator)
        return;
    CRect rcIndicator(rc.left, rc.top, rc.right, rc.top + MUT_TRADEBAR_INDICATOR_HEIGHT);
    dc.FillSolidRect(&rcIndicator, GetColor(kIndicatorBack));
    const int nDeal = GetDealType();
    // Deal type 1 takes the futures and options title and 4 the HK title; other values fall back
    // to the stock title.
    const UINT nTitle = nDeal == 1 ? kFutOptTitle : nDeal == 4 ? kHKTitle : kStockTitle;
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetColor(kIndicatorText));
    rcIndicator.left += kIndicatorMargin;
    dc.DrawText(CStrUtil::LoadResourceString(nTitle), &rcIndicator, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SelectObject(pOldFont);
}

LRESULT CTradeBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so erasing first would only add flicker.
        return 1;
    case WM_SIZE: {
        // The base class handles the new size first, then the page is fitted to it.
        const LRESULT nResult = CWnd::WindowProc(message, wParam, lParam);
        LayoutPage();
        return nResult;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
