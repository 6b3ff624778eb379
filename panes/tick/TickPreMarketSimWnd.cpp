/*
 * Shows one of two child views, trades in mode 1 or a chart in mode 2, below a strip with a button
 * for each. The mode is read from the pane's settings at creation and written back when a button
 * is clicked. Symbols that fail IsSimulationSymbol get a one-line notice instead, with buttons and
 * views hidden. DrawNotice makes that switch during painting, so a handler that meets a new symbol
 * only has to invalidate the window. Quotes, ticks, fonts, colours and refreshes are passed to
 * both views, including the hidden one, so either can be shown at once.
 */
#include "panes/tick/TickPreMarketSimWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/PrintOriginShift.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPMSChartWnd.h"
#include "panes/tick/TickPMSTSWnd.h"
#include "panes/tick/TickPaneWnd.h"
#include "platform/mfc/ScrollBar.h"

IMPLEMENT_DYNCREATE(CTickPreMarketSimWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickPreMarketSimWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_BN_CLICKED(PMS_TRADES_BUTTON_ID, OnTradesButton)
    ON_BN_CLICKED(PMS_CHART_BUTTON_ID, OnChartButton)
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// Slots of the colour set.
const int kBackColor = 20;
const int kTextColor = 21;
// A format with one string argument, the name of this sub-window's kind.
const UINT kNoticeFormat = 62907;
const UINT kClosedText = 64701;
// The first bitmap of each button; the colour set's style is added to it. Styles 0 to 5 give 7662
// to 7667 for trades and 7668 to 7673 for the chart.
const UINT kTradesBitmap = 7662;
const UINT kChartBitmap = 7668;
const CSize kButtonSize(32, 16);
const int kButtonGap = 4;
const int kButtonStripHeight = 20;
const int kTopStripHeight = 2;
const int kAuthField = 714;
const int kStateField = 5;
const UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

CTickPreMarketSimWnd::CTickPreMarketSimWnd() = default;

// Defined here, where both view classes are complete, as deleting the owned views requires.
CTickPreMarketSimWnd::~CTickPreMarketSimWnd() = default;

int CTickPreMarketSimWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return -1;
    CColorSet* pColors = GetColorSet();
    // Without a colour set, or with a negative style, the buttons start with the bitmaps of style
    // 0.
    const UINT nStyle = pColors != NULL && pColors->GetStyle() >= 0 ? static_cast<UINT>(pColors->GetStyle()) : 0;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER;
    if (!m_btnTrades.Create("", dwStyle, CRect(), this, PMS_TRADES_BUTTON_ID)
        || !m_btnChart.Create("", dwStyle | WS_GROUP, CRect(), this, PMS_CHART_BUTTON_ID))
        return -1;
    m_btnTrades.InitBitmap(kTradesBitmap + nStyle, kButtonSize, 0);
    m_btnChart.InitBitmap(kChartBitmap + nStyle, kButtonSize, 0);
    for (CMUTwoStateBtn* pButton : {&m_btnTrades, &m_btnChart}) {
        pButton->SetXButtonStyle(2, TRUE);
        pButton->ShowWindow(SW_SHOW);
    }
    const DWORD dwView = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    m_pTradesView = std::make_unique<CTickPMSTSWnd>();
    // The owner is set before Create because WM_CREATE reaches the view inside that call.
    m_pTradesView->SetOwnerPane(this);
    if (!m_pTradesView->Create(NULL, "", dwView, CRect(), this, PMS_TRADES_VIEW_ID)) {
        m_pTradesView.reset();
        return -1;
    }
    m_pChartView = std::make_unique<CTickPMSChartWnd>();
    m_pChartView->SetOwnerPane(this);
    if (!m_pChartView->Create(NULL, "", dwView, CRect(), this, PMS_CHART_VIEW_ID)) {
        m_pChartView.reset();
        return -1;
    }
    // The mode is applied only now because ApplyViewMode works on both buttons and both views.
    m_nViewMode = pData->GetPreMarketSim();
    ApplyViewMode();
    return 0;
}

// TRUE on exchange 3 for type 9 with any sub type, and for type 6 unless its sub type is 1; FALSE
// without a key. A TRUE result therefore also tells callers that GetStockKey is not NULL.
BOOL CTickPreMarketSimWnd::IsSimulationSymbol()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pKey->GetExchID() != 3)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    return (nType == 6 && pKey->GetSubType() != 1) || nType == 9;
}

