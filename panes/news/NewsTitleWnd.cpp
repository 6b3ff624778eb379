/*
 * Frames the headline list with a caption, a scroll bar and a button that goes back to the newest
 * headline. The list window holds the top row and the selection, while the headlines and settings
 * come from the pane two parents up. Keys and scroll bar messages become numbered Navigate
 * commands on the list, after which the scroll bar is synchronized and the caption repainted if
 * the top row moved. News, size and font changes run through Layout, because the number of
 * headlines and of rows that fit decides whether the bar and button show. m_pList is NULL when its
 * allocation failed, so methods test it before use.
 */
#include "panes/news/NewsTitleWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/ModeData.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "panes/PrintOriginShift.h"
#include "panes/news/NewsPaneWnd.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/NewsTitleListWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNCREATE(CNewsTitleWnd, CNewsChildWnd)

BEGIN_MESSAGE_MAP(CNewsTitleWnd, CNewsChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEWHEEL()
    ON_COMMAND(CNewsTitleWnd::NEWEST_ID, OnBackToNewest)
END_MESSAGE_MAP()

namespace {

const int kBarWidth = 16;
const UINT kNewestBitmap = 57;
const int kNewestImage = 9;
const UINT kNewestTip = 43690;
const UINT kNoProvider = 43692;
const UINT kCategoryFilter = 43695;
const UINT kSymbolFilter = 43694;
const int kCaptionGap = 8;

} // namespace

CNewsTitleWnd::~CNewsTitleWnd()
{
    // The list object is owned here; OnDestroy ends its window, but the object lives until this
    // point.
    delete m_pList;
}

BOOL CNewsTitleWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CNewsChildWnd::PreCreateWindow(cs);
}

CNewsPaneWnd* CNewsTitleWnd::GetPane()
{
    CWnd* pSplit = GetParent();
    return dynamic_cast<CNewsPaneWnd*>(pSplit != NULL ? pSplit->GetParent() : NULL);
}

CNewsModeData* CNewsTitleWnd::GetModeData()
{
    CNewsPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetNewsModeData() : NULL;
}

CNewsList* CNewsTitleWnd::GetPaneList()
{
    CNewsPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetNewsList() : NULL;
}

CNewsTitleListWnd* CNewsTitleWnd::CreateListWnd()
{
    m_pList = new (std::nothrow) CNewsTitleListWnd;
    return m_pList;
}

int CNewsTitleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CNewsChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_scroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT | 0x300, rcEmpty, this, SCROLL_ID, 0,
            CNewsListWndBase::ColorStyleOf(this)))
        return -1;
    // A list that could not be allocated does not stop the window; a list whose window fails does,
    // as -1 aborts the creation.
    if (CreateListWnd() != NULL && m_pList->Create(this, rcEmpty, CNewsListWndBase::ID) == -1)
        return -1;
    if (!m_btnNewest.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, rcEmpty, this, NEWEST_ID))
        return -1;
    m_btnNewest.SetBitmap(kNewestBitmap, kBarWidth, kBarWidth, kNewestImage, RGB(192, 192, 192));
    m_btnNewest.SetStyle(MUUI_ICONBUTTON_FLAT, TRUE);
    if (m_tooltip.Create(this, 0))
        m_tooltip.AddTool(&m_btnNewest, LoadResString(kNewestTip));
    if (m_pList != NULL)
        m_pList->UpdateRowHeight();
    return 0;
}

void CNewsTitleWnd::OnDestroy()
{
    CNewsChildWnd::OnDestroy();
    if (m_scroll.GetSafeHwnd() != NULL)
        m_scroll.DestroyWindow();
    if (m_pList != NULL && m_pList->GetSafeHwnd() != NULL)
        m_pList->DestroyWindow();
}

void CNewsTitleWnd::InitialUpdate()
{
    if (m_pList == NULL)
        return;
    SetupColumns();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    if (CNewsList* pList = GetPaneList())
        UpdateScrollBar(pList);
}

void CNewsTitleWnd::SetupColumns()
{
    CUIntArray arWidth;
    // Without a font or window there is nothing to measure, so three columns of width 10 stand in
    // until ApplyColumnWidths sets measured ones.
    if (!CalcColumnWidths(arWidth, -1)) {
        arWidth.RemoveAll();
        for (int i = 0; i < 3; ++i)
            arWidth.Add(10);
    }
    m_pList->RemoveAllColumns();
    m_pList->AddColumn("", static_cast<int>(arWidth[0]));
    m_pList->AddColumn("時間", static_cast<int>(arWidth[1]));
    m_pList->AddColumn("標題", static_cast<int>(arWidth[2]));
    m_pList->SetFixedColumnCount(3);
    m_pList->ScrollToColumn(3);
}

