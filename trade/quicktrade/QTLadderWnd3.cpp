/*
 * Runs a ladder that can be worked from the keyboard with a buy and a sell marker, and draws its
 * own frame and colours. A key press goes from PreTranslateMessage to OnKeyDown, which moves the
 * markers, cancels a side or sends an order through m_pOwner. ColourPriceCell does more than
 * colour: it places unset markers on the last price's row and records the prices the arrow keys
 * later send. Markers are row numbers, so OnPricesBuilt shifts them with the list and a new symbol
 * resets them.
 */
#include "trade/quicktrade/QTLadderWnd3.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/UIntArray2.h"
#include "trade/quicktrade/QuickTradeOwner.h"
#include "trade/quicktrade/TradeBarSetting.h"
#include "trade/records/QuickTradeRec3.h"
#include "trade/viewbase/QTReportItemText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Pixels on each side that OnPaint draws as a frame and OnSize keeps free of the grid.
const int kFrame = 4;
const int kLimitPrice = 0;
const int kMarketPrice = 4;
// The colour table's keys and default backgrounds, slot by slot.
const int kSlotKeys[QT_LADDER3_COLOURS] = {55, 56, 57, 58, 59, 63, 64, 65, 66, 50, 51, 41, 54, 53};
// Not the same as the keys: key 56 starts with colour 55, 58 with 59, and 41 and 53 with 51.
const int kSlotBacks[QT_LADDER3_COLOURS] = {55, 55, 57, 59, 59, 63, 64, 65, 66, 50, 51, 51, 54, 51};
const int kPriceKey = 57;
const int kRiseKey = 63;
const int kFallKey = 64;
const int kBuyMarkerKey = 65;
const int kSellMarkerKey = 66;
const int kTotalsPriceKey = 41;
// Tick directions of quote field 53.
const int kRiseTick = 49;
const int kFallTick = 50;
const COLORREF kLimitUpBack = RGB(255, 0, 0);
const COLORREF kLimitDownBack = RGB(0, 255, 0);
const COLORREF kKeyboardFrame = RGB(241, 102, 112);
const COLORREF kPlainFrame = RGB(192, 192, 192);
const int kFrameColor = 4;
// The key table: the virtual key of each keyboard action.
const UINT kActionKeys[QT_LADDER3_KEYS] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_SPACE, 0xBF, 0x38, 0x35, 0x37, VK_HOME};
// The values index kActionKeys, so both lists must keep the same order: kCancelBuysKey is 5, and
// entry 5 is 0xBF.
enum { kBuyKey, kSellKey, kUpKey, kDownKey, kCancelAllKey, kCancelBuysKey, kCancelSellsKey, kMarketBuyKey,
    kMarketSellKey, kCentreKey };
const size_t kColourNumbers = 2 * QT_LADDER3_COLOURS;

} // namespace

BEGIN_MESSAGE_MAP(CQTLadderWnd3, CQTLadderHost)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CQTLadderWnd3::CQTLadderWnd3() : CQTLadderHost(std::make_unique<CQTMutReportCtrl3>())
{
    for (int i = 0; i < QT_LADDER3_COLOURS; ++i)
        m_slots[i] = {kSlotKeys[i], GetColor(kSlotBacks[i]), 0};
}

CQTLadderWnd3::~CQTLadderWnd3()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

std::unique_ptr<CQTLadderGrid> CQTLadderWnd3::NewGrid() const
{
    return std::make_unique<CQTMutReportCtrl3>();
}

CQTMutReportCtrl3* CQTLadderWnd3::GetGrid() const
{
    return static_cast<CQTMutReportCtrl3*>(GetLadderGrid());
}

const COLUMNDESC* CQTLadderWnd3::LadderColumns() const
{
    return CQTMutReportCtrl3::GetColumnTable();
}

CXTPReportRecord* CQTLadderWnd3::NewRecord(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons) const
{
    return new CQuickTradeRec3(pBuyButtons, pSellButtons);
}

void CQTLadderWnd3::SetPool(CStockkeyPoolMgr* pPool)
{
    // The grid is given the pool separately, so both must be told of a change.
    SetKeyPool(pPool);
    if (GetGrid() != NULL)
        GetGrid()->SetPool(pPool);
}

BOOL CQTLadderWnd3::SetSymbol(const CString& strSymbol)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    // The markers are rows of the old symbol's list and mean nothing in the new one, so they go
    // before the base changes the symbol.
    ResetMarkers();
    if (GetGrid() != NULL)
        GetGrid()->SetSymbol(strSymbol);
    return CQTLadderHost::SetSymbol(strSymbol);
}