// Brings checks and visibility in line with m_nViewMode; any mode but 1 and 2 leaves them as they
// are. The shown view's button gets check 0 and the other gets 1.
void CTickPreMarketSimWnd::ApplyViewMode()
{
    if (m_nViewMode != 1 && m_nViewMode != 2)
        return;
    const BOOL bTrades = m_nViewMode == 1;
    m_btnTrades.SetCheck(bTrades ? 0 : 1);
    m_btnChart.SetCheck(bTrades ? 1 : 0);
    if (m_pTradesView && m_pTradesView->GetSafeHwnd() != NULL)
        m_pTradesView->ShowWindow(bTrades ? SW_SHOW : SW_HIDE);
    if (m_pChartView && m_pChartView->GetSafeHwnd() != NULL)
        m_pChartView->ShowWindow(bTrades ? SW_HIDE : SW_SHOW);
}

// Needs no handle test for the buttons: callers have checked that both views exist, and OnCreate
// makes the views after the buttons.
void CTickPreMarketSimWnd::ShowControls()
{
    m_btnTrades.ShowWindow(SW_SHOW);
    m_btnChart.ShowWindow(SW_SHOW);
    ApplyViewMode();
}

// Leaves m_nViewMode alone, so ShowControls can bring back the view that was showing before.
void CTickPreMarketSimWnd::HideControls()
{
    for (CMUTwoStateBtn* pButton : {&m_btnTrades, &m_btnChart}) {
        if (pButton->GetSafeHwnd() == NULL)
            continue;
        pButton->SetCheck(0);
        pButton->ShowWindow(SW_HIDE);
    }
    if (m_pTradesView && m_pTradesView->GetSafeHwnd() != NULL)
        m_pTradesView->ShowWindow(SW_HIDE);
    if (m_pChartView && m_pChartView->GetSafeHwnd() != NULL)
        m_pChartView->ShowWindow(SW_HIDE);
}

void CTickPreMarketSimWnd::InvalidateAll()
{
    // The handle test matters because the Windows RedrawWindow call takes a null window to mean
    // the desktop. RDW_ALLCHILDREN carries the repaint into the buttons and views.
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CTickPreMarketSimWnd::OnTradesButton()
{
    ChooseView(1);
}

void CTickPreMarketSimWnd::OnChartButton()
{
    ChooseView(2);
}

void CTickPreMarketSimWnd::ChooseView(int nMode)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const int nOld = m_nViewMode;
    m_nViewMode = nMode;
    pData->SetPreMarketSim(nMode);
    // Runs even when the mode is unchanged, so both buttons' checks are set again after every
    // click; only a real change costs a repaint.
    ApplyViewMode();
    if (nOld != nMode)
        InvalidateAll();
}

// Decides what the window shows and switches the controls to match. FALSE means the controls are
// shown, or that a view or the DC is missing; TRUE means the controls are hidden and the notice
// stands in for them. TRUE also comes back when colours or settings are missing, though nothing is
// drawn then.
BOOL CTickPreMarketSimWnd::DrawNotice(CDC* pDC)
{
    if (!m_pTradesView || !m_pChartView || pDC == NULL)
        return FALSE;
    if (IsSimulationSymbol()) {
        ShowControls();
        return FALSE;
    }
    HideControls();
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    if (pColors == NULL || pData == NULL)
        return TRUE;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    CString strText;
    strText.Format(LoadResString(kNoticeFormat), static_cast<LPCTSTR>(LoadResString(TICK_KIND_NAME_BASE
        + TICK_KIND_TICKPREMARKETSIMWND)));
    DrawCentredText(pDC, pData->GetFont(0), pColors->GetColor(kTextColor), strText, rc, kCentred);
    return TRUE;
}

// TRUE only when the closed notice was drawn. The background is filled before the key's fields are
// tested, so a FALSE from those tests still leaves the client area painted over.
BOOL CTickPreMarketSimWnd::DrawDelayNotice(CDC* pDC, CStockKey* pKey)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pKey == NULL || pColors == NULL || pData == NULL || !m_pTradesView || !m_pChartView
        || dynamic_cast<CTickPaneWnd*>(GetOwnerWnd()) == NULL)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    if (CExchAuthUtil::IsTWClose(pKey->GetExchID(), pKey->GetField(kAuthField))
        && CExchAuthUtil::IsInTradingTime(pKey->GetField(kStateField))) {
        HideControls();
        // The board's own tab caption is its kind's name.
        CString strText;
        strText.Format("%s%s", static_cast<LPCTSTR>(LoadResString(TICK_KIND_NAME_BASE
            + TICK_KIND_TICKPREMARKETSIMWND)), static_cast<LPCTSTR>(LoadResString(kClosedText)));
        DrawCentredText(pDC, pData->GetFont(0), pColors->GetColor(kTextColor), strText, rc, kCentred | DT_END_ELLIPSIS);
        return TRUE;
    }
    if (IsSimulationSymbol())
        ShowControls();
    return FALSE;
}

