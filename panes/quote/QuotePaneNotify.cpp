/*
 * Turns quote notifications into redrawing: single cells for ticks, rebuilt rows when a list's
 * members change, or a dirty mark while the pane is inactive. OnZNDataNotify passes a record to
 * the lists and key pools before a tick is drawn, because the cells are computed from those keys.
 * SubscribeRows chooses the rows that get data and fills the map of shown symbols, which
 * RefreshRows uses to drop changes to other symbols. Activating the pane resumes this feed, or
 * runs the full initial update if the pane is dirty. A sort can wait for a job whose status
 * records end in building the sort keys.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNOptionInfoNotice.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/PaneFrame.h"
#include "panes/PaneStopwatch.h"
#include "panes/quote/BackProcProgressDlg.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/quote/QuotePaneSignalEventAdapter.h"
#include "outside/muStock/StockKey.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/StockList.h"
#include "quotedata/TickGroupList.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

const CMULog s_log;
// Field 58's change is the trade of the group fields.
constexpr int kGroupTradeField = 58;
// A notification that takes longer is written to the performance log.
constexpr unsigned kSlowNotifyMs = 10;

// The casts to ZNSymbolNotify in OnZNDataNotify rest on this test, so a kind with another record
// layout must not be added.
BOOL IsSymbolRecordKind(int nKind)
{
    return nKind == ZNS_SymbolDayStart || nKind == ZNS_SymbolChange || nKind == ZNS_SymbolTick
        || nKind == ZNS_SymbolTickListChange || nKind == ZNS_SymbolTickArray;
}

BOOL IsOptionInfoKind(short nInfo)
{
    return nInfo == ZN_INFO_OPTION_FIGURES || nInfo == ZN_INFO_OPTION_VOLATILITY;
}

} // namespace

// Returns the stock list's accept value, or 0 when the record is refused or handled early.
LRESULT CQuotePaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    void* pRecord = reinterpret_cast<void*>(lParam);
    if (!IsReady() || m_pStockList == NULL || GetModeData() == NULL)
        return 0;
    // Kind 0 carries no data for the rows and is refused; the connection's
    // coming only builds the underlyings a pane made before it lacks.
    if (nKind == ZNS_SystemStatus) {
        OnQuoteSystemStatus(pRecord);
        return 0;
    }
    if (nKind == ZNS_ExchAlert && pRecord == NULL)
        return 0;
    if (nKind == ZNS_ExchChange)
        MarkOrRelayout();
    // A changed list is reloaded first, so OnDataNotify below reaches the list bound afterwards.
    if (nKind == ZNS_GroupChange)
        OnListDataChange(pRecord);
    if (nKind == ZNS_BackProcStatus) {
        OnBackProcStatus(pRecord);
        return 0;
    }
    NotifyUnderlyingList(nKind, pRecord);
    CArray<int> indices;
    const int nAccept = m_pStockList->OnDataNotify(nKind, pRecord, &indices, &m_mapShownSymbols);
    // The pool has to take the record before RefreshRows, which works on the pool's keys.
    m_keyPool.DoZNSDataNotify(nKind, pRecord);
    // Timing starts once the lists and the main pool have the record, so the logged time covers
    // the spot and related pools and the redraw.
    const CPaneStopwatch watch;
    // Only the slow-notification log uses the symbol, so it is copied only while the watch runs.
    const CString strLogSymbol = IsSymbolRecordKind(nKind) && pRecord != NULL && watch.IsRunning()
        ? CString(static_cast<const ZNSymbolNotify*>(pRecord)->m_szCode) : CString();
    CStockKey* pSpot = NULL;
    CStockKey* pRelated = NULL;
    // Without underlyings or related contracts a tick allocates nothing here.
    if (IsSymbolRecordKind(nKind) && pRecord != NULL
        && (!m_strUnderlyingSymbols.IsEmpty() || !m_strRelatedSymbols.IsEmpty())) {
        const CString strSymbol = static_cast<const ZNSymbolNotify*>(pRecord)->m_szCode;
        // One symbol can be both an underlying and a related contract, so the two tests are
        // independent.
        if (IsSpotSymbol(strSymbol)) {
            m_underlyingPool.DoZNSDataNotify(nKind, pRecord);
            pSpot = m_underlyingPool.GetPoolStockKey(strSymbol);
            UpdateSpotValue(strSymbol);
        }
        if (IsRelatedSymbol(strSymbol)) {
            m_relatedPool.DoZNSDataNotify(nKind, pRecord);
            pRelated = m_relatedPool.GetPoolStockKey(strSymbol);
        }
    }
    switch (nKind) {
    case ZNS_ExchSymbolChage:
        if (nAccept != 0)
            MarkOrRelayout();
        break;
    case ZNS_SymbolDayStart:
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
    case ZNS_SymbolTickArray:
        if (nKind == ZNS_SymbolDayStart)
            m_bDayStartSeen = 1;
        // When a special list accepts a record but names no positions, there are no single rows to
        // refresh, so its rows are rebuilt as a whole.
        if ((nKind == ZNS_SymbolDayStart || nKind == ZNS_SymbolTickListChange) && nAccept != 0
            && indices.GetSize() == 0 && dynamic_cast<CSpecialList*>(m_pStockList) != NULL) {
            RebuildSpecialRows();
            break;
        }
        RefreshRows(indices, IsFieldInTick(nKind, pRecord, kGroupTradeField));
        if (pSpot != NULL)
            RefreshSpotCells(pSpot);
        if (pRelated != NULL)
            RefreshRelatedCells(pRelated);
        break;
    case ZNS_InfoDataChange:
        // The option figures and volatilities the computed fields read.
        if (pRecord != NULL && IsOptionInfoKind(*static_cast<const short*>(pRecord)))
            RecalcVisibleRows();
        break;
    // An inactive pane is only marked; SetPaneActive runs InitialUpdate when it comes back.
    case ZNS_GropTypeChange:
    case ZNS_GroupChange:
        if (!IsPaneActive())
            SetDirty(TRUE);
        else if (nAccept != 0)
            RelayoutAll();
        if (nKind == ZNS_GroupChange)
            RefreshSpreadFields();
        break;
    case ZNS_SpreadTableChange:
        RefreshSpreadFields();
        break;
    case ZNS_ExchAlert:
        OnMessageData(pRecord);
        break;
    default:
        break;
    }
    const int nElapsed = watch.ElapsedMs();
    // The limit itself is not logged: 10 ms passes silently, 11 ms is written.
    if (static_cast<unsigned>(nElapsed) > kSlowNotifyMs)
        s_log(MULOG_LEVEL_TRACE).Write("[%s]QuotePaneWnd OnZNDataNotify over elapse([%d]millisecs, message=[%d])!",
            static_cast<LPCTSTR>(strLogSymbol), nElapsed, nKind);
    return nAccept;
}

// Without a record the status stays 0. An underlying list that exists is kept, so a reconnect does
// not build it again. The mode data is used untested because the caller has checked it.
void CQuotePaneWnd::OnQuoteSystemStatus(const void* pRecord)
{
    int nStatus = 0;
    if (pRecord != NULL)
        std::memcpy(&nStatus, pRecord, sizeof(nStatus));
    // A pane built before the quote connection found no underlyings: the
    // symbols' attributes come with the connection.
    if (nStatus != ZNS_STATUS_CONNECTED || m_pUnderlyingList != NULL)
        return;
    RebuildUnderlyingList();
    if (m_pUnderlyingList != NULL)
        RebuildCalcServiceAround(GetModeData()->m_nScreenStart);
}

// The frame decides first whether the change applies; if it refuses, the pane keeps its list, rows
// and sort.
void CQuotePaneWnd::OnListDataChange(const void* pRecord)
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    if (pFrame == NULL || !pFrame->ApplyListChange(pRecord))
        return;
    if (!IsPaneActive()) {
        SetDirty(TRUE);
        return;
    }
    // Field and order are both reset, so the old sort is not applied to the reloaded list.
    m_nTitleGroup = 0;
    m_nSortField = -1;
    m_nSortOrder = 0;
    CQuoteModeData* pData = GetModeData();
    // The list is bound and loaded before its underlyings and rows are derived; in another order
    // they would be built from the old list.
    pData->BindListID(pData->GetListID(0));
    ReloadList();
    RebuildUnderlyingList();
    RelayoutAll();
}

void CQuotePaneWnd::OnMessageData(const void* pRecord)
{
    const auto* pMessage = static_cast<const ZNMsgData*>(pRecord);
    if (pMessage->m_nKind != QUOTE_SIGNAL_MESSAGE_KIND || m_spSignalData == NULL)
        return;
    // "0": new cues, once per notice; otherwise the rows of expired cues.
    const BOOL bNew = std::strcmp(pMessage->m_szText, "0") == 0;
    if (bNew && !m_spSignalData->IsNotifyPending())
        return;
    std::set<CString> expired;
    if (!bNew)
        m_spSignalData->TakeExpiredSymbols(expired);
    for (auto& pGrid : m_grids) {
        // RowFromY(0) serves as the number of rows on the grid. j counts from the grid's top, so
        // with top row 40 and j at 3 the pane row is 43.
        for (int j = 0; j < pGrid->RowFromY(0); ++j) {
            const int nRow = pGrid->GetTopRow() + j;
            if (nRow < 0 || nRow >= m_nRowCount || !m_rows[static_cast<size_t>(nRow)].IsSymbolRow())
                continue;
            const CString& strSymbol = m_rows[static_cast<size_t>(nRow)].strSymbol;
            if (bNew ? m_spSignalData->HasCue(strSymbol) : expired.count(strSymbol) != 0)
                pGrid->InvalidateRow(j, FALSE);
        }
    }
    // Cleared after the rows are invalidated; a further "0" is then ignored until the flag is set
    // again.
    if (bNew)
        m_spSignalData->SetNotifyPending(FALSE);
}

void CQuotePaneWnd::RebuildSpecialRows()
{
    CQuoteModeData* pData = GetModeData();
    // A ranking's members moved: the rows are built again in the kept order.
    pData->SetSort(m_nSortField, m_nSortOrder);
    pData->m_nGridAlign = 1;
    RebuildUnderlyingList();
    ReloadRows();
    // The keys of a kept sort are built only after ReloadRows, so that they belong to the new
    // rows.
    if (m_nSortField >= 0 && m_nSortOrder != 0)
        BuildSortKeys(m_nSortField, pData);
    // FALSE asks for startup, so the calc service is rebuilt for the new rows as well.
    SubscribeRows(pData->m_nScreenStart, FALSE);
    ApplyTitleColumns();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), FALSE);
    InvalidateRows(FALSE);
}

void CQuotePaneWnd::MarkOrRelayout()
{
    if (IsPaneActive())
        RelayoutAll();
    else
        SetDirty(TRUE);
}

// Follows the one job this pane waits for and ignores records of others. With a total of 250, the
// first unfinished record opens the dialog, later ones update it, and the finished one closes it
// and sets the complete flag. With a total of 40 no dialog appears, and only the finished record
// counts.
void CQuotePaneWnd::OnBackProcStatus(const void* pRecord)
{
    if (pRecord == NULL)
        return;
    const auto* pStatus = static_cast<const ZNBackProcStatus*>(pRecord);
    if (m_nBackProcJob == 0 || pStatus->m_nJobID != m_nBackProcJob)
        return;
    if (pStatus->m_nTotal > 99) {
        if (pStatus->m_bFinished && s_nBackProcState == QUOTE_BACKPROC_SHOWN) {
            if (m_pProgressDlg != NULL)
                m_pProgressDlg->CloseFinished(TRUE);
            s_nBackProcState = QUOTE_BACKPROC_IDLE;
            s_bBackProcComplete = TRUE;
        } else {
            if (s_nBackProcState == QUOTE_BACKPROC_IDLE && !pStatus->m_bFinished) {
                s_nBackProcState = QUOTE_BACKPROC_SHOWN;
                if (m_pProgressDlg != NULL) {
                    m_pProgressDlg->SetTotal(pStatus->m_nTotal);
                    m_pProgressDlg->Show();
                }
            }
            if (m_pProgressDlg != NULL) {
                m_pProgressDlg->SetTotal(pStatus->m_nTotal);
                m_pProgressDlg->UpdateProgress(pStatus->m_nDone);
            }
        }
    } else if (pStatus->m_bFinished) {
        s_bBackProcComplete = TRUE;
    }
    // OnBackProcReply can also have set the flag; then the job's next status record brings the
    // sort here.
    if (s_bBackProcComplete) {
        // Clearing the job number makes later records of this job stop at the test at the top.
        m_nBackProcJob = 0;
        BuildSortKeys(m_nSortField, GetModeData());
        InvalidateRows(FALSE);
        s_bBackProcComplete = FALSE;
    }
}

LRESULT CQuotePaneWnd::OnBackProcReply(WPARAM wParam, LPARAM)
{
    s_nBackProcState = QUOTE_BACKPROC_IDLE;
    if (wParam == BACKPROC_REPLY_CANCELLED) {
        s_nBackProcState = QUOTE_BACKPROC_SHOWN;
        // Cancelling takes the sort request back: the previous field returns and the order steps
        // back in its cycle, so 2 becomes 1, 1 becomes 0 and 0 wraps to 2.
        m_nSortField = m_nLastSortField;
        m_nSortOrder = m_nSortOrder > 0 ? m_nSortOrder - 1 : 2;
        if (CQuoteModeData* pData = GetModeData())
            pData->SetSort(m_nSortField, m_nSortOrder);
        // The abort needs the job number, so it has to come before the number is cleared.
        ZNBackProcAbort(m_nBackProcJob);
        // The job's later records must not sort after all.
        m_nBackProcJob = 0;
        InvalidateRows(FALSE);
    } else if (wParam == BACKPROC_REPLY_DONE) {
        s_bBackProcComplete = TRUE;
    }
    return 0;
}

// Only symbols in the map of shown symbols get a key and a redraw. The map covers the subscribed
// rows, so changes elsewhere in a long list end here.
void CQuotePaneWnd::RefreshRows(const CArray<int>& indices, BOOL bField58)
{
    if (m_pStockList->GetCount() == 0 || m_rows.empty())
        return;
    for (int i = 0; i < static_cast<int>(indices.GetSize()); ++i) {
        const int nIndex = indices[i];
        if (nIndex < 0 || nIndex >= m_pStockList->GetCount())
            break;
        CString strSymbol;
        m_pStockList->GetSymbolStr(nIndex, strSymbol, FALSE);
        int nShown = 0;
        CStockKey* pKey = m_mapShownSymbols.Lookup(strSymbol, nShown) ? m_keyPool.GetPoolStockKey(strSymbol) : NULL;
        if (pKey != NULL)
            RefreshRow(nIndex, pKey, bField58);
    }
}

// Updates the cells of one list position wherever a grid shows it. Calculation, cues and the K-bar
// run once, while drawing runs for each visible row of that position; m_changedFields and
// bKBarChanged carry the outcome from one row to the next.
void CQuotePaneWnd::RefreshRow(int nIndex, CStockKey* pKey, BOOL bField58)
{
    CQuoteModeData* pData = GetModeData();
    // Read before UpdateQuote, or field 48 would be compared with its own new value and a change
    // would go unseen.
    const int nLastBefore = pKey->GetField(48);
    const BOOL bUpdated = pKey->IsQuoteUpdated();
    pKey->UpdateQuote();
    const BOOL bChanged = bUpdated || pKey->GetField(48) != nLastBefore;
    BOOL bOnce = FALSE;
    BOOL bKBarChanged = FALSE;
    for (int nGrid = 0; nGrid < static_cast<int>(m_grids.size()); ++nGrid) {
        CQuoteGridWnd* pGrid = m_grids[static_cast<size_t>(nGrid)].get();
        const int nVisible = pGrid->RowFromY(0);
        BOOL bFound = FALSE;
        for (int j = 0; j < nVisible; ++j) {
            const int nRow = pGrid->GetTopRow() + j;
            if (nRow < 0 || nRow >= m_nRowCount || m_rows[static_cast<size_t>(nRow)].nIndex != nIndex)
                continue;
            bFound = TRUE;
            m_changedColumns.clear();
            // A row listed twice takes its cells, cue and K-bar once; every row shows them.
            if (!bOnce) {
                m_changedFields.clear();
                const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
                CStockKey* pSpotKey = GetSpotKey(row.strSymbol);
                // A row left without cells is built again and drawn whole.
                const BOOL bRebuilt = pData != NULL && m_pCalcService->FindRow(nIndex) == NULL;
                if (bRebuilt)
                    RebuildCalcServiceAround(pData->m_nScreenStart);
                m_tickFields.clear();
                m_groupFields.clear();
                // Splits the grid's fields in two, because the passes below take different change
                // flags: bChanged for the tick fields and bField58 for the group fields.
                for (int c = 0; c < pGrid->GetColumnCount(); ++c) {
                    const int nField = pGrid->GetColumnField(c);
                    if (nField <= 0 || nField == QUOTE_SIGNAL_FIELD || nField == QUOTE_KBAR_FIELD)
                        continue;
                    (IsGroupCalcField(nField) ? m_groupFields : m_tickFields).push_back(nField);
                }
                // The row's cells are formed in a pass for each kind of field, not one pass a column.
                m_pCalcService->UpdateQuoteRowFields(pKey, pSpotKey, nIndex, &m_textCache, bChanged, m_tickFields,
                    m_changedFields);
                m_pCalcService->UpdateQuoteRowFields(pKey, pSpotKey, nIndex, &m_textCache, bField58, m_groupFields,
                    m_changedFields);
                // After a rebuild the passes may report no change for cells that the rebuild has
                // already filled, so the row's fields are added in full. Repeats do no harm, as
                // the columns are made unique before drawing.
                if (bRebuilt) {
                    m_changedFields.insert(m_changedFields.end(), m_tickFields.begin(), m_tickFields.end());
                    m_changedFields.insert(m_changedFields.end(), m_groupFields.begin(), m_groupFields.end());
                }
                UpdateCellCues(nIndex, pKey, pData, bChanged);
                // Without the group's trade, a row that moved its bar's range redraws its bar.
                for (int nField : {161, 160}) {
                    if (!bField58 && m_pTitle->HasField(nField)
                        && m_pCalcService->IsGroupFieldChanged(nField, nIndex, pKey))
                        m_changedFields.push_back(nField);
                }
                bKBarChanged = UpdateKBar(nIndex, pKey);
                bOnce = TRUE;
            }
            // A fresh copy for each row, so the cue and bar fields added below do not pile up when
            // a position is listed twice.
            m_redrawFields = m_changedFields;
            if (pData != NULL && pData->m_nBkCue != 0 && bChanged)
                m_redrawFields.push_back(2);
            if (pData != NULL && pData->m_nSignalCue != 0)
                m_redrawFields.push_back(48);
            if (bKBarChanged)
                m_redrawFields.push_back(QUOTE_KBAR_FIELD);
            GetFieldsColumns(m_redrawFields.data(), static_cast<int>(m_redrawFields.size()), m_changedColumns);
            // One client DC for all of the row's changed cells, each drawn once
            // and only when its picture changed.
            std::sort(m_changedColumns.begin(), m_changedColumns.end());
            // unique drops only equal neighbours, which is why the sort comes first: columns 3, 1,
            // 3 become 1, 3, 3 and then 1, 3.
            m_changedColumns.erase(std::unique(m_changedColumns.begin(), m_changedColumns.end()), m_changedColumns.end());
            pGrid->RefreshCells(j, m_changedColumns);
            // Grown text is only noted here; the column widths are not changed in the middle of a
            // refresh.
            if (m_textCache.IsTextGrown()) {
                m_bTextGrew = 1;
                m_bWidthCheck = 1;
            }
        }
        // One grid that shows the position is normally enough. While the page splitter is dragged,
        // the search goes on through the remaining grids.
        if (bFound && !IsPageSplitterTracking())
            break;
    }
}

LRESULT CQuotePaneWnd::OnCalcFieldsReady(WPARAM, LPARAM)
{
    RedrawVisibleRows();
    return 1;
}

// The rows come first, then the columns, then the layout that has to fit both, and the repaint
// last.
void CQuotePaneWnd::RelayoutAll()
{
    ReloadRows();
    ApplyTitleColumns();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
    InvalidateRows(FALSE);
}

// With bUpdate the grids paint before the call returns; otherwise they wait for their next paint
// message. The background is not erased in either case.
void CQuotePaneWnd::InvalidateRows(BOOL bUpdate)
{
    for (auto& pGrid : m_grids) {
        pGrid->Invalidate(FALSE);
        if (bUpdate)
            pGrid->UpdateWindow();
    }
}

// Subscribes the screen at nTopRow together with one screen above and one below. With 20 rows a
// screen, top row 40 gives rows 20 to 79, and top row 5 starts at 0 and still takes 60. A shorter
// list caps the count.
void CQuotePaneWnd::SubscribeRows(int nTopRow, BOOL bNoStartup)
{
    if (GetModeData() == NULL || m_pStockList == NULL)
        return;
    const int nPage = GetRowsPerScreen();
    const int nFirst = std::max(nTopRow - nPage, 0);
    const int nCount = std::min(m_nRowCount, 3 * nPage);
    const CString strText = BuildSymbolText(nFirst, nCount, &m_mapShownSymbols);
    // 0 means that no quote list exists yet. The first call adds one, and later calls give that
    // same list new symbols.
    if (m_dwQuoteList != 0)
        m_keyPool.UpdateQuoteListWithData(m_dwQuoteList, strText, TRUE, bNoStartup);
    else
        m_dwQuoteList = m_keyPool.AddQuoteListWithData(strText, TRUE, bNoStartup, TRUE);
    m_textCache.Reset();
    SubscribeSpots(TRUE);
    SubscribeRelated(TRUE);
    // Without startup the calc service is left as it is, which makes a plain resume cheaper.
    if (!bNoStartup)
        RebuildCalcService(nCount, nFirst);
}

// Returns the symbols with a comma after each, as in "A,B,". Rows without a symbol are left out
// but still use up nCount. A table, if given, is emptied first and then maps each symbol to its
// list index.
CString CQuotePaneWnd::BuildSymbolText(int nFirst, int nCount, CStockTable* pTable)
{
    if (pTable != NULL)
        pTable->RemoveAll();
    CString strText;
    for (int nRow = nFirst; nRow < nFirst + nCount && nRow < m_nRowCount; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        if (!row.IsSymbolRow() || row.strSymbol.IsEmpty())
            continue;
        strText += row.strSymbol + ",";
        if (pTable != NULL)
            pTable->AddSymbol(row.strSymbol, row.nIndex);
    }
    return strText;
}

void CQuotePaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (!bActive) {
        StopFeed();
    } else if (IsDirty()) {
        // Cleared before InitialUpdate, so a mark set during the update is not lost.
        SetDirty(FALSE);
        InitialUpdate();
    } else {
        ResumeFeed();
    }
    if (m_pStockList != NULL)
        m_pStockList->Activate(bActive);
}

// Keeps m_dwQuoteList, so resuming updates the same list and does not add another. With the map
// emptied, RefreshRows finds no shown symbol and draws nothing.
void CQuotePaneWnd::StopFeed()
{
    if (ShowsMessageField())
        StopMessages();
    if (m_dwQuoteList != 0)
        m_keyPool.UpdateQuoteListWithData(m_dwQuoteList, "", TRUE, FALSE);
    m_mapShownSymbols.RemoveAll();
}

void CQuotePaneWnd::ResumeFeed()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // Startup is requested if a day start, a refresh or a reload was noted since the last resume.
    // The flag is cleared only after this call has read it.
    SubscribeRows(pData->m_nScreenStart, !m_bDayStartSeen);
    m_bDayStartSeen = 0;
    if (ShowsMessageField())
        StartMessages();
}
