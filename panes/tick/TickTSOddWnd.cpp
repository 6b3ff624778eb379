/*
 * Draws a stock's odd-lot ticks as a time-and-sales list with a title, two radio buttons that pick
 * the tick series, column titles, rows, a scroll bar and a footer for a marked last match. Changes
 * of symbol, size, font or data take one path: CalcLayout sets the rectangles, UpdateScrollBar the
 * range, RecalcColumnWidths measures the visible rows and LayoutButtons places the buttons, before
 * a repaint is asked for. Each step reads members the earlier ones left, so their order matters.
 * Painting uses those rectangles and widths as they stand, and gives way to a notice when the
 * market has no odd lots or is closed.
 */
#include "panes/tick/TickTSOddWnd.h"

#include "base/ColorSet.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/ModeData.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/OddLotNotice.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickTSOddWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickTSOddWnd, CTickChildWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_ERASEBKGND()
ON_WM_VSCROLL()
ON_WM_KEYDOWN()
ON_COMMAND_RANGE(TSODD_BUTTON_DEALS, TSODD_BUTTON_SIMULATE, OnSeriesButton)
END_MESSAGE_MAP()

namespace {

const int kColorText = 22;
const int kScrollBarWidth = 16;
// Bit 6 of tick field 734 marks a match for the footer.
const int kFooterMarkField = 734;
// The mask is 64, so a field value of 65 counts as marked and 63 does not.
const int kFooterMarkBit = 1 << 6;
const UINT kTitleSuffix = 64817;
// In the order of m_btnSeries: index 0 is the deals button, index 1 the simulate button.
const UINT kButtonCaptions[2] = {64801, 64816};

} // namespace

CTickTSOddWnd::CTickTSOddWnd()
{
    // The two rows differ in one slot: the second has 0 where the first has MU_FIELD_TOTALVOL.
    const int fields[2][TS_MAX_COLUMNS] = {
        {MU_FIELD_TIME, MU_FIELD_BID, MU_FIELD_ASK, MU_FIELD_LAST, MU_FIELD_ODDDIF, MU_FIELD_TICKVOL, MU_FIELD_TOTALVOL},
        {MU_FIELD_TIME, MU_FIELD_BID, MU_FIELD_ASK, MU_FIELD_LAST, MU_FIELD_ODDDIF, MU_FIELD_TICKVOL, 0}};
    std::copy(&fields[0][0], &fields[0][0] + 2 * TS_MAX_COLUMNS, &m_anColumnField[0][0]);
    // Sized at once, so that GetFooterCellRect can index a width by column before
    // RecalcColumnWidths has run.
    m_anColumnWidth.assign(TS_MAX_COLUMNS, 0);
}

CTickTSOddWnd::~CTickTSOddWnd() = default;

BOOL CTickTSOddWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without clipping, each repaint of this window would draw over the buttons and the scroll
    // bar, which are its children.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickTSOddWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSet();
    if (pColors != NULL) {
        m_brButtonBack.CreateSolidBrush(pColors->GetColor(TS_COLOR_BACK));
        m_brButtonWhite.CreateSolidBrush(RGB(255, 255, 255));
    }
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, TSODD_SCROLLBAR_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return -1;
    // The heights must be known before the first OnSize, since CalcLayout builds every band from
    // them.
    m_nLayout = GetLayout();
    MeasureHeights();
    // WS_GROUP on the first button alone puts both in one radio group, so that checking one clears
    // the other.
    const DWORD styles[2] = {WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON};
    // A button's ID is TSODD_BUTTON_DEALS plus its index, so the two IDs must stay consecutive and
    // in this order; OnSeriesButton and OnCtlColor tell the buttons apart by them.
    for (size_t i = 0; i < m_btnSeries.size(); ++i) {
        CString strCaption;
        strCaption.LoadString(kButtonCaptions[i]);
        if (!m_btnSeries[i].Create(strCaption, styles[i], CRect(), this, TSODD_BUTTON_DEALS + static_cast<UINT>(i)))
            return -1;
    }
    CTickModeData* pData = GetModeData();
    // The choice lives in the mode data, where OnSeriesButton stores it, so a newly created window
    // opens on the series chosen last. Without mode data it opens on the deals.
    m_bSimulate = pData != NULL && pData->GetOddTSSimulate();
    m_nLayout = GetLayout();
    m_btnSeries[m_bSimulate ? 1 : 0].SetCheck(BST_CHECKED);
    return 0;
}

