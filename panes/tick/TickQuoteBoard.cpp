/*
 * Runs the quote board of one symbol: picks a display type and field lists from the symbol's type,
 * gathers the data behind them and paints the result. A symbol change drops the old minute data,
 * refills the field table, asks for ticks and broker lists, and only then has the cells laid out.
 * Painting goes from DrawContent through DrawAll to DrawDisplayType, which branches on the display
 * type. The field areas are emptied at each paint, and double clicks and the cursor are tested
 * against them, so hits follow the last drawing.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/QuoteColumnFit.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <initializer_list>

namespace {

const CMULog s_log;

// Each row gives the symbol types it serves, then the field numbers of the upper and of the lower
// table. Order matters: the layouts in CTickQuoteCells put the first half of a list on the left,
// so type 7 has 48, 78, 79, 8 facing 47, 6, 7, 9. The upper lists all have an even length, and the
// longest, for types 6 and 9, have 20 fields, as many as UPPER_CELLS.
const CTickQuoteWnd::CTemplateRow kTemplate[] = {
    {{1}, {48, 78, 79, 8, 9, 77, 225, 14, 96, 47, 51, 52, 13, 6, 7, 158, 15, 206}, {}},
    {{2}, {48, 78, 79, 8, 9, 77, 96, 47, 51, 52, 13, 6, 7, 217}, {56, 57, 58, 40, 42, 115, 97, 14, 15, 117, 118, 1000}},
    {{3, 4}, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7}, {54, 55, 58, 56, 57, 59, 14, 15, 65, 61, 62, 60}},
    {{6}, {48, 78, 79, 217, 8, 9, 77, 40, 41, 117, 47, 51, 52, 13, 37, 6, 7, 42, 43, 118}, {}},
    {{7, 10, 14}, {48, 78, 79, 8, 47, 6, 7, 9}, {}},
    {{8}, {48, 78, 79, 217, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7}, {}},
    {{9}, {48, 78, 79, 114, 8, 9, 77, 40, 41, 117, 47, 51, 52, 13, 37, 6, 7, 42, 43, 118}, {}},
    {{11}, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7}, {54, 55, 58, 56, 57, 40, 14, 15, 65, 61, 62, 42}},
    {{12, 15, 26, 27}, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7}, {}},
    {{13}, {48, 49, 78, 79, 217, 8, 9, 77, 47, 50, 51, 52, 13, 37, 6, 7}, {}},
    {{16}, {48, 78, 79, 8, 9, 77, 22, 47, 51, 52, 13, 6, 7, 32}, {17, 22, 27, 32}},
    {{17}, {48, 49, 78, 79, 104, 8, 9, 77, 47, 50, 99, 51, 52, 13, 6, 7}, {}},
    {{18}, {48, 49, 78, 79, 217, 8, 9, 77, 22, 47, 50, 51, 52, 13, 37, 6, 7, 32}, {}},
    {{19}, {48, 78, 79, 8, 9, 47, 6, 7}, {}},
};

BOOL IsOneOfTypes(int nType, std::initializer_list<int> types)
{
    for (int t : types) {
        if (t == nType)
            return TRUE;
    }
    return FALSE;
}

} // namespace

BEGIN_MESSAGE_MAP(CTickQuoteWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_BN_CLICKED(IDC_MARKET_MODE1, OnMarketMode1)
    ON_BN_CLICKED(IDC_MARKET_MODE2, OnMarketMode2)
END_MESSAGE_MAP()

CTickQuoteWnd::CTickQuoteWnd() = default;

CTickQuoteWnd::~CTickQuoteWnd() = default;

void CTickQuoteWnd::InitQDTTable()
{
    LoadTemplateRows(kTemplate, std::size(kTemplate));
}

// Rebuilds the whole table, indexed directly by symbol type. Types that no row names keep zero
// counts and zero fields.
void CTickQuoteWnd::LoadTemplateRows(const CTemplateRow* pRows, size_t nRows)
{
    for (auto& row : m_aQDTField) {
        for (int& nField : row)
            nField = 0;
    }
    for (auto& counts : m_aQDTCount)
        counts[0] = counts[1] = 0;
    for (const CTemplateRow* pRow = pRows; pRow != pRows + nRows; ++pRow) {
        const CTemplateRow& row = *pRow;
        for (int nType : row.types) {
            int i = 0;
            for (int nField : row.upper)
                m_aQDTField[nType][i++] = nField;
            // The lower list starts at a fixed slot whatever the length of the upper one, so an
            // upper list must not reach QDT_LOWER_FIRST.
            int j = QDT_LOWER_FIRST;
            for (int nField : row.lower)
                m_aQDTField[nType][j++] = nField;
            m_aQDTCount[nType][0] = static_cast<int>(row.upper.size());
            m_aQDTCount[nType][1] = static_cast<int>(row.lower.size());
        }
    }
}

// Maps the symbol type to display types 1 to 7. The result is FALSE only without a symbol; a type
// that matches no branch returns TRUE with *pType 0, for which DrawDisplayType paints nothing.
BOOL CTickQuoteWnd::GetQDTType(CStockAttr* pAttr, int* pType)
{
    *pType = 0;
    if (pAttr == NULL)
        return FALSE;
    const int nType = pAttr->GetSymbolType();
    // Type 15 is split by sub type: any sub type but 1 is taken here, and sub type 1 falls through
    // to display type 3. This test must therefore stay ahead of that one.
    if (IsOneOfTypes(nType, {7, 8, 10, 14, 17, 18, 19, 26}) || (nType == 15 && pAttr->GetSubType() != 1))
        *pType = 1;
    else if (nType == 13)
        *pType = 2;
    else if (IsOneOfTypes(nType, {2, 3, 4, 11, 15}))
        *pType = 3;
    else if (IsOneOfTypes(nType, {1, 6, 9}))
        *pType = 4;
    else if (nType == 12)
        *pType = 5;
    else if (nType == 16)
        *pType = 6;
    else if (nType == 27)
        *pType = 7;
    return TRUE;
}

// Types 5, 20 to 25 and 28 have no board; DrawAll leaves before drawing them.
BOOL CTickQuoteWnd::IsBoardSymbol(CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    return nType != 5 && nType != 28 && !(nType >= 20 && nType <= 25);
}

int CTickQuoteWnd::GetTickSeriesOfType()
{
    return GetTickSeriesOfType(GetStockKey());
}

// Gives the tick list to request besides the trades, or -1 when the type needs none. Types 12 and
// 27 get 9, the list that LoadBrokerData reads.
int CTickQuoteWnd::GetTickSeriesOfType(CStockKey* pKey)
{
    if (pKey == NULL)
        return -1;
    const int nType = pKey->GetSymbolType();
    if (IsOneOfTypes(nType, {2, 3, 4, 11, 15}))
        return 5;
    if (nType == 12 || nType == 27)
        return 9;
    return -1;
}

void CTickQuoteWnd::RequestInfoData(CStockKey* pKey)
{
    if (pKey == NULL)
        return;
    if (pKey->GetSymbolType() == 12)
        CStockKey::AddInfoData(1);
    else if (pKey->GetSymbolType() == 27)
        CStockKey::AddInfoData(5);
}

// Only types 12 and 27 reload the broker lists; for the others the call returns at once and leaves
// the lists as they are.
BOOL CTickQuoteWnd::UpdateBrokerData(CStockKey* pKey)
{
    if (pKey == NULL || (pKey->GetSymbolType() != 12 && pKey->GetSymbolType() != 27))
        return FALSE;
    return LoadBrokerData();
}

// Rebuilds both sides from tick list 9. The counts and items are reset before the key is tested,
// so a missing symbol leaves empty lists rather than the previous symbol's brokers.
BOOL CTickQuoteWnd::LoadBrokerData()
{
    m_nBuyBroker = 0;
    m_nSellBroker = 0;
    CStockKey* pKey = GetStockKey();
    const int nInfoType = CTickInfoItem::InfoTypeOf(pKey);
    for (int i = 0; i < QDT_BROKERS; ++i) {
        m_aBuyBroker[i].Clear();
        m_aBuyBroker[i].SetInfoType(nInfoType);
        m_aSellBroker[i].Clear();
        m_aSellBroker[i].SetInfoType(nInfoType);
    }
    if (pKey == NULL)
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(9);
    for (int i = 0; i < n; ++i) {
        CString strCode;
        pKey->GetTickFieldString(9, i, 68, strCode);
        const int nVolume = pKey->GetTickField(9, i, 69);
        // The side is a character code: '0' (48, not the number 0) goes to the buy list and any
        // other value to the sell list.
        const int nSide = pKey->GetTickField(9, i, 71);
        const int nPrice = pKey->GetTickField(9, i, MU_FIELD_LAST);
        // A full side keeps its 20 and drops the rest.
        int& nCount = nSide == '0' ? m_nBuyBroker : m_nSellBroker;
        CTickInfoItem* pItems = nSide == '0' ? m_aBuyBroker : m_aSellBroker;
        if (nCount < QDT_BROKERS)
            pItems[nCount++].SetData(strCode, nVolume, nPrice);
    }
    // Info is loaded in a second pass, only for the slots that were filled.
    for (int i = 0; i < m_nBuyBroker; ++i)
        m_aBuyBroker[i].LoadInfo(pKey, FALSE);
    for (int i = 0; i < m_nSellBroker; ++i)
        m_aSellBroker[i].LoadInfo(pKey, FALSE);
    return TRUE;
}

int CTickQuoteWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    {
        // The DC lives in its own block so that it is released as soon as the digit and text sizes
        // are measured.
        CClientDC dc(this);
        MeasureDigitSize(&dc);
        MeasureTextSize(&dc);
    }
    m_pBoardColorSet = GetColorSetOf(this);
    if (CStockKey* pKey = GetStockKey()) {
        CreateButtons();
        int nType = 0;
        GetQDTType(pKey, &nType);
        // Symbol type 2 is the only one that shows the mode buttons here, though types 3, 4 and 11
        // share its display type.
        if (pKey->GetSymbolType() == 2 && nType == 3) {
            CRect rcRow;
            CalcButtonRect(2, &rcRow);
            MoveButtons(rcRow);
            ShowButtons(TRUE);
        } else {
            ShowButtons(FALSE);
        }
    }
    return 0;
}

void CTickQuoteWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout, as there is no area to fit cells into.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    m_bWidthDirty = TRUE;
    ResetLastWidths();
    if (GetStockKey() != NULL)
        CalcCells();
}

// Starts the board afresh for the current symbol; OnWindowStatus also comes here each time the
// window is shown. Everything kept from the old symbol is reset before the key is tested, so
// without a symbol the window is just repainted.
void CTickQuoteWnd::OnSymbolChange()
{
    m_bWidthDirty = TRUE;
    m_laidValues = {};
    ClearMinuteRecs();
    ResetMinuteWindow();
    ResetLastWidths();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        Invalidate(TRUE);
        return;
    }
    // The field table is refilled before CalcCells below lays out the cells.
    InitQDTTable();
    RequestInfoData(pKey);
    const int nSeries = GetTickSeriesOfType();
    if (nSeries != -1)
        pKey->UpdateTick(nSeries, 0, 0);
    const int nTicks = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    // Trades already held are counted into the minute statistics now, from index 0 up to nTicks.
    if (nTicks > 0)
        UpdateMinuteStats(0, nTicks);
    // Comes after UpdateTick, which for types 12 and 27 asks for the same list 9 that is read
    // here.
    UpdateBrokerData(pKey);
    ReloadBarValues();
    CreateButtons();
    int nType = 0;
    GetQDTType(pKey, &nType);
    if (!(pKey->GetSymbolType() == 2 && nType == 3))
        ShowButtons(FALSE);
    CalcCells();
    RequestMarketLists();
    Invalidate(TRUE);
}

void CTickQuoteWnd::OnWindowStatus(BOOL bShown)
{
    {
        CClientDC dc(this);
        MeasureDigitSize(&dc);
        MeasureTextSize(&dc);
    }
    if (bShown)
        OnSymbolChange();
}

// Reloads the data without a new layout: the minute records restart, the comparison symbol's
// buffer is cleared before its data is requested again, and UpdateWindow paints at once instead of
// waiting for the next paint message.
void CTickQuoteWnd::OnRefresh()
{
    if (CStockKey* pKey = GetStockKey()) {
        ClearMinuteRecs();
        ResetMinuteWindow();
        if (m_pCompareKey) {
            m_pCompareKey->ClearBuffer(1);
            m_pCompareKey->UpdateQuote();
            m_pCompareKey->UpdateData(1);
        }
        RequestInfoData(pKey);
        UpdateBrokerData(pKey);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

// Paints into the buffer DC when there is one, else straight to the window, and copies only the
// clip rectangle back.
void CTickQuoteWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL)
        return;
    // Areas of the previous paint must go first, or clicks would still hit fields that are no
    // longer drawn there.
    m_arrFieldArea.clear();
    m_arrFigure.clear();
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    pDraw->FillSolidRect(&rcClip, m_pBoardColorSet != NULL ? m_pBoardColorSet->GetColor(20) : RGB(0, 0, 0));
    if (!IsPaneReady())
        return;
    CRect rcBoard = rcClient;
    rcBoard.DeflateRect(1, 1);
    CRect rcShown;
    // The intersection only decides whether to draw at all; DrawAll still gets the whole board, so
    // positions do not depend on the clip.
    if (rcShown.IntersectRect(&rcBoard, &rcClip))
        DrawAll(pDraw, rcBoard, rcClip);
    if (pBuffer != NULL)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
                    SRCCOPY);
}

void CTickQuoteWnd::DrawAll(CDC* pDC, CRect rcClient, CRect)
{
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    if (pKey == NULL || !IsBoardSymbol(pKey) || !GetQDTType(pKey, &nType))
        return;
    IAppContext* pApp = GetAppContext();
    // Only display types 3 and 4 are timed, and only with performance logging on. The count per
    // millisecond must be above zero because it divides the elapsed time below.
    const BOOL bTimed = (nType == 3 || nType == 4) && pApp != NULL && pApp->IsLogPerformance()
        && pApp->GetPerfCountsPerMs() > 0;
    LARGE_INTEGER start {};
    if (bTimed)
        QueryPerformanceCounter(&start);
    DrawDisplayType(pDC, rcClient, pKey, nType, FALSE);
    if (!bTimed)
        return;
    LARGE_INTEGER end {};
    QueryPerformanceCounter(&end);
    // Whole milliseconds, rounded down: at 10000 counts per millisecond, 125000 counts give 12 and
    // are logged, while 109999 give 10 and are not.
    const int nElapsed = static_cast<int>((end.QuadPart - start.QuadPart) / pApp->GetPerfCountsPerMs());
    if (nElapsed > 10) {
        CString strID;
        pKey->GetID(strID, 0);
        s_log(MULOG_LEVEL_TRACE).Write("[%s]TickQuoteWnd DrawAll over elapse(%d millisecs)!", strID.GetString(),
                                    nElapsed);
    }
}

// bDirect chooses the direct routine of display types 1 to 5; types 6 and 7 have one routine for
// both. Type 2 shares DrawQDT1 with type 1 when not direct.
void CTickQuoteWnd::DrawDisplayType(CDC* pDC, CRect rc, CStockAttr* pAttr, int nType, BOOL bDirect)
{
    switch (nType) {
    case 1:
        bDirect ? DrawQDT1Direct(pDC, rc, pAttr) : DrawQDT1(pDC, rc, pAttr);
        break;
    case 2:
        bDirect ? DrawQDT2Direct(pDC, rc, pAttr) : DrawQDT1(pDC, rc, pAttr);
        break;
    case 3:
        bDirect ? DrawQDT3Direct(pDC, rc, pAttr) : DrawQDT3(pDC, rc, pAttr);
        break;
    case 4:
        bDirect ? DoDrawQDT_123(pDC, rc, pAttr) : DrawQDTParts(pDC, rc, pAttr);
        break;
    case 5:
        bDirect ? DrawQDT5Direct(pDC, rc, pAttr) : DrawQDT5(pDC, rc, pAttr);
        break;
    case 6:
        DrawQDT6(pDC, rc, pAttr);
        break;
    case 7:
        DrawQDT7(pDC, rc, pAttr);
        break;
    default:
        break;
    }
}

void CTickQuoteWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const auto [bHit, nField] = HitTestField(point);
    // The base class gets the double click whether or not a field was hit.
    if (bHit)
        SendFieldToTrade(nField, TRUE);
    CTickChildWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CTickQuoteWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    const auto [bHit, nField] = HitTestField(GetClientCursorPos());
    // TRUE ends the cursor handling here; a field that cannot be traded falls back to the base
    // class's cursor.
    if (bHit && QueryFieldTrade(nField))
        return TRUE;
    return CTickChildWnd::OnSetCursor(pWnd, nHitTest, message);
}

std::pair<bool, int> CTickQuoteWnd::HitTestField(CPoint pt) const
{
    return HitTestFieldAreas(m_arrFieldArea, pt);
}

// Gives a borrowed pointer that the window still owns, or NULL for an ID that is neither mode
// button.
CMUTwoStateBtn* CTickQuoteWnd::GetModeButton(int nID) const
{
    return nID == IDC_MARKET_MODE1 ? m_pBtn1101.get() : nID == IDC_MARKET_MODE2 ? m_pBtn1102.get() : NULL;
}