void CQTLadderWnd3::FocusLadder()
{
    if (GetGrid() != NULL && GetGrid()->GetSafeHwnd() != NULL)
        GetGrid()->SetFocus();
}

// Rows ---------------------------------------------------------------------------

BOOL CQTLadderWnd3::BuildPriceList(CQTPriceList& prices, const QTLADDERQUOTE& quote, const CQTPriceSteps& steps)
{
    // The first build after construction is the centred window, whatever
    // the limits.
    if (!m_bFirstBuilt || quote.nUp == 0 || quote.nDown == 0 || quote.nUp <= quote.nDown) {
        m_bFirstBuilt = TRUE;
        return prices.BuildCentred(quote.nCurrent, steps, GetLock());
    }
    // The lock is passed as FALSE even when it is on, so it affects only the centred list above.
    return prices.Build(quote, steps, FALSE);
}

int CQTLadderWnd3::RowToUpdate(int nRow, int nFirst, int nLast)
{
    return GetLock() ? PinnedRowToUpdate(nRow, nFirst, nLast) : nRow;
}

void CQTLadderWnd3::OnPricesBuilt(int nOldCurRow)
{
    // If the current price's row goes from 50 to 52, markers on 49 and 51 move to 51 and 53 and
    // keep their distance from it, unless an end of the list stops them.
    const int nMoved = GetPriceList().GetCurPriceRow() - nOldCurRow;
    if (nMoved == 0)
        return;
    if (GetLock())
        CentreLastPrice();
    if (m_nKeyboardMode != 0 && m_nBuyMarker >= 0 && m_nSellMarker >= 0) {
        m_nBuyMarker += nMoved;
        m_nSellMarker += nMoved;
        ClampMarkers();
    }
}

void CQTLadderWnd3::CentreLastPrice()
{
    CQTLadderGrid* pGrid = GetLadderGrid();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    pGrid->GetScrollInfo(SB_VERT, &si);
    const int nPage = static_cast<int>(si.nPage);
    // For row 50, a page of 21 and nMax 102 the top is min(41, 82) = 41; row 100 would give 91 and
    // is held at 82. When the whole list fits the page the upper bound can fall below zero, so the
    // result is raised to 0 again below.
    const int nTop = std::min(std::max(GetPriceList().GetCurPriceRow() - nPage / 2 + 1, 0), si.nMax - nPage + 1);
    si.fMask = SIF_POS;
    si.nPos = std::max(nTop, 0);
    pGrid->SetScrollInfo(SB_VERT, &si, TRUE);
    // SetScrollInfo moves only the scroll bar, so the grid's top row has to be set to the same
    // value.
    pGrid->SetTopRow(std::max(nTop, 0));
}

// Colours ------------------------------------------------------------------------

BOOL CQTLadderWnd3::GetSlotColours(int nKey, COLORREF& clrBack, COLORREF& clrText) const
{
    // When no slot has the key the colours passed in stay untouched; ColourCell relies on this for
    // its defaults.
    for (const Slot& slot : m_slots)
        if (slot.nKey == nKey) {
            clrBack = slot.clrBack;
            clrText = slot.clrText;
            return TRUE;
        }
    return FALSE;
}

void CQTLadderWnd3::ColourCell(CQTReportItemText* pItem, int nKey)
{
    if (pItem == NULL)
        return;
    COLORREF clrBack = GetColor(nKey);
    COLORREF clrText = 0;
    GetSlotColours(nKey, clrBack, clrText);
    pItem->SetBackColor(clrBack);
    pItem->SetTextColor(clrText);
}

int CQTLadderWnd3::SummaryPriceKey() const
{
    return kTotalsPriceKey;
}