// The header height is also the unit CalcLayout uses for the title, footer and separators. A row
// takes the taller of two text heights, so neither is cut. Call this before CalcLayout whenever
// the fonts may have changed.
void CTickTSOddWnd::MeasureHeights()
{
    CClientDC dc(this);
    m_nHeaderHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
    m_nRowHeight = std::max(GetTextHeight(&dc, 0, TRUE, TRUE), GetTextHeight(&dc, 1, TRUE, TRUE));
}

BOOL CTickTSOddWnd::OnEraseBkgnd(CDC*)
{
    // Claims the background as done: the buffered Paint covers it, and erasing first would
    // flicker.
    return TRUE;
}

// Gives the two radio buttons the pane's back colour and text colour; any other control, or a
// missing colour set, gets the white brush. Windows does not take over the returned brush, so the
// members must keep it alive while the controls use it.
HBRUSH CTickTSOddWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    const int nID = pWnd != NULL ? pWnd->GetDlgCtrlID() : 0;
    if ((nID == TSODD_BUTTON_DEALS || nID == TSODD_BUTTON_SIMULATE) && pDC != NULL) {
        // Otherwise the caption would paint its own background box over the brush.
        pDC->SetBkMode(TRANSPARENT);
        if (CColorSet* pColors = GetColorSet()) {
            pDC->SetTextColor(pColors->GetColor(kColorText));
            return static_cast<HBRUSH>(m_brButtonBack.GetSafeHandle());
        }
    }
    return static_cast<HBRUSH>(m_brButtonWhite.GetSafeHandle());
}

// Stores the choice, then rebuilds everything that depends on the series through OnRefresh. No
// ticks are requested here, because UpdateTicks has already asked for both series.
void CTickTSOddWnd::OnSeriesButton(UINT nID)
{
    m_bSimulate = nID == TSODD_BUTTON_SIMULATE;
    if (CTickModeData* pData = GetModeData())
        pData->SetOddTSSimulate(m_bSimulate);
    m_nLayout = GetLayout();
    for (size_t i = 0; i < m_btnSeries.size(); ++i)
        if (::IsWindow(m_btnSeries[i].GetSafeHwnd()))
            m_btnSeries[i].SetCheck((i == 1) == (m_bSimulate != FALSE) ? BST_CHECKED : BST_UNCHECKED);
    // Moves the keyboard focus from the clicked button to the tick pane.
    if (CTickPaneWnd* pPane = GetTickPaneOf(NULL))
        pPane->SetFocus();
    OnRefresh();
}

void CTickTSOddWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimised or empty window keeps its last layout, which saves the rectangles from being
    // computed out of nothing.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CalcLayout(cx, cy);
    UpdateScrollBar(4);
    RecalcColumnWidths();
    CClientDC dc(this);
    LayoutButtons(&dc);
    Invalidate(TRUE);
}

