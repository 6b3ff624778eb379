// The quote pane's per-row refresh: cell cues and their expiry, K-bars, the
// cells of given fields, the spot and related pools, the sort order another
// pane publishes and the moves between tiles; and what the grids hand on:
// links, trade offers, alert icons and signal texts.
#include "panes/quote/QuotePaneWnd.h"

#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "tools/AlertTextPane.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kOpen = 7;
constexpr int kHigh = 8;
constexpr int kLow = 9;
constexpr int kLast = 48;
constexpr int kSpotValue = 219;
constexpr int kNoValue = static_cast<int>(0x80000000);
constexpr double kNoSpotValue = -2147483648.0;
constexpr int kBkCueField = 2;
constexpr int kSignalCueField = 48;
constexpr int kSpotFields[] = {114, 151, 137, 138, 139, 140, 144, 265, 266, 267, 208, 268, 269, 270, 143, 142, 141,
    271, 213, 272, 273};
constexpr int kRelatedFields[] = {66, 217};
constexpr int kSpreadFields[] = {137, 138, 139, 140, 144, 265, 266, 267, 143, 142, 271};
constexpr char kTaiexFutures[] = "TY.TF";
// The main window's link kind that opens a symbol's own page.
constexpr int kSymbolLinkKind = 51;
constexpr int kRelatedKind = 7;

// Whole seconds, so the cue times built on it are no finer than that.
LONGLONG Now()
{
    return CTime::GetCurrentTime().GetTime();
}

// Whole entries of a "," list only: "2330.TW" is not in "12330.TW".
BOOL HoldsEntry(const CString& strJoined, const CString& strSymbol)
{
    return !strSymbol.IsEmpty() && (',' + strJoined + ',').Find(',' + strSymbol + ',') >= 0;
}

// Leaves a joined list as \"A,B\"; an empty string or one without a comma at its end stays as it
// is.
void DropTrailingComma(CString& strText)
{
    if (!strText.IsEmpty() && strText.Right(1) == ",")
        strText = strText.Left(strText.GetLength() - 1);
}

// Open, high, low and last, in this order. UpdateKBar compares the four as a whole, so a change in
// any one of them counts.
std::array<long, 4> KBarOf(CStockKey* pKey)
{
    return {pKey->GetField(kOpen), pKey->GetField(kHigh), pKey->GetField(kLow), pKey->GetField(kLast)};
}

// The part before the first separator, taken off strText; unchanged and
// FALSE without one.
BOOL TakeBefore(CString& strText, char chSeparator, CString& strPart)
{
    const int nAt = strText.Find(chSeparator);
    if (nAt < 0)
        return FALSE;
    strPart = strText.Left(nAt);
    strText = strText.Mid(nAt + 1);
    return TRUE;
}

} // namespace

// Colour 20 with pActive at 0 is the neutral state, which ExpireCues looks for and also restores.
// pActive is written on every path, so callers need not set it first. The background cue compares
// last with open: 28 above, 29 below, neutral when they are equal or either is missing.
int CQuotePaneWnd::GetCueColor(int, int nField, CStockKey* pKey, BYTE* pActive)
{
    *pActive = 0;
    if (pKey == NULL || m_pColorSet == NULL)
        return 20;
    if (nField == kBkCueField) {
        const int nLast = pKey->GetField(kLast);
        const int nOpen = pKey->GetField(kOpen);
        if (nLast == kNoValue || nOpen == kNoValue || nLast == nOpen)
            return 20;
        *pActive = 1;
        return nLast > nOpen ? 28 : 29;
    }
    if (nField == kSignalCueField) {
        *pActive = 1;
        return 35;
    }
    return 20;
}

// Replaces the item's earlier cue, so each new update starts its time afresh. A neutral result is
// stored as well and so wipes out a colour still showing.
void CQuotePaneWnd::SetBkCue(int nItem, CStockKey* pKey)
{
    if (pKey == NULL)
        return;
    CQuoteCue cue;
    cue.nColor = GetCueColor(nItem, kBkCueField, pKey, &cue.bActive);
    cue.tExpiry = Now() + 1;
    m_mapBkCue[{nItem, kBkCueField}] = cue;
}

void CQuotePaneWnd::SetSignalCue(int nItem, int nField, CStockKey* pKey)
{
    if (pKey == NULL)
        return;
    CQuoteCue cue;
    cue.nColor = GetCueColor(nItem, nField, pKey, &cue.bActive);
    cue.tExpiry = Now() + 1;
    m_mapSignalCues[{nItem, nField}] = cue;
}

// The background cue needs an actual update of the row, while the signal cue is set again on each
// call as long as its option is on.
void CQuotePaneWnd::UpdateCellCues(int nItem, CStockKey* pKey, CQuoteModeData* pData, BOOL bUpdated)
{
    if (pKey == NULL || pData == NULL)
        return;
    if (pData->m_nBkCue != 0 && bUpdated)
        SetBkCue(nItem, pKey);
    if (pData->m_nSignalCue != 0)
        SetSignalCue(nItem, kSignalCueField, pKey);
}

