/*
 * Keeps a detail strip window across the top of the pane and moves the list window below it. The
 * strip is created with the pane, gets the trading date from a timer, and is placed inside
 * DrawLayout, so drawing the layout also puts both windows back in their places. The overrides
 * call the base class and add the strip's share before or after it. Because the strip may have no
 * window yet, or no longer, most steps test its handle first.
 */
#include "panes/tick/TickPaneTSModuleWnd.h"

#include "panes/PaneFrame.h"
#include "panes/tick/TickChartModuleWnd.h"
#include "panes/tick/TickChildWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickPaneTSModuleWnd, CTickChartPaneModuleWnd)

namespace {
const UINT kDatePeriod = 3000;
const int kBandMargin = 12;
const int kMinRowHeight = 12;
const DWORD kDetailStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
} // namespace

BEGIN_MESSAGE_MAP(CTickPaneTSModuleWnd, CTickChartPaneModuleWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_MESSAGE(WM_COLORSET_CHANGED, OnDetailColorSetChanged)
    ON_COMMAND_RANGE(TICK_FONT_LARGER_ID, TICK_FONT_DEFAULT_ID, OnDetailFontSize)
END_MESSAGE_MAP()

int CTickPaneTSModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChartPaneModuleWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The strip starts with an empty rectangle and gets its real size in DrawLayout. Returning -1
    // makes Windows give up creating the pane.
    if (!m_DetailWnd.Create(NULL, "", kDetailStyle, CRect(0, 0, 0, 0), this, TICKPANETS_DETAIL_ID))
        return -1;
    SetTimer(TICKPANETS_DATE_TIMER, kDatePeriod, NULL);
    return 0;
}

void CTickPaneTSModuleWnd::OnDestroy()
{
    KillTimer(TICKPANETS_DATE_TIMER);
    if (m_DetailWnd.GetSafeHwnd() != NULL)
        m_DetailWnd.DestroyWindow();
    CTickChartPaneModuleWnd::OnDestroy();
}

void CTickPaneTSModuleWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == TICKPANETS_DATE_TIMER)
        PushTradeDate();
    else
        CTickChartPaneModuleWnd::OnTimer(nIDEvent);
}

void CTickPaneTSModuleWnd::PushTradeDate()
{
    if (m_DetailWnd.GetSafeHwnd() != NULL)
        m_DetailWnd.OnTradeDateChange(CTickChartModuleWnd::TradingDateText(GetStockKey()));
}

void CTickPaneTSModuleWnd::InitialUpdate()
{
    if (m_DetailWnd.GetSafeHwnd() != NULL)
        m_DetailWnd.InitialUpdate();
    CTickChartPaneModuleWnd::InitialUpdate();
    // The strip's filter goes to the list.
    for (int i = 0; i <= TICK_KIND_COUNT; ++i) {
        CTickChildWnd* pChild = GetChild(i);
        if (pChild != NULL && pChild->GetSafeHwnd() != NULL)
            m_DetailWnd.SetNotifyWnd(pChild->GetSafeHwnd());
    }
    // The filter is sent after the loop has named the list's window, because that window is where
    // it goes.
    m_DetailWnd.SendFilterToNotifyWnd();
    PushTradeDate();
    CClientDC dc(this);
    DrawLayout(&dc, GetModeData(TRUE)->GetCurrentLayout());
}

// A row count of -1 is taken as one row. Three rows at a line height of 15 give 12 + 3 * 15 = 57;
// at a line height of 9 the minimum of 12 applies and the band is 48.
int CTickPaneTSModuleWnd::DetailBandHeight(int nRows, int nLineHeight)
{
    return kBandMargin + (nRows == -1 ? 1 : nRows) * std::max(kMinRowHeight, nLineHeight);
}

int CTickPaneTSModuleWnd::GetLineHeight()
{
    CTickModeData* pData = GetModeData(TRUE);
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pFont == NULL)
        return kMinRowHeight;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("0").cy;
    // The old font goes back before the device context is released, so the settings' font is not
    // left selected in it.
    dc.SelectObject(pOld);
    return nHeight;
}

void CTickPaneTSModuleWnd::DrawLayout(CDC* pDC, int nLayout)
{
    CTickChartPaneModuleWnd::DrawLayout(pDC, nLayout);
    if (m_DetailWnd.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // The band is capped at the client height, so in a very low pane the strip fills it and the
    // list shrinks to nothing.
    const int nBand = std::min(DetailBandHeight(m_DetailWnd.GetRowCount(), GetLineHeight()), rc.Height());
    m_DetailWnd.MoveWindow(0, 0, rc.Width(), nBand);
    CTickChildWnd* pList = GetChild(0);
    if (pList == NULL || pList->GetSafeHwnd() == NULL)
        return;
    CRect rcList;
    pList->GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    // The base class has already placed the list, so only its top edge moves and its bottom stays.
    // With a band of 57, a list from 20 to 300 becomes 57 to 300, 243 high. A list that starts
    // lower is left alone.
    if (rcList.top < nBand)
        pList->MoveWindow(rcList.left, nBand, rcList.Width(), std::max(0, rcList.bottom - nBand));
}

int CTickPaneTSModuleWnd::Print(CDC* pDC, int nScale)
{
    const int nPrinted = CTickChartPaneModuleWnd::Print(pDC, nScale);
    if (pDC == NULL || m_DetailWnd.GetSafeHwnd() == NULL)
        return nPrinted;
    CRect rc;
    m_DetailWnd.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // Setting the origin to zero is a way to read the old one. The strip's offset is then scaled
    // and added to it: 10 pixels at a scale of 4 move the origin by 40.
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rc.left * nScale, ptOld.y + rc.top * nScale);
    m_DetailWnd.PrintTo(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    return nPrinted;
}

LRESULT CTickPaneTSModuleWnd::OnDetailColorSetChanged(WPARAM wParam, LPARAM lParam)
{
    if (m_DetailWnd.GetSafeHwnd() != NULL)
        m_DetailWnd.SendMessage(WM_COLORSET_CHANGED, wParam, lParam);
    return OnColorSetChanged(wParam, lParam);
}

void CTickPaneTSModuleWnd::OnDetailFontSize(UINT nID)
{
    OnFontSize(nID);
    if (m_DetailWnd.GetSafeHwnd() != NULL)
        m_DetailWnd.SendMessage(WM_COMMAND, nID, 0);
}