// Stacks title, header, list and footer from top to bottom, with H the header height and U a third
// of it between bands. With H 18 and a client area of 300 high, the deflated area runs from 1 to
// 299, the title from 1 to 19, the header from 25 to 43, and the list from 49 to 299, or to 251
// when there is a footer.
void CTickTSOddWnd::CalcLayout(int cx, int cy)
{
    if (CStockKey* pKey = GetStockKey()) {
        // Reads the series' own count and not GetTickCount, which leaves out the very match that
        // is to be tested here.
        const int nLast = pKey->GetTickCurrentIndex(GetTickSeries()) - 1;
        const int nFlags = nLast >= 0 ? GetTickField(GetTickSeries(), nLast, kFooterMarkField) : MU_NOVALUE;
        // MU_NOVALUE is ruled out first because it is no set of flags. This method only raises
        // m_bFooterDeal; callers that start afresh must clear it beforehand, or a mark from
        // earlier data stays.
        if (nFlags != MU_NOVALUE && (nFlags & kFooterMarkBit) != 0)
            m_bFooterDeal = TRUE;
    }
    m_rcClient = CRect(0, 0, cx, cy);
    m_rcClient.DeflateRect(1, 1);
    const int H = m_nHeaderHeight;
    const int U = H / 3;
    m_rcTitle = m_rcClient;
    m_rcTitle.bottom = m_rcTitle.top + std::min(m_rcClient.Height(), H);
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CStockKey* pKey = GetStockKey();
    CString strTitle;
    if (pKey != NULL) {
        CString strID;
        pKey->GetID(strID, 1);
        CString strSuffix;
        strSuffix.LoadString(kTitleSuffix);
        strTitle.Format("%s(%s) %s", pKey->GetName().GetString(), strID.GetString(), strSuffix.GetString());
    }
    CClientDC dc(this);
    const int nText = strTitle.IsEmpty() ? 0 : GetTextWidth(&dc, 0, strTitle, FALSE);
    m_rcButtons = m_rcTitle;
    // The buttons start three title heights after the text: with text 120 wide, height 18 and left
    // edge 1, at 175. The state mark that DrawTitle puts behind the text uses that room. In a
    // narrow window the bound leaves the button area empty.
    m_rcButtons.left = std::min<int>(m_rcTitle.right, m_rcTitle.left + nText + 3 * m_rcTitle.Height());
    m_rcTitle.right = m_rcButtons.left;
    m_rcHeader = CRect(m_rcClient.left, m_rcTitle.bottom + U, m_rcClient.right, m_rcTitle.bottom + U + H);
    // The header is cut at the client's bottom when no full one fits, and DrawHeader then draws no
    // column title at all.
    if (H >= m_rcClient.bottom - m_rcTitle.bottom)
        m_rcHeader.bottom = m_rcClient.bottom;
    // A marked match gets a footer of two rows and two separators, where they leave a row for the list.
    m_rcFooter = CRect(m_rcClient.left, m_rcClient.bottom, m_rcClient.right, m_rcClient.bottom);
    // With H 18 and U 6 the footer needs 48, so more than 48 must remain under the header; at
    // exactly 48 the footer stays empty and the list keeps the space.
    if (HasFooterDeal() && m_rcClient.bottom - m_rcHeader.bottom > 2 * H + 2 * U)
        m_rcFooter.top = m_rcClient.bottom - 2 * H - 2 * U;
    m_rcList = CRect(m_rcClient.left, m_rcHeader.bottom + U, m_rcClient.right, m_rcFooter.top);
    // In a very low window the list's top can lie under its bottom; swapping them keeps the height
    // from being negative.
    m_rcList.NormalizeRect();
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    m_wndScrollBar.MoveWindow(m_rcClient.right - kScrollBarWidth, m_rcList.top, kScrollBarWidth, m_rcList.Height(),
        TRUE);
    // Decided only now because NeedScrollBar divides the list height just set. Header and list
    // give up the bar's width together, so that titles and cells share a right edge. In borderless
    // full screen the bar stays hidden and they keep the full width.
    const BOOL bShow = NeedScrollBar() && !IsBorderlessFullScreenOf(this);
    if (bShow) {
        m_rcHeader.right = m_rcClient.right - kScrollBarWidth;
        m_rcList.right = m_rcClient.right - kScrollBarWidth;
    }
    // Touches the window only on a real change, so that repeated layouts cause no flicker.
    if ((m_wndScrollBar.IsWindowVisible() != FALSE) != bShow)
        m_wndScrollBar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

// Counts whole rows only: a list 202 high with rows of 16 holds 12. An unmeasured row height gives
// 0 and avoids a division by zero.
int CTickTSOddWnd::GetRowsPerPage() const
{
    return m_nRowHeight > 0 ? std::max(0, m_rcList.Height() / m_nRowHeight) : 0;
}

// With 12 rows to a page, 12 ticks need no bar and 13 do. A list too low for one row needs none
// either.
BOOL CTickTSOddWnd::NeedScrollBar()
{
    const int nRows = GetRowsPerPage();
    return nRows != 0 && nRows < GetTickCount();
}

// Needs the list rectangle from CalcLayout. The reason is handed on to SetFollowingRange: 1 for a
// new symbol, 3 for new data, 4 for a new size and 5 for a refresh.
void CTickTSOddWnd::UpdateScrollBar(int nReason)
{
    m_nLastTick = GetTickCount() - 1;
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    if (!NeedScrollBar()) {
        // A zero mask means no range to the readers here: OnVScroll ignores the scroll and
        // GetVisibleRange takes the whole list.
        SCROLLINFO clear = {sizeof(clear), 0, 0, 0, 0, 0, 0};
        m_wndScrollBar.SetScrollInfo(&clear, TRUE);
        m_wndScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    CTickTSColumns::SetFollowingRange(&m_wndScrollBar, nReason, m_nLastTick, GetRowsPerPage(), FALSE);
    m_wndScrollBar.ShowWindow(IsBorderlessFullScreenOf(this) ? SW_HIDE : SW_SHOWNA);
}

// The visible rows change with the position, and the column widths are measured from the visible
// rows, so the widths are computed again before painting. It paints at once instead of waiting for
// WM_PAINT.
void CTickTSOddWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    if (si.fMask == 0)
        return;
    const int nPos = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nPos == si.nPos)
        return;
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    RecalcColumnWidths();
    CRect rc;
    GetClientRect(&rc);
    CClientDC dc(this);
    Paint(&dc, rc);
}

void CTickTSOddWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    // Sending the scroll message to itself lets keys and the bar share OnVScroll with its checks.
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndScrollBar.GetSafeHwnd()));
}

void CTickTSOddWnd::ShowButtons(BOOL bShow)
{
    for (CButton& button : m_btnSeries)
        if (::IsWindow(button.GetSafeHwnd()) && (button.IsWindowVisible() != FALSE) != (bShow != FALSE))
            button.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

// Puts the buttons at the right end of their area, or at its left edge when they are too wide for
// it. With a padding unit of 16 and captions of 40 and 60, they take 72, a space of 20 and 112, so
// 204 in all. In an area of 300 they start 96 from its left. In one of 150 the first fits, and the
// second, which would end at 204, is hidden.
void CTickTSOddWnd::LayoutButtons(CDC* pDC)
{
    const int H = m_nHeaderHeight;
    if (m_rcButtons.Height() < H) {
        ShowButtons(FALSE);
        return;
    }
    CTickModeData* pData = GetModeData();
    if (pData == NULL || GetColorSet() == NULL || pDC == NULL)
        return;
    const int g = GetTextWidth(pDC, 0, "國", FALSE);
    int w[2] = {};
    for (size_t i = 0; i < m_btnSeries.size(); ++i) {
        CString strCaption;
        m_btnSeries[i].GetWindowText(strCaption);
        w[i] = GetTextWidth(pDC, 0, strCaption, FALSE);
    }
    const int nTotal = (2 * g + w[0]) + 20 + (2 * g + w[1] + 20);
    int r = m_rcButtons.left;
    if (nTotal < m_rcButtons.Width())
        r = m_rcButtons.right - nTotal;
    const CRect rects[2] = {CRect(r, m_rcButtons.top, r + 2 * g + w[0], m_rcButtons.bottom),
        CRect(r + 2 * g + w[0] + 20, m_rcButtons.top, r + 2 * g + w[0] + 20 + 2 * g + w[1] + 20, m_rcButtons.bottom)};
    for (size_t i = 0; i < m_btnSeries.size(); ++i) {
        CButton& button = m_btnSeries[i];
        if (!::IsWindow(button.GetSafeHwnd()))
            continue;
        if (rects[i].right > m_rcButtons.right) {
            button.ShowWindow(SW_HIDE);
            continue;
        }
        button.MoveWindow(&rects[i], FALSE);
        button.SetFont(pData->GetFont(0), FALSE);
        button.ShowWindow(SW_SHOWNA);
        button.Invalidate();
    }
}

// The number of list rows. A match shown in the footer is left out, so that it does not appear
// twice; the bound keeps an empty series at 0.
int CTickTSOddWnd::GetTickCount()
{
    CStockKey* pKey = GetStockKey();
    const int n = pKey != NULL ? pKey->GetTickCurrentIndex(GetTickSeries()) : 0;
    return std::max(0, n - (HasFooterDeal() ? 1 : 0));
}

int CTickTSOddWnd::GetTickField(int nSeries, int nIndex, int nField)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickField(nSeries, nIndex, nField) : MU_NOVALUE;
}

int CTickTSOddWnd::GetQuoteField(int nField)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetField(nField) : MU_NOVALUE;
}

// Gives first and last tick index, both included, or -1 for both when the list is empty. With 100
// ticks, position 40 and page 12 the range is 40 to 51; at position 95 it ends at 99.
void CTickTSOddWnd::GetVisibleRange(int* pnFirst, int* pnLast)
{
    *pnFirst = *pnLast = -1;
    const int n = GetTickCount();
    if (n <= 0)
        return;
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    if (m_wndScrollBar.GetSafeHwnd() != NULL && NeedScrollBar())
        m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    // When no bar is needed the page is still 0 here, which means that every row is shown.
    if (si.fMask == 0 || si.nPage == 0) {
        *pnFirst = 0;
        *pnLast = n - 1;
        return;
    }
    *pnFirst = std::clamp(si.nPos, 0, n - 1);
    *pnLast = std::min(n - 1, si.nPos + static_cast<int>(si.nPage) - 1);
}

// The volume title depends on the series shown, so the widths must be measured again after a
// switch. An unknown field, such as an unused slot of 0, gets an empty title.
CString CTickTSOddWnd::GetColumnTitle(int nField)
{
    UINT nID = 0;
    switch (nField) {
    case MU_FIELD_TIME: nID = 39003; break;
    case MU_FIELD_LAST: nID = 39001; break;
    case MU_FIELD_BID: nID = 39007; break;
    case MU_FIELD_ASK: nID = 39008; break;
    case MU_FIELD_TICKVOL: nID = m_bSimulate ? 64819 : 37588; break;
    case MU_FIELD_TOTALVOL: nID = 64818; break;
    case MU_FIELD_ODDDIF: nID = 40050; break;
    default: break;
    }
    CString strTitle;
    if (nID != 0)
        strTitle.LoadString(nID);
    return strTitle;
}

