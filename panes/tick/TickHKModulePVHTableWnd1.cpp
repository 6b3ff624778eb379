/*
 * Routes data notifications to the price-volume rows and repaints when they changed. Trades go
 * through MergeTrades, while a new record of kind 3 rebuilds everything and kinds 1, 2 and 8 deal
 * with stored data. The zoom and period commands pass FALSE on to the base class's handlers.
 */
#include "panes/tick/TickHKModulePVHTableWnd1.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickPaneWnd.h"

IMPLEMENT_DYNCREATE(CTickHKModulePVHTableWnd1, CTickPVHTableWnd1)

BEGIN_MESSAGE_MAP(CTickHKModulePVHTableWnd1, CTickPVHTableWnd1)
    ON_HK_TAB_MODULE_MESSAGES()
    ON_COMMAND_RANGE(PVH_ID_FEWER, PVH_ID_ALL, OnZoomCommand)
    ON_COMMAND_RANGE(PVH_ID_TODAY, PVH_ID_DAYS, OnPeriodCommand)
END_MESSAGE_MAP()

namespace {

// Field 1 of a record: the quote, or for tick records the trades.
constexpr int kQuoteField = 1;

} // namespace

void CTickHKModulePVHTableWnd1::DrawContent(CDC* pDC)
{
    // The cast lets through only a paint DC, so drawing into any other DC does nothing here.
    if (GetColorSet() != NULL && GetTickPaneOf(NULL) != NULL && dynamic_cast<CPaintDC*>(pDC) != NULL)
        CTickPVHTableWnd1::DrawContent(pDC);
}

BOOL CTickHKModulePVHTableWnd1::MergeTrades(CStockKey* pKey, BOOL bRestart, BOOL bCentre)
{
    // Stops before the costly steps when today's trades are not needed or merging changed nothing.
    // Otherwise the order counts: rows are built, then zoomed, then laid out.
    if (!NeedTodayTicks(pKey) || !MergeTodayTicks(bRestart))
        return FALSE;
    BuildShowArray(pKey);
    ApplyZoom(FALSE);
    AfterRowsChanged(bCentre);
    return TRUE;
}

void CTickHKModulePVHTableWnd1::OnZNDataNotify(int nKind, void* pData, BOOL bForKey)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return;
    const char* pRecord = static_cast<const char*>(pData);
    const BOOL bMine = pRecord != NULL && IsRecordOfKey(pRecord);
    // The volumes are list 54's: a page of it, or new entries, rebuild the
    // rows as a trade does, so the first page does not wait for a trade.
    const BOOL bQuote = bMine
        && (RecordNamesList(nKind, pRecord, kQuoteField)
            || (nKind != 4 && RecordNamesList(nKind, pRecord, MU_TICKLIST_PRICEVOLUME)));
    BOOL bChanged = FALSE;
    switch (nKind) {
    case 1:
    case 2:
        if (!bForKey)
            return;
        pKey->UpdateDBData(MU_DB_PRICEVOLUME, "");
        pKey->UpdateDBData(MU_DB_PRICEVOLUME_DAYS, "");
        bChanged = TRUE;
        break;
    case 3:
        if (!bMine)
            return;
        ResetRows();
        RebuildAll(pKey, TRUE);
        AfterRowsChanged(TRUE);
        UpdateFreqButtons();
        bChanged = TRUE;
        break;
    case 4:
    case 5:
        // Kind 5 merges from the start, kind 4 continues from what is already merged.
        bChanged = bQuote && MergeTrades(pKey, nKind == 5, FALSE);
        break;
    case 6:
        bChanged = bQuote && MergeTrades(pKey, TRUE, TRUE);
        break;
    case 8:
        if (!bForKey)
            return;
        LoadStoredDays();
        BuildShowArray(pKey);
        ApplyZoom(FALSE);
        // The stored days are loaded for every period, but the window is repainted only when the
        // days are on display.
        if (GetFreq() == PVH_FREQ_DAYS) {
            AfterRowsChanged(TRUE);
            bChanged = TRUE;
        }
        break;
    default:
        return;
    }
    if (bChanged)
        Invalidate();
}

void CTickHKModulePVHTableWnd1::OnZoomCommand(UINT nID)
{
    ApplyZoomCommand(nID, FALSE);
}

void CTickHKModulePVHTableWnd1::OnPeriodCommand(UINT nID)
{
    ApplyFreqCommand(nID, FALSE);
}
