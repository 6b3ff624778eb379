/*
 * Lays price-volume rows out in price and volume column pairs and paints them, top to bottom and
 * then on into the next pair. CalcTableLayout measures the texts and decides how many pairs and
 * lines fit; the scroll bar, DrawGroups and InvalidateMergedRows all work from its result.
 * DrawGroups records in m_painted what each line slot showed, and InvalidateMergedRows compares
 * the rows with that record to repaint just the changed lines. That comparison holds only while
 * row count, scroll position and layout are as they were at the last paint. The rows come from the
 * base's m_arrShow, so it must be built before the scroll bar is updated.
 */
#include "panes/tick/TickPVHTableWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSColumns.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickPVHTableWnd, CTickPVHWnd)

BEGIN_MESSAGE_MAP(CTickPVHTableWnd, CTickPVHWnd)
    ON_WM_CREATE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

const UINT kPriceTitle = 39001;
const UINT kVolumeTitle = 39006;
const int kHeaderText = 93;
const int kLastRowPrice = 94;
const int kLastRowVolume = 95;
// Pixels added under each line; CalcTableLayout and DrawGroups must use the same value, or the
// last lines would run past the area.
const int kRowSpacing = 2;
// Room counted beside each pair when choosing the number of pairs; the gap actually drawn is
// worked out from the width left over.
const int kGroupSpacing = 44;
const int kSymbolTypeFloor = 9;

} // namespace

// The base must come first, because it creates the buttons and m_toolTip, which the row tips are
// added to later. A return of -1 makes the window's creation fail.
int CTickPVHTableWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickPVHWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateScrollBar())
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CTickPVHTableWnd::OnChangeFontSize()
{
    // The cache is keyed by font handle, and Windows can give a new font the handle value of a
    // deleted one, so old extents must be dropped here and not left to KeepMeasuresFor.
    m_measured.clear();
    UpdateScrollBar(FALSE);
    UpdatePriceRange();
    Invalidate();
}

// Fills the layout from the header and row fonts; FALSE without mode data, a font or a DC, and
// callers must then not use the layout. The DC's own font is selected again before the arithmetic.
BOOL CTickPVHTableWnd::CalcTableLayout(CDC* pDC, CPVHTableLayout& layout)
{
    CTickModeData* pData = GetTickPaneOf(NULL) != NULL ? GetModeData() : NULL;
    CFont* pHeaderFont = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pRowFont = pData != NULL ? pData->GetFont(1) : NULL;
    if (pHeaderFont == NULL || pRowFont == NULL || pDC == NULL)
        return FALSE;
    layout.rcArea = GetContentRect(TRUE);
    auto measure = [pDC](const CString& str) {
        CRect rc(0, 0, 0, 0);
        pDC->DrawText(str, &rc, DT_CALCRECT | DT_SINGLELINE);
        return rc;
    };
    CFont* pOld = pDC->SelectObject(pHeaderFont);
    const CString strPrice = LoadResString(kPriceTitle);
    const CString strVolume = LoadResString(kVolumeTitle);
    const CRect rcPrice = measure(strPrice);
    const CRect rcVolume = measure(strVolume);
    layout.nPriceWidth = rcPrice.Width();
    layout.nVolumeWidth = rcVolume.Width();
    layout.nHeaderHeight = std::max(rcPrice.Height(), rcVolume.Height());
    pDC->SelectObject(pRowFont);
    // Must follow the selection of the row font and precede the first MeasureRowText, so that no
    // extent of another font or resolution is reused.
    KeepMeasuresFor(pRowFont->GetSafeHandle(), pDC->GetDeviceCaps(LOGPIXELSY));
    layout.nRowHeight = 0;
    for (int i = 0; i < m_arrShow.fnGetSize(); ++i) {
        CString strRowPrice;
        CString strRowVolume;
        if (!GetRowTexts(i, strRowPrice, strRowVolume))
            break;
        const CRect a = MeasureRowText(pDC, strRowPrice);
        const CRect b = MeasureRowText(pDC, strRowVolume);
        layout.nPriceWidth = std::max(layout.nPriceWidth, a.Width());
        layout.nVolumeWidth = std::max(layout.nVolumeWidth, b.Width());
        layout.nRowHeight = std::max({layout.nRowHeight, a.Height(), b.Height()});
    }
    // Without rows the height of a digit stands in, so the line count still comes out sensibly for
    // an empty table.
    if (layout.nRowHeight == 0)
        layout.nRowHeight = measure("0").Height();
    pDC->SelectObject(pOld);
    const int nPair = layout.nPriceWidth + layout.nVolumeWidth;
    const int nWidth = layout.rcArea.Width();
    // An area 400 wide with pairs of 100 gives 400 / 144 = 2 groups and a gap of (400 - 200) / 4 =
    // 50. Each group then takes 100 + 2 * 50 = 200. At least one group is kept, so in an area
    // narrower than a pair the gap turns negative, which DrawGroups handles by leaving out the
    // volume column.
    layout.nGroups = std::max(1, nWidth / (nPair + kGroupSpacing));
    layout.nGap = (nWidth - nPair * layout.nGroups) / (layout.nGroups * 2);
    // The 2 is the space between header and first line, as in DrawGroups. A height of 200 with a
    // header of 14 and lines of 14 gives 184 / 16 = 11 lines.
    layout.nRows = std::max(0, (layout.rcArea.Height() - layout.nHeaderHeight - 2) / (layout.nRowHeight + kRowSpacing));
    return TRUE;
}

