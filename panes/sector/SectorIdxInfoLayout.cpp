/*
 * Sizes the columns of the member table, places the grid, its scroll bar and the tabs, and moves
 * the top row and the selection by scroll bar, wheel and keyboard. Widths pass through three
 * steps: titles give a minimum, member texts widen it, and the fit stretches or hides columns,
 * with width 0 meaning hidden. m_nTopRow and m_nSelRow are list positions held by this window;
 * SyncGridScroll carries them to the grid and has to follow a change of either. A timer repeats
 * the measuring when texts have outgrown their columns.
 */
#include "panes/sector/SectorIdxInfo.h"

#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/FieldTextCache.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

constexpr UINT kWidthTimer = 1;
constexpr int kWheelStep = 120;

// An empty text counts as 0 without asking the device context, and the previous font is selected
// again before returning.
int TextWidth(CDC* pDC, CFont* pFont, const CString& str)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const int nWidth = str.IsEmpty() ? 0 : static_cast<int>(pDC->GetTextExtent(str).cx);
    pDC->SelectObject(pOld);
    return nWidth;
}

// The last shown column takes what the integer division leaves.
void Spread(std::vector<UINT>& widths, int nWidth, int nExtra)
{
    // Finds the last column that is not hidden; if all are hidden it stays -1 and the second loop
    // changes nothing.
    int nLast = -1;
    for (int k = 0; k < static_cast<int>(widths.size()); ++k) {
        if (widths[static_cast<size_t>(k)] != 0)
            nLast = k;
    }
    int nSum = 0;
    for (int k = 0; k < static_cast<int>(widths.size()); ++k) {
        UINT& w = widths[static_cast<size_t>(k)];
        if (w == 0)
            continue;
        // With widths 50, 0, 30, 40, a target of 130 and nExtra 3, the result is 53, 0, 33, 44:
        // the last column gets 130 - 86, so the sum meets the target exactly. The max keeps it at
        // 0 when the columns before it already fill the space.
        w = k == nLast ? static_cast<UINT>(std::max(nWidth - nSum, 0)) : w + static_cast<UINT>(nExtra);
        nSum += static_cast<int>(w);
    }
}

} // namespace

// Starts the widths afresh from the titles, which is what lets a column become narrower again,
// because MeasureColumnData can just widen. It therefore has to run first.
void CSectorIdxInfo::MeasureTitles()
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pFont == NULL || m_hWnd == NULL)
        return;
    CClientDC dc(this);
    const int u = TextWidth(&dc, pFont, "國");
    CStringArray titles;
    GetColumnTitles(&titles, m_nColumnSet);
    if (titles.GetSize() > m_nColumnCount)
        return;
    m_widths.resize(static_cast<size_t>(m_nColumnCount));
    // The padding is 0.8 of a full-width character, cut to whole pixels: a character 15 wide adds
    // 12.
    for (int i = 0; i < titles.GetSize(); ++i)
        m_widths[static_cast<size_t>(i)] = static_cast<UINT>(TextWidth(&dc, pFont, titles[i]) + static_cast<int>(u * 0.8));
}

// Widens a column to its longest member text. A title width of 40 and a longest text of 55 give
// 55; a longest text of 30 leaves 40.
void CSectorIdxInfo::MeasureColumnData(int nCol, int nField)
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(nField == 2 ? 0 : 1) : NULL;
    if (pFont == NULL || m_hWnd == NULL || nCol < 0 || nCol >= static_cast<int>(m_widths.size()))
        return;
    CClientDC dc(this);
    const int z = TextWidth(&dc, pFont, "0");
    int w = 0;
    for (int m = 0; m < m_members.GetSize(); ++m) {
        CStockKey* pKey = m_pool.GetPoolStockKey(m_members[m]);
        // A member without a key reserves the width of two zeros, except in field 2, whose text is
        // still looked up.
        if (nField != 2 && pKey == NULL) {
            w = std::max(w, 2 * z);
            continue;
        }
        CString strText;
        if (IsRatioField(nField))
            GetRatioText(pKey, nField, &strText);
        else if (m_pCalc != NULL)
            m_pCalc->GetFieldText(m, nField, strText);
        w = std::max(w, m_grid.MeasureColumn(nField, strText));
    }
    UINT& width = m_widths[static_cast<size_t>(nCol)];
    width = std::max(width, static_cast<UINT>(w));
}