// Groups only the first run of digits before the last dot and keeps the text around it:
// "-1234567.5" becomes "-1,234,567.5" and "1234K" becomes "1,234K". A text without digits comes
// back unchanged.
CString CTickTSOddWnd::InsertDigitGroups(const CString& strText)
{
    const int nDot = strText.ReverseFind('.');
    const int nEnd = nDot >= 0 ? nDot : strText.GetLength();
    int nStart = 0;
    while (nStart < nEnd && !(strText[nStart] >= '0' && strText[nStart] <= '9'))
        ++nStart;
    int nDigitsEnd = nStart;
    while (nDigitsEnd < nEnd && strText[nDigitsEnd] >= '0' && strText[nDigitsEnd] <= '9')
        ++nDigitsEnd;
    CString strDigits = strText.Mid(nStart, nDigitsEnd - nStart);
    CString strGrouped;
    for (int i = 0; i < strDigits.GetLength(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: in 1234567 before the 2 and the 5. The first digit is excepted, so 123 gets none.
        if (i > 0 && (strDigits.GetLength() - i) % 3 == 0)
            strGrouped += ',';
        strGrouped += strDigits[i];
    }
    return strText.Left(nStart) + strGrouped + strText.Mid(nDigitsEnd);
}

// Returns a cell's text and sets its colour indices, which start as plain text on the pane's
// background. Measuring and drawing both call it, so column widths always fit the same texts that
// are drawn. The key must not be null.
CString CTickTSOddWnd::GetCellText(CStockKey* pKey, int nIndex, int nField, int* pnText, int* pnBack)
{
    const int nSeries = GetTickSeries();
    *pnText = TS_COLOR_EVEN;
    *pnBack = TS_COLOR_BACK;
    CString strText;
    const int nValue = pKey->GetTickFieldString(nSeries, nIndex, nField, strText, 0);
    switch (nField) {
    case MU_FIELD_BID:
    case MU_FIELD_ASK:
    case MU_FIELD_LAST:
        // A match at market price keeps the field's own text and the plain colours, since there is
        // no number to compare with the reference or the limits.
        if (nValue == TS_MARKET_PRICE && nField == MU_FIELD_LAST)
            break;
        // Every index is bounded by its series: a shorter list reads no value past its end.
        CTickTSColumns::GetPriceColors(pKey, nValue, nField != MU_FIELD_LAST, &strText, pnText, pnBack,
            MU_FIELD_ODDREF, MU_FIELD_ODDLIMITUP, MU_FIELD_ODDLIMITDOWN);
        // Comes after the colouring, which is handed the same text, so that a missing or zero
        // price ends up as the placeholder string.
        if (nValue == MU_NOVALUE || nValue <= 0)
            strText.LoadString(39128);
        break;
    case MU_FIELD_TICKVOL:
    case MU_FIELD_TOTALVOL:
        if (nValue != MU_NOVALUE) {
            CString strID;
            pKey->GetID(strID, 0);
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText,
                static_cast<double>(nValue), nField, pKey->GetField(MU_FIELD_UNIT), 1, NULL, FALSE);
            strText = InsertDigitGroups(strText);
        }
        if (nField == MU_FIELD_TICKVOL) {
            // The side field holds a character code, '1' or '2', not the number; any other value
            // keeps the plain colour.
            const int nSide = pKey->GetTickField(nSeries, nIndex, MU_FIELD_SIDE);
            *pnText = nSide == '1' ? TS_COLOR_DOWN : nSide == '2' ? TS_COLOR_UP : TS_COLOR_EVEN;
        }
        break;
    default:
        break;
    }
    return strText;
}

// Each column is as wide as its title or its widest visible cell, whichever is more. Only visible
// rows are measured, so the scroll range must be up to date, and any change of position calls for
// another run.
void CTickTSOddWnd::RecalcColumnWidths()
{
    CStockKey* pKey = GetStockKey();
    m_anColumnWidth.assign(TS_MAX_COLUMNS, 0);
    CClientDC dc(this);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(&nFirst, &nLast);
    for (int c = 0; c < GetColumnCount(); ++c) {
        const int nField = GetColumnFields()[c];
        int w = GetTextWidth(&dc, 0, GetColumnTitle(nField), FALSE);
        for (int i = nFirst; pKey != NULL && i >= 0 && i <= nLast; ++i) {
            int nText = 0;
            int nBack = 0;
            w = std::max(w, GetTextWidth(&dc, 1, GetCellText(pKey, i, nField, &nText, &nBack), TRUE));
        }
        m_anColumnWidth[static_cast<size_t>(c)] = w;
    }
}

