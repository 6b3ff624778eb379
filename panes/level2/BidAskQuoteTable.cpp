/*
 * Draws the pane's statistics rows as a table of 13 columns with titles, striped lines and a band
 * at the bottom that repeats the newest row, and scrolls through them. The view hangs on
 * m_nAnchor, the row on the last visible line, and m_si holds the scroll position that goes with
 * it. Painting and printing both run through DrawTable: column widths come first, then the titles,
 * which settle m_bShowCol and m_rcHeader, then the rows, which depend on both. A cell's number
 * comes from CellValue and its text from CellText. Font heights and text widths are cached until
 * MeasureFonts runs again.
 */
#include "panes/level2/BidAskQuoteTable.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskSplitWnd.h"
#include "panes/quote/BidAskPaneWnd.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

IMPLEMENT_DYNCREATE(CBidAskQuoteTable, CChildPaneSplitWnd)

BEGIN_MESSAGE_MAP(CBidAskQuoteTable, CChildPaneSplitWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const UINT kScrollID = 8058;
const DWORD kScrollOwnStyle = 0x300;
const int kScrollWidth = 15;
const int kGap = 5;
// Marks a missing number. As the smallest int it must be tested for before any subtraction, which
// could overflow.
const int kNoValue = INT_MIN;
const UINT kTitleBase = 40202;
const UINT kRelationTitle = 40212;
const UINT kTotalLabel = 40243;
const UINT kRelationEqual = 40227;
const UINT kMarkRise = 40240;
const UINT kMarkFall = 40241;
const UINT kMarkDeal = 40242;
const int kBackColor = 20;
const int kTextColor = 21;
const int kRiseColor = 28;
const int kFallColor = 29;
const int kDealColor = 78;
const int kEvenLineColor = 58;
const int kOddLineColor = 59;
const int kTotalFrameColor = 126;
const int kAfterCloseSeconds = 300;
const char* const kWholeNumberSymbol = "QVEI.TE";

// Column colours of the colour set, in column order.
const int kColumnColors[BIDASK_TABLE_COLUMNS] = {kTextColor, kRiseColor, kFallColor, kDealColor, kTextColor,
    kRiseColor, kFallColor, kDealColor, kTextColor, kRiseColor, kFallColor, kDealColor, kTextColor};
// Columns 1 to 3, 5 to 7 and 9 to 11 hold numbers; the relation columns 4, 8 and 12 each compare
// the three columns before them.
const UINT kColumnTitles[BIDASK_TABLE_COLUMNS] = {40202, 40203, 40204, 40205, kRelationTitle, 40206, 40207, 40208,
    kRelationTitle, 40209, 40210, 40211, kRelationTitle};

BOOL IsRelationColumn(int nCol)
{
    return nCol == 4 || nCol == 8 || nCol == 12;
}

BOOL IsRatioColumn(int nCol)
{
    return nCol >= 9 && nCol <= 11;
}

BOOL IsInvalid(int nValue)
{
    // Negative numbers count as invalid as well, which is what CellRatio needs for its divisor.
    return nValue == kNoValue || nValue < 0;
}

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

CMemDCCache& TableMemDC()
{
    // One buffer serves all tables, so each paint has to fill the whole client area, or another
    // table's picture would show through.
    static CMemDCCache cache;
    return cache;
}

// A UTF-8 text's characters from the end.
CString TakeLastChar(CString& strText)
{
    // Steps back over continuation bytes, whose top bits are 10, to the byte that begins the
    // character: 國 is E5 9C 8B, so nStart goes from 2 to 0. The text must not be empty, since
    // nStart would then start at -1.
    int n = strText.GetLength();
    int nStart = n - 1;
    while (nStart > 0 && (static_cast<unsigned char>(strText[nStart]) & 0xC0) == 0x80)
        --nStart;
    CString strChar = strText.Mid(nStart);
    strText = strText.Left(nStart);
    return strChar;
}

} // namespace

CBidAskQuoteTable::~CBidAskQuoteTable()
{
    // The scroll bar's window may already have gone with its parent, hence the check.
    if (m_wndScroll.GetSafeHwnd() != NULL)
        m_wndScroll.DestroyWindow();
}

BOOL CBidAskQuoteTable::PreCreateWindow(CREATESTRUCT& cs)
{
    // The table copies its picture over the full client area; this style keeps that from covering
    // the scroll bar, a child window.
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0);
    return CChildPaneSplitWnd::PreCreateWindow(cs);
}

CBidAskSplitWnd* CBidAskQuoteTable::GetSplitWnd() const
{
    return CBidAskSplitWnd::Of(this);
}

CBidAskPaneWnd* CBidAskQuoteTable::GetPane() const
{
    return CBidAskSplitWnd::PaneOf(this);
}

CBidAskModeData* CBidAskQuoteTable::GetModeData() const
{
    return CBidAskSplitWnd::ModeDataOf(this);
}

CStockKey* CBidAskQuoteTable::GetStockKey() const
{
    return CBidAskSplitWnd::StockKeyOf(this);
}

