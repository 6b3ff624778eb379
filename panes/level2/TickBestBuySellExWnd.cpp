/*
 * Decides from the symbol's type, exchange and entitlement which board the pane shows, sizes the
 * scroll bar and layout button for it, and turns quote fields into titles and values. Size and
 * symbol changes run from GetDrawKind through GetShownKind to PlaceControls, which lays the
 * controls out for the ten-level boards and hides them for other kinds. LayoutControls has to
 * store m_rcContent before UpdateScrollBar divides its height into rows. m_nLayoutChoice links the
 * button, the shown kind and the row count, and is loaded from the pane's settings before the
 * symbol is handled.
 */
#include "panes/level2/TickBestBuySellExWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTickBestBuySellExWnd, CTickBestBuySellWnd)

BEGIN_MESSAGE_MAP(CTickBestBuySellExWnd, CTickBestBuySellWnd)
    ON_WM_CREATE()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_BN_CLICKED(BBSEX_BUTTON_ID, OnLayoutButton)
END_MESSAGE_MAP()

namespace {

// Serves both as the width of the scroll bar and as the side of the square button, so the button
// fills the corner that the bar leaves free.
const int kBar = 16;
const int kFullScreenOffset = 17;

BOOL InRange(int n, int nFirst, int nLast)
{
    return n >= nFirst && n <= nLast;
}

BOOL IsLevelPrice(int nField)
{
    // Four runs of five fields; the second pair of runs continues the first, as the string ids in
    // GetFieldTitle also do.
    return InRange(nField, 17, 21) || InRange(nField, 27, 31) || InRange(nField, 231, 235) || InRange(nField, 241, 245);
}

BOOL IsLevelVolume(int nField)
{
    return InRange(nField, 22, 26) || InRange(nField, 32, 36) || InRange(nField, 236, 240) || InRange(nField, 246, 250);
}

BOOL IsNone(long n)
{
    return n == 0 || n == MU_NOVALUE;
}

} // namespace

CTickBestBuySellExWnd::CTickBestBuySellExWnd() = default;

CTickBestBuySellExWnd::~CTickBestBuySellExWnd() = default;

int CTickBestBuySellExWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const int nStyle = GetColorSet() != NULL ? GetColorSet()->GetStyle() : 0;
    // Both controls start with an empty rectangle; LayoutControls and UpdateScrollBar place them
    // once a symbol and fonts are there. If either cannot be created, -1 makes the window creation
    // fail.
    if (!m_wndScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, BBSEX_SCROLL_ID, 0, nStyle)
        || !m_btnLayout.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), this,
                               BBSEX_BUTTON_ID))
        return -1;
    m_btnLayout.InitBitmap(57, CSize(16, 16), 11);
    m_btnLayout.SetCheck(0);
    m_btnLayout.SetXButtonStyle(2, TRUE);
    m_btnLayout.ShowWindow(SW_HIDE);
    return 1;
}

// FALSE means no symbol at all. A type without a board still returns TRUE with kind 0, so callers
// have to look at both results.
BOOL CTickBestBuySellExWnd::GetDrawKind(CStockAttr* pAttr, int* pKind)
{
    *pKind = 0;
    if (pAttr == NULL)
        return FALSE;
    const int nType = pAttr->GetSymbolType();
    const int nExch = pAttr->GetExchID();
    if (nType == 1 || nType == 6 || nType == 9)
        *pKind = 1;
    else if (nType == 16)
        *pKind = (nExch == 8 || nExch == 9) && CheckExchangeLoginLevel(nExch) ? 3 : 2;
    return TRUE;
}

// The choice matters for kind 3 alone: with choice 4, kind 3 becomes 4, while kind 2 stays 2. A
// stored choice other than 4 leaves the board stacked.
int CTickBestBuySellExWnd::GetShownKind()
{
    int nKind = 0;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !GetDrawKind(pKey, &nKind))
        return 0;
    return nKind == BBSEX_STACKED && m_nLayoutChoice == BBSEX_SIDE_BY_SIDE ? BBSEX_SIDE_BY_SIDE : nKind;
}

void CTickBestBuySellExWnd::LoadLayoutChoice()
{
    // Set before the lookup, so that a window without a tick pane or mode data falls back to the
    // stacked board.
    m_nLayoutChoice = BBSEX_STACKED;
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (CTickModeData* pData = pPane != NULL ? pPane->GetModeData(TRUE) : NULL)
        m_nLayoutChoice = pData->GetBestBuySellQdtType();
}