// Row -1 is the header; others count from the first visible row, not from the first tick. With the
// list's top at 49 and rows of 16, row 2 runs from 81 to 97. Header cells also take the list's
// left and right, so that titles stand over their columns.
CRect CTickTSOddWnd::GetCellRect(int nColumn, int nRow)
{
    const CRect& rcBand = nRow < 0 ? m_rcHeader : m_rcList;
    const int nTop = nRow < 0 ? rcBand.top : rcBand.top + nRow * m_nRowHeight;
    const int nHeight = nRow < 0 ? rcBand.Height() : m_nRowHeight;
    return GetFooterCellRect(CRect(m_rcList.left, nTop, m_rcList.right, nTop + nHeight), nColumn);
}

// Places a column inside any row, so rows with the list's left edge line up with it. With a list
// 400 wide, widths 60, 80 and 100 and a gap of 20, the block takes 280 and starts 60 in; the third
// column starts at 280. A block too wide starts at the left edge, and a column out of range gives
// an empty rectangle.
CRect CTickTSOddWnd::GetFooterCellRect(const CRect& rcRow, int nColumn)
{
    const int n = GetColumnCount();
    if (nColumn < 0 || nColumn >= n)
        return CRect();
    // The columns share what the widths leave of the list's width, centred.
    const int nGap = CTickTSColumns::GetColumnGap(m_rcList.Width(), m_anColumnWidth.data(), n);
    int nTotal = (n - 1) * nGap;
    for (int c = 0; c < n; ++c)
        nTotal += m_anColumnWidth[static_cast<size_t>(c)];
    int x = rcRow.left + std::max(0, (m_rcList.Width() - nTotal) / 2);
    for (int c = 0; c < nColumn; ++c)
        x += m_anColumnWidth[static_cast<size_t>(c)] + nGap;
    return CRect(x, rcRow.top, x + m_anColumnWidth[static_cast<size_t>(nColumn)], rcRow.bottom);
}

// TRUE means a notice has taken the place of the whole content and the caller must draw nothing
// more. Missing odd-lot hours win over a closed market. It hides the buttons, and painting does
// not bring them back: that takes a later LayoutButtons.
BOOL CTickTSOddWnd::DrawMarketNotice(CDC* pDC, CStockKey* pKey, const CRect& rc)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pKey == NULL || pPane == NULL)
        return FALSE;
    const BOOL bNoOddLots = !HasOddTradeTime(pKey);
    // A market closed while its hours run lists nothing.
    const BOOL bClosed = !bNoOddLots
        && CExchAuthUtil::IsTWClose(pKey->GetExchID(), GetQuoteField(MU_FIELD_QUOTERIGHT))
        && CExchAuthUtil::IsInTradingTime(GetQuoteField(MU_FIELD_STATE));
    if (!bNoOddLots && !bClosed)
        return FALSE;
    if (GetColorSet() == NULL || pData == NULL || pData->GetFont(0) == NULL)
        return FALSE;
    ShowButtons(FALSE);
    if (bNoOddLots)
        DrawOddLotNotice(this, pDC, pData);
    else
        DrawOddLotClosedNotice(this, pDC, pData);
    return TRUE;
}

// Builds the same text as CalcLayout, which sized the title area by it; change both together, or
// the buttons and the state mark no longer match the text.
void CTickTSOddWnd::DrawTitle(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pData->GetFont(0) == NULL || m_rcTitle.IsRectEmpty())
        return;
    pDC->FillSolidRect(&m_rcTitle, GetSetColor(TS_COLOR_BACK));
    CString strText;
    if (pKey != NULL) {
        CString strID;
        pKey->GetID(strID, 1);
        CString strSuffix;
        strSuffix.LoadString(kTitleSuffix);
        strText.Format("%s(%s) %s", pKey->GetName().GetString(), strID.GetString(), strSuffix.GetString());
    }
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    pDC->SetTextColor(GetSetColor(TS_COLOR_TITLE));
    CRect rc = m_rcTitle;
    CTickTSColumns::FitText(pDC, strText, rc, FALSE);
    pDC->DrawText(strText, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    // The odd lots' trading state after the text, in the text's font less two.
    if (pKey != NULL && GetColorSet() != NULL) {
        CRect rcMark = m_rcTitle;
        rcMark.left += GetTextWidth(pDC, 0, strText, FALSE) + 3;
        DrawQuoteMark(pDC, &rcMark, pKey, GetColorSet());
    }
    // The device context belongs to the caller, so its font is put back.
    pDC->SelectObject(pOld);
}

