/*
 * Builds, places and updates the strip of small controls beside the quote table (column scroll
 * buttons, scroll bar, partial-sort and cycle buttons) and draws the caption of the top bar. The
 * controls are created once with empty rectangles; the placing methods then position them and hide
 * those a layout has no room or use for. PlaceSideControls also takes the strip's width out of the
 * caller's table width. The mode data supplies check marks and column widths, while the first grid
 * supplies the header height and the scroll position that decide which column button is enabled.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/ModeData.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

// Width and height of a strip button in pixels; the button bitmaps are set up with the same size.
constexpr int kStrip = 16;
constexpr UINT kCycleBitmap = 57;
constexpr UINT kPartialSortBitmap = 100;
constexpr UINT kScrollLeftTip = 40033;
constexpr UINT kScrollRightTip = 40032;
constexpr UINT kWholeSortTip = 40132;
constexpr UINT kPartialSortTip = 40133;
constexpr UINT kMessageColumnText = 42058;
constexpr UINT kAllListsText = 46003;
constexpr UINT kDefaultListText = 40039;

BOOL IsNameField(int nField)
{
    return nField == 1 || nField == 2 || nField == 155 || nField == 156 || nField == 157 || nField == 164;
}

// A control without a window is skipped, so layout can run before the controls exist.
void Place(CWnd& control, const CRect& rect, BOOL bShow)
{
    if (control.m_hWnd == NULL)
        return;
    control.MoveWindow(bShow ? rect : CRect(), TRUE);
    control.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

} // namespace

BOOL CQuotePaneWnd::CreateSideControls()
{
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER;
    // A button that cannot be created ends the setup with FALSE and leaves the ones made so far in
    // place.
    if (!m_btnColLeft.Create(this, QUOTE_COLUMNS_LEFT_ID) || !m_btnColRight.Create(this, QUOTE_COLUMNS_RIGHT_ID))
        return FALSE;
    if (!m_btnCycle.Create("", dwStyle | BS_CHECKBOX, CRect(), this, QUOTE_CYCLE_BUTTON_ID))
        return FALSE;
    m_btnCycle.InitBitmap(kCycleBitmap, CSize(kStrip, kStrip), 6);
    if (!m_btnPartialSort.Create("", dwStyle, CRect(), this, QUOTE_PARTIAL_SORT_BUTTON_ID))
        return FALSE;
    m_btnPartialSort.InitBitmap(kPartialSortBitmap, CSize(kStrip, kStrip), 0);
    // The tooltip is optional: without it the method still succeeds, and later uses test its
    // window handle first.
    if (m_toolTip.Create(this)) {
        m_toolTip.AddTool(&m_btnColLeft, kScrollLeftTip);
        m_toolTip.AddTool(&m_btnColRight, kScrollRightTip);
        // The button starts with the whole-sort tip; ShowPartialSortState swaps the text to match
        // the mode.
        m_toolTip.AddTool(&m_btnPartialSort, kWholeSortTip);
    }
    return TRUE;
}

void CQuotePaneWnd::ShowPartialSortState()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The check mark is the reverse of the flag: partial sorting leaves the button unchecked,
    // whole sorting checks it.
    m_btnPartialSort.SetCheck(pData->m_bPartialSort ? 0 : 1);
    if (m_toolTip.GetSafeHwnd() != NULL)
        m_toolTip.UpdateTipText(pData->m_bPartialSort ? kPartialSortTip : kWholeSortTip, &m_btnPartialSort);
}

BOOL CQuotePaneWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip learns of the mouse through this relay; the message still goes on to the base
    // class afterwards.
    if (m_toolTip.GetSafeHwnd() != NULL && pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
        m_toolTip.RelayEvent(pMsg);
    return CPaneWnd::PreTranslateMessage(pMsg);
}

// The partial-sort button is shown only when this holds: subtitles on, a list of type 0 or 1, and
// at least one subtitle row.
BOOL CQuotePaneWnd::HasSections()
{
    const CListID* pID = GetEffectiveListID(GetModeData(), 1);
    return m_bShowSubTitle && pID != NULL && (pID->GetType() == 0 || pID->GetType() == 1) && m_nSubTitleRows > 0;
}

// Measures the first tile's header and returns 0 without a tile, which leaves the column buttons
// no height.
int CQuotePaneWnd::GetTileHeaderHeight()
{
    CQuoteGridWnd* pGrid = GetGrid(0);
    if (pGrid == NULL)
        return 0;
    CRect rect;
    pGrid->GetHeaderRect(&rect);
    return rect.Height();
}

void CQuotePaneWnd::PlaceColumnButtons(BOOL bColButtons, const CRect& rT)
{
    // The buttons are stacked in equal halves of the header; an odd pixel stays free, so a header
    // of 25 gives two buttons of 12.
    const int nHalf = GetTileHeaderHeight() / 2;
    const int x = IsBorderlessFullScreenOf(this) ? rT.right : rT.right - kStrip;
    Place(m_btnColLeft, CRect(x, rT.top, x + kStrip, rT.top + nHalf), bColButtons);
    Place(m_btnColRight, CRect(x, rT.top + nHalf, x + kStrip, rT.top + 2 * nHalf), bColButtons);
}

// Stacks the strip from top to bottom: header space for the column buttons, scroll bar,
// partial-sort button, cycle button. *pcx shrinks by one strip width at most and keeps its value
// in borderless full screen.
void CQuotePaneWnd::PlaceSideControls(CQuoteModeData* pData, BOOL bScroll, BOOL bColButtons, const CRect& rT, int* pcx)
{
    if (pData == NULL || pcx == NULL)
        return;
    const BOOL bSections = HasSections();
    const BOOL bBorderless = IsBorderlessFullScreenOf(this);
    const int nHeader = GetTileHeaderHeight();
    const int hb = bColButtons ? nHeader : 0;
    const int B = rT.bottom;
    CRect rcScroll;
    CRect rcSort;
    CRect rcCycle;
    BOOL bShowScroll = FALSE;
    BOOL bShowSort = FALSE;
    BOOL bShowCycle = FALSE;
    if (bScroll) {
        // In borderless full screen the strip lies right of the table, which keeps its width.
        const int x = bBorderless ? rT.right : rT.right - kStrip;
        if (!bBorderless)
            *pcx -= kStrip;
        // With a table 400 high, a header of 24, column buttons and sections, the bar gets 400 -
        // 16 - 24 - 16 = 344. It covers 24 to 368, the sort button 368 to 384 and the cycle button
        // 384 to 400.
        const int cy = rT.Height() - kStrip - hb - (bSections ? kStrip : 0);
        rcScroll.SetRect(x, rT.top + hb, x + kStrip, rT.top + hb + cy);
        // In a table too short for a bar of positive height all three controls are hidden,
        // although the width has already been taken.
        if (!rcScroll.IsRectEmpty()) {
            bShowScroll = TRUE;
            bShowSort = bSections;
            bShowCycle = TRUE;
            rcSort.SetRect(x, B - 2 * kStrip, x + kStrip, B - kStrip);
            rcCycle.SetRect(x, B - kStrip, x + kStrip, B);
        }
    } else if (!bBorderless && (bColButtons || bSections)) {
        *pcx -= kStrip;
        bShowSort = bSections;
        const int y = bColButtons ? rT.top + nHeader : rT.top;
        // Without column buttons the left edge is the width just reduced, so the subtraction has
        // to come first: 800 becomes 784 and the button covers 784 to 800.
        const int x = bColButtons ? rT.right - kStrip : *pcx;
        rcSort.SetRect(x, y, x + kStrip, y + kStrip);
    }
    // All three are placed on each full pass, shown or not, so a control left over from an earlier
    // layout disappears.
    Place(m_scrollBar, rcScroll, bShowScroll);
    Place(m_btnPartialSort, rcSort, bShowSort);
    Place(m_btnCycle, rcCycle, bShowCycle);
    m_btnCycle.SetCheck(pData->m_nCycleMode != 0 ? 1 : 0);
    ShowPartialSortState();
}

// Adds up the stored column widths and answers TRUE as soon as they exceed the room in one tile;
// an exact fit needs no buttons.
BOOL CQuotePaneWnd::NeedsColumnButtons(int cx)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_pTitle->GetColumnCount() == 0 || pData->m_nColumn <= 0)
        return FALSE;
    // With cx 1000 and two tiles the room is 498, or 482 with scrolling, so columns totalling 490
    // need the buttons only while the table scrolls. The check above keeps the divisor from being
    // zero.
    int nRoom = cx / pData->m_nColumn - 2;
    if (NeedsScrolling())
        nRoom -= kStrip;
    long nSum = 0;
    for (UINT nWidth : pData->m_arrColumnWidth) {
        nSum += static_cast<long>(nWidth);
        if (nSum > nRoom)
            return TRUE;
    }
    return FALSE;
}

// Index of the first column that scrolls by default: 2 when field 1 is followed by a name field,
// as both then stay fixed, otherwise 1. A title with fewer than two columns gives 0.
int CQuotePaneWnd::GetDefaultFirstCol()
{
    if (m_pTitle->GetColumnCount() < 2)
        return 0;
    return m_pTitle->GetFieldID(0, 0) == 1 && IsNameField(m_pTitle->GetFieldID(0, 1)) ? 2 : 1;
}

void CQuotePaneWnd::UpdateColumnButtons()
{
    CQuoteModeData* pData = GetModeData();
    CQuoteGridWnd* pGrid = GetGrid(0);
    if (pData == NULL || pGrid == NULL || m_btnColLeft.m_hWnd == NULL)
        return;
    const BOOL bMessage = pData->m_nShowMessageField != 0;
    // The message column is no part of the title, so it counts as one extra column after the
    // title's last.
    const int nCount = m_pTitle->GetColumnCount() + (bMessage ? 1 : 0);
    const int nFixed = pGrid->GetFixedColumnCount();
    const int n = GetDefaultFirstCol();
    const int f = pGrid->GetFirstScrolledColumn();
    // Width of a column by index: the message column is measured from its caption because it has
    // no stored width, and a title column without a stored width counts as 0.
    const auto stored = [&](int nCol) {
        if (nCol >= m_pTitle->GetColumnCount())
            return MeasureFieldText(QUOTE_SIGNAL_FIELD, LoadResString(kMessageColumnText));
        return nCol < static_cast<int>(pData->m_arrColumnWidth.size())
            ? static_cast<int>(pData->m_arrColumnWidth[static_cast<size_t>(nCol)])
            : 0;
    };
    BOOL bRight = FALSE;
    BOOL bLeft = FALSE;
    // Without the message column at least two columns must lie beyond the fixed ones; with it, one
    // is enough.
    const BOOL bRoom = bMessage ? nFixed < nCount : nFixed + 1 < nCount;
    if (m_pTitle->GetColumnCount() > n && bRoom && f >= 0 && f < nCount) {
        CRect rcTile;
        pGrid->GetClientRect(&rcTile);
        // Right edge the columns would reach if nothing cut them off. If the first scrolled column
        // ends at 180 and two columns of 120 follow, the edge is 420, and a tile 400 wide enables
        // the right button.
        int nRight = pGrid->GetColumnRect(f).right;
        for (int c = f + 1; c < nCount; ++c)
            nRight += stored(c);
        bRight = rcTile.Width() < nRight;
        // The tiles keep their own fixed columns, which may differ from the title's default.
        int S = 0;
        for (int c = 0; c < nFixed; ++c)
            S += stored(c);
        // A column covered at the fixed edge keeps only its visible part as its rectangle.
        const CTableColumn* pFirst = pGrid->GetColumn(f);
        // Going back by the full width from the right edge finds where the column would start if
        // uncovered: right 150 and width 100 give 50, so with fixed columns up to 80 its first 30
        // pixels are hidden.
        const int nStart = pFirst != NULL ? pFirst->rect.right - pFirst->nWidth : S;
        // Scrolling left helps when columns are skipped, or when the first one is partly covered
        // and would fit whole beside the fixed ones.
        bLeft = f != nFixed || (nStart < S && S + stored(f) < rcTile.Width());
    }
    // If the test above failed, both flags are still FALSE and both buttons are disabled.
    m_btnColRight.EnableWindow(bRight);
    m_btnColLeft.EnableWindow(bLeft);
}

CString CQuotePaneWnd::GetListCaption()
{
    CQuoteModeData* pData = GetModeData();
    const CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pID == NULL || pMgr == NULL)
        return CString();
    const CString strName = pID->GetID();
    // The list type decides where the name comes from: types 1 and 6 name a list, 2 and 3 a group,
    // 4 has a fixed text, and the rest show the default list's name in brackets.
    switch (pID->GetType()) {
    case 1:
    case 6:
        return pMgr->GetMUSymbolListName(strName, pID->GetType());
    case 2:
        return pMgr->GetGroupName(1, strName);
    case 3:
        return pMgr->GetGroupName(3, strName);
    case 4:
        return LoadResString(kAllListsText);
    default: {
        int nIndex = -1;
        MUSymbolListInfo info {};
        CString strDefault;
        // The index is checked before it is used for the lookup; if any step fails, the name stays
        // empty and the brackets enclose nothing.
        if (pMgr->GetDefaultListIdx(&nIndex) && nIndex >= 0 && pMgr->GetMUSymbolListInfo(nIndex, &info, 1))
            strDefault = pMgr->GetMUSymbolListName(info.m_szName, 1);
        CString strCaption;
        strCaption.Format("%s(%s)", static_cast<LPCTSTR>(LoadResString(kDefaultListText)),
            static_cast<LPCTSTR>(strDefault));
        return strCaption;
    }
    }
}

void CQuotePaneWnd::DrawTopBar(CDC* pDC)
{
    const int nTop = GetTopBarHeight();
    CFont* pLarge = GetLargeFont();
    if (pDC == NULL || nTop <= 0 || pLarge == NULL || m_pStockList == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    rect.bottom = rect.top + nTop;
    CFont* pOld = pDC->SelectObject(pLarge);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetGridColor(21));
    pDC->DrawText(GetListCaption(), &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The former font goes back into the device context, since the large font is only borrowed
    // here.
    pDC->SelectObject(pOld);
}