void CTickBestBuySellExWnd::SaveLayoutChoice()
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (CTickModeData* pData = pPane != NULL ? pPane->GetModeData(TRUE) : NULL)
        pData->SetBestBuySellQdtType(m_nLayoutChoice);
}

int CTickBestBuySellExWnd::GetTitleRowHeight(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return 5;
    CFontRef* pText = CFontRef::FromFont(pData->GetLargerFont(0));
    CFontRef* pDigit = CFontRef::FromFont(pData->GetLargerFont(1));
    const int h0 = pText != NULL ? pText->CalcTextSizeCached(pDC, "國").cy : 0;
    const int h1 = pDigit != NULL ? pDigit->CalcTextSizeCached(pDC, "0").cy : 0;
    // The taller of the two samples plus 8 percent and 2 pixels, in whole numbers: a height of 20
    // gives 2160 / 100 = 21, then 23.
    return std::max(h0, h1) * 108 / 100 + 2;
}

CRect CTickBestBuySellExWnd::CalcContentRect(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return rc;
    CFontRef* pDigit = CFontRef::FromFont(pData->GetSmallerFont(1));
    const int h = pDigit != NULL ? pDigit->CalcTextSizeCached(pDC, "00:00").cy : 0;
    // Layout 3 alone gives up room at the top. With a time text 15 high and a title row of 23, the
    // content starts 7 + 23 + 4 = 34 pixels lower.
    if (pData->GetCurrentLayout() == 3)
        rc.top += h / 2 + GetTitleRowHeight(pDC) + 4;
    return rc;
}

// The height comes from the child window that GetTickPaneOf hands back, not from this window's own
// fonts. Zero means it could not be measured, and UpdateScrollBar then gives up before dividing by
// it.
int CTickBestBuySellExWnd::GetRowHeight(CDC* pDC)
{
    CWnd* pChild = NULL;
    if (GetTickPaneOf(&pChild) == NULL)
        return 0;
    auto* pSub = dynamic_cast<CTickChildWnd*>(pChild);
    if (pSub == NULL)
        return 0;
    return std::max(pSub->GetTextHeight(pDC, 1, FALSE, TRUE), pSub->GetTextHeight(pDC, 0, FALSE, TRUE));
}

CRect CTickBestBuySellExWnd::GetScrollBarRect(CRect r)
{
    CRect rc(r.right - kBar, r.top, r.right, r.bottom - kBar);
    // Moves the bar out of the content in borderless full screen: its left edge goes from right -
    // 16 to right + 1.
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        rc.OffsetRect(kFullScreenOffset, 0);
    return rc;
}

void CTickBestBuySellExWnd::LayoutControls()
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL || GetSafeHwnd() == NULL)
        return;
    {
        CClientDC dc(this);
        // UpdateScrollBar, called below, reads this rectangle for both the row count and the bar's
        // position, so it has to be current first.
        m_rcContent = CalcContentRect(&dc);
    }
    if (m_btnLayout.GetSafeHwnd() != NULL) {
        m_btnLayout.MoveWindow(m_rcContent.right - kBar, m_rcContent.bottom - kBar, kBar, kBar, TRUE);
        m_btnLayout.ShowWindow(SW_SHOW);
    }
    UpdateScrollBar();
    OnColorSetChange();
}

