/*
 * Shows a scrolling list of headlines without owning them: records, font and colours are fetched
 * on each use through the parent window, which must implement IHeadlineSource. The window keeps
 * the top row, the selection and the hovered headline as list indexes, with copies of the top and
 * selected records so that SyncWithRecords can find them again after the list changes. DrawCell
 * notes the rectangles of the cells it paints, and hovering and tool tips are tested against
 * these. Navigate carries out the movement commands, a click selects directly, and both open news
 * through Open.
 */
#include "panes/news/HeadlineListWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "frame/MainFrame.h"
#include "html/NewsMessageBar.h"
#include "panes/ModeData.h"
#include "panes/news/IHeadlineSource.h"
#include "panes/news/NewsItemList.h"

#include <algorithm>
#include <cstring>

namespace {

// The first five are indexes into the colour set the parent supplies, not colour values.
constexpr int kBackColor = 20;
constexpr int kTextColor = 21;
constexpr int kEvenRowBack = 58;
constexpr int kOddRowBack = 59;
constexpr int kHoverText = 202;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
constexpr char kMarker[] = ">>";

void Clear(HeadlineRecord& record)
{
    memset(&record, 0, sizeof(record));
}

} // namespace

// Tool tip text can be requested in an ANSI or a wide form; one handler serves both and tells them
// apart by the notification code.
BEGIN_MESSAGE_MAP(CHeadlineListWnd, CTableWndBase)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CHeadlineListWnd::CHeadlineListWnd()
{
    Clear(m_selRecord);
    Clear(m_topRecord);
}

CHeadlineListWnd::~CHeadlineListWnd() = default;

// Returns 0 for success and -1 for failure, so the result must not be tested as a BOOL.
int CHeadlineListWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    if (!CTableWndBase::Create(pParent, rect, nID))
        return -1;
    ShowHeader(FALSE);
    return 0;
}

int CHeadlineListWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTableWndBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    UpdateRowHeight();
    EnableToolTips(TRUE);
    return 0;
}

void CHeadlineListWnd::AddColumn(const CString& strTitle, int nWidth)
{
    CTableWndBase::AddColumn(strTitle, nWidth, TRUE);
}

void CHeadlineListWnd::SetColumnWidths(CUIntArray* pWidths)
{
    if (pWidths == NULL)
        return;
    const int nCount = std::min(static_cast<int>(pWidths->GetSize()), GetColumnCount());
    for (int i = 0; i < nCount; ++i)
        SetColumnWidth(i, static_cast<int>(pWidths->GetAt(i)), FALSE);
    RecalcColumns();
}

// NULL before the window exists and when the parent is not an IHeadlineSource. The accessors below
// then give NULL or a count of 0, so their callers have to test for it.
IHeadlineSource* CHeadlineListWnd::GetSource() const
{
    return m_hWnd != NULL ? dynamic_cast<IHeadlineSource*>(GetParent()) : NULL;
}

const CHeadlineList* CHeadlineListWnd::GetHeadlines() const
{
    IHeadlineSource* pSource = GetSource();
    return pSource != NULL ? pSource->GetHeadlines() : NULL;
}

int CHeadlineListWnd::GetHeadlineCount() const
{
    const CHeadlineList* pList = GetHeadlines();
    return pList != NULL ? pList->GetCount() : 0;
}

CModeData* CHeadlineListWnd::GetModeData() const
{
    IHeadlineSource* pSource = GetSource();
    return pSource != NULL ? pSource->GetHeadlineModeData() : NULL;
}

CColorSet* CHeadlineListWnd::GetColors() const
{
    IHeadlineSource* pSource = GetSource();
    return pSource != NULL ? pSource->GetHeadlineColors() : NULL;
}

// An empty or absent list clears the record. If the list has entries but the index is out of
// range, GetRecord copies nothing and the record keeps its former content.
void CHeadlineListWnd::StoreRecord(int nIndex, HeadlineRecord& record) const
{
    const CHeadlineList* pList = GetHeadlines();
    if (pList == NULL || pList->GetCount() == 0)
        Clear(record);
    else
        pList->GetRecord(nIndex, &record);
}

