/*
 * Shows a match report list as a table whose columns are fitted to the window, with its own scroll
 * bar and a query link in the first column. Changes to the lines are followed by UpdateScrollBar
 * and then RecalcColumns, because the bar takes width from the columns. Painting maps a screen row
 * to a line by adding m_nTopLine. Fonts come from GetSettings and the query message from
 * GetQueryMessage, which the two derived windows answer differently: the bar window owns its
 * settings, the pane window asks its parent pane.
 */
#include "panes/reports/MatchReportListWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportColor.h"
#include "panes/reports/MatchReportModeData.h"
#include "panes/reports/MatchReportQueryRequest.h"
#include "panes/PaneWnd.h"

#include <algorithm>

namespace {

const UINT IDS_MATCH_QUERY_LINK = 50262;
const UINT IDS_MATCH_COLUMN_FIRST = 50263;
// The same value as MATCHREPORT_NO_PRICE, so a price the parser could not format is recognised
// here.
const int kNoValue = static_cast<int>(0x80000000);

// The sample text sets a column's least width, and bDigits picks font type 1 instead of 0.
struct ColumnStyle {
    const char* pszSample;
    BOOL bDigits;
    UINT nAlign;
};

const ColumnStyle s_columns[CMatchReportListWnd::COLUMNS] = {
    { "查詢", TRUE, DT_LEFT },
    { "99:99:99", TRUE, DT_LEFT },
    { "99999", TRUE, DT_LEFT },
    { "9999999", TRUE, DT_RIGHT },
    { "國", FALSE, DT_CENTER },
    { "股票名.(8888)", FALSE, DT_LEFT },
    { "國國(國)", FALSE, DT_LEFT },
    { "9999.99", TRUE, DT_RIGHT },
    { "9999999999", TRUE, DT_RIGHT },
};

// Columns that give way when the width is short, first to go first.
const int s_dropOrder[] = { 8, 7, 6, 5, 4, 3 };

const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// A second leg leaves time, order number and account blank, so the two lines of one fill read as a
// pair. Column 0 is drawn by DrawCell itself and gets no text here.
CString CellText(const CMatchReportLine& line, int nCol)
{
    CString strText;
    const BOOL bSecond = line.IsSecondLeg();
    switch (nCol) {
    case 1:
        if (!bSecond)
            line.GetTime(strText);
        break;
    case 2:
        if (!bSecond)
            strText = line.GetOrderNo();
        break;
    case 3:
        if (!bSecond)
            line.GetAccount(strText);
        break;
    case 4:
        line.GetKind(strText);
        break;
    case 5:
        strText = line.GetName();
        break;
    case 6:
        line.GetSide(strText);
        break;
    case 7:
        strText = line.GetPriceText();
        break;
    case 8:
        strText = line.GetQtyText();
        break;
    default:
        break;
    }
    return strText;
}

int TextWidth(CDC* pDC, CFont* pFont, const CString& strText)
{
    // Without a font the text is measured in whatever font the DC holds, and nothing needs
    // restoring.
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int nWidth = pDC->GetTextExtent(strText).cx;
    if (pFont != NULL)
        pDC->SelectObject(pOld);
    return nWidth;
}

}

BEGIN_MESSAGE_MAP(CMatchReportListWnd, CTableWndBase)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CMatchReportListWnd::CMatchReportListWnd()
{
    memset(&m_ScrollInfo, 0, sizeof(m_ScrollInfo));
    // SetScrollInfo requires the structure's size to be filled in.
    m_ScrollInfo.cbSize = sizeof(m_ScrollInfo);
}

CMatchReportListWnd::~CMatchReportListWnd() = default;

int CMatchReportListWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    if (!CTableWndBase::Create(pParent, rect, nID))
        return -1;
    // Every column is laid out from the left; the fitting hides what does not fit.
    SetFixedColumnCount(COLUMNS);
    EnableColumnResize(FALSE);
    // The bar starts with no area; UpdateScrollBar gives it a place once there are more lines than
    // rows.
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, SCROLLBAR_ID))
        return -1;
    if (CColorSet* pColors = GetColorSetOf(this))
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    return 0;
}