// cx is the width to share out, or -1 for the current client width. The marker and time columns
// take their text's width and the title the rest: 400 with a marker of 22 and a time of 80 leaves
// 298. On FALSE arWidth is untouched.
BOOL CNewsTitleWnd::CalcColumnWidths(CUIntArray& arWidth, int cx)
{
    CFont* pFont = CNewsListWndBase::TextFontOf(GetModeData(), FALSE);
    if (pFont == NULL || GetSafeHwnd() == NULL)
        return FALSE;
    if (cx == -1) {
        CRect rc;
        GetClientRect(&rc);
        cx = rc.Width();
    }
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    // In borderless full screen the list draws no marker, so a gap of 10 is enough.
    const int nMarker = IsBorderlessFullScreenOf(this) ? 10 : dc.GetTextExtent(">>").cx + 2;
    const int nTime = dc.GetTextExtent("00/00 00:000").cx;
    dc.SelectObject(pOld);
    arWidth.RemoveAll();
    arWidth.Add(static_cast<UINT>(nMarker));
    arWidth.Add(static_cast<UINT>(nTime));
    // Held at zero, since a negative width would become a huge UINT.
    arWidth.Add(static_cast<UINT>(std::max(0, cx - nMarker - nTime)));
    return TRUE;
}

void CNewsTitleWnd::ApplyColumnWidths(int cx)
{
    CUIntArray arWidth;
    if (m_pList != NULL && CalcColumnWidths(arWidth, cx))
        m_pList->SetColumnWidths(arWidth);
}

// Zero means no caption: the setting is off, or there is no font or window. Layout then starts the
// list at the top and DrawCaption draws nothing.
int CNewsTitleWnd::GetCaptionHeight()
{
    CNewsModeData* pData = GetModeData();
    CFont* pFont = pData != NULL && pData->m_nShowTitle != 0 ? CNewsListWndBase::TextFontOf(pData, TRUE) : NULL;
    if (pFont == NULL || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("國").cy + kCaptionGap;
    dc.SelectObject(pOld);
    return nHeight;
}

BOOL CNewsTitleWnd::NeedsScrollBar(int nListHeight)
{
    CNewsList* pList = GetPaneList();
    // Ten rows for ten headlines need no bar, ten for eleven do.
    return m_pList != NULL && pList != NULL && m_pList->RowFromY(nListHeight) < pList->GetCount();
}

// Places the button over the scroll bar at the right edge and gives the list the rest below the
// caption. At 300 by 200 with a caption of 24, h is 176 and w 284; the button is at 284, 24, the
// bar at 284, 40 with a height of 160, and the list takes 284 by 176.
void CNewsTitleWnd::Layout(int cx, int cy)
{
    if (m_pList == NULL || GetModeData() == NULL)
        return;
    const int c = GetCaptionHeight();
    const int h = std::max(0, cy - c);
    int w = cx;
    if (NeedsScrollBar(h)) {
        // In borderless full screen the list keeps the full width, and the button and bar land
        // just past the right edge, out of sight.
        w = IsBorderlessFullScreenOf(this) ? cx : cx - kBarWidth;
        CNewsListWndBase::PlaceWindow(&m_btnNewest, w, c, kBarWidth, kBarWidth);
        CNewsListWndBase::PlaceWindow(&m_scroll, w, c + kBarWidth, kBarWidth, std::max(0, h - kBarWidth));
        m_btnNewest.ShowWindow(SW_SHOW);
        m_scroll.ShowWindow(SW_SHOW);
    } else {
        CNewsListWndBase::PlaceWindow(&m_btnNewest, 0, 0, 0, 0);
        CNewsListWndBase::PlaceWindow(&m_scroll, 0, 0, 0, 0);
        m_btnNewest.ShowWindow(SW_HIDE);
        m_scroll.ShowWindow(SW_HIDE);
    }
    CNewsListWndBase::PlaceWindow(m_pList, 0, c, std::max(0, w), h);
}

void CNewsTitleWnd::SizeContents(int cx, int cy)
{
    if (m_pList == NULL)
        return;
    // With less than one row left under the caption, the children are hidden and sized to nothing.
    // The next larger size shows the list again here, and Layout decides about the button and bar.
    if (cy - GetCaptionHeight() < GetMinHeight()) {
        for (CWnd* pWnd : {static_cast<CWnd*>(&m_btnNewest), static_cast<CWnd*>(&m_scroll), static_cast<CWnd*>(m_pList)}) {
            pWnd->MoveWindow(0, 0, 0, 0);
            pWnd->ShowWindow(SW_HIDE);
        }
        return;
    }
    m_pList->ShowWindow(SW_SHOW);
    Layout(cx, cy);
    ApplyColumnWidths(cx);
    SyncScrollBar();
}

void CNewsTitleWnd::OnSize(UINT nType, int cx, int cy)
{
    CNewsChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pList == NULL)
        return;
    SizeContents(cx, cy);
    InvalidateCaption();
}