void CQuotePaneWnd::ExpireBkCues(BOOL bRedraw)
{
    ExpireCues(m_mapBkCue, kBkCueField, bRedraw);
}

void CQuotePaneWnd::ExpireSignalCues(BOOL bRedraw)
{
    ExpireCues(m_mapSignalCues, kSignalCueField, bRedraw);
}

// Returns expired cues to neutral and redraws their cells where the item is in view. Without
// bRedraw the first expired cue ends the call unchanged, so a later call that may redraw still
// finds it.
void CQuotePaneWnd::ExpireCues(CQuoteCueMap& map, int nField, BOOL bRedraw)
{
    if (GetModeData() == NULL || m_pColorSet == NULL)
        return;
    // A cue set at second 100 expires at 101. At second 102 the limit is 101 and the cue stays; at
    // 103 the limit is 102 and it goes.
    const LONGLONG tLimit = Now() - 1;
    for (auto& [key, cue] : map) {
        if (cue.tExpiry >= tLimit || (cue.nColor == 20 && cue.bActive == 0))
            continue;
        if (!bRedraw)
            return;
        // The entry is reset and kept, since erasing it would break the loop over the map. The
        // test above then skips it as neutral until it is set again.
        cue.nColor = 20;
        cue.bActive = 0;
        for (int nGrid = 0; nGrid < static_cast<int>(m_grids.size()); ++nGrid) {
            CQuoteGridWnd* pGrid = m_grids[static_cast<size_t>(nGrid)].get();
            // Here j counts rows from the top of the tile, which is what RedrawFieldCells expects;
            // adding the tile's top row gives the row of the table.
            for (int j = 0; j < pGrid->RowFromY(0) && pGrid->GetTopRow() + j < m_nRowCount; ++j) {
                const int nItem = pGrid->GetItemOfRow(pGrid->GetTopRow() + j);
                if (nItem >= 0 && nItem == key.first)
                    RedrawFieldCells(nGrid, j, nField);
            }
        }
    }
}

// Takes the current K-bar values as the base UpdateKBar compares with. Without a K-bar column in
// the title it does nothing and leaves the map as it was.
void CQuotePaneWnd::RefreshLastValues(BOOL bVisibleOnly)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || !HasTitleField(QUOTE_KBAR_FIELD, FALSE))
        return;
    m_mapLastValues.clear();
    if (m_pStockList == NULL)
        return;
    const int nFirst = bVisibleOnly ? pData->m_nScreenStart : 0;
    const int nEnd = bVisibleOnly ? pData->m_nScreenStart + GetRowsPerScreen() : m_nRowCount;
    for (int nRow = nFirst; nRow < nEnd && nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        CStockKey* pKey = row.IsSymbolRow() ? m_keyPool.GetPoolStockKey(row.strSymbol) : NULL;
        if (pKey != NULL)
            m_mapLastValues[row.nIndex] = KBarOf(pKey);
    }
}

// TRUE means the K-bar has to be drawn again. An item not yet in the map counts as changed; after
// that only a different open, high, low or last does.
BOOL CQuotePaneWnd::UpdateKBar(int nItem, CStockKey* pKey)
{
    if (pKey == NULL || !HasTitleField(QUOTE_KBAR_FIELD, FALSE))
        return FALSE;
    const std::array<long, 4> values = KBarOf(pKey);
    auto [it, bAdded] = m_mapLastValues.try_emplace(nItem, values);
    if (bAdded)
        return TRUE;
    if (it->second == values)
        return FALSE;
    it->second = values;
    return TRUE;
}

void CQuotePaneWnd::GetFieldColumns(int nField, std::vector<int>& columns)
{
    GetFieldsColumns(&nField, 1, columns);
}

// Appends to columns without clearing it, once for every match, so a field shown on two title
// lines gives two entries.
void CQuotePaneWnd::GetFieldsColumns(const int* pFields, int nCount, std::vector<int>& columns)
{
    const int* pEnd = pFields + std::max(nCount, 0);
    const int nLines = m_pTitle->GetLineCount();
    const int nColumns = m_pTitle->GetColumnCount();
    for (int nLine = 0; nLine < nLines; ++nLine) {
        for (int c = 0; c < nColumns; ++c) {
            const int nField = m_pTitle->GetFieldID(nLine, c);
            columns.insert(columns.end(), std::count(pFields, pEnd, nField), c);
        }
    }
    // The message column is not part of the title; it sits directly after the last title column,
    // hence the index nColumns.
    if (std::find(pFields, pEnd, QUOTE_SIGNAL_FIELD) != pEnd)
        columns.push_back(nColumns);
}

void CQuotePaneWnd::RedrawFieldCells(int nGrid, int nRow, int nField)
{
    RedrawFieldsCells(nGrid, nRow, &nField, 1);
}