COLORREF CMatchReportListWnd::Color(int nIndex) const
{
    CColorSet* pColors = GetColorSetOf(const_cast<CMatchReportListWnd*>(this));
    return pColors != NULL ? pColors->GetColor(nIndex) : RGB(0, 0, 0);
}

// The settings' own font wins, and the shared font manager is the fallback. Without settings the
// result is NULL, which callers must allow for. Column 4 is not a digit column, so ColumnFont(4)
// serves as the general text font for titles, the link and the row height.
CFont* CMatchReportListWnd::ColumnFont(int nCol)
{
    CModeData* pSettings = GetSettings();
    if (pSettings == NULL)
        return NULL;
    const int nType = nCol >= 0 && nCol < COLUMNS && s_columns[nCol].bDigits ? 1 : 0;
    if (CFont* pFont = pSettings->GetFont(nType))
        return pFont;
    CFontRef* pRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    return pFonts != NULL && pFonts->GetFontRef(nType, "", 0, &pRef) && pRef != NULL ? pRef->GetFont() : NULL;
}

void CMatchReportListWnd::InitColumns()
{
    RemoveAllColumns();
    CClientDC dc(this);
    // The nine titles lie at consecutive resource numbers from 50263, so their order in the
    // resources must match the column numbers.
    for (int i = 0; i < COLUMNS; ++i)
        AddColumn(LoadResString(IDS_MATCH_COLUMN_FIRST + static_cast<UINT>(i)), MeasureColumn(&dc, i), TRUE);
}

void CMatchReportListWnd::ResetLayout()
{
    // The columns must exist first, since RecalcColumns gives up when the count is not COLUMNS.
    // The row height comes before the fitting because the fitting asks how many rows are visible.
    InitColumns();
    UpdateRowHeight();
    RecalcColumns();
    UpdateScrollBar();
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.Invalidate();
    Invalidate();
}

int CMatchReportListWnd::MeasureColumn(CDC* pDC, int nCol)
{
    if (GetSettings() == NULL || pDC == NULL || nCol < 0 || nCol >= COLUMNS)
        return 0;
    const int nSample = TextWidth(pDC, ColumnFont(nCol), s_columns[nCol].pszSample);
    // Column 0 is measured by its link text, not its title. The other columns must hold both the
    // sample and the title, the latter in the font the header draws with.
    const CString strOther = LoadResString(nCol == 0 ? IDS_MATCH_QUERY_LINK : IDS_MATCH_COLUMN_FIRST + static_cast<UINT>(nCol));
    return std::max(nSample, TextWidth(pDC, ColumnFont(4), strOther));
}