// Makes the shown columns fill nWidth. Spare room is shared out evenly; if the columns are too
// wide, they are hidden from the right until the rest fits. An exact match is left as it is.
void CSectorIdxInfo::FitWidths(std::vector<UINT>& widths, int nWidth)
{
    int nTotal = std::accumulate(widths.begin(), widths.end(), 0);
    const int nShown = static_cast<int>(std::count_if(widths.begin(), widths.end(), [](UINT w) { return w != 0; }));
    if (nTotal < nWidth) {
        if (nShown > 0)
            Spread(widths, nWidth, (nWidth - nTotal) / nShown);
        return;
    }
    if (nTotal == nWidth)
        return;
    int nCount = static_cast<int>(widths.size());
    int nExtra = 0;
    // Columns 0 and 1 are not hidden. Widths 60, 50, 40, 40 in 160 lose the last column, which
    // leaves 150 and nExtra 10 / 3 = 3, and Spread makes 63, 53, 44. If the first two alone are
    // too wide, as with 100 and 80 in 150, nExtra stays 0 and the second is cut to 50.
    for (int k = nCount - 1; k >= 2 && nTotal >= nWidth; --k) {
        nTotal -= static_cast<int>(widths[static_cast<size_t>(k)]);
        widths[static_cast<size_t>(k)] = 0;
        --nCount;
        if (nTotal < nWidth) {
            if (nCount == 0)
                return;
            nExtra = (nWidth - nTotal) / nCount;
        }
    }
    Spread(widths, nWidth, nExtra);
}

void CSectorIdxInfo::RecalcColumnWidths()
{
    if (m_hWnd == NULL)
        return;
    const CSize size = ClientSize();
    const int nWidth = size.cx - (NeedsScrollBar(size.cy) ? SECTOR_IDXINFO_SCROLL_WIDTH : 0);
    MeasureTitles();
    // MeasureTitles can return before it sizes m_widths, so the size is set again before the loops
    // index it.
    m_widths.resize(static_cast<size_t>(m_nColumnCount));
    for (int k = 0; k < m_nColumnCount; ++k)
        MeasureColumnData(k, m_columnIds[static_cast<size_t>(k)]);
    FitWidths(m_widths, nWidth);
    for (int k = 0; k < m_nColumnCount; ++k)
        m_grid.SetColumnWidthValue(k, static_cast<int>(m_widths[static_cast<size_t>(k)]));
    if (m_grid.m_hWnd != NULL)
        m_grid.RecalcLayout();
}

// Gives 0 both for an empty list and for a single member, so callers that must tell them apart
// check the member count themselves.
int CSectorIdxInfo::GetLastRowIndex()
{
    if (GetModeData() == NULL || m_members.GetSize() == 0)
        return 0;
    return static_cast<int>(m_members.GetSize()) - 1;
}

// cy is the full client height, with the tabs still included; they are taken off here. With room
// for 10 rows, 12 members need the bar and 10 do not.
BOOL CSectorIdxInfo::NeedsScrollBar(int cy)
{
    if (m_members.GetSize() == 0 || m_grid.m_hWnd == NULL)
        return FALSE;
    return m_grid.RowFromY(m_bTabsShown ? cy - SECTOR_IDXINFO_TABS_HEIGHT : cy) < m_members.GetSize();
}

// h is the height without the tabs. With 12 members and 5 rows a top of 9 becomes 11 - 5 + 1 = 7,
// so the last page is full; if the rows outnumber the members the result is negative and becomes
// 0.
int CSectorIdxInfo::ClampTopRow(int nTop, int h)
{
    const int n = m_grid.RowFromY(h);
    if (nTop + n > GetLastRowIndex())
        nTop = GetLastRowIndex() - n + 1;
    return std::max(nTop, 0);
}

void CSectorIdxInfo::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || m_grid.m_hWnd == NULL)
        return;
    ResetTextCache();
    int h = cy;
    if (m_bTabsShown) {
        h = cy - SECTOR_IDXINFO_TABS_HEIGHT;
        m_tabs.MoveWindow(0, h, cx, SECTOR_IDXINFO_TABS_HEIGHT);
        m_tabs.ShowWindow(SW_SHOW);
    }
    const int nPage = m_grid.RowFromY(h);
    m_nTopRow = ClampTopRow(m_nTopRow, h);
    if (NeedsScrollBar(cy)) {
        if (GetModeData() == NULL)
            return;
        // In full screen cx is not reduced, so the grid takes the whole width and the bar lies
        // just beyond the right edge.
        if (!CSectorIdxInfoGrid::IsFullScreenOf(this))
            cx -= SECTOR_IDXINFO_SCROLL_WIDTH;
        m_scrollBar.ShowWindow(SW_SHOW);
        m_scrollBar.MoveWindow(cx, 0, SECTOR_IDXINFO_SCROLL_WIDTH, h);
        m_grid.MoveWindow(0, 0, cx, h);
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_DISABLENOSCROLL | SIF_POS | (nPage > 0 ? SIF_PAGE : 0);
        info.nMin = 0;
        // nMax is the last index, not the count. With 12 members and a page of 5 the bar then
        // stops at 11 - 5 + 1 = 7, the same limit as in ClampTopRow.
        info.nMax = GetLastRowIndex();
        info.nPos = m_nTopRow;
        info.nPage = static_cast<UINT>(std::max(nPage, 0));
        m_scrollBar.SetScrollInfo(&info, TRUE);
    } else {
        m_nTopRow = 0;
        m_grid.MoveWindow(0, 0, cx, h);
        m_scrollBar.ShowWindow(SW_HIDE);
    }
    SyncGridScroll();
}