void CQTLadderWnd3::ColourPriceCell(CQTReportItemText* pItem, int nRow, CStockKey* pKey)
{
    const int p = GetPriceList().GetAt(nRow);
    // The list holds whole numbers scaled by the divisor: 12345 with a divisor of 100 is 123.45,
    // the form in which a marker's price is sent.
    const double d = static_cast<double>(p) / GetBase();
    const int L = LastPrice(pKey);
    const BOOL bKeyboard = m_nKeyboardMode != 0;
    // Both markers start on the last price's row, the first time that row is coloured in keyboard
    // mode.
    if (p == L && bKeyboard && m_nBuyMarker < 0 && m_nSellMarker < 0)
        m_nBuyMarker = m_nSellMarker = nRow;
    const BOOL bPinned = nRow == 0 || nRow == GetRowCount() - 2;
    // A marker's price is recorded only when its row is coloured, so after a marker moves its new
    // row must be updated before the price is used.
    if (bKeyboard && (bPinned || m_nBuyMarker == nRow || m_nSellMarker == nRow)) {
        if (m_nBuyMarker == nRow)
            m_dBuyMarkerPrice = d;
        if (m_nSellMarker == nRow)
            m_dSellMarkerPrice = d;
    }
    // The limit rows keep their colours even when a marker or the last price stands on them.
    if (bPinned) {
        pItem->SetBackColor(nRow == 0 ? kLimitUpBack : kLimitDownBack);
        pItem->SetTextColor(0);
        return;
    }
    int nKey = kPriceKey;
    // Markers on the same row cancel each other out: neither marker colour is used, and the row is
    // coloured as the last price or as a plain price.
    if (bKeyboard && m_nBuyMarker == nRow && m_nSellMarker != nRow)
        nKey = kBuyMarkerKey;
    else if (bKeyboard && m_nSellMarker == nRow && m_nBuyMarker != nRow)
        nKey = kSellMarkerKey;
    else if (p == L) {
        const int nTick = pKey->GetField(MU_FIELD_SIDE);
        nKey = nTick == kRiseTick ? kRiseKey : nTick == kFallTick ? kFallKey : kPriceKey;
    }
    ColourCell(pItem, nKey);
}

// Settings -----------------------------------------------------------------------

BOOL CQTLadderWnd3::ApplySettings(CTradeBarSetting3* pSetting, CSideBarStatus* pStatus)
{
    if (pSetting == NULL)
        return FALSE;
    CUIntArray2 colours;
    colours.FromString(pSetting->GetColours());
    // Two numbers a slot, background first, so slot 3 reads numbers 6 and 7. One extra number is
    // accepted and not read; any other length leaves the slots as they are.
    if (colours.GetSize() == static_cast<INT_PTR>(kColourNumbers)
        || colours.GetSize() == static_cast<INT_PTR>(kColourNumbers + 1))
        for (int i = 0; i < QT_LADDER3_COLOURS; ++i) {
            m_slots[i].clrBack = colours.GetAt(2 * i);
            m_slots[i].clrText = colours.GetAt(2 * i + 1);
        }
    // Compared before the new mode is stored, and only as on or off: a change from mode 1 to 2
    // keeps the markers.
    if ((pSetting->GetKeyboardMode() != 0) != (m_nKeyboardMode != 0))
        ResetMarkers();
    m_nKeyboardMode = pSetting->GetKeyboardMode();
    pSetting->GetKeyActions(m_arrKeyActions);
    m_mapKeys.RemoveAll();
    for (INT_PTR i = 0; i < m_arrKeyActions.GetSize(); ++i) {
        const UINT nAction = m_arrKeyActions.GetAt(i);
        // The list comes from the settings, so a number beyond the table is skipped rather than
        // used as an index.
        if (nAction < QT_LADDER3_KEYS)
            m_mapKeys.SetAt(kActionKeys[nAction], static_cast<int>(nAction));
    }
    // A keyboard-mode setting reads its multi-price flag as off.
    ApplyClickSettings(*pSetting);
    // Without a side-bar status the pane keeps its present lock.
    const BOOL bLock = pStatus != NULL ? pStatus->GetLock() != 0 : GetLock();
    if (GetGrid() != NULL)
        GetGrid()->SetLockButton(bLock);
    if (pStatus != NULL && bLock != GetLock()) {
        SetLockMode(bLock);
        if (!bLock && GetGrid() != NULL)
            GetGrid()->EnableWheel();
        // The list may have been built for the other lock state, so it is dropped before Refresh;
        // centring follows because it needs the new current row.
        ClearPrices();
        Refresh();
        CentreLastPrice();
    }
    Refresh();
    return TRUE;
}

void CQTLadderWnd3::ToggleLock()
{
    CSideBarStatus* pStatus = m_pOwner != NULL ? m_pOwner->GetSideBarStatus() : NULL;
    if (pStatus == NULL)
        return;
    pStatus->SetLock(pStatus->GetLock() != 0 ? 0 : 1);
    // The pane takes over the value just stored, so a later ApplySettings with this status finds
    // no lock change and does not drop the list.
    SetLockMode(pStatus->GetLock());
    CentreLastPrice();
    Refresh();
}