int CMatchReportListWnd::GetTextHeight()
{
    CFont* pFont = ColumnFont(4);
    // A height of 0 means there is no font or no window yet.
    if (pFont == NULL || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return nHeight;
}

void CMatchReportListWnd::UpdateRowHeight()
{
    SetRowHeight(GetTextHeight());
}

int CMatchReportListWnd::VisibleRows() const
{
    // A negative row number counts as no visible rows.
    return GetSafeHwnd() != NULL ? std::max(RowFromY(0), 0) : 0;
}

BOOL CMatchReportListWnd::NeedsScrollBar() const
{
    return m_Lines.GetCount() > VisibleRows();
}

int CMatchReportListWnd::RecalcColumns()
{
    if (GetSettings() == NULL || GetSafeHwnd() == NULL || GetColumnCount() != COLUMNS)
        return 0;
    CClientDC dc(this);
    int widths[COLUMNS];
    // The scroll bar's width is counted from the start, so the columns end to the left of it.
    int nTotal = NeedsScrollBar() ? SCROLLBAR_WIDTH : 0;
    for (int i = 0; i < COLUMNS; ++i) {
        m_columns[static_cast<size_t>(i)].bShown = TRUE;
        widths[i] = MeasureColumn(&dc, i);
        nTotal += widths[i];
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    // Columns are hidden one at a time until the rest fits. Columns 0, 1 and 2 are not in the drop
    // list and stay shown even when they are too wide together.
    for (int nCol : s_dropOrder) {
        if (rcClient.Width() >= nTotal)
            break;
        m_columns[static_cast<size_t>(nCol)].bShown = FALSE;
        nTotal -= widths[nCol];
    }
    int nShown = 0;
    for (const CTableColumn& column : m_columns)
        nShown += column.bShown ? 1 : 0;
    int nShare = 0;
    int nRest = 0;
    if (nTotal < rcClient.Width() && nShown > 0) {
        // Spare width is shared equally and the remainder goes to the last column. With 38 pixels
        // to spare and nine columns shown, each gets 4 and column 8 gets 2 more; when column 8 is
        // hidden, the remainder is not handed out.
        nShare = (rcClient.Width() - nTotal) / nShown;
        nRest = (rcClient.Width() - nTotal) % nShown;
    }
    for (int i = 0; i < COLUMNS; ++i) {
        CTableColumn& column = m_columns[static_cast<size_t>(i)];
        if (column.bShown)
            column.nWidth = widths[i] + nShare + (i == COLUMNS - 1 ? nRest : 0);
    }
    return CTableWndBase::RecalcColumns();
}

void CMatchReportListWnd::UpdateScrollBar()
{
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    if (NeedsScrollBar()) {
        CRect rcClient;
        GetClientRect(&rcClient);
        m_wndScrollBar.MoveWindow(rcClient.right - SCROLLBAR_WIDTH, 0, SCROLLBAR_WIDTH, rcClient.Height());
        m_wndScrollBar.ShowWindow(SW_SHOW);
        // Runs after the bar is placed and may also pull m_nTopLine back when lines have gone.
        UpdateScrollInfo();
        return;
    }
    m_wndScrollBar.ShowWindow(SW_HIDE);
    m_wndScrollBar.MoveWindow(0, 0, 0, 0);
    // When everything fits, the view must start at the newest line, or the top lines would stay
    // out of reach without a bar.
    m_nTopLine = 0;
}

void CMatchReportListWnd::UpdateScrollInfo()
{
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    const int nLines = m_Lines.GetCount();
    const int nRows = VisibleRows();
    if (nLines - 1 < nRows)
        m_wndScrollBar.ShowWindow(SW_HIDE);
    m_ScrollInfo.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    m_ScrollInfo.nMin = 0;
    m_ScrollInfo.nMax = std::max(nLines - 1, 0);
    // A page equals the visible rows, so the thumb's size shows how much of the list is in view.
    m_ScrollInfo.nPage = static_cast<UINT>(nRows);
    m_ScrollInfo.nPos = m_nTopLine;
    // Keeps the last page full. With 100 lines, 20 rows and a top line of 90, 100 is less than
    // 110, so the position becomes 99 - 20 + 1 = 80, and m_nTopLine follows so that bar and
    // drawing agree.
    if (m_ScrollInfo.nMax >= nRows && m_ScrollInfo.nMax + 1 < m_ScrollInfo.nPos + nRows) {
        m_ScrollInfo.nPos = m_ScrollInfo.nMax - nRows + 1;
        m_nTopLine = m_ScrollInfo.nPos;
    }
    m_wndScrollBar.SetScrollInfo(&m_ScrollInfo, TRUE);
}

void CMatchReportListWnd::ApplyFont()
{
    // A new font changes the row height, hence the visible rows, hence the need for a bar, so the
    // height is set first.
    UpdateRowHeight();
    RecalcColumns();
    UpdateScrollBar();
    Invalidate();
}

void CMatchReportListWnd::AddReports(CMsgSymbol* pSymbol)
{
    m_Lines.AddFromMessage(pSymbol);
    UpdateScrollBar();
    RecalcColumns();
}

void CMatchReportListWnd::ClearReports()
{
    m_Lines.RemoveAll();
    UpdateScrollBar();
    RecalcColumns();
}

void CMatchReportListWnd::RemoveReports(const CStringArray& ids, const CStringArray& accounts)
{
    m_Lines.Filter(ids, accounts, TRUE);
    UpdateScrollBar();
    RecalcColumns();
}

void CMatchReportListWnd::OnColorSetChange()
{
    if (CColorSet* pColors = GetColorSetOf(this))
        if (m_wndScrollBar.GetSafeHwnd() != NULL)
            m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate();
}

void CMatchReportListWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    pDC->FillSolidRect(pRect, Color(20));
}

void CMatchReportListWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    CRect rcFill = *pRect;
    // The fill leaves a one-pixel border for the 3D frame drawn next.
    rcFill.DeflateRect(1, 1);
    pDC->FillSolidRect(&rcFill, Color(50));
    pDC->Draw3dRect(pRect, Color(52), Color(53));
    CRect rcText = *pRect;
    // The negative value widens the text area by one pixel on each side while the height shrinks.
    rcText.DeflateRect(-1, 1);
    CFont* pFont = ColumnFont(4);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const CTableColumn* pColumn = GetColumn(nCol);
    CString strTitle = pColumn != NULL ? pColumn->strTitle : CString();
    // A cell too narrow for one character and the dots shows only the dots.
    if (rcText.Width() < pDC->GetTextExtent("國...").cx)
        strTitle = "...";
    // Repeats the alignments of s_columns, so a change in one place needs the same change in the
    // other.
    const UINT nAlign = nCol == 4 ? DT_CENTER : (nCol == 3 || nCol == 7 || nCol == 8) ? DT_RIGHT : DT_LEFT;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(Color(56));
    pDC->DrawText(strTitle, &rcText, nAlign | kTextFormat);
    if (pFont != NULL)
        pDC->SelectObject(pOld);
}

void CMatchReportListWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    // The stripes go by screen row, not by line, so they stand still while the list scrolls.
    pDC->FillSolidRect(pRowRect, Color(nRow % 2 == 0 ? 58 : 59));
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CMatchReportListWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    if (GetSettings() == NULL || nCol < 0 || nCol >= COLUMNS)
        return;
    CMatchReportLine line;
    // Rows past the last line keep the fresh line, whose texts are empty, so their cells come out
    // blank.
    const BOOL bLine = m_Lines.GetLine(m_nTopLine + nRow, &line);
    CFont* pFont = ColumnFont(nCol == 0 ? 4 : nCol);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    CRect rcText = *pRect;
    rcText.DeflateRect(1, 0);
    if (nCol == 0) {
        if (bLine && !line.IsSecondLeg()) {
            rcText.DeflateRect(0, 1);
            pDC->SetTextColor(Color(21));
            const CString strLink = LoadResString(IDS_MATCH_QUERY_LINK);
            pDC->DrawText(strLink, &rcText, DT_LEFT | kTextFormat);
            if (nRow == m_nHotRow && !strLink.IsEmpty()) {
                const CSize size = pDC->GetTextExtent(strLink);
                // The text is centred vertically, so its lower edge is half of cell height plus
                // text height below the top: 20 and 12 give 16, and the underline is drawn at 15.
                // The underline is no wider than the cell.
                const int nBottom = rcText.top + (rcText.Height() + size.cy) / 2;
                const int nWidth = std::min(static_cast<int>(size.cx), rcText.Width());
                pDC->FillSolidRect(rcText.left, nBottom - 1, nWidth, 1, Color(21));
            }
        }
    } else {
        CMatchReportColor colors;
        if (CColorSet* pColors = GetColorSetOf(this))
            colors.SetStyle(pColors->GetStyle());
        CString strSide;
        COLORREF crText = colors.GetTextColor(nCol, line.GetSide(strSide));
        // A price equal to the upper or lower limit gets its own background and text colour. Zero,
        // the market price, must be left out because the marks are also 0 when no limits are
        // known, and the two would match.
        if (nCol == 7 && line.GetMark1() != kNoValue && line.GetPrice() != kNoValue && line.GetPrice() != 0) {
            const int nBack = line.GetPrice() == line.GetMark1() ? 31 : line.GetPrice() == line.GetMark2() ? 33 : 0;
            if (nBack != 0) {
                // Fills the whole cell and so has to happen before the text is drawn.
                pDC->FillSolidRect(pRect, Color(nBack));
                crText = Color(347);
            }
        }
        pDC->SetTextColor(crText);
        pDC->DrawText(CellText(line, nCol), &rcText, s_columns[nCol].nAlign | kTextFormat);
    }
    if (pFont != NULL)
        pDC->SelectObject(pOld);
}