void CSectorIdxInfo::SyncGridScroll()
{
    const CSize size = ClientSize();
    const int n = m_grid.RowFromY(m_bTabsShown ? size.cy - SECTOR_IDXINFO_TABS_HEIGHT : size.cy);
    if (n == 0 || m_members.GetSize() == 0)
        return;
    if (m_grid.GetTopRow() != m_nTopRow)
        m_grid.ScrollTo(m_nTopRow);
    // The selection is pulled back if the list has become shorter. The grid counts its selected
    // row from its top row: selection 9 with top 7 is row 2.
    m_nSelRow = std::min(m_nSelRow, static_cast<int>(m_members.GetSize()) - 1);
    if (m_grid.GetSelectedRow() != m_nSelRow - m_nTopRow)
        m_grid.SetSelectedRow(m_nSelRow - m_nTopRow);
}

// With 12 members and a page of 5, the last top row is 7. Line down goes from 5 to 6 and from 6 to
// 7, then stays there; page down goes from 0 to 5 and then to 7 instead of 10. Thumb tracking
// falls under default, so the table moves when the thumb is released.
void CSectorIdxInfo::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nCount = static_cast<int>(m_members.GetSize());
    if (nCount == 0)
        return;
    const int n = m_grid.RowFromY(0);
    int t = m_nTopRow;
    const int b = t + n;
    switch (nSBCode) {
    case SB_LINEUP:
        t -= 1;
        break;
    case SB_LINEDOWN:
        t = b < nCount - 1 ? t + 1 : nCount - n;
        break;
    case SB_PAGEUP:
        t = std::max(t - n, 0);
        break;
    case SB_PAGEDOWN:
        t = b + n - 1 < nCount - 1 ? b : nCount - n;
        break;
    case SB_THUMBPOSITION:
        t = static_cast<int>(nPos);
        break;
    default:
        return;
    }
    if (t < 0) {
        m_nTopRow = 0;
        return;
    }
    if (t >= nCount)
        return;
    m_nTopRow = t;
    SyncGridScroll();
    m_scrollBar.SetScrollPos(m_nTopRow, TRUE);
}

BOOL CSectorIdxInfo::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Accepts whole wheel notches: 120 or -240 scrolls one page, 60 is reported as not handled.
    if (!NeedsScrollBar(ClientSize().cy) || zDelta == 0 || zDelta % kWheelStep != 0)
        return FALSE;
    SendMessage(WM_VSCROLL, zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN, reinterpret_cast<LPARAM>(m_scrollBar.m_hWnd));
    return TRUE;
}

// Needs a non-empty list and a valid m_nSelRow, because the member is indexed without a check;
// OnKeyDown returns early on an empty list.
void CSectorIdxInfo::SymbolStep(BOOL bEnter)
{
    CString strSymbol = m_members[m_grid.MemberOfRow(m_nSelRow)];
    strSymbol.TrimRight();
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    if (pPane != NULL && !CSectorIdxInfoGrid::IsFullScreenOf(this))
        pPane->BroadcastSymbol(&strSymbol, bEnter ? 1 : 0, TRUE, "", TRUE, 0);
    SetActiveSymbol(strSymbol);
    OnActiveSymbolChanged(strSymbol);
}