// nRow counts from the top of the tile. The column list is a member shared by all calls, so it
// must be emptied before each use.
void CQuotePaneWnd::RedrawFieldsCells(int nGrid, int nRow, const int* pFields, int nCount)
{
    CQuoteGridWnd* pGrid = GetGrid(nGrid);
    if (pGrid == NULL || pGrid->m_hWnd == NULL || nCount <= 0)
        return;
    m_changedColumns.clear();
    GetFieldsColumns(pFields, nCount, m_changedColumns);
    pGrid->RedrawCells(nRow, m_changedColumns);
}

void CQuotePaneWnd::RedrawVisibleRows()
{
    for (auto& pGrid : m_grids) {
        // Unlike RedrawFieldCells, RedrawChangedCell is given the row of the table and not the row
        // within the tile.
        for (int j = 0; j < pGrid->RowFromY(0) && pGrid->GetTopRow() + j < m_nRowCount; ++j)
            pGrid->RedrawChangedCell(pGrid->GetTopRow() + j);
    }
}

// Covers one page before the top row, the page itself and one after it. With 20 rows a page and
// top row 50 it takes rows 30 to 89; with top row 5 the start is held at 0 and it takes rows 0 to
// 59.
void CQuotePaneWnd::RebuildCalcServiceAround(int nTopRow)
{
    const int nPage = GetRowsPerScreen();
    RebuildCalcService(3 * nPage, std::max(nTopRow - nPage, 0));
}

// Rebuilds the computed cells for nCount rows from nFirst on, leaving out group lines and rows
// past the end. The service needs its stock list and underlying list set before the rows are
// built, and the column fit and the bar groups follow the build.
void CQuotePaneWnd::RebuildCalcService(int nCount, int nFirst)
{
    if (m_pStockList == NULL || GetModeData() == NULL)
        return;
    m_pCalcService->SetStockList(m_pStockList);
    CUIntArray indexes;
    for (int nRow = nFirst; nRow < nFirst + nCount && nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (!row.IsSymbolRow())
            continue;
        indexes.Add(static_cast<UINT>(row.nIndex));
    }
    m_pCalcService->SetUnderlyingList(m_pUnderlyingList, &m_mapUnderlyingSymbols);
    m_pCalcService->BuildQuoteRows(&m_keyPool, &m_underlyingPool, &m_relatedPool, m_pStockList, m_pTitle.get(), &indexes,
        NULL, {}, &m_mapUnderlyingValues, &m_mapRelated, TRUE, TRUE);
    if (m_bAutoFitColumns != 0)
        FitColumnsToRows();
    for (int nField : {161, 160}) {
        if (HasTitleField(nField, FALSE))
            m_pCalcService->CalcFieldGroup(nField);
    }
    // Cues and K-bars of rows that left the window would show on the rows that came.
    m_mapBkCue.clear();
    m_mapSignalCues.clear();
    // Only the rows on screen get a new K-bar base; UpdateKBar adds others when they first come
    // through it.
    RefreshLastValues(TRUE);
}

// Recomputes one cell in the calculation service and draws nothing. Callers have to redraw the row
// or the column themselves.
BOOL CQuotePaneWnd::RefreshCell(const CQuoteRow& row, CStockKey* pKey, CStockKey* pSpotKey, int nField, BOOL bTick)
{
    return m_pCalcService->UpdateQuoteRow(pKey, pSpotKey, NULL, NULL, row.nIndex, &m_textCache, bTick, nField);
}

void CQuotePaneWnd::RefreshSpreadFields()
{
    std::vector<int> fields;
    for (int nField : kSpreadFields) {
        if (m_pTitle->HasField(nField))
            fields.push_back(nField);
    }
    RefreshVisibleFields(fields);
}

// Recomputes whatever is on show. The first tile's columns stand for those of all tiles, a field
// shown twice is taken once, and the signal and K-bar columns are left out.
void CQuotePaneWnd::RecalcVisibleRows()
{
    std::vector<int> fields;
    if (!m_grids.empty()) {
        const CQuoteGridWnd* pGrid = m_grids.front().get();
        for (int c = 0; c < pGrid->GetColumnCount(); ++c) {
            const int nField = pGrid->GetColumnField(c);
            if (nField > 0 && nField != QUOTE_SIGNAL_FIELD && nField != QUOTE_KBAR_FIELD
                && std::find(fields.begin(), fields.end(), nField) == fields.end())
                fields.push_back(nField);
        }
    }
    RefreshVisibleFields(fields);
}