void CTickTSOddWnd::DrawHeader(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const CRect rc = GetCellRect(c, -1);
        if (rc.Height() < m_nHeaderHeight)
            break;
        CTickTSColumns::DrawCellText(pDC, pData->GetFont(0), rc, m_rcHeader.right, GetColumnTitle(GetColumnFields()[c]),
            GetSetColor(TS_COLOR_TITLE), GetSetColor(TS_COLOR_BACK), FALSE, FALSE);
    }
}

void CTickTSOddWnd::DrawRows(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pDigits = pData != NULL ? pData->GetSmallerFont(1) : NULL;
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(&nFirst, &nLast);
    if (pKey == NULL || pDigits == NULL || nFirst < 0)
        return;
    // The index i picks the tick, while the rectangle counts from the first visible one.
    for (int i = nFirst; i <= nLast; ++i)
        DrawDealCells(pDC, pDigits, i, [&](int c) { return GetCellRect(c, i - nFirst); }, m_rcList.right);
}

// The caller supplies the cell rectangles, so the same texts and colours can be drawn for a deal
// placed outside the list.
void CTickTSOddWnd::DrawDealCells(
    CDC* pDC, CFont* pDigits, int nIndex, const std::function<CRect(int)>& cellRect, int nClipRight)
{
    CStockKey* pKey = GetStockKey();
    for (int c = 0; pKey != NULL && c < GetColumnCount(); ++c) {
        int nText = 0;
        int nBack = 0;
        const CString strText = GetCellText(pKey, nIndex, GetColumnFields()[c], &nText, &nBack);
        CTickTSColumns::DrawCellText(pDC, pDigits, cellRect(c), nClipRight, strText, GetSetColor(nText),
            GetSetColor(nBack), nBack != TS_COLOR_BACK, TRUE);
    }
}

void CTickTSOddWnd::Paint(CDC* pDC, const CRect& rc)
{
    if (pDC == NULL)
        return;
    // Everything goes through the buffer's device context, the notice included, so no half-drawn
    // state shows.
    CTickTSColumns::PaintBuffered(this, pDC, rc, [this](CDC* pDraw) {
        if (DrawMarketNotice(pDraw, GetStockKey(), m_rcClient)) {
            // The bar is a child window that the notice cannot cover, so it must be hidden;
            // CalcLayout or UpdateScrollBar shows it again.
            if (m_wndScrollBar.GetSafeHwnd() != NULL)
                m_wndScrollBar.ShowWindow(SW_HIDE);
            return;
        }
        DrawTitle(pDraw);
        DrawHeader(pDraw);
        DrawRows(pDraw);
        DrawFooter(pDraw);
    });
}

void CTickTSOddWnd::DrawContent(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    Paint(pDC, rc);
}

// Draws straight to the given context, so it fills the background itself. It uses the screen's
// rectangles and scroll position, and so prints the rows now visible, not the whole list.
void CTickTSOddWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    if (GetColorSet() != NULL)
        pDC->FillSolidRect(&rc, GetSetColor(TS_COLOR_BACK));
    if (DrawMarketNotice(pDC, GetStockKey(), m_rcClient)) {
        if (m_wndScrollBar.GetSafeHwnd() != NULL)
            m_wndScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    DrawTitle(pDC);
    DrawHeader(pDC);
    DrawRows(pDC);
    DrawFooter(pDC);
}

// Asks for both series whichever one is shown, so that the buttons can switch without a new
// request.
void CTickTSOddWnd::UpdateTicks(CStockKey* pKey)
{
    if (pKey == NULL)
        return;
    pKey->UpdateTick(MU_TICKLIST_ODDMATCH, 0, 0);
    pKey->UpdateTick(MU_TICKLIST_ODDSIMULATE, 0, 0);
}

// Clears the footer mark before the layout, which can only raise it. The reference price is
// remembered so that OnZNDataNotify can tell when it changes.
void CTickTSOddWnd::OnSymbolChange()
{
    m_bFooterDeal = FALSE;
    m_nLayout = GetLayout();
    CStockKey* pKey = GetStockKey();
    UpdateTicks(pKey);
    m_nRefPrice = pKey != NULL ? pKey->GetField(MU_FIELD_ODDREF) : 0;
    m_nLastTick = -1;
    CRect rc;
    GetClientRect(&rc);
    CalcLayout(rc.Width(), rc.Height());
    UpdateScrollBar(1);
    RecalcColumnWidths();
    if (CColorSet* pColors = GetColorSet())
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    CClientDC dc(this);
    LayoutButtons(&dc);
    Invalidate(TRUE);
}