// The size is checked here, once a layout, and not on each insertion, so the cache can pass the
// bound during a single layout.
void CTickPVHTableWnd::KeepMeasuresFor(HGDIOBJ hFont, int nDpi)
{
    // A day's volumes give ever new texts: the cache starts over past a few tables' worth.
    const std::pair<HGDIOBJ, int> key(hFont, nDpi);
    if (key != m_measuredFor || m_measured.size() > 4096) {
        m_measured.clear();
        m_measuredFor = key;
    }
}

// Measures with whatever font is selected in the DC, since the key is the text alone; the caller
// must have the row font selected.
CRect CTickPVHTableWnd::MeasureRowText(CDC* pDC, const CString& str)
{
    const std::string strKey(str.GetString());
    if (const auto it = m_measured.find(strKey); it != m_measured.end())
        return it->second;
    CRect rc(0, 0, 0, 0);
    pDC->DrawText(str, &rc, DT_CALCRECT | DT_SINGLELINE);
    m_measured.emplace(strKey, rc);
    return rc;
}

int CTickPVHTableWnd::GetCentredTopRow(int nCap)
{
    m_bScrollPositioned = TRUE;
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    const int n = m_arrShow.fnGetSize();
    int nFound = 0;
    if (pKey != NULL) {
        const long nLast = pKey->GetField(MU_FIELD_LAST);
        for (int i = 0; i < n; ++i) {
            const CSession* pRow = m_arrShow.fnGetSession(i, m_bPriceOrder);
            if (pRow->GetUpperPrice() >= nLast && pRow->GetLowerPrice() <= nLast) {
                nFound = i;
                break;
            }
        }
    }
    const int nLine = m_bPriceOrder ? n - nFound - 1 : nFound;
    return std::max(0, std::min(nLine - nCap / 2, n - nCap));
}

void CTickPVHTableWnd::UpdateScrollBar(BOOL bCentre)
{
    // These early returns skip the base call, so m_bScrollPositioned stays as it was and a later
    // OnSize can still centre the rows.
    if (m_scrollBar.GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CPVHTableLayout layout;
    if (!CalcTableLayout(&dc, layout))
        return;
    const int n = m_arrShow.fnGetSize();
    const int nCap = layout.nGroups * layout.nRows;
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_scrollBar.GetScrollInfo(&si, SIF_ALL);
    if (n > nCap && layout.nGroups > 0 && layout.nRows > 0) {
        int nPos = si.nPos;
        if (bCentre)
            nPos = std::max(0, GetCentredTopRow(nCap));
        // A kept position is pulled back to the last full screen, so that shrinking rows or a
        // larger window leave no blank lines while earlier rows are hidden.
        if (static_cast<int>(si.nPage) != nCap || nPos + nCap - 1 > n - 1)
            nPos = std::min(nPos, n - nCap);
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        // With five or more lines a page is one column, otherwise the whole screen. Both end at n
        // - nCap: 50 rows in 2 groups of 10 give a maximum of 39 and a page of 10, so the last
        // position is 30, which is 50 - 20.
        if (layout.nRows >= 5) {
            si.nMax = n - 1 - (layout.nGroups - 1) * layout.nRows;
            si.nPage = static_cast<UINT>(layout.nRows);
        } else {
            si.nMax = n - 1;
            si.nPage = static_cast<UINT>(nCap);
        }
        si.nPos = nPos;
        m_scrollBar.SetScrollInfo(&si, TRUE);
        m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    } else {
        // Everything fits, so the position goes back to 0; GetFirstLine reads it from the bar and
        // would otherwise start part way down.
        SCROLLINFO none = {sizeof(none), SIF_ALL, 0, 0, 0, 0, 0};
        m_scrollBar.SetScrollInfo(&none, TRUE);
        m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
    }
    CTickPVHWnd::UpdateScrollBar(bCentre);
}

// Keys are turned into scroll messages to this window, so keyboard and bar share the one path
// through OnVScroll.
void CTickPVHTableWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_scrollBar.GetSafeHwnd()));
}

void CTickPVHTableWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_scrollBar.GetScrollInfo(&si, SIF_ALL);
    const int nNew = CTickTSColumns::PagedPos(si, nSBCode, nPos);
    // At either end the position doesn't change, and the repaint is saved.
    if (nNew == si.nPos)
        return;
    si.fMask = SIF_POS;
    si.nPos = nNew;
    m_scrollBar.SetScrollInfo(&si, TRUE);
    Invalidate();
}

void CTickPVHTableWnd::DrawRows(CDC* pDC, CRect rcPaint)
{
    DrawTable(pDC, rcPaint);
}

void CTickPVHTableWnd::DrawTable(CDC* pDC, CRect rcPaint)
{
    // TRUE puts the highest price on the first line, as rows in price order run from the lowest
    // up.
    DrawGroups(pDC, rcPaint, TRUE);
}

// With 12 rows a bar position of 30 gives 11, and with no rows the result is 0.
int CTickPVHTableWnd::GetFirstLine(int nRows)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_scrollBar.GetScrollInfo(&si, SIF_ALL);
    // A kept position past the rows (they shrank since) shows from the top.
    return nRows > 0 ? std::max(0, std::min(si.nPos, nRows - 1)) : 0;
}

void CTickPVHTableWnd::DrawGroups(CDC* pDC, CRect rcPaint, BOOL bReversed)
{
    CRect rcMeet;
    const CRect rcArea = GetContentRect(TRUE);
    if (!rcMeet.IntersectRect(&rcArea, &rcPaint))
        return;
    // A paint of part of the table keeps the other lines' tips.
    CRect rcWhole;
    // The union equals the paint rectangle just when the paint covers the whole table area.
    const BOOL bWhole = rcWhole.UnionRect(&rcArea, &rcPaint) && rcWhole == rcPaint;
    if (bWhole)
        ClearRowTips(&m_toolTip, &m_nRowTips);
    CTickModeData* pData = GetTickPaneOf(NULL) != NULL ? GetModeData() : NULL;
    CFont* pHeaderFont = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pRowFont = pData != NULL ? pData->GetFont(1) : NULL;
    CPVHTableLayout layout;
    if (pHeaderFont == NULL || pRowFont == NULL || !CalcTableLayout(pDC, layout))
        return;
    const int n = m_arrShow.fnGetSize();
    const int nPos = GetFirstLine(n);
    const size_t nSlots = static_cast<size_t>(std::max(0, layout.nGroups * layout.nRows));
    // Slots recorded under another layout, position, row count or direction would name the wrong
    // rows, so the record starts again with empty rectangles, which mark slots as not yet painted.
    if (bWhole || !(m_painted.layout == layout) || m_painted.nPos != nPos || m_painted.nRows != n
        || m_painted.bReversed != bReversed) {
        m_painted = PaintedLines();
        m_painted.layout = layout;
        m_painted.nPos = nPos;
        m_painted.nRows = n;
        m_painted.bReversed = bReversed;
        m_painted.rects.assign(nSlots, CRect());
        m_painted.looks.assign(nSlots, CString());
    }
    const int nPair = layout.nPriceWidth + layout.nVolumeWidth;
    for (int g = 0; g < layout.nGroups; ++g) {
        const int nRight = rcArea.right - (layout.nGroups - g - 1) * (nPair + 2 * layout.nGap);
        const int nTop = rcArea.top;
        const int nBottom = rcArea.top + layout.nHeaderHeight;
        CRect rcPrice;
        CRect rcVolume;
        // Columns are set from the right edge of the group. With one pair of 100, an area of 101
        // still shows both columns, while 100 or less shows the price alone and leaves the volume
        // rectangle empty.
        if (nPair + layout.nGap < nRight - rcArea.left) {
            rcVolume.SetRect(nRight - layout.nVolumeWidth, nTop, nRight, nBottom);
            rcPrice.SetRect(rcVolume.left - layout.nGap - layout.nPriceWidth, nTop, rcVolume.left - layout.nGap, nBottom);
        } else if (nPair < nRight - rcArea.left) {
            rcPrice.SetRect(rcArea.left, nTop, rcArea.left + layout.nPriceWidth, nBottom);
            rcVolume.SetRect(rcArea.left + layout.nPriceWidth + layout.nGap, nTop, nRight, nBottom);
        } else {
            rcPrice.SetRect(rcArea.left, nTop, std::min(nRight, rcArea.left + layout.nPriceWidth), nBottom);
            rcVolume.SetRectEmpty();
        }
        if (rcMeet.IntersectRect(&rcPrice, &rcPaint) || rcMeet.IntersectRect(&rcVolume, &rcPaint))
            DrawHeader(pDC, pHeaderFont, rcPrice, rcVolume);
        // A group beyond the rows still has its header drawn above.
        if (g * layout.nRows >= n)
            continue;
        for (int j = 0; j < layout.nRows; ++j) {
            const int t = g * layout.nRows + nPos + j;
            if (t >= n)
                break;
            const int nLineTop = nTop + layout.nHeaderHeight + 2 + j * (layout.nRowHeight + kRowSpacing);
            CRect rcLinePrice(rcPrice.left, nLineTop, rcPrice.right, nLineTop + layout.nRowHeight);
            CRect rcLineVolume = rcVolume.IsRectEmpty()
                ? CRect()
                : CRect(rcVolume.left, nLineTop, rcVolume.right, nLineTop + layout.nRowHeight);
            const int nSlot = g * layout.nRows + j;
            const int nRow = bReversed ? n - t - 1 : t;
            // Only lines really painted are recorded, so a clipped paint leaves the other slots'
            // records as they were.
            if (rcMeet.IntersectRect(&rcLinePrice, &rcPaint) || rcMeet.IntersectRect(&rcLineVolume, &rcPaint)) {
                DrawRow(pDC, pRowFont, rcLinePrice, rcLineVolume, nRow, nSlot);
                CRect rcLine;
                rcLine.UnionRect(&rcLinePrice, rcLineVolume.IsRectEmpty() ? &rcLinePrice : &rcLineVolume);
                m_painted.rects[static_cast<size_t>(nSlot)] = rcLine;
                m_painted.looks[static_cast<size_t>(nSlot)] = GetRowLook(nRow);
            }
        }
    }
}