void CHeadlineListWnd::SetTopRow(int nTop)
{
    if (nTop < 0)
        return;
    m_nTop = nTop;
    StoreRecord(nTop, m_topRecord);
}

// The stored record follows so that new headlines keep it selected.
void CHeadlineListWnd::SetSelection(int nSel)
{
    if (nSel < 0)
        return;
    m_nSel = nSel;
    StoreRecord(m_nSel, m_selRecord);
}

void CHeadlineListWnd::ResetPosition()
{
    m_nTop = 0;
    m_nSel = 0;
    m_nHover = -1;
    Clear(m_selRecord);
    Clear(m_topRecord);
}

void CHeadlineListWnd::UpdateRowHeight()
{
    // Without mode data or a font the row height stays as it was. A full-width character is
    // measured, so the rows suit such text too.
    CModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    if (pFont != NULL)
        SetRowHeight(pFont->DoCalcTextSize(NULL, "國").cy);
}

void CHeadlineListWnd::RecalcCellRects()
{
    const size_t nRows = static_cast<size_t>(RowsInView());
    // The old rectangles belong to the former layout. Empty ones contain no point, so nothing is
    // hit until DrawCell has filled them again.
    m_rcMarker.assign(nRows, CRect());
    m_rcTime.assign(nRows, CRect());
    m_rcTitle.assign(nRows, CRect());
    PopToolTip();
}

void CHeadlineListWnd::PopToolTip()
{
    // MFC shares one tool tip control among the windows of a thread, so this hides whatever tip it
    // is showing.
    CToolTipCtrl* pTip = AfxGetModuleThreadState()->m_pToolTip;
    if (pTip != NULL && pTip->GetSafeHwnd() != NULL)
        pTip->SendMessage(TTM_POP, 0, 0);
}

