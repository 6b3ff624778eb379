/*
 * Draws and scrolls the price ladder, with two rows of buttons and a price field in its footer.
 * CreateLadder makes the controls without a size; PlaceFooter then fits them to the columns at
 * each resize and paint. Painting goes through DrawStretchedRows, which spreads the whole rows
 * over the report area and records in m_arrDrawnRows what it drew, the list HitTestDrawn relies
 * on. Scrolling asks ScrollTarget for the new top row and tells the parent how far the request
 * went past the ends. Virtual hooks such as RowAtPlace and FooterButtons let a derived ladder vary
 * this.
 */
#include "trade/quicktrade/QTLadderGrid.h"

#include "platform/gdi/DisabledImage.h"
#include "trade/viewbase/MutRepPaintMgr.h"
#include "trade/viewbase/CustomReportHeader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CQTLadderGrid, CMutReportCtrl)

namespace {

// The footer's controls are clipped: a paint of the rows leaves them be.
const DWORD kLadderStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_CLIPCHILDREN | 0x0115;
// Listed from left to right, in step with the edges FooterCellRights gives. A caption of 0 marks a
// button that shows a bitmap.
const QTFOOTERBUTTON kFooterButtons[6] = {{QT_IDC_CANCELBUYS, 60510}, {QT_IDC_BUYMARKET, 60511}, {QT_IDC_SCROLLUP, 0},
    {QT_IDC_SCROLLDOWN, 0}, {QT_IDC_SELLMARKET, 60512}, {QT_IDC_CANCELSELLS, 60513}};
const UINT kBuyAtPriceCaption = 60516;
const UINT kSellAtPriceCaption = 60517;
const UINT kScrollBitmaps[2] = {25150, 25151};
const DWORD kFlatButtonStyle = 0x1000;
const UINT kFlashPeriod = 100;
const COLORREF kDisabledLight = RGB(250, 250, 250);
const COLORREF kDisabledShadow = RGB(128, 128, 128);

} // namespace

BEGIN_MESSAGE_MAP(CQTLadderGrid, CMutReportCtrl)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_COMMAND_RANGE(QT_IDC_FOOTER_FIRST, QT_IDC_FOOTER_LAST, OnFooterCommand)
    ON_COMMAND(QT_IDC_BUYATPRICE, OnBuyAtPrice)
    ON_COMMAND(QT_IDC_SELLATPRICE, OnSellAtPrice)
    ON_MESSAGE(WM_QT_FLASHTICK, OnFlashTick)
END_MESSAGE_MAP()

CQTLadderGrid::CQTLadderGrid() = default;

