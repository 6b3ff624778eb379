/*
 * Keeps a sorted list of price levels plus the current price, and draws it as a price column and a
 * name column. Data flows from the stock key through LoadItems into m_items, is sorted from high
 * to low, then measured for the column widths and the scroll range. The last valid row is
 * m_nLastItem, -1 for an empty list, and the loops and the scrolling rely on it. While
 * m_bFollowPrice is set, UpdateScroll keeps the current price near the middle; a scroll message by
 * hand clears it, the button or a new symbol sets it again. Rows must be loaded before
 * UpdateScroll runs.
 */
#include "panes/tick/TickRSInfoWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSColumns.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CTickRSInfoWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickRSInfoWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_COMMAND(RSINFO_FOLLOW_ID, OnFollow)
END_MESSAGE_MAP()

namespace {

const UINT kPriceTitle = 39002;
const UINT kNameTitle = 39056;
const UINT kFollowTip = 43670;
const UINT kButtonBitmap = 57;
const int kFollowImage = 8;
const int kHeaderText = 115;
const int kCurrentText = 117;
// For this symbol type PriceText divides by 100 and shows no decimals.
const int kIndexType = 2;
// Pixels between the right edge of the price column and the start of the names.
const int kNameGap = 14;
// A notification record starts with a symbol of up to this many bytes; the copy buffers are one
// byte longer and zeroed, so the text ends even when the field is full.
const int kRecordSymbolSize = 20;

} // namespace

BOOL CTickRSInfoWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the list's painting off the button and the scroll bar, which are child windows over
    // the same client area.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

// Reporting no hit keeps the framework's own tool tips away; the button's tip comes from
// m_toolTip.
INT_PTR CTickRSInfoWnd::OnToolHitTest(CPoint, TOOLINFO*) const
{
    return -1;
}

// Both controls start with an empty rectangle and get their place from LayoutControls at the first
// real size. Returning -1 makes the creation of the whole window fail.
int CTickRSInfoWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_toolTip.Create(this);
    if (!m_btnFollow.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, CRect(0, 0, 0, 0), this, RSINFO_FOLLOW_ID))
        return -1;
    m_btnFollow.SetStyle(MUUI_ICONBUTTON_FLAT, FALSE);
    m_btnFollow.SetBitmap(kButtonBitmap, 16, 16, kFollowImage, RGB(192, 192, 192));
    AddCtrlToolTip(&m_toolTip, &m_btnFollow, LoadResString(kFollowTip));
    const int nStyle = GetColorSet() != NULL ? GetColorSet()->GetStyle() : 0;
    if (!m_scrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, RSINFO_SCROLLBAR_ID, 0,
            nStyle))
        return -1;
    return 0;
}

CRect CTickRSInfoWnd::GetListRect(CDC* pDC, BOOL bHeader)
{
    return ListRect(pDC, bHeader, 20);
}

// The list area for a given bar width, one pixel larger than the client on each side. The bar's
// room comes off only outside borderless full screen, where GetSideStripRect keeps the strip
// within the client. With bHeader FALSE the header's height comes off the top, which gives the
// rows alone.
CRect CTickRSInfoWnd::ListRect(CDC* pDC, BOOL bHeader, int nBarRoom)
{
    CRect rc;
    GetClientRect(&rc);
    rc.InflateRect(1, 1);
    CWnd* pUnder = NULL;
    if (GetTickPaneOf(&pUnder) == NULL)
        return rc;
    if (GetModeData() != NULL && !IsBorderlessFullScreenOf(this))
        rc.right -= nBarRoom;
    // The header is as high as the text of the window right under the pane.
    auto* pTitled = dynamic_cast<CTickChildWnd*>(pUnder);
    if (!bHeader && pTitled != NULL)
        rc.top += pTitled->GetTextHeight(pDC, 0, FALSE, TRUE);
    return rc;
}

CRect CTickRSInfoWnd::GetSideStripRect()
{
    CRect rc;
    GetClientRect(&rc);
    rc.InflateRect(1, 1);
    rc.left = rc.right - 18;
    rc.right -= 2;
    // Moves the strip past the right edge in borderless full screen, where ListRect gives the list
    // the full width.
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        rc.OffsetRect(rc.Width() + 3, 0);
    return rc;
}