void CHeadlineListWnd::RefreshLayout()
{
    UpdateRowHeight();
    CRect rcClient;
    if (m_hWnd != NULL)
        GetClientRect(&rcClient);
    KeepLastPageFull(rcClient.Width(), rcClient.Height());
    RecalcCellRects();
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CHeadlineListWnd::KeepLastPageFull(int, int cy)
{
    const int nRows = cy > 0 ? RowFromY(cy) : 0;
    const int nCount = GetHeadlineCount();
    // Acts only when the view reaches the end of the list: with 30 headlines, 10 rows and top 25,
    // five rows would be blank, so the top becomes 20. Top 12 stays, as 22 is below 30.
    if (nRows <= 0 || m_nTop + nRows < nCount)
        return;
    SetTopRow(std::max(0, nCount - nRows));
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CHeadlineListWnd::SyncWithRecords()
{
    const CHeadlineList* pList = GetHeadlines();
    if (pList == NULL)
        return;
    // Index 0 stays 0, so a view at the head of the list moves on to new first headlines. Other
    // positions follow their stored record and fall back to 0 when it is gone.
    if (m_nSel != 0)
        m_nSel = std::max(pList->FindRecord(&m_selRecord), 0);
    if (m_nTop != 0)
        SetTopRow(std::max(pList->FindRecord(&m_topRecord), 0));
}

void CHeadlineListWnd::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    Invalidate(TRUE);
    RecalcCellRects();
    KeepLastPageFull(cx, cy);
}

void CHeadlineListWnd::InvalidateHeadline(int nIndex)
{
    // Turns a list index into a row of the view. Headlines above the view have no row and are
    // skipped.
    if (nIndex >= m_nTop)
        InvalidateRow(nIndex - m_nTop, TRUE);
}

// Shifts the pixels already drawn: a positive count moves them down and bares the first row, a
// negative one bares the last. Callers change m_nTop first, because InvalidateHeadline counts from
// it.
void CHeadlineListWnd::ScrollByRow(int nRows)
{
    CRect rcRows;
    if (m_hWnd == NULL || !GetRowRect(0, &rcRows))
        return;
    rcRows.bottom = rcRows.top + RowsInView() * GetRowHeight();
    ScrollWindow(0, nRows * GetRowHeight(), &rcRows, &rcRows);
    InvalidateRow(nRows > 0 ? 0 : RowsInView() - 1, TRUE);
    // The hover underline travels with the shifted pixels, so the hovered headline and its
    // neighbours are drawn again.
    if (m_nHover >= 0) {
        InvalidateHeadline(m_nHover - 1);
        InvalidateHeadline(m_nHover);
        InvalidateHeadline(m_nHover + 1);
    }
}

int CHeadlineListWnd::Navigate(int nCmd, int nPos)
{
    const int nCount = GetHeadlineCount();
    if (GetHeadlines() == NULL || nCount == 0)
        return 1;
    const int nRows = RowsInView();
    // 30 headlines in 10 rows give 20; a list shorter than the view gives 0 and cannot be
    // scrolled.
    const int nLastTop = std::max(0, nCount - nRows);
    // Records may have shrunk under a position set before.
    m_nSel = std::min(m_nSel, nCount - 1);
    m_nTop = std::min(m_nTop, nLastTop);
    const int nOldSel = m_nSel;
    const int nOldTop = m_nTop;
    BOOL bWhole = FALSE;
    BOOL bPop = FALSE;
    switch (nCmd) {
    case HEADLINE_NAV_UP:
        bPop = TRUE;
        if (m_nSel == 0) {
            m_nTop = 0;
            bWhole = nOldTop != 0;
        } else {
            --m_nSel;
            // The selection may have been scrolled out of view. From above, the view jumps to it;
            // from below, it lands in the last row: selection 20 with top 5 and 10 rows becomes 19
            // with top 10. In the top row itself, shifting by one row is enough and no full
            // repaint is needed.
            if (nOldSel < m_nTop)
                m_nTop = m_nSel;
            else if (nOldSel == m_nTop && nRows > 0) {
                --m_nTop;
                ScrollByRow(1);
            } else if (nOldSel >= m_nTop + nRows)
                m_nTop = std::max(0, m_nSel - std::max(nRows, 1) + 1);
            bWhole = m_nTop != nOldTop && nOldSel != nOldTop;
        }
        break;
    case HEADLINE_NAV_DOWN:
        bPop = TRUE;
        if (m_nSel == nCount - 1) {
            if (m_nTop + nRows < m_nSel)
                m_nTop = nLastTop;
        } else {
            ++m_nSel;
            if (nOldSel < m_nTop)
                m_nTop = m_nSel;
            else if (nOldSel == m_nTop + nRows - 1 && nRows > 0) {
                // Selection 14, in the last of 10 rows under top 5, becomes 15 with top 6 by a
                // shift of one row.
                ++m_nTop;
                ScrollByRow(-1);
            } else if (nOldSel >= m_nTop + nRows)
                m_nTop = std::max(0, m_nSel - std::max(nRows, 1) + 1);
        }
        bWhole = m_nTop != nOldTop && nOldSel != nOldTop + nRows - 1;
        break;
    case HEADLINE_NAV_PAGEUP:
        m_nSel = m_nTop = std::max(0, m_nSel - nRows);
        bWhole = TRUE;
        break;
    case HEADLINE_NAV_PAGEDOWN: {
        const int nNext = m_nSel + nRows;
        // With 30 headlines and 10 rows, selection 5 moves to 15, which becomes the top row too.
        // From 15 the next is 25, past the last top of 20, so the top becomes 20 and the selection
        // 25. From 25 the selection stops at 29.
        if (nNext <= nCount - nRows)
            m_nSel = m_nTop = nNext;
        else {
            m_nTop = nLastTop;
            m_nSel = nNext < nCount ? nNext : nCount - 1;
        }
        bWhole = TRUE;
        break;
    }
    // The scroll commands, like Home and End below, move the view alone; the selection stays and
    // may go out of view.
    case HEADLINE_NAV_SCROLLPAGEUP:
        m_nTop = std::max(0, m_nTop - nRows);
        bWhole = TRUE;
        break;
    case HEADLINE_NAV_SCROLLPAGEDOWN:
        m_nTop = std::min(m_nTop + nRows, nLastTop);
        bWhole = TRUE;
        break;
    case HEADLINE_NAV_SCROLLLINEUP:
        m_nTop = std::max(0, m_nTop - 1);
        if (m_nTop != nOldTop) {
            bPop = TRUE;
            ScrollByRow(1);
        }
        break;
    case HEADLINE_NAV_SCROLLLINEDOWN:
        // With 30 headlines and 10 rows, top 19 goes to 20, and 20 stays, so nothing is shifted at
        // the end.
        m_nTop = nCount - m_nTop - 1 >= nRows ? m_nTop + 1 : nLastTop;
        if (m_nTop != nOldTop) {
            bPop = TRUE;
            ScrollByRow(nOldTop - m_nTop);
        }
        break;
    case HEADLINE_NAV_SCROLLTO:
        if (nPos >= 0)
            m_nTop = std::clamp(nPos > nCount ? nCount - m_nSel : nPos, 0, nLastTop);
        bWhole = bPop = TRUE;
        break;
    case HEADLINE_NAV_HOME:
        m_nTop = 0;
        bWhole = bPop = TRUE;
        break;
    case HEADLINE_NAV_END:
        m_nTop = nLastTop;
        bWhole = bPop = TRUE;
        break;
    case HEADLINE_NAV_ENTER:
        Open(m_nSel);
        break;
    default:
        break;
    }
    if (bPop)
        PopToolTip();
    if (bWhole) {
        if (m_hWnd != NULL)
            Invalidate(TRUE);
    } else if (m_nSel != nOldSel) {
        // The marker moves, so both the row losing it and the row gaining it are repainted.
        InvalidateHeadline(nOldSel);
        InvalidateHeadline(m_nSel);
    }
    if (m_nTop != nOldTop)
        StoreRecord(m_nTop, m_topRecord);
    StoreRecord(m_nSel, m_selRecord);
    return 1;
}

void CHeadlineListWnd::Open(int nIndex)
{
    const CHeadlineList* pList = GetHeadlines();
    const HeadlineRecord* pRecord = pList != NULL ? pList->GetAt(nIndex) : NULL;
    if (pRecord == NULL)
        return;
    // Provider items have to come first in the list, because their list index is used unchanged in
    // the provider's own list. Stock news is counted from its first record: behind 4 provider
    // items, headline 6 is stock item 2.
    if (pRecord->m_nKind == HEADLINE_KIND_PROVIDER)
        OpenProviderNews(nIndex);
    else if (pRecord->m_nKind == HEADLINE_KIND_STOCK)
        OpenStockNews(nIndex - pList->GetStockBase(FALSE));
}

void CHeadlineListWnd::OpenProviderNews(int nIndex)
{
    IHeadlineSource* pSource = GetSource();
    CNewsItemList* pItems = pSource != NULL ? pSource->GetProviderNews() : NULL;
    NewsHeadline item;
    // The copy only proves that the index still exists; the bar is given the list and the index.
    if (pItems == NULL || !pItems->GetAt(nIndex, &item))
        return;
    CMainFrame* pFrame = GetMainFrameOf(this);
    CNewsMessageBar* pBar = pFrame != NULL ? pFrame->GetNewsPopup() : NULL;
    if (pBar != NULL && pBar->ShowNews(pItems, nIndex))
        pFrame->ShowBar(pBar, TRUE);
}

void CHeadlineListWnd::OpenStockNews(int nIndex)
{
    IHeadlineSource* pSource = GetSource();
    ZNStockNewsHeadline item;
    if (pSource == NULL || !pSource->GetStockNewsItem(nIndex, &item))
        return;
    CMainFrame* pFrame = GetMainFrameOf(this);
    CNewsMessageBar* pBar = pFrame != NULL ? pFrame->GetNewsPopup() : NULL;
    if (pBar != NULL && pBar->ShowStockNews(&item))
        pFrame->ShowBar(pBar, TRUE);
}

int CHeadlineListWnd::HitTestHeadline(int x, int y) const
{
    const CPoint pt(x, y);
    // Tests the time cell and the drawn part of the title as last painted, so the blank space to
    // the right of a short title is no hit.
    for (size_t r = 0; r < m_rcTime.size() && r < m_rcTitle.size(); ++r) {
        if (m_rcTime[r].PtInRect(pt) || m_rcTitle[r].PtInRect(pt)) {
            const int nIndex = m_nTop + static_cast<int>(r);
            return nIndex < GetHeadlineCount() ? nIndex : -1;
        }
    }
    return -1;
}

// Goes by the row layout, not the painted text, so a click anywhere between the first and third
// columns finds its row. That row may lie past the last headline, which the caller has to check.
int CHeadlineListWnd::RowFromPoint(int x, int y) const
{
    if (GetColumnCount() < 3)
        return -1;
    const int nLeft = GetColumnRect(0).left;
    const int nRight = GetColumnRect(2).right;
    for (int r = 0; r < RowsInView(); ++r) {
        CRect rcRow;
        if (GetRowRect(r, &rcRow) && x >= nLeft && x < nRight && y >= rcRow.top && y < rcRow.bottom)
            return r;
    }
    return -1;
}

void CHeadlineListWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows drops the leave request once it has fired, so it is renewed on every move.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 1};
    ::TrackMouseEvent(&track);
    const int nHover = HitTestHeadline(point.x, point.y);
    if (nHover != m_nHover) {
        const int nOld = m_nHover;
        m_nHover = nHover;
        if (nOld >= 0)
            InvalidateHeadline(nOld);
        if (nHover >= 0)
            InvalidateHeadline(nHover);
        UpdateWindow();
    }
    CTableWndBase::OnMouseMove(nFlags, point);
}