void CNewsTitleWnd::UpdateScrollBar(CNewsList* pList)
{
    CRect rc;
    GetClientRect(&rc);
    // The headline count may have brought the bar in or made it unneeded, so the layout is redone
    // before the range is set.
    Layout(rc.Width(), rc.Height());
    if (pList != NULL && m_pList != NULL)
        SetScrollBarInfo(0, pList->GetCount() - 1, m_pList->GetTop(), m_pList->RowFromY(0));
}

void CNewsTitleWnd::SetScrollBarInfo(int nMin, int nMax, int nPos, int nPage)
{
    CNewsListWndBase::SetScrollBarInfo(m_scroll, nMin, nMax, nPos, nPage);
}

void CNewsTitleWnd::SyncScrollBar()
{
    if (m_pList != NULL)
        m_pList->SyncScrollBar(m_scroll);
}

void CNewsTitleWnd::InvalidateCaption()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    rc.bottom = rc.top + GetCaptionHeight();
    InvalidateRect(&rc, TRUE);
}

void CNewsTitleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(&dc, rc);
    DrawCaption(&dc, rc);
}

void CNewsTitleWnd::DrawCaption(CDC* pDC, const CRect& rc)
{
    CNewsModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const int nHeight = GetCaptionHeight();
    if (nHeight <= 0)
        return;
    CFont* pFont = CNewsListWndBase::TextFontOf(pData, TRUE);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CString strText;
    BuildCaptionText(strText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetColor(21, RGB(192, 192, 192)));
    CRect rcText(rc.left + 2, rc.top, rc.right, rc.top + nHeight);
    // Takes off the separators and the line break that BuildCaptionText leaves at the end, before
    // the text is drawn on a single line.
    strText.TrimRight();
    pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CNewsTitleWnd::BuildCaptionText(CString& strText)
{
    CNewsModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CNewsProviderList providers;
    CString strNames;
    if (g_pStockMgr != NULL && g_pStockMgr->GetNewsProviders(&providers)) {
        const CStringArray& codes = pData->GetProviderArray();
        // The names follow the provider list's order, not that of the settings, and codes without
        // a match are passed over. Settings of B, A against a list of A, B, C give A's name, then
        // B's, each followed by two spaces.
        for (int i = 0; i < providers.GetProviderCount(); ++i)
            for (INT_PTR j = 0; j < codes.GetSize(); ++j)
                if (codes[j] == providers.GetProviderCode(i))
                    strNames += providers.GetProviderName(i) + "  ";
    }
    if (strNames.IsEmpty())
        strNames = LoadResString(kNoProvider);
    if (pData->m_nFilterCat != 0)
        strNames += LoadResString(kCategoryFilter);
    if (pData->m_nFilterSymbol != 0)
        strNames += LoadResString(kSymbolFilter);
    strText.Format("%s \n", strNames.GetString());
}

void CNewsTitleWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pList == NULL)
        return;
    const int nTop = m_pList->GetTop();
    CNewsModeData* pData = GetModeData();
    CNewsPaneWnd* pPane = GetPane();
    switch (nChar) {
    case VK_RETURN:
        OpenSelected(m_pList->GetSelected());
        // Puts the keyboard back here in case opening the headline moved it, so the arrow keys go
        // on working.
        SetFocus();
        if (pPane != NULL)
            pPane->SetPageModified(2);
        break;
    case VK_ESCAPE:
        if (pData != NULL && pPane != NULL && pData->GetType() == 2)
            pPane->SetShowDetailWnd(FALSE);
        break;
    case VK_SPACE:
        // If another child takes the focus, the key is used up and the base class does not see it.
        if (pPane != NULL && pPane->FocusChild(4))
            return;
        break;
    case VK_PRIOR: m_pList->Navigate(5, 0); break;
    case VK_NEXT: m_pList->Navigate(6, 0); break;
    case VK_UP: m_pList->Navigate(1, 0); break;
    case VK_DOWN: m_pList->Navigate(2, 0); break;
    default: break;
    }
    if (m_pList->GetTop() != nTop)
        InvalidateCaption();
    SyncScrollBar();
    CNewsChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CNewsTitleWnd::OpenSelected(int nIndex)
{
    CNewsModeData* pData = GetModeData();
    CNewsPaneWnd* pPane = GetPane();
    if (pData == NULL || m_pList == NULL || pPane == NULL)
        return;
    if (pData->GetType() == 1) {
        m_pList->OpenInPopup(nIndex);
    } else if (pData->GetType() == 2) {
        // Opening the row that was last opened here closes its article while it shows, so Return
        // works as a toggle: row 3 opens, row 3 again closes, row 4 opens another. Rows are
        // compared by index.
        if (nIndex == m_nLastOpened && pData->m_nShowDetailWnd != 0) {
            pPane->SetShowDetailWnd(FALSE);
        } else {
            pPane->SetShowDetailWnd(TRUE);
            pPane->ShowNewsInDetail(nIndex, TRUE);
            m_nLastOpened = nIndex;
        }
    }
}

void CNewsTitleWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_pList == NULL)
        return;
    const int nTop = m_pList->GetTop();
    switch (nSBCode) {
    case SB_LINEUP: m_pList->Navigate(7, 0); break;
    case SB_LINEDOWN: m_pList->Navigate(8, 0); break;
    case SB_PAGEUP: m_pList->Navigate(3, 0); break;
    case SB_PAGEDOWN: m_pList->Navigate(4, 0); break;
    case SB_THUMBPOSITION:
    // Dragging scrolls at once, as tracking and the final position run the same command with the
    // thumb's position.
    case SB_THUMBTRACK: m_pList->Navigate(9, static_cast<int>(nPos)); break;
    default: break;
    }
    SyncScrollBar();
    if (m_pList->GetTop() != nTop)
        InvalidateCaption();
}

BOOL CNewsTitleWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_scroll.GetSafeHwnd() != NULL && m_pList != NULL)
        m_pList->WheelToLines(this, zDelta);
    return TRUE;
}

void CNewsTitleWnd::OnBackToNewest()
{
    if (m_pList == NULL)
        return;
    m_pList->Navigate(11, 0);
    CNewsModeData* pData = GetModeData();
    CNewsPaneWnd* pPane = GetPane();
    // AfterNavigate leaves the article alone when the selection stays the same, yet index 0 may
    // hold a newer headline by now, so it is shown here directly.
    if (pData != NULL && pPane != NULL && pData->GetType() == 2 && pData->m_nShowDetailWnd != 0)
        pPane->ShowNewsInDetail(0, FALSE);
    InvalidateCaption();
    if (CNewsList* pList = GetPaneList())
        SetScrollBarInfo(0, pList->GetCount() - 1, 0, m_pList->RowFromY(0));
}

void CNewsTitleWnd::OnFocusChange(BOOL bActive)
{
    CNewsModeData* pData = GetModeData();
    if (m_pList == NULL || pData == NULL || pData->GetFontSize() == 0)
        return;
    m_pList->SetActive(bActive);
    if (CNewsPaneWnd* pPane = GetPane())
        pPane->InvalidateDetailWnd();
}

void CNewsTitleWnd::OnSetFocus(CWnd* pOldWnd)
{
    CNewsChildWnd::OnSetFocus(pOldWnd);
    OnFocusChange(TRUE);
}

void CNewsTitleWnd::OnKillFocus(CWnd* pNewWnd)
{
    CNewsChildWnd::OnKillFocus(pNewWnd);
    OnFocusChange(FALSE);
}

void CNewsTitleWnd::SetListActive(BOOL bActive)
{
    if (m_pList != NULL)
        m_pList->SetActive(bActive);
}

void CNewsTitleWnd::OnHeadlinesAdded(CNewsList* pList)
{
    if (m_pList == NULL)
        return;
    // The list goes first, as it may move its top row, which UpdateScrollBar then reads.
    m_pList->OnHeadlinesAdded(pList);
    UpdateScrollBar(pList);
    InvalidateCaption();
}

void CNewsTitleWnd::OnNewsRefresh()
{
    CNewsList* pList = GetPaneList();
    if (m_pList == NULL || pList == NULL || GetModeData() == NULL)
        return;
    if (pList->GetCount() > 0)
        m_pList->ForgetHeadlines();
    else
        ResetContent();
    SyncScrollBar();
    InvalidateCaption();
}