COLORREF CBidAskQuoteTable::Color(int nIndex) const
{
    // During DrawTable the colour set is already looked up in m_pColors; calls at other times look
    // it up here. Black stands in when there is none.
    CColorSet* pColors = m_pColors != NULL ? m_pColors : GetColorSetOf(const_cast<CBidAskQuoteTable*>(this));
    return pColors != NULL ? pColors->GetColor(nIndex) : RGB(0, 0, 0);
}

int CBidAskQuoteTable::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildPaneSplitWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSetOf(this);
    const int nStyle = pColors != NULL ? std::clamp(pColors->GetStyle(), 0, 5) : 0;
    // The bar starts with an empty rectangle and gets its place in OnSize. Returning -1 makes the
    // creation of the table fail too.
    if (!m_wndScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT | kScrollOwnStyle, CRect(0, 0, 0, 0), this,
            kScrollID, 0, nStyle))
        return -1;
    SetDataTypes();
    return 0;
}

void CBidAskQuoteTable::OnSize(UINT nType, int cx, int cy)
{
    CChildPaneSplitWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout, so the anchor survives until it is
    // restored.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    // In borderless full screen the bar is moved just past the right edge: it is out of sight, but
    // still counts as shown, so the keys go on scrolling.
    const int nLeft = IsBorderlessFullScreenOf(this) ? cx : cx - kScrollWidth;
    m_wndScroll.MoveWindow(nLeft, 0, kScrollWidth, cy, FALSE);
    UpdateScrollBar(cy);
    Invalidate(FALSE);
    m_nLastHeight = cy;
}

BOOL CBidAskQuoteTable::OnEraseBkgnd(CDC*)
{
    // Reports the erase as done, because DrawTable fills the background itself and a separate
    // erase would flicker.
    return TRUE;
}

void CBidAskQuoteTable::SetDataTypes()
{
    CBidAskModeData* pData = GetModeData();
    // m_arrKinds is derived from the data type in the settings, so this has to run again when that
    // changes, as Reload and PrintTable do.
    CBidAskPaneWnd::ParseDataTypes(pData != NULL ? pData->GetDataType() : 0, m_arrKinds);
}

int CBidAskQuoteTable::GetDecimals() const
{
    CBidAskPaneWnd* pPane = GetPane();
    // Two decimals apply without a pane or with data type 0 or 1; otherwise three.
    return pPane == NULL || pPane->HasDataType(0) || pPane->HasDataType(1) ? 2 : 3;
}

int CBidAskQuoteTable::GetRowCount() const
{
    CBidAskPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetStatCount() : 0;
}

int CBidAskQuoteTable::RowAtPosition(int nPos) const
{
    // Takes the first row whose position reaches nPos. Beyond the end that is the last row, and
    // for an empty table 0, which is then no valid row.
    const int nCount = GetRowCount();
    for (int r = 0; r < nCount; ++r) {
        if (PositionOf(r) >= nPos)
            return r;
    }
    return std::max(nCount - 1, 0);
}