LRESULT CHeadlineListWnd::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_nHover >= 0) {
        // Must come before the reset, since the index names the row to repaint.
        InvalidateHeadline(m_nHover);
        m_nHover = -1;
    }
    return 1;
}

void CHeadlineListWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The holder maps the keys.
    if (CWnd* pHolder = GetParent())
        pHolder->SetFocus();
    const int nRow = RowFromPoint(point.x, point.y);
    const int nCount = GetHeadlineCount();
    if (nCount > 0 && nRow >= 0 && m_nTop + nRow < nCount) {
        const int nOld = m_nSel;
        m_nSel = m_nTop + nRow;
        InvalidateHeadline(nOld);
        InvalidateHeadline(m_nSel);
        UpdateWindow();
        StoreRecord(m_nSel, m_selRecord);
        Open(m_nSel);
    }
    CTableWndBase::OnLButtonUp(nFlags, point);
}

CString CHeadlineListWnd::BuildTipText(int nIndex) const
{
    const CHeadlineList* pList = GetHeadlines();
    const HeadlineRecord* pRecord = pList != NULL ? pList->GetAt(nIndex) : NULL;
    if (pRecord == NULL)
        return CString();
    // An empty title leaves the separating blank at the end, which TrimRight removes.
    CString strTip = CHeadlineList::TimeText(*pRecord) + " " + CHeadlineList::TitleText(*pRecord);
    strTip.TrimRight();
    return Utf8LeftBytes(strTip, kTipBytes);
}