// Recomputes all the given fields of a row first and then redraws them together. An empty field
// list ends the call, so fields.data() is not used on an empty vector.
void CQuotePaneWnd::RefreshVisibleFields(const std::vector<int>& fields)
{
    if (m_pStockList == NULL || fields.empty())
        return;
    for (int nGrid = 0; nGrid < static_cast<int>(m_grids.size()); ++nGrid) {
        CQuoteGridWnd* pGrid = m_grids[static_cast<size_t>(nGrid)].get();
        for (int j = 0; j < pGrid->RowFromY(0) && pGrid->GetTopRow() + j < m_nRowCount; ++j) {
            const CQuoteRow& row = m_rows[static_cast<size_t>(pGrid->GetTopRow() + j)];
            if (!row.IsSymbolRow())
                continue;
            CStockKey* pKey = m_keyPool.GetPoolStockKey(row.strSymbol);
            CStockKey* pSpotKey = GetSpotKey(row.strSymbol);
            for (int c = 0; c < pGrid->GetColumnCount(); ++c) {
                const int nField = pGrid->GetColumnField(c);
                if (std::find(fields.begin(), fields.end(), nField) != fields.end())
                    RefreshCell(row, pKey, pSpotKey, nField, FALSE);
            }
            // A column being dragged wide is left alone until it is let go.
            if (pGrid->IsResizing())
                break;
            RedrawFieldsCells(nGrid, j, fields.data(), static_cast<int>(fields.size()));
        }
    }
}

// Returns the first row and the row after the last. From row 40 with 20 rows a screen and 50 in
// all, the visible range is 40 to 50, cut at the row count; otherwise it is 0 to 50. The mode data
// is used unchecked, so callers test it first.
std::pair<int, int> CQuotePaneWnd::SubscriptionRange(BOOL bVisibleOnly)
{
    CQuoteModeData* pData = GetModeData();
    const int nStart = pData->m_nScreenStart;
    const int nEnd = nStart + GetRowsPerScreen();
    if (bVisibleOnly && nEnd <= m_nRowCount)
        return {nStart, nEnd};
    return {bVisibleOnly ? nStart : 0, m_nRowCount};
}

BOOL CQuotePaneWnd::ShowsSpotColumns() const
{
    return std::any_of(std::begin(kSpotFields), std::end(kSpotFields),
        [this](int nField) { return m_pTitle->HasField(nField); });
}

// Starts the spot pool over for the rows in range. The joined string keeps each spot to one entry
// however many rows share it, and IsSpotSymbol later answers from the same string. The values are
// loaded last, because they are read through the pool's keys.
void CQuotePaneWnd::SubscribeSpots(BOOL bVisibleOnly)
{
    if (!ShowsSpotColumns() || GetModeData() == NULL || m_pStockList == NULL)
        return;
    m_underlyingPool.ClearPoolStockKey();
    m_strUnderlyingSymbols.Empty();
    const auto [nFirst, nEnd] = SubscriptionRange(bVisibleOnly);
    for (int nRow = std::max(nFirst, 0); nRow < nEnd && nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        CStockKey* pKey = row.IsSymbolRow() ? m_keyPool.GetPoolStockKey(row.strSymbol) : NULL;
        CString strSpot;
        if (pKey == NULL || pKey->GetSpotID(strSpot, 0) == 0 || strSpot.IsEmpty()
            || HoldsEntry(m_strUnderlyingSymbols, strSpot))
            continue;
        m_underlyingPool.AddPoolStockKey(strSpot, false, true, false);
        m_strUnderlyingSymbols += strSpot + ",";
    }
    DropTrailingComma(m_strUnderlyingSymbols);
    LoadSpotValues();
}

// Walks the joined list: \"A,B\" yields A through the comma, then B as the remainder with no comma
// left.
void CQuotePaneWnd::LoadSpotValues()
{
    m_mapUnderlyingValues.clear();
    CString strRest = m_strUnderlyingSymbols;
    CString strSpot;
    while (!strRest.IsEmpty()) {
        if (!TakeBefore(strRest, ',', strSpot)) {
            strSpot = strRest;
            strRest.Empty();
        }
        if (m_underlyingPool.GetPoolStockKey(strSpot) != NULL) {
            // UpdateSpotValue changes existing entries only, so the entry has to be there before
            // the call.
            m_mapUnderlyingValues[strSpot] = kNoSpotValue;
            UpdateSpotValue(strSpot);
        }
    }
}

void CQuotePaneWnd::UpdateSpotValue(const CString& strSpot)
{
    auto it = m_mapUnderlyingValues.find(strSpot);
    CStockKey* pKey = m_underlyingPool.GetPoolStockKey(strSpot);
    if (it == m_mapUnderlyingValues.end() || pKey == NULL)
        return;
    CString strText;
    const int nValue = pKey->GetFieldString(kSpotValue, strText, 0);
    // Both a missing number and the text \"--\" become the no-value mark. Without the text test,
    // atof would turn \"--\" into 0, which would pass for a real price.
    it->second = nValue == kNoValue || strText.CompareNoCase("--") == 0 ? kNoSpotValue : atof(strText);
}