CQTLadderGrid::~CQTLadderGrid()
{
    // The poster goes before the window it posts to.
    m_timer.Stop();
    // Once this destructor ends, messages no longer reach this class's handlers, so the window is
    // destroyed here while they still do.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

void CQTLadderGrid::OnDestroy()
{
    m_timer.Stop();
    CMutReportCtrl::OnDestroy();
}

// Creates the report, then the footer's controls with empty rectangles, since their places depend
// on columns that may not exist yet. It stops at the first control that fails; the window made so
// far is then left to the destructor.
BOOL CQTLadderGrid::CreateLadder(CWnd* pParent, UINT nID, const RECT& rc, int nImageSet)
{
    if (!CreateReport(pParent, nID, rc, static_cast<UINT>(nImageSet), kLadderStyle))
        return FALSE;
    CFont* pFont = GetPaintManager()->GetTextFont();
    const CRect rcEmpty(0, 0, 0, 0);
    const QTFOOTERBUTTON* pButtons = NULL;
    const int nButtons = FooterButtons(&pButtons);
    for (int i = 0; i < nButtons; ++i) {
        CString strCaption;
        if (pButtons[i].nCaption != 0)
            strCaption.LoadString(pButtons[i].nCaption);
        if (!m_btnFooter[i].Create(strCaption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rcEmpty, this, pButtons[i].nID))
            return FALSE;
        m_btnFooter[i].SetXButtonStyle(kFlatButtonStyle, FALSE);
        m_btnFooter[i].SetFont(pFont);
    }
    for (int i = 0; i < 2; ++i)
        m_bmpScroll[i].LoadBitmap(kScrollBitmaps[i]);
    const struct {
        CXTButton* pButton;
        UINT nCaption;
        UINT nID;
    } second[] = {{&m_btnBuyAtPrice, kBuyAtPriceCaption, QT_IDC_BUYATPRICE},
        {&m_btnSellAtPrice, kSellAtPriceCaption, QT_IDC_SELLATPRICE}};
    for (const auto& button : second) {
        CString strCaption;
        strCaption.LoadString(button.nCaption);
        if (!button.pButton->Create(strCaption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rcEmpty, this, button.nID))
            return FALSE;
        button.pButton->SetXButtonStyle(kFlatButtonStyle, FALSE);
        button.pButton->SetFont(pFont);
    }
    if (!m_editPrice.CreateEx(WS_EX_CLIENTEDGE, "edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rcEmpty,
            this, QT_IDC_PRICEEDIT))
        return FALSE;
    m_editPrice.SetFont(pFont);
    SetPaintManager(NewPaintManager());
    // Has to follow SetPaintManager: the height is written into the current paint manager, and a
    // later replacement would not have it.
    SetFooterRowHeight(m_nFooterRowHeight);
    ShowFooter(TRUE);
    return m_timer.Start(this, WM_QT_FLASHTICK, kFlashPeriod);
}

void CQTLadderGrid::SetFooterRowHeight(int nHeight)
{
    m_nFooterRowHeight = nHeight;
    // Two footer rows from the first layout on, before the columns are laid out.
    GetPaintManager()->m_nFooterHeight = 2 * nHeight;
}

// The marks refer to items by pointer and to rows by number, so they must go when the records are
// replaced. With the drawn rows cleared, HitTestDrawn finds nothing until the next paint.
void CQTLadderGrid::ClearMarks()
{
    m_arrFlash.clear();
    m_arrHoverLevels.clear();
    m_pHotItem = nullptr;
    m_pPrevHotItem = nullptr;
    m_arrDrawnRows.clear();
}

// A price row is recognised by non-zero item data in its price column. A negative row number, or a
// row without a record or that item, is no price row.
BOOL CQTLadderGrid::IsPriceRow(int nRow)
{
    CXTPReportRow* pRow = nRow >= 0 ? GetRows()->GetAt(nRow) : NULL;
    CXTPReportRecord* pRecord = pRow != NULL ? pRow->GetRecord() : NULL;
    CXTPReportRecordItem* pItem = pRecord != NULL ? pRecord->GetItem(QT_PRICE_COLUMN) : NULL;
    return pItem != NULL && pItem->GetItemData() != 0;
}

// Called while painting, once the range of whole rows is known and before the first is drawn; the
// base ladder needs nothing here.
void CQTLadderGrid::OnRowsFitted(int, int)
{
}

int CQTLadderGrid::RowAtPlace(int nPlace, int, int)
{
    return nPlace;
}

// An alternative to the identity mapping of RowAtPlace: the first place shows row 0 and the last
// but one shows the last but one row. With 50 rows, top 10 and k 30, place 10 shows row 0, place
// 28 shows row 48, and the rest show their own row.
int CQTLadderGrid::PinnedRowAtPlace(int nPlace, int nTop, int k)
{
    if (nPlace == nTop)
        return 0;
    const int nLast = GetRows()->GetCount() - 2;
    return nPlace == k - 2 && nLast >= 0 ? nLast : nPlace;
}

// The count returned bounds the loops over the buttons, their cells and the six right edges, so an
// override may not return more than six.
int CQTLadderGrid::FooterButtons(const QTFOOTERBUTTON** ppButtons) const
{
    *ppButtons = kFooterButtons;
    return 6;
}

BOOL CQTLadderGrid::MayHoverRow(int)
{
    return TRUE;
}

// Works on pixels already in the DC, so it has to come after the drawing it greys.
void CQTLadderGrid::GreyIfDisabled(CDC* pDC, const CRect& rc)
{
    if (!IsWindowEnabled())
        ZulDisableImage(pDC->GetSafeHdc(), rc, kDisabledLight, kDisabledShadow);
}

// Counts how many rows a page moves, short of what fits so that some rows stay in view. In an area
// 100 high with rows of 20, going down from row 0, the sum reaches 100 at row 4 and the answer is
// 3, so rows 3 and 4 remain visible. If the rows run out first, the answer is the distance to that
// end.
int CQTLadderGrid::GetPageRowCount(int nStartRow, BOOL bDown)
{
    CXTPReportRows* pRows = GetRows();
    const int nCount = pRows->GetCount();
    const int nWidth = GetReportHeader() != NULL ? GetReportHeader()->GetWidth() : 0;
    int y = m_rcReportArea.top;
    for (int i = nStartRow; i >= 0 && i < nCount; i += bDown ? 1 : -1) {
        const int nHeight = pRows->GetAt(i)->GetHeight(NULL, nWidth);
        y += nHeight;
        if (y + nHeight > m_rcReportArea.bottom)
            return std::abs(i - nStartRow) - 1;
    }
    return bDown ? nCount - nStartRow : nStartRow;
}

// Layout ------------------------------------------------------------------------

BOOL CQTLadderGrid::LayoutFooter()
{
    CXTPReportColumns* pColumns = GetColumns();
    // Before the columns have been laid out their rectangles are empty and would give useless
    // cells.
    if (m_rcFooterArea.IsRectEmpty() || pColumns->GetCount() != QT_LADDER_COLUMNS
        || pColumns->GetAt(0)->GetRect().right == 0)
        return FALSE;
    int rights[6] = {};
    FooterCellRights(rights);
    const QTFOOTERBUTTON* pButtons = NULL;
    const int nButtons = FooterButtons(&pButtons);
    int nLeft = m_rcFooterArea.left - 2;
    for (int i = 0; i < nButtons; ++i) {
        m_rcFooterCell[i] = CRect(nLeft, m_rcFooterArea.top, rights[i], m_rcFooterArea.top + m_nFooterRowHeight);
        // Leaves one pixel between neighbouring cells.
        nLeft = rights[i] + 1;
    }
    m_rcFooterRow2 = m_rcFooterArea;
    m_rcFooterRow2.top = m_rcFooterRow2.bottom - m_nFooterRowHeight;
    return TRUE;
}

// The cells end at column edges, except that the two scroll buttons halve the price column. For a
// price column from 100 to 200 the first ends at 149 and the second runs from 150 to 200. The last
// cell takes all that is left of the footer.
void CQTLadderGrid::FooterCellRights(int* pRights)
{
    CXTPReportColumns* pColumns = GetColumns();
    const CRect rcPrice = pColumns->GetAt(QT_PRICE_COLUMN)->GetRect();
    const int rights[6] = {pColumns->GetAt(1)->GetRect().right, pColumns->GetAt(2)->GetRect().right,
        rcPrice.right - rcPrice.Width() / 2 - 1, rcPrice.right, pColumns->GetAt(4)->GetRect().right, m_rcFooterArea.right};
    std::copy(rights, rights + 6, pRights);
}

void CQTLadderGrid::PlaceFooter()
{
    // A footer of another height is corrected through the paint manager. AdjustLayout then moves
    // the footer area, so the cells must be worked out a second time.
    if (LayoutFooter() && m_rcFooterArea.Height() != 2 * m_nFooterRowHeight) {
        GetPaintManager()->m_nFooterHeight = 2 * m_nFooterRowHeight;
        AdjustLayout();
        LayoutFooter();
    }
    const QTFOOTERBUTTON* pButtons = NULL;
    const int nButtons = FooterButtons(&pButtons);
    for (int i = 0; i < nButtons; ++i) {
        // The distance from QT_IDC_SCROLLUP doubles as the index into the scroll bitmaps; buttons
        // with another distance keep their captions.
        const int nScroll = static_cast<int>(pButtons[i].nID) - QT_IDC_SCROLLUP;
        if (nScroll != 0 && nScroll != 1)
            continue;
        CXTButton& button = m_btnFooter[i];
        const CRect& rcCell = m_rcFooterCell[i];
        // The bitmap is kept inside the cell's border. The lower limit of 0 guards against a cell
        // narrower than two pixels, and the size test below avoids setting the same bitmap at
        // every paint.
        CSize size(std::max(rcCell.Width() - 2, 0), std::max(rcCell.Height() - 2, 0));
        if (button.GetSafeHwnd() != NULL && m_bmpScroll[nScroll].GetSafeHandle() != NULL && size != button.GetImageSize())
            button.SetBitmap(size, static_cast<HBITMAP>(m_bmpScroll[nScroll].GetSafeHandle()), FALSE);
    }
    for (int i = 0; i < nButtons; ++i)
        MoveFooterControl(m_btnFooter[i], m_rcFooterCell[i]);
    const int nThird = m_rcFooterRow2.Width() / 3;
    // Division by three can leave one or two pixels. For a width of 200 each third is 66; with the
    // rest given to the edit the edges are 0, 66, 134 and 200, otherwise the last two pixels stay
    // uncovered.
    const int nRest = EditTakesStripRest() ? m_rcFooterRow2.Width() - 3 * nThird : 0;
    const int edges[4] = {m_rcFooterRow2.left, m_rcFooterRow2.left + nThird, m_rcFooterRow2.left + 2 * nThird + nRest,
        m_rcFooterRow2.left + 3 * nThird + nRest};
    CWnd* parts[3] = {&m_btnBuyAtPrice, &m_editPrice, &m_btnSellAtPrice};
    for (int i = 0; i < 3; ++i)
        MoveFooterControl(*parts[i], CRect(edges[i], m_rcFooterRow2.top, edges[i + 1], m_rcFooterRow2.bottom));
}

void CQTLadderGrid::MoveFooterControl(CWnd& wnd, const CRect& rc)
{
    if (wnd.GetSafeHwnd() == NULL)
        return;
    // Placed at every paint: a control already in place is not repainted.
    CRect rcNow;
    wnd.GetWindowRect(&rcNow);
    ScreenToClient(&rcNow);
    if (rcNow != rc)
        wnd.MoveWindow(&rc, TRUE);
}

void CQTLadderGrid::OnSize(UINT nType, int cx, int cy)
{
    CMutReportCtrl::OnSize(nType, cx, cy);
    CRect rcClient;
    GetClientRect(&rcClient);
    // A window without width is skipped, as fitting to 0 would squeeze the columns and lose their
    // proportions.
    if (rcClient.Width() != 0 && GetColumns()->GetCount() == QT_LADDER_COLUMNS)
        FitColumns(rcClient.Width());
    PlaceFooter();
}

void CQTLadderGrid::FitColumns(int nWidth)
{
    CXTPReportColumns* pColumns = GetColumns();
    int widths[QT_LADDER_COLUMNS];
    int nSum = 0;
    for (int i = 0; i < QT_LADDER_COLUMNS; ++i)
        nSum += widths[i] = pColumns->GetAt(i)->GetWidth();
    // Widths that already add up are left alone, so a repeated WM_SIZE starts no new layout.
    if (nSum != nWidth)
        ShareColumnWidths(widths, 1, 5, nWidth);
}

// Shares the difference between the pane and the columns' sum among columns nFirst to nLast.
// Thirteen spare pixels over five columns give 2 each and 3 more to the price column; thirteen
// missing give -3 each and 2 back to it. The price column must lie in the range, or that remainder
// is lost.
void CQTLadderGrid::ShareColumnWidths(const int* pWidths, int nFirst, int nLast, int nWidth)
{
    int nSum = 0;
    for (int i = 0; i < QT_LADDER_COLUMNS; ++i)
        nSum += pWidths[i];
    const int nCount = nLast - nFirst + 1;
    const int nLeft = nWidth - nSum;
    // Rounded down also when the pane is narrower, so that the price
    // column's share of the rest is never negative.
    const int nPer = nLeft / nCount - (nLeft % nCount < 0 ? 1 : 0);
    const int nRest = nLeft - nPer * nCount;
    CXTPReportColumns* pColumns = GetColumns();
    // One layout at the end: a layout between two columns would show a bar
    // whose WM_SIZE fits the columns again in the middle of this.
    BeginUpdate();
    for (int i = 0; i < QT_LADDER_COLUMNS; ++i) {
        const int nShare = i >= nFirst && i <= nLast ? nPer + (i == QT_PRICE_COLUMN ? nRest : 0) : 0;
        pColumns->GetAt(i)->SetWidth(pWidths[i] + nShare);
    }
    EndUpdate();
}

// Painting ------------------------------------------------------------------------

void CQTLadderGrid::OnPaint()
{
    CPaintDC dc(this);
    PlaceFooter();
    CRect rcClient;
    GetClientRect(&rcClient);
    // The footer's height is left out of the buffered part, because its controls paint themselves.
    PaintBuffered(&dc, rcClient, std::max(rcClient.Height() - m_rcFooterArea.Height(), 0));
}

void CQTLadderGrid::OnDraw(CDC* pDC)
{
    if ((GetExStyle() & WS_EX_RTLREADING) != 0)
        ::SetTextAlign(pDC->GetSafeHdc(), ::GetTextAlign(pDC->GetSafeHdc()) | TA_RTLREADING);
    CRect rcClient;
    GetClientRect(&rcClient);
    auto* pPaintManager = dynamic_cast<CMutRepPaintMgr*>(GetPaintManager());
    // The rows cover the report area: only what they leave is filled.
    if (pPaintManager != NULL) {
        const COLORREF clrBack = pPaintManager->GetControlBackColor(this);
        pDC->FillSolidRect(rcClient.left, rcClient.top, rcClient.Width(), m_rcReportArea.top - rcClient.top, clrBack);
        // Kept for DrawStretchedRows, which fills the places no row covers with it.
        m_clrRowGap = clrBack;
    }
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(GetReportHeader());
    if (pHeader != NULL) {
        if (IsHeaderVisible()) {
            CRect rcHeader = GetHeaderRect();
            // The header follows the horizontal scrolling, so its left edge may be negative.
            rcHeader.left -= GetLeftOffset();
            rcHeader.right = rcHeader.left + pHeader->GetWidth();
            DrawHeader(pDC, pHeader, rcHeader);
        }
        if (IsGroupByVisible())
            pHeader->DrawGroupByControl(pDC, GetGroupByRect());
    }
    DrawStretchedRows(pDC, m_rcReportArea);
    if (m_nDropPos != -1)
        DrawDropMarker(pDC);
    SetChanged(FALSE);
    if (pPaintManager != NULL)
        pPaintManager->ResetColors();
}

// Keeps the drawn header as an image and copies it until the key changes. The key holds the
// rectangle, the scroll offset and each column's width, with -1 for a hidden one. Anything new
// that alters the header's look has to join the key, or the old picture stays.
void CQTLadderGrid::DrawHeader(CDC* pDC, CXTPReportHeader* pHeader, const CRect& rcHeader)
{
    std::vector<int> key = {rcHeader.left, rcHeader.top, rcHeader.right, rcHeader.bottom, GetLeftOffset()};
    CXTPReportColumns* pColumns = GetColumns();
    for (int i = 0; i < pColumns->GetCount(); ++i)
        key.push_back(pColumns->GetAt(i)->IsVisible() ? pColumns->GetAt(i)->GetWidth() : -1);
    // The image begins at x 0, so the part scrolled off to the left is cut away.
    const CRect rcVisible(std::max(static_cast<int>(rcHeader.left), 0), rcHeader.top, rcHeader.right, rcHeader.bottom);
    if (rcVisible.Width() <= 0 || rcVisible.Height() <= 0)
        return;
    CDC* pImage = m_headerImage.GetMemDC(rcVisible.right, rcVisible.bottom, FALSE);
    if (pImage == NULL) {
        pHeader->Draw(pDC, rcHeader, GetLeftOffset());
        return;
    }
    if (key != m_arrHeaderKey) {
        // Drawn where it stands, so that the columns keep their places.
        pHeader->Draw(pImage, rcHeader, GetLeftOffset());
        m_arrHeaderKey = key;
    }
    pDC->BitBlt(rcVisible.left, rcVisible.top, rcVisible.Width(), rcVisible.Height(), pImage, rcVisible.left,
        rcVisible.top, SRCCOPY);
}

// First counts the whole rows that fit from the top row on, then draws them again from the top
// with the spare height shared out. A row that would be cut off at the bottom is not drawn at all.
void CQTLadderGrid::DrawStretchedRows(CDC* pDC, CRect rcReport)
{
    m_arrDrawnRows.clear();
    pDC->SetBkMode(TRANSPARENT);
    CXTPReportRows* pRows = GetRows();
    const int nCount = pRows->GetCount();
    CXTPReportPaintManager* pPaintManager = GetPaintManager();
    if (nCount == 0) {
        pDC->FillSolidRect(&rcReport, m_clrRowGap);
        CRect rcText = rcReport;
        rcText.OffsetRect(0, 5);
        CFont* pOldFont = pDC->SelectObject(pPaintManager->GetTextFont());
        pDC->SetTextColor(pPaintManager->m_clrWindowText);
        pDC->DrawText(pPaintManager->m_strNoItems, &rcText, DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        pDC->SelectObject(pOldFont);
    }
    if (GetReportHeader() == NULL || GetColumns()->GetVisibleColumnsCount() == 0) {
        if (nCount != 0)
            pDC->FillSolidRect(&rcReport, m_clrRowGap);
        return;
    }
    const int nWidth = GetReportHeader()->GetWidth();
    if (rcReport.left + nWidth < rcReport.right)
        pDC->FillSolidRect(rcReport.left + nWidth, rcReport.top, rcReport.right - rcReport.left - nWidth, rcReport.Height(),
            m_clrRowGap);
    const int nTop = GetTopRowIndex();
    int y = rcReport.top;
    int k = nTop;
    for (; k < nCount; ++k) {
        const int nBottom = y + pRows->GetAt(k)->GetHeight(pDC, nWidth);
        if (nBottom > rcReport.bottom)
            break;
        y = nBottom;
    }
    OnRowsFitted(nTop, k);
    const int nWhole = k - nTop;
    const BOOL bEven = SpreadsRowsEvenly();
    // An area from 0 to 66 holds three rows of 20 and leaves 6, so nExtra is 2. Spread evenly, the
    // rows end at 22, 44 and 66. Otherwise the first two end at 22 and 46, each followed by a gap
    // of 2, and the third runs from 48 to 66. If all rows fit and no even spread is asked for,
    // nExtra is 0 and the rows keep their own height.
    const int nExtra = (k < nCount || bEven) && nWhole > 0 ? (rcReport.bottom - y) / nWhole : 0;
    // The last whole row, the host's summary, takes what the shares leave.
    y = rcReport.top;
    for (int i = nTop; i < k && y <= rcReport.bottom; ++i) {
        // From here the place and the row differ: the place decides where it is drawn, the row
        // what is drawn.
        const int nRow = RowAtPlace(i, nTop, k);
        CXTPReportRow* pRow = pRows->GetAt(nRow);
        CRect rcRow(rcReport.left, y, rcReport.left + nWidth, y + pRow->GetHeight(pDC, nWidth) + nExtra);
        if (i == k - 1 && k < nCount && !bEven)
            rcRow.bottom = rcReport.bottom;
        pRow->Draw(pDC, rcRow, GetLeftOffset());
        y = rcRow.bottom;
        if (nExtra > 0 && !bEven) {
            pDC->FillSolidRect(rcReport.left, rcRow.bottom, nWidth, nExtra, m_clrRowGap);
            y += nExtra;
        }
        // Holds the row itself, not its place, so a hit on a remapped row finds the right record.
        m_arrDrawnRows.push_back(nRow);
    }
    if (y < rcReport.bottom)
        pDC->FillSolidRect(rcReport.left, y, nWidth, rcReport.bottom - y, m_clrRowGap);
}

// Looks only among the rows of the last paint, by the rectangles they were drawn in, since
// stretching and remapping rule out working the row out from its height. A point in a gap between
// rows gives NULL.
CXTPReportRow* CQTLadderGrid::HitTestDrawn(CPoint pt)
{
    if (!m_rcReportArea.PtInRect(pt))
        return NULL;
    CXTPReportRows* pRows = GetRows();
    for (int nIndex : m_arrDrawnRows) {
        CXTPReportRow* pRow = pRows->GetAt(nIndex);
        if (pRow != NULL && pRow->GetRect().PtInRect(pt))
            return pRow;
    }
    return NULL;
}

// Scrolling -----------------------------------------------------------------------

int CQTLadderGrid::PageUpTop(int t)
{
    return std::max(t - GetPageRowCount(t, FALSE), 0);
}

int CQTLadderGrid::PageDownTop(int t)
{
    return t + GetPageRowCount(t, TRUE);
}

// Returns the new top row, or -1 when the thumb's position cannot be read. For line steps pWanted
// receives the row before limiting, so the caller can see an overrun: up from row 0 gives -1
// wanted and 0 returned. The other codes set both alike and report no overrun.
int CQTLadderGrid::ScrollTarget(UINT nSBCode, int t, int* pWanted)
{
    const int nLimit = GetScrollLimit();
    int n = t;
    *pWanted = t;
    switch (nSBCode) {
    case SB_LINEUP:
        *pWanted = t - 1;
        n = std::max(t - 1, 0);
        break;
    case SB_LINEDOWN:
        *pWanted = t + 1;
        n = std::min(t + 1, nLimit);
        break;
    case SB_PAGEUP:
        n = *pWanted = PageUpTop(t);
        break;
    case SB_PAGEDOWN:
        n = *pWanted = std::min(PageDownTop(t), nLimit);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // The thumb's position is read from the bar, because the scroll message carries only 16
        // bits of it.
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_TRACKPOS;
        if (!GetScrollInfo(SB_VERT, &si))
            return -1;
        n = *pWanted = si.nTrackPos;
        break;
    }
    case SB_TOP:
        n = *pWanted = 0;
        break;
    case SB_BOTTOM:
        n = *pWanted = nLimit;
        break;
    default:
        break;
    }
    return n;
}

// INT_MAX as nPos marks a call made by OnMouseWheel. Such a call adds to m_nScrollOverflow but
// posts nothing, so that a notch reaches the parent as one message.
void CQTLadderGrid::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (!m_bScrollEnabled)
        return;
    if (pScrollBar != NULL) {
        CMutReportCtrl::OnVScroll(nSBCode, nPos == static_cast<UINT>(INT_MAX) ? 0 : nPos, pScrollBar);
        return;
    }
    const int t = GetTopRowIndex();
    int v = t;
    const int n = ScrollTarget(nSBCode, t, &v);
    if (n < 0)
        return;
    SetTopRow(n);
    // The overrun may be negative, so the receiver has to read the WPARAM back as a signed number.
    if (nPos != static_cast<UINT>(INT_MAX))
        PostToParent(WM_QT_SCROLLOVERFLOW, static_cast<WPARAM>(v - n));
    m_nScrollOverflow += v - n;
}