// Resets the whole array, not just the used rows, so no old text or value stays behind the new
// end.
void CTickRSInfoWnd::ClearItems()
{
    m_nLastItem = -1;
    for (CPriceLevelItem& item : m_items)
        item.Reset();
}

BOOL CTickRSInfoWnd::AddItem(long nValue, const CString& strText)
{
    // The list holds 30 rows; more levels than that are left out.
    if (m_nLastItem + 1 >= RSINFO_MAX_ITEMS)
        return FALSE;
    m_items[++m_nLastItem].Set(nValue, strText);
    return TRUE;
}

// Looks a row up by its stored text, which for the current price is its label. Sorting moves rows,
// so an index found here holds only until the next SortItems.
int CTickRSInfoWnd::FindItem(const CString& strText) const
{
    for (int i = 0; i <= m_nLastItem; ++i)
        if (m_items[i].GetText() == strText)
            return i;
    return -1;
}

// Highest value first; equal values go by text in descending order, so their order does not depend
// on the order of loading.
void CTickRSInfoWnd::SortItems()
{
    if (m_nLastItem < 1)
        return;
    std::sort(m_items, m_items + m_nLastItem + 1, [](const CPriceLevelItem& a, const CPriceLevelItem& b) {
        if (a.GetValue() != b.GetValue())
            return a.GetValue() > b.GetValue();
        return strcmp(a.GetText(), b.GetText()) > 0;
    });
}

// The last price when it is positive and valid, else the reference price, else MU_NOVALUE with an
// empty label. The label is also the row's text, by which UpdateCurrentPriceItem and UpdateScroll
// find the row again.
long CTickRSInfoWnd::GetCurrentPrice(CString* pLabel)
{
    pLabel->Empty();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return MU_NOVALUE;
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    if (nLast > 0 && nLast != MU_NOVALUE) {
        *pLabel = LoadResString(RSINFO_LAST_LABEL);
        return nLast;
    }
    const int nRef = pKey->GetField(MU_FIELD_REF);
    if (nRef > 0 && nRef != MU_NOVALUE) {
        *pLabel = LoadResString(RSINFO_REF_LABEL);
        return nRef;
    }
    return MU_NOVALUE;
}

// Rebuilds the list from what the key holds at this moment. Setting the index back to -1 is enough
// to drop the old rows. The result is the new last index, -1 without a pane, a key or any usable
// price.
int CTickRSInfoWnd::LoadItems()
{
    m_nLastItem = -1;
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return m_nLastItem;
    const double dScale = std::pow(10.0, pKey->GetDecimalPt());
    const int nCount = pKey->GetDBItemCount(MU_DB_PRICELEVELS, "");
    for (int k = 0; k < nCount; ++k) {
        const CStringArray* pItem = pKey->GetDBItemStringArrayAt(MU_DB_PRICELEVELS, k, "");
        // An item needs its code at 0 and its price at 1.
        if (pItem == NULL || pItem->GetSize() < 2)
            continue;
        // Prices are kept as whole numbers scaled by the symbol's decimals. Adding a half rounds
        // instead of cutting: "12.34" with two decimals gives 1234.5 and is stored as 1234, even
        // if the product comes out a little under 1234.
        const long nValue = static_cast<long>(atof(pItem->GetAt(1)) * dScale + 0.5);
        if (nValue > 0 && nValue != MU_NOVALUE)
            AddItem(nValue, pItem->GetAt(0));
    }
    CString strLabel;
    const long nCurrent = GetCurrentPrice(&strLabel);
    if (nCurrent > 0 && nCurrent != MU_NOVALUE)
        AddItem(nCurrent, strLabel);
    SortItems();
    return m_nLastItem;
}