int CBidAskQuoteTable::TextHeight(CDC* pDC, CFont* pFont, LPCTSTR lpszText)
{
    if (pFont == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    const int cy = pDC->GetTextExtent(lpszText).cy;
    pDC->SelectObject(pOld);
    return cy;
}

int CBidAskQuoteTable::TextWidth(CDC* pDC, CFont* pFont, const CString& strText)
{
    if (pFont == NULL || strText.IsEmpty())
        return 0;
    // The key is the font pointer's bytes followed by the text, so the same text in two fonts has
    // two entries.
    std::string key(reinterpret_cast<const char*>(&pFont), sizeof(pFont));
    key.append(strText.GetString(), static_cast<size_t>(strText.GetLength()));
    auto it = m_widths.find(key);
    if (it != m_widths.end())
        return it->second;
    CFont* pOld = pDC->SelectObject(pFont);
    const int cx = pDC->GetTextExtent(strText).cx;
    pDC->SelectObject(pOld);
    m_widths.emplace(std::move(key), cx);
    return cx;
}

void CBidAskQuoteTable::MeasureFonts()
{
    // The cached widths are keyed by font address, which a new font could reuse, so they go
    // whenever the fonts are measured.
    m_widths.clear();
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    // Heights are kept by font index. A zero in entry 0 means not yet measured, and GetRowHeight
    // and GetVisibleCount then call this method.
    m_nFontHeight[0] = TextHeight(&dc, pData->GetFont(0), "國");
    m_nFontHeight[1] = TextHeight(&dc, pData->GetFont(1), "0");
    m_nFontHeight[2] = TextHeight(&dc, pData->GetFont(2), "0");
}

const CString& CBidAskQuoteTable::Text(UINT nID)
{
    auto it = m_texts.find(nID);
    if (it == m_texts.end())
        it = m_texts.emplace(nID, LoadText(nID)).first;
    return it->second;
}

int CBidAskQuoteTable::GetRowHeight()
{
    if (m_nFontHeight[0] == 0)
        MeasureFonts();
    // The 2 extra pixels also keep the height above zero when no font could be measured, so
    // GetVisibleCount can divide by it.
    return m_nFontHeight[0] + 2;
}

int CBidAskQuoteTable::GetVisibleCount(int nHeight)
{
    if (GetModeData() == NULL || GetSafeHwnd() == NULL)
        return 0;
    if (m_nFontHeight[0] == 0)
        MeasureFonts();
    // Takes off one line in font 2, one in the taller of fonts 0 and 1, and 4 pixels. With font
    // heights 16, 14 and 20, a height of 400 leaves 360, which holds 20 rows of 18.
    const int nRows =
        (nHeight - m_nFontHeight[2] - std::max(m_nFontHeight[0], m_nFontHeight[1]) - 4) / GetRowHeight();
    return std::max(nRows, 0);
}

BOOL CBidAskQuoteTable::NeedsScroll(int nHeight)
{
    return GetRowCount() > GetVisibleCount(nHeight);
}

BOOL CBidAskQuoteTable::IsScrollShown() const
{
    return m_wndScroll.GetSafeHwnd() != NULL && m_wndScroll.IsWindowVisible();
}

void CBidAskQuoteTable::SetAnchor(int nRow)
{
    // Keeps the anchor within the rows, and at 0 when there are none.
    m_nAnchor = std::clamp(nRow, 0, std::max(GetRowCount() - 1, 0));
}

void CBidAskQuoteTable::UpdateScrollBar(int nHeight)
{
    const int nVisible = GetVisibleCount(nHeight);
    if (NeedsScroll(nHeight)) {
        if (m_wndScroll.GetSafeHwnd() != NULL)
            m_wndScroll.ShowWindow(SW_SHOWNA);
        // An anchor below nVisible - 1 would leave lines without a row at the top, so it is raised
        // to fill the page.
        SetAnchor(std::max(m_nAnchor, nVisible - 1));
        m_si.nMin = 0;
        m_si.nMax = PositionOf(GetRowCount() - 1);
        m_si.nPage = static_cast<UINT>(nVisible);
        // The bar's position belongs to the first line, the anchor to the last. With 30 rows at
        // positions 0 to 29 and 20 visible, anchor 29 gives 29 - 19 = 10.
        m_si.nPos = std::max(PositionOf(m_nAnchor) - (nVisible - 1), 0);
        if (m_wndScroll.GetSafeHwnd() != NULL)
            m_wndScroll.SetScrollInfo(&m_si, TRUE);
        return;
    }
    if (m_wndScroll.GetSafeHwnd() != NULL)
        m_wndScroll.ShowWindow(SW_HIDE);
    m_si.nPos = 0;
    // Everything fits, so the anchor goes to the last line's row, or to the last row when there
    // are fewer rows than lines.
    SetAnchor(RowAtPosition(nVisible - 1));
}

void CBidAskQuoteTable::Reload()
{
    // Fonts are measured before the scroll bar is updated, because the visible count is worked out
    // from their heights. The view jumps to the newest row; repainting is left to the caller.
    SetDataTypes();
    MeasureFonts();
    SetAnchor(GetRowCount() - 1);
    CRect client;
    if (GetSafeHwnd() != NULL) {
        GetClientRect(&client);
        UpdateScrollBar(client.Height());
    }
}

void CBidAskQuoteTable::Relayout()
{
    // Does what Reload does, but keeps the kinds and font measurements, for changes that touch
    // neither.
    SetAnchor(GetRowCount() - 1);
    CRect client;
    if (GetSafeHwnd() != NULL) {
        GetClientRect(&client);
        UpdateScrollBar(client.Height());
    }
}

void CBidAskQuoteTable::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL && m_wndScroll.GetSafeHwnd() != NULL)
        m_wndScroll.ColorSetChange(std::clamp(pColors->GetStyle(), 0, 5));
    Invalidate(FALSE);
}

void CBidAskQuoteTable::OnFontChange()
{
    MeasureFonts();
    CRect client;
    GetClientRect(&client);
    UpdateScrollBar(client.Height());
    Invalidate(FALSE);
}

BOOL CBidAskQuoteTable::GetChangedRowsRect(CRect* pRect)
{
    GetClientRect(pRect);
    const int nNewest = GetRowCount() - 1;
    // Follows the newest row if the view was at the end before one row was added: with anchor 49
    // and a 51st row, nNewest is 50 and the anchor moves to 50. A view scrolled further back stays
    // where it is. Two rows added between calls would leave the anchor two behind, and the view
    // would stop following.
    if (m_nAnchor == nNewest - 1 || m_nAnchor == 0)
        SetAnchor(nNewest);
    // The row count feeds the bar's range, so it is updated here. The rectangle handed back is the
    // whole client area, since the lines may have moved.
    UpdateScrollBar(pRect->Height());
    return TRUE;
}