// Compares the rows that fit with the rows of the shown board. A content height of 316 and rows of
// 20 leave (316 - 16) / 20 = 15 rows: the stacked board of 22 scrolls, the side by side board of
// 11 does not.
void CTickBestBuySellExWnd::UpdateScrollBar()
{
    if (m_wndScroll.GetSafeHwnd() == NULL)
        return;
    int h = 0;
    {
        CClientDC dc(this);
        h = GetRowHeight(&dc);
    }
    const int nKind = GetShownKind();
    if (h <= 0 || GetStockKey() == NULL || (nKind != BBSEX_STACKED && nKind != BBSEX_SIDE_BY_SIDE))
        return;
    const int nRows = (m_rcContent.Height() - kBar) / h;
    const int nBoard = nKind == BBSEX_STACKED ? 22 : 11;
    const CRect rcBar = GetScrollBarRect(m_rcContent);
    // Everything starts at zero, so a board that needs scrolling goes back to its first row on
    // each update, and one that fits passes an empty mask.
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    if (nRows < nBoard) {
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // The range includes its end, so 22 rows run from 0 to 21.
        info.nMax = nBoard - 1;
        // A content lower than the button gives a negative count, which would turn into a huge
        // page as an unsigned number.
        info.nPage = static_cast<UINT>(std::max(0, nRows));
        m_wndScroll.SetScrollInfo(&info, TRUE);
        m_wndScroll.EnableScrollBar(ESB_ENABLE_BOTH);
        m_wndScroll.ShowWindow(SW_SHOW);
        m_wndScroll.MoveWindow(&rcBar, TRUE);
    } else {
        // Everything fits: the bar stays, without a range.
        m_wndScroll.ShowWindow(SW_SHOW);
        m_wndScroll.SetScrollInfo(&info, TRUE);
        m_wndScroll.MoveWindow(&rcBar, TRUE);
        m_wndScroll.EnableScrollBar(ESB_DISABLE_BOTH);
    }
}

void CTickBestBuySellExWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    // An empty mask marks a bar without a range, as UpdateScrollBar sets it when all rows fit.
    if (!m_wndScroll.GetScrollInfo(&info, SIF_ALL) || info.fMask == 0)
        return;
    int nPos = info.nPos;
    const int nPage = static_cast<int>(info.nPage);
    switch (nSBCode) {
    case SB_LINEUP: --nPos; break;
    case SB_LINEDOWN: ++nPos; break;
    // A page step is one row short of the page, so one row stays in view as a link between the two
    // pages.
    case SB_PAGEUP: nPos -= nPage - 1; break;
    case SB_PAGEDOWN: nPos += nPage - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nPos = info.nTrackPos; break;
    default: break;
    }
    // The last position still fills the page: with a range up to 21 and a page of 15 it is 7. The
    // lower bound is applied last and wins if the page is larger than the range.
    nPos = std::max(info.nMin, std::min(nPos, info.nMax - nPage + 1));
    if (nPos == info.nPos)
        return;
    info.fMask = SIF_POS;
    info.nPos = nPos;
    m_wndScroll.SetScrollInfo(&info, TRUE);
    // Painting at once instead of waiting for the next paint message lets the board follow a
    // dragged thumb.
    Invalidate(TRUE);
    UpdateWindow();
}

void CTickBestBuySellExWnd::PlaceControls(int nKind)
{
    if (nKind == BBSEX_STACKED || nKind == BBSEX_SIDE_BY_SIDE) {
        LayoutControls();
        if (m_btnLayout.GetSafeHwnd() != NULL)
            m_btnLayout.SetCheck(nKind == BBSEX_STACKED ? 1 : 0);
        return;
    }
    if (m_btnLayout.GetSafeHwnd() != NULL)
        m_btnLayout.ShowWindow(SW_HIDE);
    if (m_wndScroll.GetSafeHwnd() != NULL)
        m_wndScroll.ShowWindow(SW_HIDE);
}

void CTickBestBuySellExWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    int nKind = 0;
    // A minimised or empty window is skipped, which keeps the last usable m_rcContent.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || GetStockKey() == NULL || !GetDrawKind(GetStockKey(), &nKind))
        return;
    PlaceControls(GetShownKind());
}

void CTickBestBuySellExWnd::OnLayoutButton()
{
    if (GetColorSet() == NULL)
        return;
    // A stored choice of 2 counts as stacked, so the click takes it through 3 to 4. Other unknown
    // values leave the button without effect.
    if (m_nLayoutChoice == 2)
        m_nLayoutChoice = BBSEX_STACKED;
    if (m_nLayoutChoice != BBSEX_STACKED && m_nLayoutChoice != BBSEX_SIDE_BY_SIDE)
        return;
    m_nLayoutChoice = m_nLayoutChoice == BBSEX_STACKED ? BBSEX_SIDE_BY_SIDE : BBSEX_STACKED;
    // The choice has to be switched before this call, because the number of board rows, 22 or 11,
    // follows from it through GetShownKind.
    UpdateScrollBar();
    Invalidate(TRUE);
    UpdateWindow();
    SaveLayoutChoice();
    m_btnLayout.SetCheck(m_nLayoutChoice == BBSEX_STACKED ? 1 : 0);
}

