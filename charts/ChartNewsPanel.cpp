#include "charts/ChartNewsPanel.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/TABaseWnd.h"
#include "frame/MainFrame.h"
#include "panes/news/NewsListWndBase.h"

namespace {

// The news kinds of the quote server as the chart passes them.
const UINT kSymbolTableRebuilt = 12;
const UINT kProviderChanged = 16;
const UINT kNewsDayChanged = 17;
const UINT kNewsItem = 18;
const UINT kNewsReloaded = 19;
const UINT kStockNews = 21;

const DWORD kVerticalFlatBar = 0x301;

} // namespace

BEGIN_MESSAGE_MAP(CChartNewsPanel, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL CChartNewsPanel::Create(CWnd* pParent)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), pParent, CHART_NEWS_PANEL_ID);
}

BOOL CChartNewsPanel::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}

int CChartNewsPanel::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1 || !m_list.Create(this))
        return -1;
    if (!m_scrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | kVerticalFlatBar, CRect(), this, SCROLL_ID, 0,
            CNewsListWndBase::ColorStyleOf(this)))
        return -1;
    m_list.SetupColumns();
    return 0;
}

CStockKey* CChartNewsPanel::GetChartStockKey()
{
    auto* pChart = dynamic_cast<CTABaseWnd*>(GetParent());
    return pChart != NULL ? pChart->GetStockKey() : NULL;
}

CKChartModeData* CChartNewsPanel::GetChartSettings()
{
    auto* pChart = dynamic_cast<CTABaseWnd*>(GetParent());
    return pChart != NULL ? pChart->GetModeData() : NULL;
}

BOOL CChartNewsPanel::NeedsScrollBar(int cx, int cy)
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    return m_list.NeedsScrollBar(cx, cy) && (pFrame == NULL || !pFrame->IsBorderlessFullScreen());
}

void CChartNewsPanel::LayOut()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    LayOut(rc.Width(), rc.Height());
}

void CChartNewsPanel::LayOut(int cx, int cy)
{
    if (m_list.GetSafeHwnd() == NULL || m_scrollBar.GetSafeHwnd() == NULL)
        return;
    if (NeedsScrollBar(cx, cy)) {
        CNewsListWndBase::PlaceWindow(&m_list, 0, 0, cx - SCROLL_WIDTH, cy);
        CNewsListWndBase::PlaceWindow(&m_scrollBar, cx - SCROLL_WIDTH, 0, SCROLL_WIDTH, cy);
        m_scrollBar.ShowWindow(SW_SHOW);
        SyncScrollRange();
        m_scrollBar.ColorSetChange(CNewsListWndBase::ColorStyleOf(this));
    } else {
        CNewsListWndBase::PlaceWindow(&m_list, 0, 0, cx, cy);
        m_scrollBar.ShowWindow(SW_HIDE);
    }
}

void CChartNewsPanel::SyncScrollRange()
{
    CRect rc;
    m_list.GetClientRect(&rc);
    CNewsListWndBase::SetScrollBarInfo(
        m_scrollBar, 0, m_list.GetItemCount() - 1, m_list.GetTopRow(), m_list.RowsFit(rc.Height()));
    m_scrollBar.Invalidate(FALSE);
}

BOOL CChartNewsPanel::SetQuery(LPCSTR pszSymbol, LPCSTR pszDate, int nDays, int nMode)
{
    m_strSymbol = pszSymbol != NULL ? pszSymbol : "";
    m_strDate = pszDate != NULL ? pszDate : "";
    m_nDays = nDays;
    m_nMode = nMode;
    m_list.DeleteLists();
    const BOOL bChanged = m_list.SetQuery(m_strSymbol, m_strDate, nDays, nMode, TRUE, TRUE);
    LayOut();
    return bChanged;
}

void CChartNewsPanel::RequeryFromNotice(BOOL bCategory, BOOL bStock)
{
    if (m_list.SetQuery(m_strSymbol, m_strDate, m_nDays, m_nMode, bCategory, bStock)) {
        m_list.Invalidate(FALSE);
        Invalidate(FALSE);
    }
}

void CChartNewsPanel::OnNewsNotify(UINT nKind, void* pData)
{
    const BOOL bCategoryMode = m_nMode == 0 || m_nMode == 2;
    switch (nKind) {
    case kSymbolTableRebuilt:
    case kProviderChanged:
    case kNewsReloaded:
        if (bCategoryMode)
            RequeryFromNotice(TRUE, FALSE);
        break;
    case kNewsItem:
        if (bCategoryMode && pData != NULL && m_list.MergeNews(pData)) {
            m_list.Invalidate(FALSE);
            Invalidate(FALSE);
        }
        break;
    case kStockNews:
        RequeryFromNotice(FALSE, TRUE);
        break;
    case kNewsDayChanged:
    default:
        break;
    }
}

BOOL CChartNewsPanel::OnKey(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_RETURN:
        m_list.OpenSelected();
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        m_list.ScrollRows(nChar == VK_UP ? CChartNewsList::SELECT_UP : CChartNewsList::SELECT_DOWN, 0);
        SyncScrollRange();
        return TRUE;
    default:
        return FALSE;
    }
}

void CChartNewsPanel::ResetNews()
{
    m_list.ClearNews();
    m_list.Invalidate(FALSE);
    Invalidate(FALSE);
}

void CChartNewsPanel::OnChangeFontSize()
{
    m_list.SetRowHeightFromFont();
    LayOut();
    Invalidate(FALSE);
    m_list.RefreshColumns();
}

void CChartNewsPanel::OnColorSetChange()
{
    m_scrollBar.ColorSetChange(CNewsListWndBase::ColorStyleOf(this));
    Invalidate(FALSE);
    m_list.Invalidate(FALSE);
}

void CChartNewsPanel::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
        return;
    LayOut(cx, cy);
    Invalidate(FALSE);
}

void CChartNewsPanel::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}

void CChartNewsPanel::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar)
{
    CRect rc;
    GetClientRect(&rc);
    if (!NeedsScrollBar(rc.Width(), rc.Height())) {
        CWnd::OnVScroll(nSBCode, nPos, pBar);
        return;
    }
    switch (nSBCode) {
    case SB_LINEUP: m_list.ScrollRows(CChartNewsList::LINE_UP, 0); break;
    case SB_LINEDOWN: m_list.ScrollRows(CChartNewsList::LINE_DOWN, 0); break;
    case SB_PAGEUP: m_list.ScrollRows(CChartNewsList::PAGE_UP, 0); break;
    case SB_PAGEDOWN: m_list.ScrollRows(CChartNewsList::PAGE_DOWN, 0); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: m_list.ScrollRows(CChartNewsList::SCROLL_TO, static_cast<int>(nPos)); break;
    default: break;
    }
    SyncScrollRange();
}

void CChartNewsPanel::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || m_list.GetSafeHwnd() == NULL)
        return;
    CRect rcList;
    m_list.GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rcList.left * nScale, ptOld.y + rcList.top * nScale);
    m_list.DrawTable(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    CRect rc;
    GetClientRect(&rc);
    if (!NeedsScrollBar(rc.Width(), rc.Height()))
        return;
    CRect rcBar;
    m_scrollBar.GetWindowRect(&rcBar);
    ScreenToClient(&rcBar);
    pDC->SetViewportOrg(ptOld.x + rcBar.left * nScale, ptOld.y + rcBar.top * nScale);
    m_scrollBar.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