void CBidAskQuoteTable::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    const int nVisible = GetVisibleCount(client.Height());
    const int nNewest = std::max(GetRowCount() - 1, 0);
    const int nMax = m_si.nMax;
    int nScroll = m_si.nPos;
    int nAnchor = m_nAnchor;
    // Each case works out a new anchor and bar position in local copies; the members change only
    // after the switch.
    switch (nSBCode) {
    case SB_LINEUP:
        // Already at the top, the anchor is set to the row that ends the first page instead of
        // moving up.
        if (nScroll - 1 < 0) {
            nAnchor = RowAtPosition(nVisible - 1);
            nScroll = 0;
        } else {
            --nAnchor;
            --nScroll;
        }
        break;
    case SB_LINEDOWN:
        // Moves only while a position remains below the last line: with nMax 29 and 20 visible,
        // position 9 goes to 10, and from 10 the anchor settles on the newest row.
        if (nMax >= nScroll + nVisible) {
            ++nScroll;
            ++nAnchor;
        } else {
            nScroll = nMax;
            nAnchor = nNewest;
        }
        break;
    case SB_PAGEUP:
        if (nScroll - nVisible < 0) {
            nScroll = 0;
            nAnchor = RowAtPosition(nVisible - 1);
        } else if (nAnchor - nVisible >= 0) {
            nAnchor -= nVisible;
            nScroll -= nVisible;
        }
        break;
    case SB_PAGEDOWN:
        // When less than a full further page remains, the view snaps to the end. With nMax 99 and
        // 20 visible, position 50 goes to 70, but 65 goes to 80, since 65 + 39 is past 99.
        if (nMax < nScroll + 2 * nVisible - 1) {
            nScroll = nMax - nVisible + 1;
            nAnchor = nNewest;
        } else {
            nScroll += nVisible;
            nAnchor += nVisible;
        }
        break;
    case SB_THUMBPOSITION:
        nScroll = static_cast<int>(nPos);
        // The thumb gives the first line's position, so the anchor lies nVisible - 1 further:
        // thumb 30 with 20 visible looks up position 49.
        nAnchor = RowAtPosition(nScroll + nVisible - 1);
        break;
    case SB_TOP:
        nScroll = 0;
        nAnchor = nVisible - 1;
        break;
    case SB_BOTTOM:
        nScroll = nMax;
        nAnchor = nNewest;
        break;
    // Other codes, SB_THUMBTRACK among them, leave the view alone, so a drag takes effect with
    // SB_THUMBPOSITION.
    default:
        return;
    }
    nAnchor = std::clamp(nAnchor, 0, nNewest);
    // The same anchor shows the same lines, so neither the bar nor the table needs an update.
    if (nAnchor == m_nAnchor)
        return;
    m_nAnchor = nAnchor;
    m_si.nPos = std::max(nScroll, 0);
    if (m_wndScroll.GetSafeHwnd() != NULL)
        m_wndScroll.SetScrollInfo(&m_si, TRUE);
    Invalidate(FALSE);
}

void CBidAskQuoteTable::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsScrollShown()) {
        CChildPaneSplitWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // SB_LINEUP is 0, so "no scroll key" needs a negative value.
    int nCode = -1;
    switch (nChar) {
    case VK_PRIOR: nCode = SB_PAGEUP; break;
    case VK_NEXT: nCode = SB_PAGEDOWN; break;
    case VK_END: nCode = SB_BOTTOM; break;
    case VK_HOME: nCode = SB_TOP; break;
    case VK_UP: nCode = SB_LINEUP; break;
    case VK_DOWN: nCode = SB_LINEDOWN; break;
    default: break;
    }
    // Sending the scroll message gives keys and scroll bar the same limits, those in OnVScroll.
    if (nCode >= 0)
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndScroll.GetSafeHwnd()));
}

BOOL CBidAskQuoteTable::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CBidAskPaneWnd* pPane = GetPane();
    CPageViewWnd* pView = pPane != NULL ? CPaneWnd::GetPageViewOf(pPane) : NULL;
    HCURSOR hCursor = NULL;
    // A cursor supplied by the page view takes precedence, and TRUE ends the handling so that the
    // base class does not replace it.
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return CChildPaneSplitWnd::OnSetCursor(pWnd, nHitTest, message);
}

UINT CBidAskQuoteTable::GetRelationText(int x, int y, int z)
{
    // Picks one of 13 texts for the order of three numbers. Ties are tested first, so the later
    // tests meet three different values: 2, 2, 1 gives 40228, and 5, 3, 1 gives 40234. What falls
    // through is z > y > x, 40239. A missing value takes part as the smallest int.
    if (x == y && y == z)
        return 40227;
    if (x == y)
        return x > z ? 40228 : 40229;
    if (y == z)
        return x < y ? 40230 : 40231;
    if (x == z)
        return x > y ? 40232 : 40233;
    if (x > y && y > z)
        return 40234;
    if (x > z && z > y)
        return 40235;
    if (z > x && x > y)
        return 40236;
    if (y > x && x > z)
        return 40237;
    if (y > z && z > x)
        return 40238;
    return 40239;
}