BOOL CQTLadderGrid::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (!m_bScrollEnabled)
        return FALSE;
    if (!m_bVScrollBarVisible)
        return static_cast<BOOL>(Default());
    // Three rows a notch, as the kit scrolls.
    const int nRowsPerNotch = 3;
    // A full notch of 120 gives three steps and a delta of 40 one; a smaller delta rounds to none.
    const int n = zDelta * nRowsPerNotch / WHEEL_DELTA;
    const UINT nCode = n >= 1 ? SB_LINEUP : SB_LINEDOWN;
    // Starts a fresh sum for this turn of the wheel. One notch up from row 1 moves one row and
    // overruns twice, so -2 is posted below.
    m_nScrollOverflow = 0;
    for (int i = 0; i < std::abs(n); ++i)
        OnVScroll(nCode, static_cast<UINT>(INT_MAX), NULL);
    // The wheel reports screen coordinates, while mouse moves use client ones. The rows shift
    // under a pointer that stands still, so a move is handled as though it had moved.
    CPoint ptClient = pt;
    ScreenToClient(&ptClient);
    OnMouseMove(nFlags, ptClient);
    PostToParent(WM_QT_SCROLLOVERFLOW, static_cast<WPARAM>(m_nScrollOverflow));
    PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptClient.x, ptClient.y));
    return TRUE;
}

// Posts rather than sends, so the parent acts after the current handler has returned. Without a
// window or a parent the message is dropped.
void CQTLadderGrid::PostToParent(UINT nMsg, WPARAM wParam)
{
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    if (pParent != NULL)
        pParent->PostMessage(nMsg, wParam, 0);
}