// Orders -------------------------------------------------------------------------

BOOL CQTLadderWnd3::DoSendOrder(int nBS, int nPriceType, double dPrice)
{
    return m_pOwner != NULL && m_pOwner->SendOrder(nBS, nPriceType, dPrice);
}

BOOL CQTLadderWnd3::DoSendOrders(int nBS, int nPriceType, const CArray<double, double>& prices)
{
    return m_pOwner != NULL && m_pOwner->SendOrders(nBS, nPriceType, prices);
}

BOOL CQTLadderWnd3::DoCancelAt(double dPrice, int nBS)
{
    return m_pOwner != NULL && m_pOwner->CancelOrdersAt(dPrice, nBS);
}

BOOL CQTLadderWnd3::DoCancelSide(int nBS)
{
    return m_pOwner != NULL && m_pOwner->CancelOrders(nBS);
}

BOOL CQTLadderWnd3::IsOrderColumn(int nColumn) const
{
    return nColumn == 1 || nColumn == 2 || nColumn == 4 || nColumn == 5;
}

void CQTLadderWnd3::OnFooterCommandDone(UINT nID)
{
    if (nID == QT_IDC_LOCK)
        ToggleLock();
    // PreTranslateMessage takes only keys meant for the pane or its grid, so the focus returns to
    // the grid after a footer command.
    FocusLadder();
}

// Keyboard -----------------------------------------------------------------------

BOOL CQTLadderWnd3::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN
        && (pMsg->hwnd == GetSafeHwnd() || (GetGrid() != NULL && pMsg->hwnd == GetGrid()->GetSafeHwnd()))) {
        // Sent straight to OnKeyDown and reported as handled, so the grid never sees the key and
        // cannot scroll on the arrows itself.
        SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CQTLadderHost::PreTranslateMessage(pMsg);
}

BOOL CQTLadderWnd3::HasKey(int nAction) const
{
    int nFound = 0;
    return m_mapKeys.Lookup(kActionKeys[nAction], nFound);
}

void CQTLadderWnd3::ResetMarkers()
{
    m_nBuyMarker = m_nSellMarker = -1;
    m_dBuyMarkerPrice = m_dSellMarkerPrice = 0;
}

void CQTLadderWnd3::ClampMarkers()
{
    // Markers stay on price rows: with 103 rows the highest is 101. An empty list gives 0, not a
    // negative bound.
    const int nLast = std::max(GetRowCount() - 2, 0);
    m_nBuyMarker = std::min(std::max(m_nBuyMarker, 0), nLast);
    m_nSellMarker = std::min(std::max(m_nSellMarker, 0), nLast);
}

void CQTLadderWnd3::MoveMarkers(BOOL bUp)
{
    const int c = GetPriceList().GetCurPriceRow();
    int& nToward = bUp ? m_nBuyMarker : m_nSellMarker;
    int& nAway = bUp ? m_nSellMarker : m_nBuyMarker;
    // An unset marker starts from the current row, so with that row at 50 the first Up puts buy on
    // 49 and sell on 51.
    nToward = nToward < 0 ? c - 1 : nToward - 1;
    nAway = nAway < 0 ? c + 1 : nAway + 1;
    // When the distances from the current row differ, the nearer marker's step is taken back. With
    // the row at 50, buy 48 and sell 51, Down gives 49 and 50, distances 1 and 0, so sell returns
    // to 51 and the two are even.
    const int d = std::abs(m_nBuyMarker - c) - std::abs(m_nSellMarker - c);
    if (d > 0)
        m_nSellMarker += bUp ? -1 : 1;
    else if (d < 0)
        m_nBuyMarker += bUp ? 1 : -1;
    ClampMarkers();
}