void CTickBestBuySellExWnd::OnSymbolChange()
{
    CStockKey* pKey = GetStockKey();
    const int nSeries = GetTickSeriesOfType();
    if (pKey != NULL) {
        int nKind = 0;
        if (!GetDrawKind(pKey, &nKind))
            return;
        PlaceControls(GetShownKind());
        // A series of -1 stands for no tick series, and then no ticks are requested.
        if (nSeries != -1)
            pKey->UpdateTick(nSeries, 0, 0);
    }
    Invalidate(TRUE);
}

void CTickBestBuySellExWnd::OnWindowStatus(BOOL bShown)
{
    // Comes before OnSymbolChange, which places the controls according to the loaded choice.
    if (GetStockKey() != NULL)
        LoadLayoutChoice();
    if (bShown)
        OnSymbolChange();
}

void CTickBestBuySellExWnd::OnChangeFontSize()
{
    LayoutControls();
    UpdateScrollBar();
    Invalidate(TRUE);
}

// LayoutControls ends with this call, so laying out the controls from here would recurse without
// end.
void CTickBestBuySellExWnd::OnColorSetChange()
{
    if (GetColorSet() != NULL && m_wndScroll.GetSafeHwnd() != NULL)
        m_wndScroll.ColorSetChange(GetColorSet()->GetStyle());
    Invalidate(TRUE);
    UpdateWindow();
}

// Each run of levels is mapped by its distance from the first field: 233 gives 62517 + 2 = 62519.
// A field without an id gets an empty title.
CString CTickBestBuySellExWnd::GetFieldTitle(int nField)
{
    int nID = 0;
    if (nField == 259)
        nID = 62511;
    else if (nField == 260)
        nID = 62522;
    else if (InRange(nField, 17, 21))
        nID = 62512 + nField - 17;
    else if (InRange(nField, 231, 235))
        nID = 62517 + nField - 231;
    else if (InRange(nField, 27, 31))
        nID = 62523 + nField - 27;
    else if (InRange(nField, 241, 245))
        nID = 62528 + nField - 241;
    else if (nField == 40)
        nID = 39007;
    else if (nField == 42)
        nID = 39008;
    CString strTitle;
    if (nID != 0)
        strTitle.LoadString(static_cast<UINT>(nID));
    return strTitle;
}

// Returns the raw value and puts the display text in *pText. Without a symbol the text is left
// untouched; an unknown field gets "---", and both return MU_NOVALUE.
long CTickBestBuySellExWnd::FormatFieldValue(int nField, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return MU_NOVALUE;
    if (IsLevelPrice(nField) || nField == 251 || nField == 252) {
        const long nRaw = pKey->GetFieldString(nField, *pText);
        if (IsNone(nRaw))
            *pText = "--";
        return nRaw;
    }
    CString strID;
    pKey->GetID(strID, 0);
    if (IsLevelVolume(nField) || nField == 106 || nField == 107) {
        *pText = "--";
        const long nRaw = pKey->GetFieldString(nField, *pText);
        const long m = GetRefPrice(pKey);
        // Without a value or a reference price there is nothing to convert, so the text stays as
        // GetFieldString left it.
        if (nRaw == MU_NOVALUE || m == MU_NOVALUE)
            return nRaw;
        const int nType = pKey->GetSymbolType();
        const BOOL bScaled = nType == 12 || (nType == 16 && pKey->GetExchID() == 12);
        // For scaled symbols the displayed text, not the raw value, is multiplied and cut to a
        // whole number: "2.5" with m = 1000 gives 2500.
        const double dValue = bScaled ? static_cast<double>(static_cast<long>(std::atof(*pText) * m)) : nRaw;
        FormatQuoteFieldValue(strID, nType, pKey->GetSubType(), pText, dValue, nField, pKey->GetField(13), m, NULL, FALSE);
        if ((nField == 106 || nField == 107) && !IsValidPrice(nRaw, nType, pKey->GetSubType()))
            *pText = "0";
        return nRaw;
    }
    if (nField == 259 || nField == 260) {
        const long nRaw = pKey->GetFieldString(nField, *pText);
        // An empty extra volume reads "0", whereas an empty price above reads "--".
        if (IsNone(nRaw)) {
            *pText = "0";
            return nRaw;
        }
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), pText, nRaw, nField,
                              pKey->GetField(13), pKey->GetField(128), NULL, FALSE);
        return nRaw;
    }
    *pText = "---";
    return MU_NOVALUE;
}