void CTickPreMarketSimWnd::DrawContent(CDC* pDC)
{
    auto* pPaint = dynamic_cast<CPaintDC*>(pDC);
    CColorSet* pColors = GetColorSet();
    // Draws for a paint DC only; printing has its own path in Print.
    if (pPaint == NULL || pColors == NULL)
        return;
    CDC* pBuffer = NULL;
    CDC* pTarget = GetPaintTarget(pDC, &pBuffer);
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    pTarget->FillSolidRect(&rcClip, pColors->GetColor(kBackColor));
    // For a simulation symbol only the background is drawn here, since the views are child windows
    // that paint themselves. Without a key DrawNotice still returns TRUE and the notice is copied
    // out; the early return needs a missing view as well.
    if (!DrawNotice(pTarget) && GetStockKey() == NULL)
        return;
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

void CTickPreMarketSimWnd::OnSymbolChange()
{
    if (IsSimulationSymbol()) {
        CStockKey* pKey = GetStockKey();
        // The key is asked for its quote and ticks before the views hear of the symbol.
        pKey->UpdateQuote();
        pKey->UpdateTick(PMS_TRADES_SERIES, 0, 0);
        if (m_pTradesView)
            m_pTradesView->OnSymbolChange();
        if (m_pChartView)
            m_pChartView->OnSymbolChange();
    }
    InvalidateAll();
}

void CTickPreMarketSimWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    // The notice shows nothing that depends on quotes, so other symbols need no repaint here.
    if (!IsSimulationSymbol())
        return;
    InvalidateAll();
    if (m_pTradesView)
        m_pTradesView->OnZNDataNotify(nKind, pData, bRedraw);
    if (m_pChartView)
        m_pChartView->OnZNDataNotify(nKind, pData, bRedraw);
}

void CTickPreMarketSimWnd::OnChangeFontSize()
{
    if (IsSimulationSymbol()) {
        if (m_pTradesView)
            m_pTradesView->OnChangeFontSize();
        if (m_pChartView)
            m_pChartView->OnChangeFontSize();
    }
    InvalidateAll();
}

void CTickPreMarketSimWnd::OnColorSetChange()
{
    // The views are told whatever the symbol is, even while the notice hides them.
    if (m_pTradesView)
        m_pTradesView->OnColorSetChange();
    if (m_pChartView)
        m_pChartView->OnColorSetChange();
    LoadButtonBitmaps();
    InvalidateAll();
}

void CTickPreMarketSimWnd::OnWindowStatus(BOOL bShown)
{
    if (!bShown)
        return;
    if (!IsSimulationSymbol()) {
        InvalidateAll();
        return;
    }
    OnSymbolChange();
    // Tested afresh, because OnSymbolChange has updated the key and run the views' own handlers in
    // the meantime.
    if (!IsSimulationSymbol())
        return;
    if (m_pTradesView)
        m_pTradesView->OnWindowStatus(TRUE);
    if (m_pChartView)
        m_pChartView->OnWindowStatus(TRUE);
}

void CTickPreMarketSimWnd::OnRefresh()
{
    if (IsSimulationSymbol()) {
        OnSymbolChange();
        if (m_pTradesView)
            m_pTradesView->OnRefresh();
        if (m_pChartView)
            m_pChartView->OnRefresh();
    }
    InvalidateAll();
    // Paints at once instead of waiting for the next WM_PAINT from the message queue.
    if (GetSafeHwnd() != NULL)
        UpdateWindow();
}

void CTickPreMarketSimWnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    CStockKey* pKey = GetStockKey();
    if (DrawNotice(pDC) && DrawDelayNotice(pDC, pKey))
        return;
    if (pKey == NULL)
        return;
    for (CMUTwoStateBtn* pButton : {&m_btnTrades, &m_btnChart}) {
        if (pButton->GetSafeHwnd() == NULL)
            continue;
        // The shift lives for one pass of the loop, so each button is printed with its own.
        CPrintOriginShift shift(pDC, this, pButton, nScale);
        pButton->Printing(pDC);
    }
    // Only the current mode's view is printed; a mode other than 1 or 2 prints neither.
    CTickChildWnd* pView = NULL;
    if (m_nViewMode == 1)
        pView = m_pTradesView.get();
    else if (m_nViewMode == 2)
        pView = m_pChartView.get();
    if (pView == NULL || pView->GetSafeHwnd() == NULL)
        return;
    CPrintOriginShift shift(pDC, this, pView, nScale);
    pView->Print(pDC, nScale);
}

void CTickPreMarketSimWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    LayoutChildren();
}

// First link of the layout chain: without settings or their font 0 this strip stays empty, which
// also empties the button strip and the view rectangle.
void CTickPreMarketSimWnd::CalcTopStrip()
{
    CTickModeData* pData = GetModeData();
    m_rcTopStrip.SetRectEmpty();
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    GetClientRect(&m_rcTopStrip);
    m_rcTopStrip.bottom = m_rcTopStrip.top + kTopStripHeight;
}

void CTickPreMarketSimWnd::CalcButtonStrip()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    m_rcButtonStrip.SetRectEmpty();
    // The strip needs its full height. With the top strip at 0 to 2 it takes 2 to 22, so a client
    // area 21 pixels high gets no buttons and no view.
    if (!m_rcTopStrip.IsRectEmpty() && rcClient.bottom >= m_rcTopStrip.bottom + kButtonStripHeight)
        m_rcButtonStrip.SetRect(rcClient.left, m_rcTopStrip.bottom, rcClient.right,
            m_rcTopStrip.bottom + kButtonStripHeight);
}

void CTickPreMarketSimWnd::CalcViewRect()
{
    m_rcView.SetRectEmpty();
    if (m_rcButtonStrip.IsRectEmpty())
        return;
    GetClientRect(&m_rcView);
    m_rcView.top = m_rcButtonStrip.bottom;
}

void CTickPreMarketSimWnd::LayoutChildren()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (GetStockKey() == NULL || rcClient.IsRectEmpty()
        || GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE) == NULL)
        return;
    // The order is fixed: the button strip starts at the top strip's bottom, and the views start
    // at the button strip's bottom.
    CalcTopStrip();
    CalcButtonStrip();
    int x = m_rcButtonStrip.left;
    for (CMUTwoStateBtn* pButton : {&m_btnTrades, &m_btnChart}) {
        // The buttons start at 0 and 36 and are 32 wide, so both need 68 pixels. At 60 only the
        // first is moved, and the other keeps its former place.
        if (m_rcButtonStrip.IsRectEmpty() || x + kButtonSize.cx > m_rcButtonStrip.right)
            break;
        pButton->MoveWindow(x, m_rcButtonStrip.top, kButtonSize.cx, m_rcButtonStrip.Height(), TRUE);
        pButton->ShowWindow(SW_SHOW);
        x += kButtonSize.cx + kButtonGap;
    }
    CalcViewRect();
    // Both views share one rectangle, as only one is shown at a time; an empty one shrinks them to
    // nothing.
    if (m_pTradesView)
        m_pTradesView->MoveWindow(&m_rcView, TRUE);
    if (m_pChartView)
        m_pChartView->MoveWindow(&m_rcView, TRUE);
}

void CTickPreMarketSimWnd::LoadButtonBitmaps()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || pColors->GetStyle() < 0)
        return;
    // Styles above 5 use style 3, which keeps the trades number below the chart's first bitmap:
    // style 7 loads 7665 and 7671.
    const int nStyle = pColors->GetStyle() > 5 ? 3 : pColors->GetStyle();
    m_btnTrades.InitBitmap(kTradesBitmap + static_cast<UINT>(nStyle), kButtonSize, 0);
    m_btnChart.InitBitmap(kChartBitmap + static_cast<UINT>(nStyle), kButtonSize, 0);
    for (CMUTwoStateBtn* pButton : {&m_btnTrades, &m_btnChart}) {
        if (pButton->GetSafeHwnd() != NULL)
            pButton->Invalidate();
    }
}

void CTickPreMarketSimWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Scrolling goes to the trades view in either mode. The message is packed again as Windows
    // sends it, with the code in the low word and the position in the high word.
    if (m_pTradesView && m_pTradesView->GetSafeHwnd() != NULL)
        m_pTradesView->SendMessage(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos),
            reinterpret_cast<LPARAM>(pScrollBar != NULL ? pScrollBar->GetSafeHwnd() : NULL));
}

void CTickPreMarketSimWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys also go to the trades view alone, with the repeat count in the low word and the flags
    // in the high word.
    if (m_pTradesView && m_pTradesView->GetSafeHwnd() != NULL)
        m_pTradesView->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}