// Changes the current price's row without loading the levels again. TRUE means there was a current
// price to show, not that it moved. The sort is needed because a new value can carry the row past
// its neighbours.
BOOL CTickRSInfoWnd::UpdateCurrentPriceItem()
{
    if (GetTickPaneOf(NULL) == NULL || GetStockKey() == NULL)
        return FALSE;
    CString strLabel;
    const long nCurrent = GetCurrentPrice(&strLabel);
    if (nCurrent == 0 || nCurrent == MU_NOVALUE)
        return FALSE;
    const int nFound = FindItem(strLabel);
    if (nFound < 0)
        AddItem(nCurrent, strLabel);
    else if (m_items[nFound].GetValue() != nCurrent)
        m_items[nFound].SetValue(nCurrent);
    SortItems();
    CalcColumnWidths();
    return TRUE;
}

// The text of a stored price. For the index type 2534567 becomes "25346"; other types leave the
// format to the key.
CString CTickRSInfoWnd::PriceText(long nValue)
{
    CString strText;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return strText;
    if (pKey->GetSymbolType() == kIndexType)
        strText.Format("%.f", nValue / 100.0);
    else
        pKey->GetPriceString(static_cast<int>(nValue), strText, 1);
    return strText;
}

CString CTickRSInfoWnd::GetCurrentPriceText()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return CString();
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    return PriceText(nLast > 0 && nLast != MU_NOVALUE ? nLast : pKey->GetField(MU_FIELD_REF));
}

// Measures the title in the text font and the prices in the digit font, and takes the widest. A
// dot is added to each price for a little spare room. Without a pane or a key the width stays 0,
// which DrawList takes as not yet measured.
void CTickRSInfoWnd::CalcColumnWidths()
{
    m_nPriceWidth = 0;
    m_nNameLeft = 0;
    if (GetTickPaneOf(NULL) == NULL || GetStockKey() == NULL)
        return;
    CClientDC dc(this);
    int nWidth = GetTextWidth(&dc, 0, LoadResString(kPriceTitle), FALSE);
    for (int i = 0; i <= m_nLastItem; ++i)
        nWidth = std::max(nWidth, GetTextWidth(&dc, 1, PriceText(m_items[i].GetValue()) + ".", FALSE));
    nWidth = std::max(nWidth, GetTextWidth(&dc, 1, GetCurrentPriceText() + ".", FALSE));
    m_nPriceWidth = nWidth;
    m_nNameLeft = m_nPriceWidth + kNameGap;
}

// The taller of the two fonts, since a row holds digits and a name side by side.
int CTickRSInfoWnd::GetRowHeight(CDC* pDC)
{
    return std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
}

// The labels of the current price row are already display text, so they skip the name table.
CString CTickRSInfoWnd::GetLevelName(const CString& strCode)
{
    if (strCode == LoadResString(RSINFO_LAST_LABEL) || strCode == LoadResString(RSINFO_REF_LABEL))
        return strCode;
    const CStringArray* pNames = NULL;
    if (CStockKey::GetInfoStringArray(MU_INFO_LEVEL_NAMES, strCode, &pNames, NULL, 0) && pNames != NULL && pNames->GetSize() > 1)
        return pNames->GetAt(1);
    // A code the name table does not hold (yet) shows as it is.
    return strCode;
}

// The price text of a row and its colours; an empty result leaves the price cell blank. nAbove is
// the value of the row above, or MU_NOVALUE when there is none to compare with.
CString CTickRSInfoWnd::GetRowPrice(long nValue, long nAbove, int* pnText, int* pnBack)
{
    *pnText = TS_COLOR_EVEN;
    *pnBack = TS_COLOR_BACK;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return CString();
    CString strPrice = PriceText(nValue);
    // Compares the shown texts, not the values. For an index 2534540 and 2534510 both read
    // "25345", so the lower row shows only its name.
    if (nAbove != MU_NOVALUE && strPrice == PriceText(nAbove))
        return CString();
    // A level whose text equals the current price takes the same colour as the current price
    // itself, and the comparison with the reference is skipped.
    if (strPrice == GetCurrentPriceText()) {
        *pnText = kCurrentText;
        return strPrice;
    }
    if (nValue == 0 || nValue == MU_NOVALUE)
        return "--";
    const long nRef = pKey->GetField(MU_FIELD_REF);
    CString strUnused;
    CTickTSColumns::GetPriceColors(pKey, static_cast<int>(nValue), FALSE, &strUnused, pnText, pnBack);
    // Against the reference only when its text differs from the price's.
    if (*pnBack == TS_COLOR_BACK && (nRef <= 0 || PriceText(nRef) == strPrice))
        *pnText = TS_COLOR_EVEN;
    return strPrice;
}