int CNewsTitleWnd::GetSelectedIndex()
{
    return m_pList != NULL ? m_pList->GetSelectedIndex() : -1;
}

int CNewsTitleWnd::GetTopIndex()
{
    return m_pList != NULL ? m_pList->GetTop() : -1;
}

int CNewsTitleWnd::GetVisibleRowCount()
{
    return m_pList != NULL ? m_pList->RowFromY(0) : -1;
}

void CNewsTitleWnd::OnFontChange()
{
    if (m_pList == NULL)
        return;
    // The row height is updated first, as Layout counts rows with it; the top row is fitted once
    // the list has its new size.
    m_pList->UpdateRowHeight();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    ApplyColumnWidths(rc.Width());
    m_pList->FitTopToHeight(rc.Width(), rc.Height());
    m_pList->ResetHitRects();
    SyncScrollBar();
    m_scroll.Invalidate();
    Invalidate();
}

int CNewsTitleWnd::GetMinHeight()
{
    // One row, not counting the caption. CNewsSplitWnd uses it as the pane's least height and
    // SizeContents as the limit for hiding the list.
    return m_pList != NULL ? m_pList->GetRowHeight() : 1;
}

void CNewsTitleWnd::OnNewsChanged(BOOL bRedraw)
{
    CNewsList* pList = GetPaneList();
    if (pList != NULL && m_pList != NULL) {
        UpdateScrollBar(pList);
        // A reader who has scrolled or selected another headline stays there and gets at most a
        // repaint. At top 0 and selection 0 a redraw follows the news, and OnBackToNewest also
        // brings the new first headline into an open article.
        if (m_pList->GetTop() != 0 || m_pList->GetSelected() != 0) {
            m_pList->Resync();
            if (bRedraw)
                m_pList->Invalidate();
        } else {
            m_pList->Resync();
            if (bRedraw)
                OnBackToNewest();
        }
    }
    InvalidateCaption();
}

void CNewsTitleWnd::ResetContent()
{
    if (m_pList == NULL)
        return;
    m_pList->Reset();
    CRect rc;
    GetClientRect(&rc);
    SizeContents(rc.Width(), rc.Height());
    InvalidateCaption();
}

void CNewsTitleWnd::OnColorSetChange()
{
    if (m_pList == NULL)
        return;
    InvalidateCaption();
    m_pList->Invalidate();
    m_scroll.ColorSetChange(CNewsListWndBase::ColorStyleOf(this));
}

void CNewsTitleWnd::Print(CDC* pDC, int nScale, const CRect& rcPrint, BOOL bPrinting)
{
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(pDC, rc);
    CNewsModeData* pData = GetModeData();
    if (pData != NULL && pData->m_nShowTitle != 0)
        DrawCaption(pDC, rc);
    if (m_pList != NULL && m_pList->GetSafeHwnd() != NULL) {
        CPrintOriginShift shift(pDC, this, m_pList, nScale);
        // PrintRows lays the headlines out for the paper's height with wrapped titles; without
        // bPrinting the list's own table drawing is used.
        if (bPrinting)
            m_pList->PrintRows(pDC, nScale, rcPrint, rc);
        else
            m_pList->DrawTable(pDC);
    }
    // The button and the scroll bar belong to the picture of the window and are left off paper.
    if (bPrinting)
        return;
    if (m_btnNewest.IsWindowVisible()) {
        CPrintOriginShift shift(pDC, this, &m_btnNewest, nScale);
        m_btnNewest.Printing(pDC, kNewestBitmap, kBarWidth, kBarWidth, kNewestImage);
    }
    if (m_scroll.IsWindowVisible()) {
        CPrintOriginShift shift(pDC, this, &m_scroll, nScale);
        m_scroll.Printing(pDC);
    }
}

void CNewsTitleWnd::AppendCaptionHtml(CString& strHtml)
{
    CNewsModeData* pData = GetModeData();
    if (pData == NULL || pData->m_nShowTitle == 0)
        return;
    CString strText;
    BuildCaptionText(strText);
    strText.TrimRight();
    // This is a bare table row, so the caller has to supply the table around it.
    strHtml += "<tr><td>" + NewsHtmlEscape(strText) + "</td></tr>";
}

void CNewsTitleWnd::AppendRowsHtml(CString& strHtml)
{
    if (m_pList != NULL)
        m_pList->AppendRowsHtml(strHtml);
}