CBidAskQuoteTable::CCellContext CBidAskQuoteTable::MakeCellContext() const
{
    // Gathers what all cells need, so that a paint looks up pane, settings and symbol once and not
    // for each cell.
    CCellContext ctx;
    ctx.pPane = GetPane();
    ctx.pData = GetModeData();
    ctx.nDecimals = GetDecimals();
    if (CStockKey* pKey = GetStockKey()) {
        CString strID;
        pKey->GetID(strID, 0);
        ctx.bWhole = strID == kWholeNumberSymbol;
        const int nTrade = pKey->GetTradeTime(0);
        // The last four digits are read as hours and minutes and turned into seconds of the day:
        // 1330 gives 13 * 3600 + 30 * 60 = 48600.
        if (nTrade != kNoValue)
            ctx.nClose = (nTrade % 10000 / 100) * 3600 + (nTrade % 100) * 60;
    }
    return ctx;
}

int CBidAskQuoteTable::CellValue(const CCellContext& ctx, int nRow, int nCol) const
{
    const auto raw = [&ctx](int r, int c) { return ctx.pPane != NULL ? ctx.pPane->GetStatValue(r, c) : kNoValue; };
    const int nTime = raw(nRow, 0);
    if (nCol == 0)
        return nTime;
    if (IsRelationColumn(nCol))
        return kNoValue;
    // Scales the ratio to the decimals shown, so that the relation column compares at about the
    // displayed precision: 1.234 with two decimals becomes 123.
    if (IsRatioColumn(nCol))
        return static_cast<int>(CellRatio(ctx, nRow, nCol) * (ctx.nDecimals == 2 ? 100 : 1000) + 0.5);
    // A row without a time has no data yet, so its value columns count as missing.
    if (nTime == 0 || nTime == kNoValue)
        return kNoValue;
    int nValue = raw(nRow, nCol);
    // Data mode 1 shows the change from the row before: raw values 500 and 620 give 120. The first
    // row has nothing to subtract and keeps its raw value, as does a row after a missing one.
    if (ctx.pData != NULL && ctx.pData->GetDataMode() == 1 && nRow > 0 && nValue != kNoValue) {
        const int nPrev = raw(nRow - 1, nCol);
        if (nPrev != kNoValue)
            nValue -= nPrev;
    }
    return nValue;
}

double CBidAskQuoteTable::CellRatio(const CCellContext& ctx, int nRow, int nCol) const
{
    // Column 9 divides column 1 by column 5, column 10 divides 2 by 6, and 11 divides 3 by 7.
    // These are plain value columns, so the call back into CellValue goes no deeper.
    const int a = CellValue(ctx, nRow, nCol - 8);
    const int b = CellValue(ctx, nRow, nCol - 4);
    // A missing, zero or negative divisor or a missing dividend gives 0, so a ratio cell shows a
    // zero and not "--".
    return IsInvalid(b) || b == 0 || a == kNoValue ? 0.0 : static_cast<double>(a) / b;
}

CString CBidAskQuoteTable::CellText(const CCellContext& ctx, int nRow, int nCol)
{
    CString strText;
    const int nTime = CellValue(ctx, nRow, 0);
    if (nCol == 0) {
        // The time is in seconds of the day: 48900 prints as 13:35:00. A missing or negative time
        // prints as 00:00:00.
        const int t = nTime < 1 || nTime == kNoValue ? 0 : nTime;
        strText.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
        return strText;
    }
    const auto format = [&ctx](double dValue) {
        CString str;
        str.Format(ctx.nDecimals == 2 ? "%.2f" : "%.3f", dValue);
        // A small negative number rounds to a zero that keeps its sign: -30 is -0.003 and prints
        // as "-0.00", which is cut to "0.00".
        if (str == "-0.00" || str == "-0.000")
            str = str.Mid(1);
        return str;
    };
    if (IsRelationColumn(nCol)) {
        // No relation is shown for a row without a time or for the one exactly 300 seconds after
        // the close: with a close of 48600 that is 48900, 13:35:00. A negative nClose switches
        // that test off.
        if (nTime <= 0 || nTime == kNoValue || (ctx.nClose >= 0 && nTime == ctx.nClose + kAfterCloseSeconds))
            return "--";
        return Text(GetRelationText(CellValue(ctx, nRow, nCol - 3), CellValue(ctx, nRow, nCol - 2),
            CellValue(ctx, nRow, nCol - 1)));
    }
    if (IsRatioColumn(nCol))
        return format(CellRatio(ctx, nRow, nCol));
    const int nValue = CellValue(ctx, nRow, nCol);
    if (nValue == kNoValue)
        return "--";
    if (ctx.bWhole) {
        strText.Format("%.0f", static_cast<double>(nValue));
        return strText;
    }
    // Values are held in units of a ten-thousandth of what is shown: 1234500 prints as 123.45.
    return format(nValue / 100.0 / 100.0);
}

CString CBidAskQuoteTable::GetCellText(int nRow, int nCol, int* pValue)
{
    const CCellContext ctx = MakeCellContext();
    if (pValue != nullptr)
        *pValue = CellValue(ctx, nRow, nCol);
    return CellText(ctx, nRow, nCol);
}