void CTickTSOddWnd::OnWindowStatus(BOOL bShown)
{
    MeasureHeights();
    if (bShown) {
        OnSymbolChange();
        return;
    }
    // A hidden window gives up both tick lists; showing it again requests them anew through
    // OnSymbolChange.
    if (CStockKey* pKey = GetStockKey()) {
        pKey->RemoveTickID(MU_TICKLIST_ODDMATCH);
        pKey->RemoveTickID(MU_TICKLIST_ODDSIMULATE);
    }
}

// Lays out and measures again from the data at hand; it requests no ticks and leaves the footer
// mark as it is.
void CTickTSOddWnd::OnRefresh()
{
    CRect rc;
    GetClientRect(&rc);
    CalcLayout(rc.Width(), rc.Height());
    UpdateScrollBar(5);
    RecalcColumnWidths();
    CClientDC dc(this);
    LayoutButtons(&dc);
    Invalidate(TRUE);
}

void CTickTSOddWnd::OnChangeFontSize()
{
    MeasureHeights();
    OnRefresh();
}

void CTickTSOddWnd::OnColorSetChange()
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return;
    // A GDI object takes a new handle only when it holds none, so the old brush is deleted before
    // the next is created.
    if (m_brButtonBack.GetSafeHandle() != NULL)
        m_brButtonBack.DeleteObject();
    m_brButtonBack.CreateSolidBrush(pColors->GetColor(TS_COLOR_BACK));
    m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    OnRefresh();
}

// Kinds 4 and 5 count only for this symbol and add ticks; kind 6 requests the ticks again and lays
// out. Kinds 1 and 2 need only the redraw flag, while kind 3 must name this symbol; these three
// also read the reference price again.
void CTickTSOddWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        InvalidateOrDefer(NULL);
        return;
    }
    const CTickNotifyRecord record(nKind, pData);
    const BOOL bMine = nKind >= 3 && nKind <= 6 && record.IsValid() && record.IsForKey(pKey);
    BOOL bChanged = FALSE;
    if (nKind == 4 || nKind == 5) {
        if (!bMine)
            return;
        // A record that names no list counts as a change, as does a redraw; otherwise it must name
        // the series now shown.
        bChanged = record.GetCount() == 0 || bRedraw || record.NamesList(GetTickSeries());
        if (nKind == 4) {
            m_bFooterDeal = FALSE;
            // A new odd-lot reference or limit colours every price anew.
            const int nRef = pKey->GetField(MU_FIELD_ODDREF);
            const int nUp = pKey->GetField(MU_FIELD_ODDLIMITUP);
            const int nDown = pKey->GetField(MU_FIELD_ODDLIMITDOWN);
            // A missing or zero reference neither counts as a change nor replaces the remembered
            // price, whereas the limits are compared as they come.
            if ((nRef != MU_NOVALUE && nRef > 0 && nRef != m_nRefPrice) || nUp != m_nLimitUp || nDown != m_nLimitDown) {
                if (nRef != MU_NOVALUE && nRef > 0)
                    m_nRefPrice = nRef;
                m_nLimitUp = nUp;
                m_nLimitDown = nDown;
                InvalidateOrDefer(NULL);
            }
        }
        if (bChanged)
            OnTicksAdded();
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    if (nKind == 6) {
        m_bFooterDeal = FALSE;
        if (!bMine)
            return;
        UpdateTicks(pKey);
        CalcLayout(rc.Width(), rc.Height());
        UpdateScrollBar(3);
    } else if ((nKind == 1 || nKind == 2) ? bRedraw : (nKind == 3 && bMine)) {
        m_bFooterDeal = FALSE;
        UpdateTicks(pKey);
        m_nRefPrice = pKey->GetField(MU_FIELD_ODDREF);
        m_nLastTick = -1;
        CalcLayout(rc.Width(), rc.Height());
        UpdateScrollBar(3);
    } else {
        return;
    }
    RecalcColumnWidths();
    CClientDC dc(this);
    LayoutButtons(&dc);
    InvalidateOrDefer(NULL);
}

void CTickTSOddWnd::OnTicksAdded()
{
    CRect rc;
    GetClientRect(&rc);
    // The layout raises the footer mark again while the last match carries it.
    CalcLayout(rc.Width(), rc.Height());
    UpdateScrollBar(3);
    RecalcColumnWidths();
    if (NeedScrollBar()) {
        CClientDC dc(this);
        LayoutButtons(&dc);
    }
    InvalidateOrDefer(NULL);
}