// Draws the price right-aligned and the name from m_nNameLeft, both held within the row when the
// window is narrower than the columns. The DC's colours and fonts are put back, so rows do not
// affect one another.
void CTickRSInfoWnd::DrawRow(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcRow, int nItem, long nAbove)
{
    int nText = TS_COLOR_EVEN;
    int nBack = TS_COLOR_BACK;
    const CString strPrice = GetRowPrice(m_items[nItem].GetValue(), nAbove, &nText, &nBack);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    const COLORREF crText = pDC->GetTextColor();
    const COLORREF crBack = pDC->GetBkColor();
    CRect rcPrice(rcRow.left, rcRow.top, std::min(rcRow.left + m_nPriceWidth, rcRow.right), rcRow.bottom);
    if (!strPrice.IsEmpty()) {
        CFont* pOld = pDC->SelectObject(pDigitFont);
        pDC->SetTextColor(GetSetColor(nText));
        pDC->SetBkColor(GetSetColor(nBack));
        // Only a price with a background of its own fills its cell; the ordinary background is not
        // painted here.
        if (nBack != TS_COLOR_BACK)
            pDC->FillSolidRect(&rcPrice, GetSetColor(nBack));
        pDC->DrawText(strPrice, &rcPrice, DT_RIGHT | nFormat);
        pDC->SelectObject(pOld);
    }
    CRect rcName(std::min(rcRow.left + m_nNameLeft, rcRow.right), rcRow.top, rcRow.right, rcRow.bottom);
    CFont* pOld = pDC->SelectObject(pTextFont);
    pDC->SetTextColor(GetSetColor(TS_COLOR_EVEN));
    pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    pDC->DrawText(GetLevelName(m_items[nItem].GetText()), &rcName, DT_LEFT | nFormat);
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
}

void CTickRSInfoWnd::DrawHeader(CDC* pDC, CFont* pFont, CRect rcHeader)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(kHeaderText));
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    CRect rcPrice(rcHeader.left, rcHeader.top, std::min(rcHeader.left + m_nPriceWidth, rcHeader.right), rcHeader.bottom);
    pDC->DrawText(LoadResString(kPriceTitle), &rcPrice, DT_RIGHT | nFormat);
    CRect rcName(std::min(rcHeader.left + m_nNameLeft, rcHeader.right), rcHeader.top, rcHeader.right, rcHeader.bottom);
    pDC->DrawText(LoadResString(kNameTitle), &rcName, DT_LEFT | nFormat);
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
    pDC->SelectObject(pOld);
}

// Draws the header and the rows that meet rcPaint; DrawContent and Print both use it. It paints no
// background of its own.
void CTickRSInfoWnd::DrawList(CDC* pDC, CRect rcPaint)
{
    const CRect rcFull = GetListRect(pDC, TRUE);
    CRect rcMeet;
    CTickModeData* pData = GetTickPaneOf(NULL) != NULL ? GetModeData() : NULL;
    if (!rcMeet.IntersectRect(&rcFull, &rcPaint) || GetStockKey() == NULL || pData == NULL)
        return;
    CFont* pTextFont = pData->GetFont(0);
    CFont* pDigitFont = pData->GetFont(1);
    // UpdateScroll counts its rows from the rectangle without the header, so this height has to
    // agree with what ListRect takes off, or the scroll range would not fit the rows drawn.
    const int nHeader = GetTextHeight(pDC, 0, FALSE, TRUE);
    const CRect rcHeader(rcFull.left, rcFull.top, rcFull.right, rcFull.top + nHeader);
    const CRect rcRows(rcFull.left, rcHeader.bottom, rcFull.right, rcFull.bottom);
    if (m_nPriceWidth == 0)
        CalcColumnWidths();
    if (rcMeet.IntersectRect(&rcHeader, &rcPaint))
        DrawHeader(pDC, pTextFont, rcHeader);
    const int h = GetRowHeight(pDC);
    if (h <= 0)
        return;
    // Whole rows only: 100 pixels at 18 a row give 5 rows, and the last 10 pixels stay free.
    const int nShown = rcRows.Height() / h;
    const int nFirst = std::max(0, m_scrollBar.GetScrollPos());
    for (int i = 0; i < nShown; ++i) {
        const int nItem = nFirst + i;
        if (nItem > m_nLastItem)
            break;
        const CRect rcRow(rcRows.left, rcRows.top + i * h, rcRows.right, rcRows.top + (i + 1) * h);
        if (!rcMeet.IntersectRect(&rcRow, &rcPaint))
            continue;
        // The top visible row has nothing above it on screen, so it gets no value to compare with
        // and shows its price even when the row scrolled out above has the same one.
        DrawRow(pDC, pDigitFont, pTextFont, rcRow, nItem, i == 0 ? MU_NOVALUE : m_items[nItem - 1].GetValue());
    }
}