void CMatchReportListWnd::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    // A minimised or empty window keeps its scroll position and layout.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    Invalidate();
    const int nRows = VisibleRows();
    // A taller window would leave empty rows below the last line, so the top line moves up. With
    // 50 lines, 20 rows and a top line of 40 it becomes 30.
    if (nRows > 0 && m_nTopLine + nRows >= m_Lines.GetCount())
        m_nTopLine = std::max(m_Lines.GetCount() - nRows, 0);
    UpdateScrollBar();
    RecalcColumns();
}

void CMatchReportListWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!NeedsScrollBar())
        return;
    const int nLines = m_Lines.GetCount();
    const int nRows = VisibleRows();
    const int nTop = m_nTopLine;
    switch (nSBCode) {
    case SB_LINEUP:
        if (nTop > 0)
            --m_nTopLine;
        break;
    case SB_LINEDOWN:
        // Stops when the last line is already on the bottom row.
        if (nTop + nRows != nLines)
            ++m_nTopLine;
        break;
    case SB_PAGEUP:
        m_nTopLine = std::max(nTop - nRows, 0);
        break;
    case SB_PAGEDOWN:
        // With less than a page left below the view, it jumps to the last full page. For 50 lines,
        // 20 rows and a top line of 20, 10 lines remain, so the top becomes 30.
        if (nLines - nTop - nRows < nRows)
            m_nTopLine = nLines >= nRows ? nLines - nRows : 0;
        else
            m_nTopLine = nTop + nRows;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The position comes from the message, so it is limited to the range from 0 to the start
        // of the last full page.
        m_nTopLine = std::max(static_cast<int>(nPos), 0);
        if (nLines > nRows)
            m_nTopLine = std::min(m_nTopLine, nLines - nRows);
        break;
    default:
        break;
    }
    if (m_nTopLine != nTop)
        Invalidate();
    // Runs even when the top line did not move, so the thumb returns to the true position.
    UpdateScrollInfo();
}

BOOL CMatchReportListWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    // TRUE ends the cursor handling, so the arrow also stays over the link.
    return TRUE;
}

void CMatchReportListWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    switch (nChar) {
    case VK_UP:
        nCode = SB_LINEUP;
        break;
    case VK_DOWN:
        nCode = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        nCode = SB_PAGEUP;
        break;
    case VK_NEXT:
        nCode = SB_PAGEDOWN;
        break;
    case VK_BACK:
    case VK_SPACE:
        // These keys are not for the list; they are posted on, so the parent handles them after
        // this call has returned.
        if (CWnd* pParent = GetParent())
            pParent->PostMessage(WM_KEYDOWN, nChar, 0);
        return;
    default:
        return;
    }
    // Keys scroll through the same OnVScroll path as the bar, and only while the bar is visible.
    if (m_wndScrollBar.GetSafeHwnd() != NULL && m_wndScrollBar.IsWindowVisible())
        SendMessage(WM_VSCROLL, nCode, reinterpret_cast<LPARAM>(m_wndScrollBar.GetSafeHwnd()));
}

void CMatchReportListWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Calls CWnd directly, so a press does not reach any handling in CTableWndBase.
    CWnd::OnLButtonDown(nFlags, point);
}

CRect CMatchReportListWnd::GetLinkRect(const CRect& rcCell)
{
    CRect rcLink = rcCell;
    CClientDC dc(this);
    const int nWidth = TextWidth(&dc, ColumnFont(4), LoadResString(IDS_MATCH_QUERY_LINK));
    // The link covers its text only, and never more than the cell.
    rcLink.right = std::min(rcCell.right, static_cast<int>(rcCell.left + nWidth));
    return rcLink;
}

// Row -1 means no hot row. Only the row that loses the underline and the row that gains it are
// redrawn.
void CMatchReportListWnd::SetHotRow(int nRow)
{
    if (nRow == m_nHotRow)
        return;
    const int nOld = m_nHotRow;
    m_nHotRow = nRow;
    if (nOld >= 0)
        InvalidateRow(nOld, TRUE);
    if (nRow >= 0)
        InvalidateRow(nRow, TRUE);
}

void CMatchReportListWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows ends a leave request once the pointer has left, so each move asks for it again;
    // without it OnMouseLeave would not run and the underline would remain.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    ::TrackMouseEvent(&track);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) && nCol == 0)
        SetHotRow(GetLinkRect(rcCell).PtInRect(point) ? nRow : -1);
    CTableWndBase::OnMouseMove(nFlags, point);
}

void CMatchReportListWnd::OnMouseLeave()
{
    SetHotRow(-1);
}

void CMatchReportListWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    CMatchReportLine line;
    CWnd* pParent = GetParent();
    // The whole first cell reacts, not just the link text. Second legs are left out because they
    // show no link.
    if (pParent != NULL && HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) && nCol == 0
        && m_Lines.GetLine(m_nTopLine + nRow, &line) && !line.IsSecondLeg()) {
        MatchReportQueryRequest request;
        line.GetAccount(request.m_strAccount);
        request.m_nMarket = line.GetMarket();
        if (!request.m_strAccount.IsEmpty()) {
            const UINT nMessage = GetQueryMessage();
            // The request lives on this stack frame. SendMessage returns only after the parent has
            // handled it, so the pointer stays valid; a posted message would outlive it. The
            // parent must copy what it wants to keep.
            pParent->SendMessage(nMessage, reinterpret_cast<WPARAM>(&request), nMessage);
            return;
        }
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

BEGIN_MESSAGE_MAP(CMatchReportBarListWnd, CMatchReportListWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMatchReportBarListWnd::~CMatchReportBarListWnd() = default;

int CMatchReportBarListWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    if (CMatchReportListWnd::Create(pParent, rect, nID) != 0)
        return -1;
    // Until this point GetSettings returns NULL, and the measuring and drawing methods do nothing
    // or fall back, so the base window can be created first.
    m_pSettings = std::make_unique<CMatchReportBarData>();
    m_pSettings->Validate();
    return 0;
}

CModeData* CMatchReportBarListWnd::GetSettings()
{
    return m_pSettings.get();
}

void CMatchReportBarListWnd::CopySettings(const CMatchReportBarData* pData)
{
    // Copies into the window's own settings, so the caller keeps its object. Nothing is measured
    // again here; new fonts show in the layout only after ApplyFont or ResetLayout.
    if (pData != NULL && m_pSettings != NULL)
        m_pSettings->CopyFrom(pData);
}

UINT CMatchReportBarListWnd::GetQueryMessage() const
{
    return WM_MATCHREPORT_BAR_QUERY;
}

void CMatchReportBarListWnd::OnDestroy()
{
    // From here on GetSettings returns NULL, so a late call to draw a cell or fit the columns
    // returns at once.
    m_pSettings.reset();
    CMatchReportListWnd::OnDestroy();
}

CModeData* CMatchReportPaneListWnd::GetSettings()
{
    // Works only as a child of a CPaneWnd. With another parent the settings are NULL and the cells
    // stay empty. The pane hands out the settings, and this window must not delete them.
    auto* pPane = dynamic_cast<CPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetModeData(CMatchReportModeData::MODE) : NULL;
}

UINT CMatchReportPaneListWnd::GetQueryMessage() const
{
    return WM_MATCHREPORT_PANE_QUERY;
}

// Draws the table first and then, if the bar is visible, the bar at its scaled place.
void CMatchReportPaneListWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    DrawTable(pDC);
    if (m_wndScrollBar.GetSafeHwnd() == NULL || !m_wndScrollBar.IsWindowVisible())
        return;
    CRect rcBar;
    m_wndScrollBar.GetWindowRect(&rcBar);
    ScreenToClient(&rcBar);
    // The viewport origin is in device units, so the bar's client position has to be multiplied by
    // the scale: a bar at x 400 with scale 3 moves by 1200.
    const CPoint ptShift(rcBar.left * nScale, rcBar.top * nScale);
    // This call serves to read the present origin, which SetViewportOrg returns. The shift is then
    // added to it, and it is put back at the end so later drawing on the DC is not displaced.
    const CPoint ptOrigin = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOrigin.x + ptShift.x, ptOrigin.y + ptShift.y);
    m_wndScrollBar.Printing(pDC);
    pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
}