void CTickPVHTableWnd::InvalidateMergedRows()
{
    const int n = m_arrShow.fnGetSize();
    CPVHTableLayout layout;
    // The cheap checks come first, and the layout is measured again only when they pass. A text
    // grown wider than its column changes the layout and so leads to a full repaint.
    BOOL bSame = m_painted.nRows == n && m_painted.nPos == GetFirstLine(n) && !m_painted.rects.empty();
    if (bSame) {
        CClientDC dc(this);
        bSame = CalcTableLayout(&dc, layout) && layout == m_painted.layout;
    }
    if (!bSame) {
        InvalidateOrDefer();
        return;
    }
    // Line slot s shows line s + the first line; one not painted yet repaints all.
    std::vector<size_t> changed;
    for (size_t nSlot = 0; nSlot < m_painted.rects.size(); ++nSlot) {
        const int t = static_cast<int>(nSlot) + m_painted.nPos;
        if (t >= n)
            continue;
        if (m_painted.rects[nSlot].IsRectEmpty()) {
            InvalidateOrDefer();
            return;
        }
        if (GetRowLook(m_painted.bReversed ? n - t - 1 : t) != m_painted.looks[nSlot])
            changed.push_back(nSlot);
    }
    for (const size_t nSlot : changed)
        InvalidateOrDefer(&m_painted.rects[nSlot]);
}