BOOL CQuotePaneWnd::IsSpotSymbol(const CString& strSpot) const
{
    return HoldsEntry(m_strUnderlyingSymbols, strSpot);
}

// One spot can belong to several rows, so every row in view is compared with it, ignoring case.
// Only cells in spot columns are recomputed; rows out of view are left alone.
void CQuotePaneWnd::RefreshSpotCells(CStockKey* pSpotKey)
{
    CString strSpot;
    if (pSpotKey == NULL || m_pStockList == NULL || GetModeData() == NULL || pSpotKey->GetID(strSpot, 0) == 0
        || strSpot.IsEmpty())
        return;
    for (int nGrid = 0; nGrid < static_cast<int>(m_grids.size()); ++nGrid) {
        CQuoteGridWnd* pGrid = m_grids[static_cast<size_t>(nGrid)].get();
        for (int j = 0; j < pGrid->RowFromY(0) && pGrid->GetTopRow() + j < m_nRowCount; ++j) {
            const CQuoteRow& row = m_rows[static_cast<size_t>(pGrid->GetTopRow() + j)];
            CStockKey* pKey = row.IsSymbolRow() ? m_keyPool.GetPoolStockKey(row.strSymbol) : NULL;
            CString strRowSpot;
            if (pKey == NULL || pKey->GetSpotID(strRowSpot, 0) == 0 || strRowSpot.CompareNoCase(strSpot) != 0)
                continue;
            for (int c = 0; c < pGrid->GetColumnCount(); ++c) {
                const int nField = pGrid->GetColumnField(c);
                if (std::find(std::begin(kSpotFields), std::end(kSpotFields), nField) != std::end(kSpotFields))
                    RefreshCell(row, pKey, pSpotKey, nField, FALSE);
            }
            pGrid->RedrawChangedCell(pGrid->GetTopRow() + j);
        }
    }
}

// The first symbol of the related list, or an empty string without a key, a manager or a list.
CString CQuotePaneWnd::GetRelatedSymbol(const CString& strSymbol)
{
    CStockKey* pKey = strSymbol.IsEmpty() ? NULL : m_keyPool.GetPoolStockKey(strSymbol);
    CStockList* pList = NULL;
    if (pKey == NULL || g_pStockMgr == NULL || !g_pStockMgr->CreateRelatedList(pKey, kRelatedKind, &pList)
        || pList == NULL)
        return CString();
    CString strRelated;
    if (pList->GetCount() > 0)
        pList->GetSymbolStr(0, strRelated, FALSE);
    // The list was created for this call alone and has to be released, after the symbol has been
    // read and also when the list is empty.
    pList->Release();
    return strRelated;
}

// Builds three things together: the pool of related keys, the map from a row's symbol to its
// related code, and the joined string that IsRelatedSymbol searches. It leaves all three untouched
// when the title has none of the related fields.
void CQuotePaneWnd::SubscribeRelated(BOOL bVisibleOnly)
{
    BOOL bRelatedFields = FALSE;
    for (int nField : kRelatedFields)
        bRelatedFields = bRelatedFields || m_pTitle->HasField(nField);
    if (!bRelatedFields || GetModeData() == NULL || m_pStockList == NULL)
        return;
    m_relatedPool.ClearPoolStockKey();
    m_strRelatedSymbols.Empty();
    m_mapRelated.clear();
    const auto [nFirst, nEnd] = SubscriptionRange(bVisibleOnly);
    for (int nRow = std::max(nFirst, 0); nRow < nEnd && nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        CStockKey* pKey = row.IsSymbolRow() ? m_keyPool.GetPoolStockKey(row.strSymbol) : NULL;
        if (pKey == NULL)
            continue;
        CString strExch;
        pKey->GetSubExchange(strExch);
        // Type 2 on sub-exchange T gets the fixed futures code; other rows ask the stock manager.
        const CString strRelated = pKey->GetSymbolType() == 2 && strExch.CompareNoCase("T") == 0
            ? CString(kTaiexFutures)
            : GetRelatedSymbol(row.strSymbol);
        if (strRelated.IsEmpty())
            continue;
        // The code must be in the pool before its read ID can be asked for. That may be a
        // different code, and then it is the read ID that goes into the map and the joined string.
        if (m_relatedPool.GetPoolStockKey(strRelated) == NULL)
            m_relatedPool.AddPoolStockKey(strRelated, false, true, false);
        CStockKey* pRelated = m_relatedPool.GetPoolStockKey(strRelated);
        if (pRelated == NULL)
            continue;
        CString strRead = strRelated;
        // With no read ID to be had, the related code itself is used. The fixed futures code is
        // not looked up at all.
        if (strRelated != kTaiexFutures && (pRelated->GetReadID(strRead, 0) == 0 || strRead.IsEmpty()))
            strRead = strRelated;
        // Every row of a shared contract refreshes with it.
        m_mapRelated[row.strSymbol] = strRead;
        if (HoldsEntry(m_strRelatedSymbols, strRead))
            continue;
        m_relatedPool.AddPoolStockKey(strRead, false, true, false);
        m_strRelatedSymbols += strRead + ",";
    }
    DropTrailingComma(m_strRelatedSymbols);
}