void CTickRSInfoWnd::ClearScrollBar()
{
    SCROLLINFO none = {sizeof(none), SIF_ALL, 0, 0, 0, 0, 0};
    m_scrollBar.SetScrollInfo(&none, TRUE);
}

void CTickRSInfoWnd::ShowFollow()
{
    if (m_btnFollow.GetSafeHwnd() != NULL)
        m_btnFollow.SetStateX(m_bFollowPrice);
}

// Sets range, page and position of the bar from the rows and the height available. TRUE tells the
// caller that the position was set anew. nReason matters only when the position does not follow
// the price: 2 to 5 then pull it back from beyond the end, other values leave it.
BOOL CTickRSInfoWnd::UpdateScroll(int nReason)
{
    if (m_scrollBar.GetSafeHwnd() == NULL)
        return FALSE;
    CClientDC dc(this);
    const CRect rcRows = GetListRect(&dc, FALSE);
    const int h = GetRowHeight(&dc);
    if (rcRows.Height() < 1 || h <= 0) {
        ClearScrollBar();
        m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
        return FALSE;
    }
    const int nShown = std::max(1, rcRows.Height() / h);
    const BOOL bNeeded = m_nLastItem >= 0 && m_nLastItem + 1 > nShown;
    int nAnchor = FindItem(LoadResString(RSINFO_LAST_LABEL));
    if (nAnchor < 0)
        nAnchor = FindItem(LoadResString(RSINFO_REF_LABEL));
    int nPos = m_scrollBar.GetScrollPos();
    BOOL bMoved = FALSE;
    if (m_bFollowPrice && nAnchor >= 0) {
        // Puts the current price near the middle. With 20 rows, 9 of them shown, and the price in
        // row 12, the target is 12 - 4 = 8. In row 18 the target 14 is held to 11, the last full
        // page.
        const int nTarget = std::max(0, nAnchor - nShown / 2);
        if (nTarget != nPos) {
            nPos = std::max(0, std::min(nTarget, m_nLastItem - nShown + 1));
            bMoved = TRUE;
        }
    } else if (nReason >= 2 && nReason <= 5) {
        // A shorter list or a taller window can leave the position too far down: position 12 with
        // 9 rows shown and last index 15 goes back to 7.
        if (m_nLastItem == 0) {
            nPos = 0;
        } else if (nPos + nShown - 1 > m_nLastItem) {
            nPos = std::max(0, m_nLastItem - nShown + 1);
            bMoved = TRUE;
        }
    }
    // When everything fits, the position goes to 0 so that drawing starts at the first row, and
    // the bar stays in place but disabled.
    if (!bNeeded) {
        ClearScrollBar();
        m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
        return bMoved;
    }
    // The range runs over row indexes and the page is the number of rows shown, so the bar stops
    // where the last page is full.
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, m_nLastItem),
        static_cast<UINT>(nShown), std::max(0, std::min(nPos, m_nLastItem)), 0};
    m_scrollBar.SetScrollInfo(&si, TRUE);
    m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    return bMoved;
}