int CBidAskQuoteTable::GetLineRow(int j, int nLines)
{
    CRect client;
    GetClientRect(&client);
    if (NeedsScroll(client.Height()))
        return std::max(m_nAnchor - (nLines - 1 - j), 0);
    return j < GetRowCount() ? j : -1;
}

CRect CBidAskQuoteTable::GetLineRect(int j) const
{
    // The lines hang below the title rectangle, so OnDrawHaeder must have run before this. The
    // cast is needed because the row height may have to be measured first.
    const int nRowHeight = const_cast<CBidAskQuoteTable*>(this)->GetRowHeight();
    const int nTop = m_rcHeader[0].bottom + j * nRowHeight;
    CRect client;
    GetClientRect(&client);
    return CRect(0, nTop, client.right, nTop + nRowHeight);
}

void CBidAskQuoteTable::CalcColumnWidths(CDC* pDC, int nLines)
{
    CBidAskModeData* pData = GetModeData();
    CFont* pText = pData->GetFont(0);
    CFont* pDigit = pData->GetFont(1);
    // The samples set a least width, so that columns do not jump about as short and long numbers
    // scroll by.
    const CString strValueSample = GetDecimals() == 2 ? "-9999.99" : "-9999.999";
    const CString strTimeSample = "99:99:99";
    const CString strTotal = Text(kTotalLabel);
    for (int c = 0; c < BIDASK_TABLE_COLUMNS; ++c)
        m_nColWidth[c] = 0;
    const CCellContext ctx = MakeCellContext();
    std::vector<int> rows;
    for (int j = 0; j < nLines; ++j)
        rows.push_back(GetLineRow(j, nLines));
    // The bottom band shows the newest row even when it is scrolled out of view, so its texts must
    // fit as well.
    if (GetRowCount() > 0)
        rows.push_back(GetRowCount() - 1);
    for (int nRow : rows) {
        // GetLineRow gives -1 for a line without a row, and the test on nRow skips it.
        for (int c = 0; c < BIDASK_TABLE_COLUMNS && nRow >= 0; ++c) {
            if (!IsRelationColumn(c))
                m_nColWidth[c] = std::max(m_nColWidth[c], TextWidth(pDC, pDigit, CellText(ctx, nRow, c)));
        }
    }
    m_nColWidth[0] = std::max({m_nColWidth[0], TextWidth(pDC, pText, strTimeSample),
        TextWidth(pDC, pData->GetSmallerFont(0), strTotal), TextWidth(pDC, pDigit, strTimeSample)});
    const int nValueMin = std::max(TextWidth(pDC, pDigit, strValueSample), TextWidth(pDC, pText, Text(40203)));
    // Relation columns are sized by their title and the text for three equal values, not by the
    // texts in the rows.
    const int nRelation =
        std::max(TextWidth(pDC, pText, Text(kRelationTitle)), TextWidth(pDC, pText, Text(kRelationEqual)));
    for (int c = 1; c < BIDASK_TABLE_COLUMNS; ++c)
        m_nColWidth[c] = IsRelationColumn(c) ? nRelation : std::max(m_nColWidth[c], nValueMin);
}