BOOL CQuotePaneWnd::IsRelatedSymbol(const CString& strSymbol) const
{
    return HoldsEntry(m_strRelatedSymbols, strSymbol);
}

void CQuotePaneWnd::RefreshRelatedCells(CStockKey* pRelatedKey)
{
    CString strRelated;
    if (pRelatedKey == NULL || m_pStockList == NULL || GetModeData() == NULL
        || pRelatedKey->GetID(strRelated, 0) == 0 || strRelated.IsEmpty())
        return;
    for (auto& pGrid : m_grids) {
        for (int j = 0; j < pGrid->RowFromY(0) && pGrid->GetTopRow() + j < m_nRowCount; ++j) {
            const CQuoteRow& row = m_rows[static_cast<size_t>(pGrid->GetTopRow() + j)];
            auto it = m_mapRelated.find(row.strSymbol);
            // The comparison is with the code stored by SubscribeRelated, so a row takes part only
            // after that has run for it.
            if (!row.IsSymbolRow() || it == m_mapRelated.end() || it->second.CompareNoCase(strRelated) != 0)
                continue;
            for (int c = 0; c < pGrid->GetColumnCount(); ++c) {
                const int nField = pGrid->GetColumnField(c);
                // The related contract's own text is the cell's.
                if (std::find(std::begin(kRelatedFields), std::end(kRelatedFields), nField)
                    != std::end(kRelatedFields))
                    RefreshCell(row, pRelatedKey, NULL, nField, FALSE);
            }
            pGrid->RedrawChangedCell(pGrid->GetTopRow() + j);
        }
    }
}

// Puts the rows in the order of the given indexes, or changes nothing. For rows 0, 1, 2 the order
// 2, 0, 1 is taken, while 2, 2, 1 fails at the second 2. Two rows with the same index make any
// order fail, as the search finds only the first of them.
BOOL CQuotePaneWnd::ReorderRows(const std::vector<UINT>& items)
{
    if (static_cast<int>(items.size()) != m_nRowCount)
        return FALSE;
    std::vector<CQuoteRow> rows;
    rows.reserve(items.size());
    std::vector<bool> taken(m_rows.size(), false);
    for (UINT nItem : items) {
        auto it = std::find_if(m_rows.begin(), m_rows.end(),
            [nItem](const CQuoteRow& row) { return row.nIndex == static_cast<int>(nItem); });
        const size_t nAt = static_cast<size_t>(it - m_rows.begin());
        // An index that was not found stops at the first test, so taken is not read past its end.
        if (it == m_rows.end() || taken[nAt])
            return FALSE;
        taken[nAt] = true;
        rows.push_back(*it);
    }
    // The swap comes after the whole order has been checked, so a refusal halfway leaves m_rows as
    // it was.
    m_rows.swap(rows);
    return TRUE;
}

// Takes a sort order published as text and makes it this pane's own. From
// \"sort:ABC,0,3,1;x:2,0,1\" it reads symbol ABC, first row 0, column 3, state 1 and the row order
// 2, 0, 1; the part between the semicolon and the next colon is passed over.
void CQuotePaneWnd::ApplySortText(const CString& strText)
{
    CQuoteModeData* pData = GetModeData();
    if (strText.IsEmpty() || pData == NULL)
        return;
    CString strSymbol;
    int nFirstRow = -1;
    int nSortColumn = -1;
    int nSortState = 0;
    CString strRest = strText;
    strRest.Replace("sort:", "");
    if (strRest.Find(';') < 0)
        return;
    CString strPart;
    if (TakeBefore(strRest, ',', strPart))
        strSymbol = strPart;
    if (TakeBefore(strRest, ',', strPart))
        nFirstRow = atoi(strPart);
    if (TakeBefore(strRest, ',', strPart))
        nSortColumn = atoi(strPart);
    if (!strRest.IsEmpty() && strRest.Find(';') >= 0 && TakeBefore(strRest, ';', strPart))
        nSortState = atoi(strPart);
    const int nColon = strRest.Find(':');
    if (nColon < 0)
        return;
    strRest = strRest.Mid(nColon + 1);
    strRest.Trim();
    if (strRest.IsEmpty())
        return;
    std::vector<UINT> items;
    while (!strRest.IsEmpty()) {
        if (!TakeBefore(strRest, ',', strPart)) {
            strPart = strRest;
            strRest.Empty();
        }
        items.push_back(static_cast<UINT>(atoi(strPart)));
    }
    // A text that repeats the current order, column and state ends here, before the tiles are
    // updated and the rows subscribed again.
    if (items == pData->m_arrSortIdxInList && m_nSortOrder == nSortState && m_nSortField == nSortColumn)
        return;
    // An order that is no permutation of these rows would read rows out of range.
    if (!ReorderRows(items))
        return;
    // No member has been changed before this point, so a text that is refused leaves the pane's
    // sorting intact.
    m_nSortField = nSortColumn;
    m_nSortOrder = nSortState;
    pData->SetSort(nSortColumn, nSortState);
    // The first row is -1 when the text gave none; the screen then starts at the top.
    pData->m_nScreenStart = std::max(nFirstRow, 0);
    m_nPrevRow = m_nCurRow;
    pData->m_arrSortIdxInList = items;
    pData->m_arrSortIdx = items;
    CString strActive;
    if (!pData->GetSymbolID(&strActive) || strActive.CompareNoCase(strSymbol) != 0)
        pData->CheckSymbol(strSymbol, TRUE, FALSE);
    m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
    if (m_scrollBar.m_hWnd != NULL)
        m_scrollBar.SetScrollPos(pData->m_nScreenStart, TRUE);
    // The tiles get their rows before the sort state and the redraw, and the subscription comes
    // last, as it depends on the new screen start.
    UpdateGridRows(GetModeData());
    for (auto& pGrid : m_grids)
        pGrid->SetSortState(nSortState);
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
    SubscribeRows(pData->m_nScreenStart, FALSE);
}