void CSectorIdxInfo::OnKeyDown(UINT nChar, UINT, UINT)
{
    const int n = m_grid.RowFromY(0);
    const int nCount = static_cast<int>(m_members.GetSize());
    if (GetModeData() == NULL || nCount == 0)
        return;
    const int nTabs = m_tabs.GetTabCount();
    const int h = ClientSize().cy - (m_bTabsShown ? SECTOR_IDXINFO_TABS_HEIGHT : 0);
    switch (nChar) {
    case VK_BACK:
    case VK_SPACE:
        if (nTabs > 0) {
            // Adding nTabs - 1 is one step back without going negative: with three tabs, Backspace
            // on tab 0 gives 2 % 3 = 2, and Space on tab 2 gives 3 % 3 = 0.
            m_tabs.SetCurSel((m_tabs.GetCurSel() + (nChar == VK_SPACE ? 1 : nTabs - 1)) % nTabs, FALSE);
            OnTabSelChange();
        }
        return;
    case VK_RETURN:
        SymbolStep(TRUE);
        return;
    case VK_PRIOR:
    case VK_NEXT:
        if (nChar == VK_PRIOR && m_nSelRow >= 0)
            m_nSelRow = std::max(m_nSelRow - n, 0);
        else if (nChar == VK_NEXT && m_nSelRow < nCount)
            m_nSelRow = std::min(m_nSelRow + n, nCount - 1);
        else
            break;
        // The selected row becomes the top row unless that would leave the last page short: 12
        // members, 5 rows and selection 8 give top 7.
        m_nTopRow = ClampTopRow(m_nSelRow, h);
        SyncGridScroll();
        m_scrollBar.SetScrollPos(m_nTopRow, TRUE);
        break;
    case VK_UP:
        if (m_nSelRow >= 1) {
            const BOOL bMoved = m_grid.MoveSelectionUp();
            // m_nSelRow has to change before OnVScroll, since SyncGridScroll works out the grid's
            // selection from it. The list scrolls when the grid could not move the selection
            // within its visible rows.
            m_nSelRow -= 1;
            if (!bMoved && m_grid.GetTopRow() != 0)
                OnVScroll(SB_LINEUP, 0, NULL);
        }
        break;
    case VK_DOWN:
        if (m_nSelRow + 1 < nCount) {
            m_nSelRow += 1;
            if (!m_grid.MoveSelectionDown() && NeedsScrollBar(ClientSize().cy))
                OnVScroll(SB_LINEDOWN, 0, NULL);
        }
        break;
    default:
        return;
    }
    // Reached by the movement keys even at either end of the list, where the same symbol is
    // announced again.
    SymbolStep(FALSE);
}

void CSectorIdxInfo::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kWidthTimer)
        return;
    ++m_nTickCount;
    // Works on every third tick and just when a recheck was requested, so a burst of changes leads
    // to one measurement.
    if (m_nTickCount % 3 != 0 || !m_bRecheckWidths)
        return;
    if (m_pTextCache == NULL || m_pTextCache->GetFullRefresh()) {
        OnFontChange();
        if (m_pTextCache != NULL)
            m_pTextCache->SetFullRefresh(FALSE);
    } else {
        CheckGrownTexts();
    }
    m_bRecheckWidths = FALSE;
}

// Compares the cached texts with the current widths. Columns of 60 and 50 that need 58 and 65 add
// up to 125: with 130 available the second one grows in place, with 120 OnFontChange is called.
// Hidden columns stay hidden and add 0.
BOOL CSectorIdxInfo::CheckGrownTexts()
{
    if (m_pTextCache == NULL || !m_pTextCache->IsTextGrown())
        return FALSE;
    const CSize size = ClientSize();
    const int nWidth = size.cx - (NeedsScrollBar(size.cy) ? SECTOR_IDXINFO_SCROLL_WIDTH : 0);
    int nTotal = 0;
    for (int i = 0; i < m_nColumnCount && i < static_cast<int>(m_widths.size()); ++i) {
        const int w = static_cast<int>(m_widths[static_cast<size_t>(i)]);
        CString strText;
        if (w != 0 && m_pTextCache->LookupText(m_columnIds[static_cast<size_t>(i)], strText)) {
            const int nNeed = m_grid.MeasureColumn(m_columnIds[static_cast<size_t>(i)], strText);
            nTotal += std::max(nNeed, w);
            if (nNeed > w)
                m_grid.SetColumnWidthValue(i, nNeed);
        } else {
            nTotal += w;
        }
    }
    if (nTotal > nWidth) {
        OnFontChange();
    } else if (m_grid.m_hWnd != NULL) {
        m_grid.RecalcLayout();
        m_grid.Invalidate(FALSE);
    }
    return TRUE;
}

void CSectorIdxInfo::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || m_hWnd == NULL)
        return;
    const auto printPart = [&](CWnd& part, const std::function<void()>& print) {
        CRect rc;
        part.GetWindowRect(&rc);
        ScreenToClient(&rc);
        // SetViewportOrg is called here for its return value, the old origin. With an origin y of
        // 50, nScale 4 and a part 300 below the client top, printing starts at 1250; putting the
        // origin back keeps the offsets from adding up over the parts.
        const CPoint ptOld = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(ptOld.x + nScale * rc.left, ptOld.y + nScale * rc.top);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    printPart(m_grid, [&] { m_grid.DrawTable(pDC); });
    if (NeedsScrollBar(ClientSize().cy))
        printPart(m_scrollBar, [&] { m_scrollBar.Printing(pDC); });
    if (m_bTabsShown)
        printPart(m_tabs, [&] { m_tabs.Print(pDC, nScale); });
}