// The tool id is the list index plus 1, so it is never 0, and OnToolTipText takes the 1 off again.
// Each headline having its own id lets the tip change from row to row. LPSTR_TEXTCALLBACK puts off
// building the text until the tip asks for it.
INT_PTR CHeadlineListWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nIndex = HitTestHeadline(point.x, point.y);
    CRect rcRow;
    if (nIndex < 0 || !GetRowRect(nIndex - m_nTop, &rcRow))
        return -1;
    if (pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nIndex + 1);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->rect = CRect(GetColumnRect(0).left, rcRow.top, GetColumnRect(2).right, rcRow.bottom);
    }
    return nIndex + 1;
}

BOOL CHeadlineListWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The list may have shrunk since the hit test, so the index is checked again; a missing
    // headline gives an empty tip.
    const int nIndex = static_cast<int>(pNMHDR->idFrom) - 1;
    const CString strTip = nIndex >= 0 && nIndex < GetHeadlineCount() ? BuildTipText(nIndex) : CString();
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        ::MultiByteToWideChar(CP_ACP, 0, strTip, -1, pInfo->szText, static_cast<int>(std::size(pInfo->szText)));
    } else {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        strncpy(pInfo->szText, strTip, sizeof(pInfo->szText) - 1);
        // strncpy writes no terminator when the text fills the space it is given.
        pInfo->szText[sizeof(pInfo->szText) - 1] = '\0';
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CHeadlineListWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    if (CColorSet* pColors = GetColors())
        pDC->FillSolidRect(pRect, pColors->GetColor(kBackColor));
}