BOOL CQuotePaneWnd::IsWarrantPage()
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    return pFrame != NULL && pFrame->IsWarrantPage();
}

// Looks for the next tile with a list item in view, along a tile row first and then on to the next
// row. Tiles are numbered down the columns here: with 2 rows and 3 columns, tile 3 is row 1,
// column 1, and the next one forward is tile 5. pGrid is left unwritten when nothing is found.
BOOL CQuotePaneWnd::FindNextGridWithRows(BOOL bForward, int* pGrid)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    const int nRows = pData->m_nRow;
    const int nColumns = pData->m_nColumn;
    const int r0 = m_nFocusGrid % nRows;
    const int c0 = m_nFocusGrid / nRows;
    int r = r0;
    int c = bForward ? c0 + 1 : c0 - 1;
    if (bForward && c >= nColumns) {
        c = 0;
        ++r;
    } else if (!bForward && c < 0) {
        c = nColumns - 1;
        --r;
    }
    if (r < 0 || r >= nRows)
        return FALSE;
    for (; bForward ? r < nRows : r >= 0; r += bForward ? 1 : -1) {
        for (; bForward ? c < nColumns : c >= 0; c += bForward ? 1 : -1) {
            CQuoteGridWnd* pFound = GetGrid(r + c * nRows);
            if (pFound != NULL && pFound->HasListItemInView()) {
                *pGrid = r + c * nRows;
                return TRUE;
            }
        }
        // Later rows start from their near edge; only the first one starts beside the focused
        // tile.
        c = bForward ? 0 : nColumns - 1;
    }
    return FALSE;
}

// Moves focus and cursor down a column of tiles and then into the next column, passing over tiles
// without list items. Tiles are numbered along the rows here: with 2 rows and 3 columns, forward
// from tile 1 leads to tile 4, and from tile 4 to tile 2.
void CQuotePaneWnd::MoveToNextGrid(BOOL bForward)
{
    CQuoteModeData* pData = GetModeData();
    CQuoteGridWnd* pActive = GetGrid(m_nFocusGrid);
    if (pData == NULL || pActive == NULL)
        return;
    const int nRows = pData->m_nRow;
    const int nColumns = pData->m_nColumn;
    const int nPerGrid = pActive->RowFromY(0);
    int r = m_nFocusGrid / nColumns;
    int c = m_nFocusGrid % nColumns;
    r += bForward ? 1 : -1;
    if (bForward && r >= nRows) {
        r = 0;
        ++c;
    } else if (!bForward && r < 0) {
        r = nRows - 1;
        --c;
    }
    if (c < 0 || c >= nColumns)
        return;
    for (; bForward ? c < nColumns : c >= 0; c += bForward ? 1 : -1) {
        for (; bForward ? r < nRows : r >= 0; r += bForward ? 1 : -1) {
            const int nGrid = nColumns * r + c;
            CQuoteGridWnd* pFound = GetGrid(nGrid);
            if (pFound == NULL || !pFound->HasListItemInView() || nGrid == m_nFocusGrid)
                continue;
            // Going forward the cursor lands on the tile's first row, going back on its last. With
            // the screen at row 20 and 10 rows a tile, tile 2 gives row 40 or row 49.
            const int nCursor = bForward ? pData->m_nScreenStart + nPerGrid * nGrid
                                         : pData->m_nScreenStart + (nGrid + 1) * nPerGrid - 1;
            m_nPrevRow = m_nCurRow;
            // A tile may be only partly filled, so the row is held within the table; an empty
            // table gives row 0.
            m_nCurRow = std::clamp(nCursor, 0, std::max(m_nRowCount - 1, 0));
            m_nFocusGrid = nGrid;
            for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
                UpdateGrid(i, TRUE);
            return;
        }
        r = bForward ? 0 : nRows - 1;
    }
}