void CBidAskQuoteTable::OnDrawHaeder(CDC* pDC)
{
    CBidAskModeData* pData = GetModeData();
    CRect client;
    GetClientRect(&client);
    if (NeedsScroll(client.Height()) && !IsBorderlessFullScreenOf(this))
        client.right -= kScrollWidth;
    m_bShowCol[0] = TRUE;
    // The time column is always on, so the settings count from the column after it: setting 0
    // belongs to column 1.
    for (int c = 1; c < BIDASK_TABLE_COLUMNS; ++c)
        m_bShowCol[c] = pData->GetShowCol(c - 1) != 0;
    int nShown = 0;
    int nSum = 0;
    for (int c = 0; c < BIDASK_TABLE_COLUMNS; ++c) {
        if (m_bShowCol[c]) {
            nSum += m_nColWidth[c] + (nShown > 0 ? kGap : 0);
            ++nShown;
        }
    }
    const auto valueColumns = [this]() {
        int n = 0;
        for (int c = 0; c < BIDASK_TABLE_COLUMNS; ++c)
            n += m_bShowCol[c] && !IsRelationColumn(c) ? 1 : 0;
        return n;
    };
    // Drops columns from the right until the rest is narrower than the client area. It stops when
    // only one non-relation column is left, the time column counted among them.
    for (int c = BIDASK_TABLE_COLUMNS - 1; c >= 1 && nSum >= client.Width() && valueColumns() > 1; --c) {
        if (m_bShowCol[c]) {
            m_bShowCol[c] = FALSE;
            nSum -= m_nColWidth[c] + kGap;
            --nShown;
        }
    }
    // Shares the spare width among the gaps: 400 wide, a sum of 340 and 4 columns give 60 / 3 + 5
    // = 25.
    const int nGap = nShown > 1 ? (client.Width() - nSum) / (nShown - 1) + kGap : 1 + kGap;
    CFont* pText = pData->GetFont(0);
    const CString strTotal = Text(kTotalLabel);
    const int nHeaderHeight = TextHeight(pDC, pText, strTotal) * 110 / 100;
    // In a table too low for the titles only the text is left out; the rectangles are still set,
    // because the rows take their places from them.
    const BOOL bDraw = TextHeight(pDC, pText, "國") < client.Height();
    CFont* pOld = pDC->SelectObject(pText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(Color(kTextColor));
    // Starting one gap to the left puts the first column at 0.
    int nRight = -nGap;
    BOOL bEnded = FALSE;
    for (int c = 0; c < BIDASK_TABLE_COLUMNS; ++c) {
        if (!m_bShowCol[c] || bEnded) {
            // Columns not drawn get a rectangle without width, so that no old position from an
            // earlier paint remains.
            m_rcHeader[c].SetRect(nRight, 0, nRight, nHeaderHeight);
            continue;
        }
        const int nLeft = nRight + nGap;
        m_rcHeader[c].SetRect(nLeft, 0, nLeft + m_nColWidth[c], nHeaderHeight);
        nRight = m_rcHeader[c].right;
        if (nRight > client.right) {
            bEnded = TRUE;
            continue;
        }
        if (bDraw)
            pDC->DrawText(Text(kColumnTitles[c]), &m_rcHeader[c],
                DT_SINGLELINE | DT_VCENTER | (c == 0 ? DT_LEFT : DT_RIGHT));
    }
    pDC->SelectObject(pOld);
}

void CBidAskQuoteTable::DrawRelation(CDC* pDC, const CString& strText, const CRect& rect, CFont* pFont)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const CString& strRise = Text(kMarkRise);
    const CString& strFall = Text(kMarkFall);
    const CString& strDeal = Text(kMarkDeal);
    const int y = rect.top + (rect.Height() - TextHeight(pDC, pFont, "國")) / 2;
    CString strRest = strText;
    int x = rect.right;
    // Works from the right edge leftwards and takes turns: a mark in its own colour, then a
    // separator in the text colour. A text of five characters gives three marks and two
    // separators.
    while (!strRest.IsEmpty()) {
        const CString strMark = TakeLastChar(strRest);
        if (strMark == strRise)
            pDC->SetTextColor(Color(kRiseColor));
        else if (strMark == strFall)
            pDC->SetTextColor(Color(kFallColor));
        else if (strMark == strDeal)
            pDC->SetTextColor(Color(kDealColor));
        x -= TextWidth(pDC, pFont, strMark);
        pDC->TextOut(x, y, strMark);
        if (strRest.IsEmpty())
            break;
        const CString strSep = TakeLastChar(strRest);
        // The mark's colour is put back after the separator, so a mark that matches none of the
        // three keeps the colour of the one drawn before it.
        const COLORREF crMark = pDC->GetTextColor();
        pDC->SetTextColor(Color(kTextColor));
        x -= TextWidth(pDC, pFont, strSep);
        pDC->TextOut(x, y, strSep);
        pDC->SetTextColor(crMark);
    }
    pDC->SetTextColor(Color(kTextColor));
    pDC->SelectObject(pOld);
}

void CBidAskQuoteTable::DrawCells(CDC* pDC, const CCellContext& ctx, int nRow, const CRect& rcLine, BOOL bTotal)
{
    CBidAskModeData* pData = ctx.pData;
    CRect client;
    GetClientRect(&client);
    CFont* pDigit = pData->GetSmallerFont(1);
    CFont* pText = pData->GetSmallerFont(0);
    for (int c = 0; c < BIDASK_TABLE_COLUMNS; ++c) {
        if (!m_bShowCol[c])
            continue;
        // Columns run from left to right, so once one passes the edge those after it do too.
        if (m_rcHeader[c].right > client.right)
            break;
        CRect rcCell(m_rcHeader[c].left, rcLine.top, m_rcHeader[c].right, rcLine.bottom);
        const CString strText = bTotal && c == 0 ? Text(kTotalLabel) : CellText(ctx, nRow, c);
        // "--" is no sequence of marks and separators, so it is drawn as plain text below.
        if (IsRelationColumn(c) && strText != "--") {
            DrawRelation(pDC, strText, rcCell, pText);
            continue;
        }
        CFont* pOld = pDC->SelectObject(bTotal && c == 0 ? pText : pDigit);
        pDC->SetTextColor(Color(kColumnColors[c]));
        pDC->DrawText(strText, &rcCell, DT_SINGLELINE | DT_VCENTER | (c == 0 ? DT_LEFT : DT_RIGHT));
        pDC->SelectObject(pOld);
    }
}

void CBidAskQuoteTable::OnDrawRow(
    CDC* pDC, const CCellContext& ctx, int j, int nRow, const CRect& rcLine, const CRect& rcUpdate)
{
    // Stripes go by line and not by row, so they stand still while the rows scroll. The stripe is
    // filled even outside the update area, where only the cells are left out.
    pDC->FillSolidRect(&rcLine, Color(j % 2 == 1 ? kOddLineColor : kEvenLineColor));
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rcLine, &rcUpdate))
        DrawCells(pDC, ctx, nRow, rcLine, FALSE);
}