void CQTLadderWnd3::RefreshRows(std::initializer_list<int> rows)
{
    CStockKey* pKey = GetKey();
    CQTLadderGrid* pGrid = GetLadderGrid();
    if (pKey == NULL || pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return;
    for (int nRow : rows)
        UpdateRow(nRow, pKey);
    UpdateSummaryRow();
    pGrid->UpdateWindow();
    pGrid->RedrawControl();
}

void CQTLadderWnd3::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    if (m_nKeyboardMode == 0)
        return;
    if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) {
        if (m_pOwner != NULL)
            m_pOwner->OnNumberKey(static_cast<int>(nChar - VK_NUMPAD0));
        return;
    }
    int nAction = -1;
    // Left and Right pass even when not in the map, because with Shift they depend on the entries
    // for the market orders, which HasKey checks below.
    if (nChar != VK_LEFT && nChar != VK_RIGHT && !m_mapKeys.Lookup(nChar, nAction))
        return;
    switch (nChar) {
    case VK_SPACE:
        DoCancelSide('N');
        break;
    case 0xBF:
        DoCancelSide('B');
        break;
    case 0x38:
        DoCancelSide('S');
        break;
    case VK_HOME:
        // A locked ladder keeps its position, so Home does nothing then.
        if (!GetLock()) {
            CentreLastPrice();
            Refresh();
        }
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        const BOOL bBuy = nChar == VK_LEFT;
        const int nSide = bBuy ? 'B' : 'S';
        // A negative key state means Shift is held down; the order is then a market order and
        // carries the price 0.0 instead of a marker's price.
        if (::GetKeyState(VK_SHIFT) < 0) {
            if (HasKey(bBuy ? kMarketBuyKey : kMarketSellKey))
                DoSendOrder(nSide, kMarketPrice, 0.0);
        } else if (HasKey(bBuy ? kBuyKey : kSellKey)) {
            DoSendOrder(nSide, kLimitPrice, bBuy ? m_dBuyMarkerPrice : m_dSellMarkerPrice);
        }
        break;
    }
    case VK_UP:
    case VK_DOWN: {
        const BOOL bUp = nChar == VK_UP;
        MoveMarkers(bUp);
        // These are the rows after the move. If Up left buy on 48 and sell on 52, rows 49 and 51
        // must lose the marker colour and 48 and 52 gain it.
        const int b = m_nBuyMarker;
        const int s = m_nSellMarker;
        if (bUp)
            RefreshRows({b + 1, b, s - 1, s});
        else
            RefreshRows({b - 1, b, s + 1, s});
        break;
    }
    default:
        break;
    }
}

// Window -------------------------------------------------------------------------

void CQTLadderWnd3::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CQTMutReportCtrl3* pGrid = GetGrid();
    if (cx == 0 || cy == 0 || pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return;
    // A ladder that showed its last price, or was still too small to show
    // more than a row, shows it at its new size too.
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    // Read before MoveWindow changes the page. With the top at 30 and a page of 20, row 49 counts
    // as shown and row 50 does not.
    const int nCur = GetPriceList().GetCurPriceRow();
    const BOOL bKeep = !pGrid->GetScrollInfo(SB_VERT, &si) || si.nPage <= 1
        || (nCur >= si.nPos && nCur < si.nPos + static_cast<int>(si.nPage));
    // A pane narrower than its frame, say 6 pixels, would give a width of -2, so the size stops at
    // 0.
    pGrid->MoveWindow(kFrame, kFrame, std::max(cx - 2 * kFrame, 0), std::max(cy - 2 * kFrame, 0), TRUE);
    if (bKeep)
        CentreLastPrice();
    if (!GetLock())
        pGrid->EnableWheel();
    // Posted rather than sent, so the refresh waits until this size message has been handled.
    PostMessage(WM_QT_LADDER_REFRESH, 0, 0);
}

BOOL CQTLadderWnd3::OnEraseBkgnd(CDC*)
{
    // Reports the background as done to avoid flicker: OnPaint draws the frame and the grid covers
    // the area inside it.
    return TRUE;
}

void CQTLadderWnd3::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CQTMutReportCtrl3* pGrid = GetGrid();
    const BOOL bKeyboardFocus = pGrid != NULL && pGrid->GetSafeHwnd() != NULL && CWnd::GetFocus() == pGrid
        && m_pOwner != NULL && m_pOwner->GetSetting() != NULL && m_pOwner->GetSetting()->GetKeyboardMode() != 0;
    const COLORREF clrOuter = GetColor(kFrameColor);
    for (int i = 0; i < kFrame; ++i) {
        // Four nested one-pixel rectangles: two outer and two highlighted while the grid has the
        // focus in keyboard mode, otherwise three outer and one plain.
        const BOOL bOuter = bKeyboardFocus ? i < 2 : i < 3;
        const COLORREF clr = bOuter ? clrOuter : (bKeyboardFocus ? kKeyboardFrame : kPlainFrame);
        dc.Draw3dRect(&rc, clr, clr);
        rc.DeflateRect(1, 1);
    }
}