// Starts the list over for the present key. The flag is set before UpdateScroll, which reads it,
// and LoadItems comes before both UpdateScroll and CalcColumnWidths, which go through the rows.
// With bFollow FALSE the flag keeps its state.
void CTickRSInfoWnd::Reload(BOOL bFollow, int nReason)
{
    ClearScrollBar();
    ClearItems();
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane == NULL)
        return;
    if (CStockKey* pKey = GetStockKey())
        pKey->UpdateDBData(MU_DB_PRICELEVELS, "");
    CStockKey::AddInfoData(MU_INFO_LEVEL_NAMES);
    if (bFollow)
        m_bFollowPrice = TRUE;
    ShowFollow();
    LoadItems();
    UpdateScroll(nReason);
    CalcColumnWidths();
}

void CTickRSInfoWnd::OnSymbolChange()
{
    Reload(TRUE, 2);
    if (GetTickPaneOf(NULL) == NULL)
        return;
    m_scrollBar.ColorSetChange(GetColorSet() != NULL ? GetColorSet()->GetStyle() : 0);
    Invalidate();
}

void CTickRSInfoWnd::OnRefresh()
{
    Reload(FALSE, 6);
    Invalidate();
    UpdateWindow();
}

// Becoming visible reloads everything as for a new symbol, so following the price is switched on
// again.
void CTickRSInfoWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void CTickRSInfoWnd::OnChangeFontSize()
{
    UpdateScroll(3);
    CalcColumnWidths();
    Invalidate();
}

void CTickRSInfoWnd::OnColorSetChange()
{
    m_scrollBar.ColorSetChange(GetColorSet() != NULL ? GetColorSet()->GetStyle() : 0);
    Invalidate();
}

// With bRowsOnly the header is spared, but a deferred redraw covers the whole window.
void CTickRSInfoWnd::RedrawAfterData(BOOL bRowsOnly)
{
    if (!bRowsOnly || IsRedrawDeferred()) {
        InvalidateOrDefer();
        return;
    }
    CClientDC dc(this);
    const CRect rcRows = GetListRect(&dc, FALSE);
    InvalidateOrDefer(&rcRows);
}

// Kinds 1 and 2 only ask for data and repaint nothing. Kind 3 starts the list over, 4 and 5 touch
// the current price row, 8 reloads the levels, and 11 repaints. Kinds 3, 4, 5 and 8 need a record
// of the key's symbol.
void CTickRSInfoWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    if (!bRedraw || GetTickPaneOf(NULL) == NULL)
        return;
    char szSymbol[kRecordSymbolSize + 1] = {};
    if (pData != NULL)
        strncpy(szSymbol, static_cast<const char*>(pData), kRecordSymbolSize);
    const BOOL bMine = pData != NULL && (nKind == 3 || nKind == 4 || nKind == 5 || nKind == 8) && IsRecordOfKey(szSymbol);
    BOOL bChanged = FALSE;
    switch (nKind) {
    case 1:
    case 2:
        if (pKey != NULL) {
            pKey->UpdateDBData(MU_DB_PRICELEVELS, "");
            CStockKey::AddInfoData(MU_INFO_LEVEL_NAMES);
        }
        return;
    case 3:
        if (!bMine)
            return;
        ClearScrollBar();
        ClearItems();
        if (pKey != NULL)
            pKey->UpdateDBData(MU_DB_PRICELEVELS, "");
        LoadItems();
        // Must be set before UpdateScroll below, so that the new list opens around the current
        // price.
        m_bFollowPrice = TRUE;
        ShowFollow();
        CalcColumnWidths();
        UpdateScroll(2);
        RedrawAfterData(FALSE);
        return;
    case 4:
    case 5:
        bChanged = bMine && pKey != NULL && UpdateCurrentPriceItem();
        break;
    case 8:
        if (bMine) {
            LoadItems();
            CalcColumnWidths();
            bChanged = TRUE;
        }
        break;
    case 11:
        RedrawAfterData(FALSE);
        return;
    default:
        return;
    }
    if (!bChanged)
        return;
    UpdateScroll(4);
    RedrawAfterData(TRUE);
}