void CBidAskQuoteTable::OnDrawTail(CDC* pDC, const CCellContext& ctx, const CRect& rcUpdate)
{
    CRect client;
    GetClientRect(&client);
    // The count must be worked out as in DrawTable, or the lines would differ from those the
    // widths were measured for.
    const int nLines = std::min(GetVisibleCount(client.Height()), GetRowCount());
    m_nLastDrawnRow = -1;
    for (int j = 0; j < nLines; ++j) {
        const int nRow = GetLineRow(j, nLines);
        if (nRow < 0)
            break;
        // GetLineRow stops at row 0, so lines could repeat a row; a repeat whose position lies
        // past the end is not drawn again.
        if (nRow == m_nLastDrawnRow && m_si.nPos + j > m_si.nMax)
            continue;
        OnDrawRow(pDC, ctx, j, nRow, GetLineRect(j), rcUpdate);
        m_nLastDrawnRow = nRow;
    }
    if (GetRowCount() > 0)
        OnDrawTotalValue(pDC, ctx);
}

void CBidAskQuoteTable::OnDrawTotalValue(CDC* pDC, const CCellContext& ctx)
{
    CRect client;
    GetClientRect(&client);
    const int nRowHeight = GetRowHeight();
    // A table with no room for two rows and the frame gives up the band; with a row height of 18
    // that means below 38 pixels.
    if (client.Height() < 2 * nRowHeight + 2)
        return;
    CRect rcBand(0, client.bottom - nRowHeight - 2, client.right, client.bottom);
    if (IsScrollShown() && !IsBorderlessFullScreenOf(this))
        rcBand.right -= kScrollWidth;
    pDC->FillSolidRect(&rcBand, Color(kEvenLineColor));
    pDC->Draw3dRect(&rcBand, Color(kTotalFrameColor), RGB(0, 0, 0));
    CRect rcCells(rcBand);
    // Keeps the text off the top and bottom lines of the frame.
    rcCells.DeflateRect(0, 1);
    // Nothing is added up: the band shows the newest row's cells, with the label in place of the
    // time.
    DrawCells(pDC, ctx, GetRowCount() - 1, rcCells, TRUE);
}

void CBidAskQuoteTable::DrawTable(CDC* pDC, const CRect& rcUpdate)
{
    // One look-up of the colour set for the whole paint.
    m_pColors = GetColorSetOf(this);
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, Color(kBackColor));
    const int nLines = std::min(GetVisibleCount(client.Height()), GetRowCount());
    pDC->SetBkMode(TRANSPARENT);
    // The order matters: the titles need the widths, and the rows need the rectangles and visible
    // columns the titles settle.
    CalcColumnWidths(pDC, nLines);
    OnDrawHaeder(pDC);
    if (nLines > 0)
        OnDrawTail(pDC, MakeCellContext(), rcUpdate);
    // The pointer is dropped after the paint, so that a later change of colour set cannot leave an
    // old one in use.
    m_pColors = NULL;
}

void CBidAskQuoteTable::PrintTable(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    SetDataTypes();
    CRect client;
    GetClientRect(&client);
    const int nVisible = GetVisibleCount(client.Height());
    // A table not scrolled back prints as many rows as it has room for.
    if (m_si.nPos == 0)
        m_nAnchor = std::max(m_nAnchor, nVisible - 1);
    // Brings the anchor back within the rows, since the line before may have pushed it past the
    // last one.
    SetAnchor(m_nAnchor);
    // The whole client area is passed as the update area, so that no cell is left out of the
    // print.
    DrawTable(pDC, client);
    if (!NeedsScroll(client.Height()) || m_wndScroll.GetSafeHwnd() == NULL)
        return;
    CRect rcBar;
    m_wndScroll.GetWindowRect(&rcBar);
    ScreenToClient(&rcBar);
    // Setting the origin returns the old one, so this call only serves to read it. It is then
    // moved by the bar's place times nScale and put back after the bar is printed.
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rcBar.left * nScale, ptOld.y + rcBar.top * nScale);
    m_wndScroll.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

void CBidAskQuoteTable::OnPaint()
{
    // The paint DC must exist even when nothing is drawn: it validates the window, which would
    // otherwise be asked to paint again and again.
    CPaintDC dc(this);
    if (GetModeData() == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    CRect rcUpdate(dc.m_ps.rcPaint);
    if (rcUpdate.IsRectEmpty())
        rcUpdate = client;
    CDC* pMem = TableMemDC().GetMemDC(client.Width(), client.Height(), FALSE);
    // Without a buffer the table is drawn straight to the screen, with the same result but
    // possible flicker.
    if (pMem == NULL) {
        dc.FillSolidRect(&rcUpdate, Color(kBackColor));
        DrawTable(&dc, rcUpdate);
        return;
    }
    DrawTable(pMem, rcUpdate);
    // The paint DC clips this copy to the update region, so lines whose cells OnDrawRow skipped do
    // not reach the screen.
    dc.BitBlt(0, 0, client.Width(), client.Height(), pMem, 0, 0, SRCCOPY);
}