// Gives the neighbouring tile by position alone, whether or not it has rows, and -1 past either
// end, with pRow and pCol unwritten. The pane option picks the numbering: with 2 rows and 3
// columns, forward from tile 2 is tile 3 when numbered along the rows and tile 4 when numbered
// down the columns.
int CQuotePaneWnd::GetNextGridPosition(BOOL bForward, int* pRow, int* pCol)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return -1;
    const int nRows = pData->m_nRow;
    const int nColumns = pData->m_nColumn;
    const BOOL bAlongRows = pData->m_nPaneOption != 0;
    int r = bAlongRows ? m_nFocusGrid / nColumns : m_nFocusGrid % nRows;
    int c = bAlongRows ? m_nFocusGrid % nColumns : m_nFocusGrid / nRows;
    c += bForward ? 1 : -1;
    if (c >= nColumns) {
        c = 0;
        ++r;
    } else if (c < 0) {
        c = nColumns - 1;
        --r;
    }
    if (r < 0 || r >= nRows)
        return -1;
    *pRow = r;
    *pCol = c;
    return bAlongRows ? c + r * nColumns : r + c * nRows;
}

// FALSE without signal data, and then strText and pColor are not touched.
BOOL CQuotePaneWnd::GetSignalCueText(const CString& strSymbol, CString& strText, int* pColor)
{
    return m_spSignalData != NULL && m_spSignalData->GetCue(strSymbol, strText, *pColor);
}

// A sort text from another pane, else a list the page gives this pane (the
// navigator's or a tool bar's pick); 1 when taken.
LRESULT CQuotePaneWnd::OnListChange(WPARAM wParam, LPARAM lParam)
{
    // A text in lParam comes first, and wParam is then not looked at. The answer is 1 even if
    // ApplySortText turns the text down.
    const LPCTSTR lpszText = reinterpret_cast<LPCTSTR>(lParam);
    if (lpszText != NULL && *lpszText != '\0') {
        ApplySortText(lpszText);
        return 1;
    }
    const auto* pID = reinterpret_cast<const CListID*>(wParam);
    CQuoteModeData* pData = GetModeData();
    if (pID == NULL || pData == NULL || pData->IsSymbolLocked())
        return 0;
    const CListID* pOld = pData->GetListID(1);
    // A locked group takes lists of its own group only; codes always reload.
    BOOL bChange = pOld == NULL || pID->GetType() == 5 || pOld->GetType() != pID->GetType() || pOld->GetID() != pID->GetID();
    // Under a group lock this replaces the test above: the new list must be of the same group and
    // yet differ from the current one. Type 5 is exempt.
    if (pOld != NULL && pData->IsGroupLocked() && pID->GetType() != 5)
        bChange = pOld->IsEqualGroup(*pID) && !(*pOld == *pID);
    if (bChange) {
        // The grid is laid out anew for the new rows, as for a list chosen in the combo.
        ShowChosenList(*pID);
        RefreshTopBar();
        SetPageModified(1);
    }
    // The list counts as taken even when it is the one already shown; 0 is kept for a missing
    // list, missing mode data or a locked symbol.
    return 1;
}

void CQuotePaneWnd::OpenSymbolLink(const CString& strSymbol)
{
    PostSymbolLink(GetKeyFromPools(strSymbol), m_pStockList);
}

// Posts nothing when the key and list give no link text, or when the pane has no main window.
void CQuotePaneWnd::PostSymbolLink(CStockKey* pKey, CObject* pList)
{
    const CString strLink = GetSymbolLinkText(pKey, pList, TRUE);
    CMainFrame* pMain = strLink.IsEmpty() ? NULL : GetMainFrameOf(this);
    if (pMain != NULL)
        pMain->PostLinkCommand(kSymbolLinkKind, strLink);
}

// FALSE without a key or a main window; otherwise the trade pane's answer decides.
BOOL CQuotePaneWnd::OfferFieldToTrade(CStockKey* pKey, int nField, BOOL bQuery, int nBarType)
{
    CMainFrame* pMain = pKey != NULL ? GetMainFrameOf(this) : NULL;
    return pMain != NULL && pMain->SendFieldToTradePane(pKey, nField, bQuery, nBarType);
}

BOOL CQuotePaneWnd::GetSyncAssignCursor(HCURSOR* pCursor)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    return pView != NULL && pView->GetSyncAssignCursor(pCursor);
}

// The alert pane counts only while its window exists, so callers get NULL both before it is
// created and after it is destroyed.
IAlertInspectSink* CQuotePaneWnd::GetAlertInspector()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    return pInspector != NULL && pInspector->GetSafeHwnd() != NULL ? pInspector : NULL;
}