// Shares the strip between the button, 16 pixels at the bottom, and the bar above it, which needs
// at least 20. A height of 36 shows both, 35 only the button, and less than 16 hides both.
void CTickRSInfoWnd::LayoutControls()
{
    CRect rcStrip = GetSideStripRect();
    CRect rcButton;
    CRect rcBar;
    if (rcStrip.Height() >= 16) {
        rcButton = CRect(rcStrip.left, rcStrip.bottom - 16, rcStrip.right, rcStrip.bottom);
        rcStrip.bottom -= 16;
        if (rcStrip.Height() >= 20)
            rcBar = rcStrip;
    }
    const std::pair<CWnd*, CRect> controls[2] = {{&m_btnFollow, rcButton}, {&m_scrollBar, rcBar}};
    for (const auto& [pControl, rc] : controls) {
        if (rc.IsRectEmpty()) {
            pControl->ShowWindow(SW_HIDE);
            continue;
        }
        pControl->MoveWindow(&rc, TRUE);
        pControl->ShowWindow(SW_SHOW);
    }
}

void CTickRSInfoWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // The bar is the last control OnCreate makes, so its handle shows that the button exists too.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_scrollBar.GetSafeHwnd() == NULL)
        return;
    LayoutControls();
    UpdateScroll(5);
}

// Works out the new position from the bar's state and repaints at once, so the list keeps up with
// a dragged thumb.
void CTickRSInfoWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_scrollBar.GetScrollInfo(&si, SIF_ALL);
    // The thumb's codes bring the position with the message.
    if (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK)
        si.nTrackPos = static_cast<int>(nPos);
    const int nNew = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nNew != si.nPos) {
        si.fMask = SIF_POS;
        si.nPos = nNew;
        m_scrollBar.SetScrollInfo(&si, TRUE);
        CClientDC dc(this);
        const CRect rcList = GetListRect(&dc, TRUE);
        InvalidateRect(&rcList);
        UpdateWindow();
    }
    // Stops following even when the position did not change; otherwise the next price update would
    // take the list back to the price.
    if (m_bFollowPrice) {
        m_bFollowPrice = FALSE;
        ShowFollow();
    }
}

// Scroll keys go through WM_VSCROLL, so they move the list and end following just as the bar does.
void CTickRSInfoWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_scrollBar.GetSafeHwnd()));
}

void CTickRSInfoWnd::OnFollow()
{
    m_bFollowPrice = TRUE;
    // Reason 1 leaves the position alone when the list has no current price row.
    if (UpdateScroll(1)) {
        CClientDC dc(this);
        const CRect rcRows = GetListRect(&dc, FALSE);
        InvalidateRect(&rcRows);
    }
    ShowFollow();
    // Clicking the button takes the focus, so it is handed back to the owner window.
    if (CWnd* pOwner = GetOwnerWnd(); pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->SetFocus();
}

void CTickRSInfoWnd::DrawContent(CDC* pDC)
{
    CRect rcClip;
    CDC* pBuffer = NULL;
    CDC* pDraw = CTickTSColumns::BeginClipPaint(this, pDC, &rcClip, &pBuffer);
    if (pDraw == NULL)
        return;
    // Until the pane is ready the rows are skipped, but the buffer is still copied to the window.
    if (IsPaneReady())
        DrawList(pDraw, rcClip);
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

// Paints background, list and then the visible controls into the given DC, using client
// coordinates.
void CTickRSInfoWnd::Print(CDC* pDC, int nScale)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, GetSetColor(TS_COLOR_BACK));
    DrawList(pDC, rcClient);
    const CRect rcStrip = GetSideStripRect();
    // Moves the viewport origin to the control's corner while it prints, then restores it. The
    // offset is in device units, hence the scale: a control at 184 with scale 4 starts 736 units
    // to the right.
    auto at = [&](CWnd& control, auto print) {
        if (control.GetSafeHwnd() == NULL || !control.IsWindowVisible())
            return;
        CRect rc;
        control.GetWindowRect(&rc);
        ScreenToClient(&rc);
        POINT ptOld = {0, 0};
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), nScale * rc.left, nScale * rc.top, &ptOld);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    // The same height limits as in LayoutControls, so a control without room in the strip is not
    // printed.
    if (rcStrip.Height() >= 16)
        at(m_btnFollow, [&] { m_btnFollow.Printing(pDC, kButtonBitmap, 16, 16, kFollowImage); });
    if (rcStrip.Height() - 16 >= 20)
        at(m_scrollBar, [&] { m_scrollBar.Printing(pDC); });
}