int CHeadlineListWnd::GetTextHeight()
{
    CModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    return pFont != NULL ? pFont->GetHeight() : 0;
}

void CHeadlineListWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    // The stripe follows the headline, not the row: with top 3, row 1 holds headline 4 and gets
    // the even colour. Rows shifted by ScrollByRow therefore keep the right background without
    // being redrawn.
    if (CColorSet* pColors = GetColors())
        pDC->FillSolidRect(pRowRect, pColors->GetColor((m_nTop + nRow) % 2 == 0 ? kEvenRowBack : kOddRowBack));
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CHeadlineListWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    const CHeadlineList* pList = GetHeadlines();
    CModeData* pData = GetModeData();
    CColorSet* pColors = GetColors();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    if (pList == NULL || pList->GetCount() == 0 || pFont == NULL || pColors == NULL || nRow < 0)
        return;
    const size_t r = static_cast<size_t>(nRow);
    if (r >= m_rcTime.size()) {
        m_rcMarker.resize(r + 1);
        m_rcTime.resize(r + 1);
        m_rcTitle.resize(r + 1);
    }
    const int nIndex = m_nTop + nRow;
    const HeadlineRecord* pRecord = pList->GetAt(nIndex);
    if (nCol == 0)
        m_rcMarker[r].SetRectEmpty();
    // A row without a headline gets empty rectangles, so it cannot be hovered.
    if (pRecord == NULL) {
        if (nCol == 1)
            m_rcTime[r].SetRectEmpty();
        if (nCol == 2)
            m_rcTitle[r].SetRectEmpty();
        return;
    }
    const BOOL bHover = nIndex == m_nHover;
    const COLORREF crText = pColors->GetColor(kTextColor);
    const COLORREF crOld = pDC->SetTextColor(bHover ? pColors->GetColor(kHoverText) : crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(pFont->GetFont());
    CRect rcText = *pRect;
    const CString strTitle = CHeadlineList::TitleText(*pRecord);
    switch (nCol) {
    case 0:
        if (nIndex == m_nSel)
            pDC->DrawText(kMarker, -1, &rcText, kCellFormat | DT_RIGHT);
        break;
    case 1:
        pDC->DrawText(CHeadlineList::TimeText(*pRecord), &rcText, kCellFormat);
        if (bHover && !strTitle.IsEmpty())
            pDC->FillSolidRect(pRect->left, pRect->bottom - 1, pRect->Width(), 1, crText);
        m_rcTime[r] = *pRect;
        break;
    case 2: {
        // DT_NOPREFIX prints an ampersand in a title as it is instead of underlining the next
        // letter.
        pDC->DrawText(strTitle, &rcText, kCellFormat | DT_NOPREFIX);
        // Limits the underline and the hover area to the text: a title of 120 pixels in a
        // 200-pixel column reacts over 120, and one of 260 over 200.
        const int nWidth = std::min(static_cast<int>(pFont->DoCalcTextSize(pDC, strTitle).cx), pRect->Width());
        if (bHover)
            pDC->FillSolidRect(pRect->left, pRect->bottom - 1, nWidth, 1, crText);
        m_rcTitle[r] = CRect(pRect->left, pRect->top, pRect->left + nWidth, pRect->bottom);
        break;
    }
    default:
        break;
    }
    // The device context goes on to other drawing, so its font, background mode and text colour
    // are put back.
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}