// The tabs keep the two texts apart, so that a digit moving from one to the other still counts as
// a change. Limit prices are not part of the look; OnZNDataNotify repaints the whole window when
// those change.
CString CTickPVHTableWnd::GetRowLook(int nRow)
{
    const CSession* pRow = m_arrShow.fnGetSession(nRow, m_bPriceOrder);
    if (pRow == NULL)
        return CString();
    CString strPrice;
    CString strVolume;
    GetRowTexts(nRow, strPrice, strVolume);
    const long nLast = GetLastPrice();
    const BOOL bHoldsLast = nLast != -1 && nLast >= pRow->GetLowerPrice() && nLast <= pRow->GetUpperPrice();
    return strPrice + "\t" + strVolume + (bHoldsLast ? "\tlast" : "");
}

void CTickPVHTableWnd::DrawHeader(CDC* pDC, CFont* pFont, CRect rcPrice, CRect rcVolume)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kHeaderText));
    pDC->DrawText(LoadResString(kPriceTitle), &rcPrice, DT_RIGHT | DT_SINGLELINE);
    if (!rcVolume.IsRectEmpty())
        pDC->DrawText(LoadResString(kVolumeTitle), &rcVolume, DT_RIGHT | DT_SINGLELINE);
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
    pDC->SelectObject(pOld);
}

void CTickPVHTableWnd::DrawRow(CDC* pDC, CFont* pFont, CRect rcPrice, CRect rcVolume, int nRow, int nSlot)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    const CSession* pRow = m_arrShow.fnGetSession(nRow, m_bPriceOrder);
    if (pKey == NULL || pRow == NULL)
        return;
    long nPrice = pRow->GetPrice();
    // The limit-down price stands in for a zero price for colouring only; the text still comes
    // from the row through GetRowTexts.
    if (pKey->GetSymbolType() == kSymbolTypeFloor && nPrice == 0)
        nPrice = pKey->GetField(MU_FIELD_LIMITDOWN);
    nPrice = std::max(nPrice, 0L);
    const long nLast = GetLastPrice();
    const BOOL bHoldsLast = nLast != -1 && nLast >= pRow->GetLowerPrice() && nLast <= pRow->GetUpperPrice();
    CString strPrice;
    CString strVolume;
    GetRowTexts(nRow, strPrice, strVolume);
    CString strUnused;
    int nText = TS_COLOR_EVEN;
    int nBack = TS_COLOR_BACK;
    CTickTSColumns::GetPriceColors(pKey, static_cast<int>(nPrice), FALSE, &strUnused, &nText, &nBack);
    const BOOL bAtLimit = nBack != TS_COLOR_BACK;
    // At a limit the price text has colours meant for the limit background. The volume is drawn on
    // the normal background, so it takes the plain up or down colour.
    const int nMark = bAtLimit ? (nBack == TS_COLOR_LIMITUP_BACK ? TS_COLOR_UP : TS_COLOR_DOWN) : nText;
    // The limit colours win over the last-price mark in the price cell; the volume cell shows the
    // mark in both cases.
    if (!bAtLimit && bHoldsLast)
        nText = kLastRowPrice;
    const int nOldMode = pDC->SetBkMode(OPAQUE);
    CTickTSColumns::DrawCellText(pDC, pFont, rcPrice, rcPrice.right, strPrice, GetSetColor(nText), GetSetColor(nBack),
        bAtLimit, TRUE);
    const int nVolumeText = bHoldsLast ? kLastRowVolume : nMark;
    if (!rcVolume.IsRectEmpty())
        CTickTSColumns::DrawCellText(pDC, pFont, rcVolume, rcVolume.right, strVolume, GetSetColor(nVolumeText),
            GetSetColor(TS_COLOR_BACK), FALSE, TRUE);
    pDC->SetBkMode(nOldMode);
    const CRect rcTip(rcPrice.left, rcPrice.top, rcVolume.IsRectEmpty() ? rcPrice.right : rcVolume.right,
        rcPrice.bottom);
    // The tip belongs to the line slot and not to the row, so painting another row there replaces
    // it.
    SetSlotTip(&m_toolTip, &m_nRowTips, nSlot, GetRowTip(*pRow, strVolume), rcTip);
}

