/*
 * Keeps the quote board's cell layout, its per-minute and broker data and its two market buttons
 * in step with the symbol shown. A notification passes through one handler that updates the data
 * and says whether to repaint; the caller then lays the cells out again only if a value has
 * outgrown them. CalcCells picks one of five layouts, and each measures titles and values before
 * it asks m_cells to place anything. The widths stored in m_laidValues link these paths: they only
 * grow until a font change clears them. Side volume bars are merely marked stale here and are read
 * when a paint asks for them.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/ColorSet.h"
#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "quotedata/SideVolumeBar.h"

#include <cstring>
#include <strings.h>

namespace {

const CMULog s_log;
const int kSymbolBytes = 20;
const int kButtonRowMin = 18;

// The record's symbol (bytes 0 to 19) against the key's code, without case;
// the key library's read ID is its code.
BOOL IsSymbolOf(CStockKey* pKey, const void* pData)
{
    const char* pszRecord = static_cast<const char*>(pData);
    const char* pszCode = pKey->GetBaseAttr().m_info.m_szCode;
    const size_t nCodeBytes = sizeof(pKey->GetBaseAttr().m_info.m_szCode);
    // The record's text is measured with a bound because it may fill its 20 bytes without a
    // terminator. An empty symbol matches nothing, and the lengths must be equal, so "60" does not
    // match "600".
    const size_t nLength = strnlen(pszRecord, kSymbolBytes);
    return nLength > 0 && nLength <= nCodeBytes && strnlen(pszCode, nCodeBytes) == nLength
        && strncasecmp(pszRecord, pszCode, nLength) == 0;
}

void LogMissing(CStockKey* pKey, LPCTSTR lpszRecord)
{
    CString strID;
    pKey->GetID(strID, 0);
    s_log(MULOG_LEVEL_TRACE).Write("[%s]CTickQuoteWnd::OnActiveSymbolZNDataNotify null %s!", strID.GetString(),
                                   lpszRecord);
}

} // namespace

// The limit prices are compared here, apart from the record handling, so a new upper or lower
// limit repaints the board even when the handler returned FALSE. m_LastQuote holds the pair seen
// last. The cells are fitted before the repaint so that a longer value is not drawn into a cell
// laid out for a shorter one.
void CTickQuoteWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    BOOL bChanged = OnActiveSymbolZNDataNotify(nKind, pData, bRedraw != FALSE);
    CStockKey* pKey = nKind == ZNS_SymbolChange ? GetStockKey() : NULL;
    if (pKey != NULL) {
        const std::pair<int, int> limits(pKey->GetField(MU_FIELD_LIMITUP), pKey->GetField(MU_FIELD_LIMITDOWN));
        if (limits != m_LastQuote) {
            m_LastQuote = limits;
            bChanged = TRUE;
        }
    }
    if (bChanged) {
        FitCellsToValues();
        InvalidateOrDefer();
    }
}

// Clears the minute records and their window, then counts all trades again from tick 0 if bRebuild
// is set. The day start passes FALSE and so begins with no minutes. Without a key or ticks the
// records also stay empty.
void CTickQuoteWnd::ReloadMinuteStats(BOOL bRebuild)
{
    ClearMinuteRecs();
    ResetMinuteWindow();
    CStockKey* pKey = GetStockKey();
    const int nTicks = pKey != NULL ? pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) : 0;
    if (bRebuild && nTicks > 0)
        UpdateMinuteStats(0, nTicks);
}

void CTickQuoteWnd::ReloadBarValues()
{
    // Read at the next paint: ticks between two frames reload them once.
    m_bBarValuesStale = TRUE;
}

// Reloads the array only if a tick or list change has marked it since the last call. The pointer
// leads to the window's own member, so the caller must not free it, and a later call may refill
// it.
CArray<int, int>* CTickQuoteWnd::GetBarValues()
{
    if (m_bBarValuesStale) {
        GetSideVolumeArray(GetStockKey(), &m_arrBarValue);
        m_bBarValuesStale = FALSE;
    }
    return &m_arrBarValue;
}

// Returns TRUE when the caller should fit and repaint now. Most record cases end in finish(),
// which turns that into a dirty mark on the owner pane while redrawing is deferred; exchange
// changes and the day start return TRUE directly. Records for another symbol change nothing.
BOOL CTickQuoteWnd::OnActiveSymbolZNDataNotify(int nKind, void* pParam, BOOL bFlag)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const int nSeries = GetTickSeriesOfType(pKey);
    BOOL bReload = FALSE;
    BOOL bBroker = FALSE;
    auto finish = [&]() {
        if (!bReload && !bBroker)
            return FALSE;
        if (IsRedrawDeferred()) {
            SetOwnerPaneDirty(TRUE);
            return FALSE;
        }
        return TRUE;
    };
    // Broker data is loaded only if the pane's series is 9 and the record touched list 9. Call it
    // after bBroker has been set and before finish(), so that a repaint finds the new data.
    auto brokers = [&]() {
        if (nSeries == 9 && bBroker)
            LoadBrokerData();
    };
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (!bFlag)
            return FALSE;
        ReloadMinuteStats(TRUE);
        RequestInfoData(pKey);
        if (nSeries != -1)
            pKey->UpdateTick(nSeries, 0, 0);
        return TRUE;
    case ZNS_SymbolDayStart:
        if (pParam == NULL) {
            LogMissing(pKey, "SymbolDayStartParam");
            return FALSE;
        }
        if (!IsSymbolOf(pKey, pParam))
            return FALSE;
        ReloadMinuteStats(FALSE);
        RequestInfoData(pKey);
        UpdateBrokerData(pKey);
        ReloadBarValues();
        return TRUE;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick: {
        // A symbol change without the flag asks for a repaint alone, and does so before the record
        // is looked at, so a null record is accepted here.
        if (nKind == ZNS_SymbolChange && !bFlag)
            return TRUE;
        if (pParam == NULL) {
            LogMissing(pKey, nKind == ZNS_SymbolChange ? "SymbolChangeParam" : "SymbolTickParam");
            return FALSE;
        }
        const auto* pRecord = static_cast<const ZNSymbolNotify*>(pParam);
        // The count must be checked before the loop below uses it as the bound for reading
        // m_nLists.
        if (!ZNIsListCountValid(*pRecord))
            return FALSE;
        if (!IsSymbolOf(pKey, pParam))
            return finish();
        const int nCount = pRecord->m_lists.m_nCount;
        // A symbol change, a record naming no lists or a set flag counts as new trades; otherwise
        // list 1 has to be named. A tick record naming only list 9, without the flag, therefore
        // reloads brokers at most and leaves the minute records alone.
        bReload = nKind == ZNS_SymbolChange || nCount == 0 || bFlag;
        for (int i = 0; i < nCount; ++i) {
            if (pRecord->m_lists.m_nLists[i] == 1)
                bReload = TRUE;
            else if (pRecord->m_lists.m_nLists[i] == 9)
                bBroker = TRUE;
        }
        if (bReload) {
            const int nTicks = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
            if (nTicks > 0) {
                // Counting resumes at the end tick of the last minute, so ticks that arrived
                // together are all taken in. With 100 ticks and a last minute ending at 97, the
                // update runs from 97 to 100. For symbol type 2, or with no minutes yet, it starts
                // at 99.
                int nFrom = nTicks - 1;
                if (pKey->GetSymbolType() != 2 && !m_arrMinute.empty())
                    nFrom = m_arrMinute.back().nEndTick;
                UpdateMinuteStats(nFrom, nTicks);
            }
            ReloadBarValues();
        }
        brokers();
        return finish();
    }
    case ZNS_SymbolTickListChange: {
        if (pParam == NULL) {
            LogMissing(pKey, "SymbolListChangeParam");
            return FALSE;
        }
        if (!IsSymbolOf(pKey, pParam))
            return finish();
        const auto* pRecord = static_cast<const ZNSymbolNotify*>(pParam);
        const int nCode = pRecord->m_rebuilt.m_nList;
        // A flagged notice with list 0 and no entries names nothing to reload, so it is logged and
        // dropped.
        if (bFlag && nCode == 0 && pRecord->m_rebuilt.m_nCount == 0) {
            CString strID;
            pKey->GetID(strID, 0);
            s_log(MULOG_LEVEL_TRACE).Write(
                "[%s]CTickQuoteWnd::OnActiveSymbolZNDataNotify empty SymbolListChangeParam and break!",
                strID.GetString());
            return FALSE;
        }
        // A rebuilt list 1 or 5 invalidates what was counted from the old ticks, so the minutes
        // are counted anew from tick 0 instead of being continued as for a single tick.
        bReload = nCode == 1 || nCode == 5;
        bBroker = nCode == 9;
        if (bReload) {
            ReloadMinuteStats(TRUE);
            ReloadBarValues();
        }
        brokers();
        return finish();
    }
    case ZNS_InfoDataChange: {
        if (pParam == NULL)
            return FALSE;
        const int nCode = static_cast<const ZNShortValue*>(pParam)->m_nValue;
        const int nType = pKey->GetSymbolType();
        // Only two pairs matter: code 1 for symbol type 12 and code 5 for type 27. For these the
        // broker data is loaded whatever series the pane shows, unlike in the tick cases.
        if (!((nCode == 1 && nType == 12) || (nCode == 5 && nType == 27)))
            return FALSE;
        LoadBrokerData();
        bBroker = TRUE;
        return finish();
    }
    default:
        return FALSE;
    }
}

// The cells are cleared first, so every early return, such as an empty client area or a symbol
// without a board, leaves no cells of the previous symbol behind. The one pixel taken off each
// side matches the board rectangle used by Print.
void CTickQuoteWnd::CalcCells()
{
    m_cells.Clear();
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;
    rc.DeflateRect(1, 1);
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    if (!IsBoardSymbol(pKey) || !GetQDTType(pKey, &nType))
        return;
    CClientDC dc(this);
    switch (nType) {
    case 1:
        CalcQDT_1(&dc, rc, pKey);
        break;
    case 2:
        CalcQDT_2(&dc, rc, pKey);
        break;
    case 3:
        CalcQDT_3(&dc, rc, pKey);
        break;
    case 4:
        CalcQDT_4(&dc, rc, pKey);
        break;
    case 5:
        CalcQDT_5(&dc, rc, pKey);
        break;
    default:
        break;
    }
}

// The first half of the cells gets title width 0 and the rest width 2 of m_anUpperWidth. An odd
// count gives the extra cell to the second half: with 5 cells, 0 and 1 take the first width and 2
// to 4 the second. The lower table uses the same two widths.
void CTickQuoteWnd::TitleColumnsOf(int nCount, int* anWidths) const
{
    for (int i = 0; i < nCount; ++i)
        anWidths[i] = m_anUpperWidth[i < nCount / 2 ? 0 : 2];
}

int CTickQuoteWnd::GetTextGap(CDC* pDC)
{
    return GetTextWidthCached(pDC, 0, "國", FALSE);
}

// Starts from the widths already laid out and only raises them, so columns do not jump back and
// forth as values change length. With 60 laid out on the left, a measured 52 keeps 60 and a
// measured 70 gives 70. The field counts are capped at the cell arrays' sizes.
CTickQuoteCells::CValueWidths CTickQuoteWnd::MeasureLayoutValues(CDC* pDC, CStockAttr* pAttr, int nType)
{
    CTickQuoteCells::CValueWidths values = m_laidValues;
    auto widen = [&](const CTickQuoteCells::CValueWidths& more) {
        values.nLeft = std::max(values.nLeft, more.nLeft);
        values.nRight = std::max(values.nRight, more.nRight);
    };
    if (nType == 3) {
        const int nRow = GetTemplateRow(pAttr);
        const int nUpper = std::min(m_aQDTCount[nRow][0], CTickQuoteCells::UPPER_CELLS);
        const int nLower = std::min(m_aQDTCount[nRow][1], QDT_FIELDS - QDT_LOWER_FIRST);
        widen(MeasureValueWidths(pDC, 0, nUpper, m_aQDTField[nRow]));
        widen(MeasureValueWidths(pDC, QDT_LOWER_FIRST, nLower, m_aQDTField[nRow]));
    } else if (nType == 4) {
        int nCount = 0;
        if (const int* pFields = GetTemplate4Fields(GetTemplateRow(pAttr), &nCount))
            widen(MeasureValueWidths(pDC, 0, std::min(nCount, CTickQuoteCells::UPPER_CELLS), pFields));
    } else {
        const int nSymbolType = pAttr->GetSymbolType();
        widen(MeasureValueWidths(pDC, 0, std::min(m_aQDTCount[nSymbolType][0], CTickQuoteCells::UPPER_CELLS),
                                 m_aQDTField[nSymbolType]));
    }
    return values;
}

// Lays the board out again only when a value needs more room than m_laidValues grants, so an
// ordinary tick costs just the measuring. The window check comes first because the device context
// below needs a window.
void CTickQuoteWnd::FitCellsToValues()
{
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    if (GetSafeHwnd() == NULL || !IsBoardSymbol(pKey) || !GetQDTType(pKey, &nType) || nType < 1 || nType > 5)
        return;
    CClientDC dc(this);
    const CTickQuoteCells::CValueWidths values = MeasureLayoutValues(&dc, pKey, nType);
    if (values.nLeft > m_laidValues.nLeft || values.nRight > m_laidValues.nRight)
        CalcCells();
}

void CTickQuoteWnd::CalcQDT_1(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    const int nType = pAttr->GetSymbolType();
    const int nCount = std::min(m_aQDTCount[nType][0], CTickQuoteCells::UPPER_CELLS);
    int anWidths[CTickQuoteCells::UPPER_CELLS] = {};
    // The title widths are reset before measuring, as those of the previous symbol could be wider.
    // m_laidValues must be stored before the layout call, since it is both passed on and later
    // used by FitCellsToValues for comparison.
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, nCount, m_aQDTField[nType]);
    TitleColumnsOf(nCount, anWidths);
    m_laidValues = MeasureLayoutValues(pDC, pAttr, 1);
    m_cells.LayoutPairs(rc, GetRowHeight(), GetTextGap(pDC), nCount, anWidths, m_laidValues);
}

void CTickQuoteWnd::CalcQDT_2(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    CalcQDT_1(pDC, rc, pAttr);
}

void CTickQuoteWnd::CalcQDT_3(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    const int nRow = GetTemplateRow(pAttr);
    const int nUpper = std::min(m_aQDTCount[nRow][0], CTickQuoteCells::UPPER_CELLS);
    const int nLower = std::min(m_aQDTCount[nRow][1], QDT_FIELDS - QDT_LOWER_FIRST);
    int anUpper[CTickQuoteCells::UPPER_CELLS] = {};
    int anLower[QDT_FIELDS - QDT_LOWER_FIRST] = {};
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, nUpper, m_aQDTField[nRow]);
    CalcTitleWidthsFrom(pDC, QDT_LOWER_FIRST, nLower, m_aQDTField[nRow]);
    TitleColumnsOf(nUpper, anUpper);
    TitleColumnsOf(nLower, anLower);
    const BOOL bButtons = pAttr->GetSymbolType() == 2;
    m_laidValues = MeasureLayoutValues(pDC, pAttr, 3);
    CRect rcRow;
    // LayoutTables also reports the row for the market buttons, which are then moved there and
    // shown. If it fails, the buttons are hidden unless the symbol is of type 2, whose buttons
    // keep their state.
    if (m_cells.LayoutTables(rc, GetRowHeight(), GetTextGap(pDC), nUpper, anUpper, nLower, anLower, bButtons,
                             &rcRow, m_laidValues)) {
        MoveButtons(rcRow);
        ShowButtons(TRUE);
    } else if (!bButtons) {
        ShowButtons(FALSE);
    }
}

void CTickQuoteWnd::CalcButtonRect(int nSymbolType, CRect* pRect)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // The type is checked against the table size before it is used as an index; a type outside it
    // counts as a board with no cells.
    const int nCount = nSymbolType >= 0 && nSymbolType < QDT_SYMBOL_TYPES ? m_aQDTCount[nSymbolType][0] : 0;
    *pRect = CTickQuoteCells::CalcButtonRect(rcClient, GetRowHeight(), nCount);
}

// Does nothing once either button exists. The buttons are created with empty rectangles and get
// their place later from MoveButtons. If a Create fails, the objects remain without a window,
// which is why the methods that move or show them test m_hWnd as well as the pointer.
void CTickQuoteWnd::CreateButtons()
{
    if (m_pBtn1101 || m_pBtn1102)
        return;
    if (CTickModeData* pData = GetModeData())
        m_nMarketMode = pData->GetTSEMarket();
    m_pBtn1101 = std::make_unique<CMUTwoStateBtn>();
    m_pBtn1102 = std::make_unique<CMUTwoStateBtn>();
    CColorSet* pColors = m_pBoardColorSet != NULL ? m_pBoardColorSet : GetColorSetOf(this);
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | BS_CENTER;
    const struct {
        CMUTwoStateBtn* pButton;
        UINT nID;
        UINT nBitmap;
        CSize size;
    } buttons[] = {{m_pBtn1101.get(), IDC_MARKET_MODE1, 7620, CSize(32, 16)},
                   {m_pBtn1102.get(), IDC_MARKET_MODE2, 7686, CSize(64, 16)}};
    for (const auto& b : buttons) {
        if (!b.pButton->Create("", dwStyle, CRect(0, 0, 0, 0), this, b.nID))
            return;
        // Each color style has its own bitmap, numbered from the base: style 2 loads 7622 and
        // 7688.
        b.pButton->InitBitmap(b.nBitmap + static_cast<UINT>(nStyle), b.size, 0);
        b.pButton->SetXButtonStyle(2, TRUE);
        b.pButton->ShowWindow(SW_SHOW);
    }
}

void CTickQuoteWnd::OnMarketMode1()
{
    SetMarketMode(1);
}

void CTickQuoteWnd::OnMarketMode2()
{
    SetMarketMode(2);
}

void CTickQuoteWnd::SetMarketMode(int nMode)
{
    if (!m_pBtn1101 || !m_pBtn1102 || m_nMarketMode == nMode)
        return;
    m_pBtn1101->SetCheck(nMode == 1 ? 1 : 0);
    m_pBtn1102->SetCheck(nMode == 2 ? 1 : 0);
    // The mode must be stored before RequestMarketLists runs, because that method asks for the
    // lists only when m_nMarketMode is 2. The shared mode data is told too, and CreateButtons
    // takes its starting mode from there.
    m_nMarketMode = nMode;
    if (CTickModeData* pData = GetModeData())
        pData->SetTSEMarket(nMode);
    // A board opened in mode 1 has not asked for them yet.
    RequestMarketLists();
    Invalidate(TRUE);
}

void CTickQuoteWnd::RequestMarketLists()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pKey->GetSymbolType() != 2 || m_nMarketMode != 2)
        return;
    pKey->UpdateTick(45, 0, 0);
    pKey->UpdateTick(44, 0, 0);
}

void CTickQuoteWnd::MoveButtons(CRect rcRow)
{
    if (!m_pBtn1101 || !m_pBtn1102 || rcRow.IsRectEmpty() || m_pBtn1101->m_hWnd == NULL
        || m_pBtn1102->m_hWnd == NULL)
        return;
    CRect r = rcRow;
    r.DeflateRect(0, 1);
    // The widths equal those of the bitmaps, 32 and 64. For a row starting at x = 10 the first
    // button covers 12 to 44 and the second 48 to 112, with a gap of 4 between them.
    const CRect rc1101(rcRow.left + 2, r.top, rcRow.left + 34, r.bottom);
    m_pBtn1101->MoveWindow(&rc1101, TRUE);
    m_pBtn1102->MoveWindow(rc1101.right + 4, r.top, 64, r.Height(), TRUE);
}

void CTickQuoteWnd::ShowButtons(BOOL bShow)
{
    if (!m_pBtn1101 || !m_pBtn1102 || m_pBtn1101->m_hWnd == NULL || m_pBtn1102->m_hWnd == NULL)
        return;
    m_pBtn1101->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_pBtn1102->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (bShow) {
        // The checks are set again at each showing from m_nMarketMode. Any mode other than 2,
        // including one not yet set, shows the first button as pressed.
        m_pBtn1101->SetCheck(m_nMarketMode != 2 ? 1 : 0);
        m_pBtn1102->SetCheck(m_nMarketMode == 2 ? 1 : 0);
    }
}

void CTickQuoteWnd::OnColorSetChange()
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = m_pBoardColorSet != NULL ? m_pBoardColorSet : GetColorSetOf(this);
    if (pKey == NULL || pColors == NULL)
        return;
    const int nStyle = pColors->GetStyle();
    // A negative style would give a bitmap number below the base, so the old bitmaps are kept in
    // that case.
    if (nStyle < 0 || !m_pBtn1101 || !m_pBtn1102)
        return;
    m_pBtn1101->InitBitmap(7620 + static_cast<UINT>(nStyle), CSize(32, 16), 0);
    m_pBtn1102->InitBitmap(7686 + static_cast<UINT>(nStyle), CSize(64, 16), 0);
    int nType = 0;
    GetQDTType(pKey, &nType);
    ShowButtons(pKey->GetSymbolType() == 2 || nType == 3);
    Invalidate(TRUE);
}

void CTickQuoteWnd::OnChangeFontSize()
{
    m_bWidthDirty = TRUE;
    // Widths measured in the old font must go before CalcCells runs. Measuring only ever raises
    // m_laidValues, so after a change to a smaller font the columns would otherwise stay too wide.
    m_laidValues = {};
    ResetLastWidths();
    m_valueFontRef = {NULL, NULL};
    {
        CClientDC dc(this);
        MeasureDigitSize(&dc);
        MeasureTextSize(&dc);
    }
    if (GetStockKey() != NULL)
        CalcCells();
    Invalidate(TRUE);
}

void CTickQuoteWnd::ResetLastWidths()
{
    for (int& w : m_anLastUpperWidth)
        w = 0;
    for (int& w : m_anLastLowerWidth)
        w = 0;
    m_nLastUpperGap = 0;
    m_nLastLowerGap = 0;
}

void CTickQuoteWnd::MeasureDigitSize(CDC* pDC)
{
    // Only the height is measured, here with font 1 and in MeasureTextSize with font 0; the width
    // stays 0.
    m_szDigit = CSize(0, GetTextHeight(pDC, 1, FALSE, TRUE));
}

void CTickQuoteWnd::MeasureTextSize(CDC* pDC)
{
    m_szText = CSize(0, GetTextHeight(pDC, 0, FALSE, TRUE));
}

void CTickQuoteWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    // What a print draws is what the records hold after it, as after a paint.
    m_arrFieldArea.clear();
    m_arrFigure.clear();
    CRect rcClient;
    GetClientRect(&rcClient);
    // The background is filled before the readiness check, so a board that is not ready still
    // prints as an empty area in its own color, or in black without a color set.
    pDC->FillSolidRect(&rcClient, m_pBoardColorSet != NULL ? m_pBoardColorSet->GetColor(20) : RGB(0, 0, 0));
    if (!IsPaneReady())
        return;
    CRect rcBoard = rcClient;
    rcBoard.DeflateRect(1, 1);
    DrawAll(pDC, rcBoard, rcClient);
}
