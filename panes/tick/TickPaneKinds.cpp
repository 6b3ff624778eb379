/*
 * Maps the pane's kind numbers to MFC runtime classes and decides which kinds may be shown when a
 * symbol lacks realtime rights. IsRealtimeFreeKind is the common test behind the list filter, the
 * fallback choice and the slot check. CheckRealtimeRights is the part that acts: it compares the
 * child in the free slot with the kind the rights permit and swaps it through ShowSubchart. Kinds
 * count from 1 while children and table positions count from 0, so code that crosses between them
 * adds or subtracts one.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/AppContext.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HKRealtimeRights.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"
#include "panes/tick/BenchMarkWnd.h"
#include "panes/tick/BenefitsWnd.h"
#include "panes/tick/CapitalWnd.h"
#include "panes/tick/ChipAnysisWnd.h"
#include "panes/tick/F10QuickWatchWnd.h"
#include "panes/tick/HKMarketRuleWnd.h"
#include "panes/tick/HistTickChartWnd.h"
#include "panes/tick/OddTickChart.h"
#include "panes/tick/Pane1NetWnd.h"
#include "panes/tick/ProfitEstimateWnd.h"
#include "panes/tick/RatingAgencyWnd.h"
#include "panes/tick/StockPriceWnd.h"
#include "panes/tick/TickBAChartWnd.h"
#include "panes/tick/TickBATableWnd.h"
#include "panes/tick/TickBasicInfoWnd.h"
#include "panes/tick/TickBestBuySellWnd.h"
#include "panes/tick/TickCalendarWnd.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickCompareWnd.h"
#include "panes/tick/TickDerivedOrdersWnd.h"
#include "panes/tick/TickDerivedWnd.h"
#include "panes/tick/TickDividendWnd.h"
#include "panes/tick/TickFundWnd.h"
#include "panes/tick/TickHTCTableWnd.h"
#include "panes/tick/TickHTSTableWnd.h"
#include "panes/tick/TickHoldingStockWnd.h"
#include "panes/tick/TickIncomeWnd.h"
#include "panes/tick/TickInstWnd.h"
#include "panes/tick/TickKWnd.h"
#include "panes/tick/TickMajorWnd.h"
#include "panes/tick/TickMarginWnd.h"
#include "panes/tick/TickMatchStatisticsWnd.h"
#include "panes/tick/TickNewsWnd.h"
#include "panes/tick/TickOddQuoteWnd.h"
#include "panes/tick/TickOpenBAWnd.h"
#include "panes/tick/TickPVHChartWnd.h"
#include "panes/tick/TickPVHTableWnd.h"
#include "panes/tick/TickPVHTableWnd1.h"
#include "panes/tick/TickQuoteWnd.h"
#include "panes/tick/TickPreMarketSimWnd.h"
#include "panes/tick/TickRSInfoWnd.h"
#include "panes/tick/TickReportWnd.h"
#include "panes/tick/TickStockSimulate.h"
#include "panes/tick/TickTSOddWnd.h"
#include "panes/tick/TickTSWnd.h"
#include "panes/tick/ValueAnysisWnd.h"

#include <cstdlib>

namespace {

// Kind 27 is CF10QuickWatchWnd and kind 2 is CTickQuoteWnd in the table of GetChildClass. Both
// pass IsRealtimeFreeKind, which is what lets them stand in for a withheld kind.
const UINT kQuickWatchKind = 27;
const UINT kQuoteBoardKind = 2;
const int kHKExchange = 7;

} // namespace

// The position in the table defines the kind number, so inserting or reordering entries would
// shift the numbers used in IsRealtimeFreeKind, the menu commands and the saved settings. Kind 27
// reads s_classes[26]; 0 or a number above TICK_KIND_COUNT gives NULL.
CRuntimeClass* CTickPaneWnd::GetChildClass(int nIndex)
{
    static CRuntimeClass* const s_classes[TICK_KIND_COUNT] = {
        RUNTIME_CLASS(CTickChartWnd),
        RUNTIME_CLASS(CTickQuoteWnd),
        RUNTIME_CLASS(CTickTSWnd),
        RUNTIME_CLASS(CTickPVHTableWnd),
        RUNTIME_CLASS(CTickPVHChartWnd),
        RUNTIME_CLASS(CTickRSInfoWnd),
        RUNTIME_CLASS(CTickBATableWnd),
        RUNTIME_CLASS(CTickKWnd),
        RUNTIME_CLASS(CTickNewsWnd),
        RUNTIME_CLASS(CTickInstWnd),
        RUNTIME_CLASS(CTickMarginWnd),
        RUNTIME_CLASS(CTickBAChartWnd),
        RUNTIME_CLASS(CTickOpenBAWnd),
        RUNTIME_CLASS(CTickIncomeWnd),
        RUNTIME_CLASS(CTickMajorWnd),
        RUNTIME_CLASS(CTickReportWnd),
        RUNTIME_CLASS(CTickCalendarWnd),
        RUNTIME_CLASS(CTickDerivedWnd),
        RUNTIME_CLASS(CTickCompareWnd),
        RUNTIME_CLASS(CTickFundWnd),
        RUNTIME_CLASS(CTickPVHTableWnd1),
        RUNTIME_CLASS(CTickBasicInfoWnd),
        RUNTIME_CLASS(CBenefitsWnd),
        RUNTIME_CLASS(CCapitalWnd),
        RUNTIME_CLASS(CStockPriceWnd),
        RUNTIME_CLASS(CBenchMarkWnd),
        RUNTIME_CLASS(CF10QuickWatchWnd),
        RUNTIME_CLASS(CTickDerivedOrdersWnd),
        RUNTIME_CLASS(CTickHoldingStockWnd),
        RUNTIME_CLASS(CTickBestBuySellWnd),
        RUNTIME_CLASS(CTickOddQuoteWnd),
        RUNTIME_CLASS(CValueAnysisWnd),
        RUNTIME_CLASS(CProfitEstimateWnd),
        RUNTIME_CLASS(CRatingAgencyWnd),
        RUNTIME_CLASS(CChipAnysisWnd),
        RUNTIME_CLASS(CTickDividendWnd),
        RUNTIME_CLASS(CTickMatchStatisticsWnd),
        RUNTIME_CLASS(CTickHTSTableWnd),
        RUNTIME_CLASS(CTickHTCTableWnd),
        RUNTIME_CLASS(CTickPreMarketSimWnd),
        RUNTIME_CLASS(CPane1NetWnd),
        RUNTIME_CLASS(CTickStockSimulate),
        RUNTIME_CLASS(CHKMarketRuleWnd),
        RUNTIME_CLASS(CHistTickChartWnd),
        RUNTIME_CLASS(COddTickChart),
        RUNTIME_CLASS(CTickTSOddWnd),
    };
    if (nIndex < 1 || nIndex > TICK_KIND_COUNT)
        return NULL;
    return s_classes[nIndex - 1];
}

// Lists the kinds that need realtime rights and lets the rest through, so a new kind counts as
// free until it is added here. Kind 0, which an empty slot yields, also counts as free.
BOOL CTickPaneWnd::IsRealtimeFreeKind(UINT nKind)
{
    switch (nKind) {
    case 3:
    case 4:
    case 5:
    case 7:
    case 21:
    case 30:
        return FALSE;
    default:
        return TRUE;
    }
}

// Compares whole numbers, not text, so 7 does not match 17. With "1,17,7" the loop reads 1, then
// 17, then 7 and returns TRUE. An empty value gives FALSE.
BOOL CTickPaneWnd::IsExchInUserList(int nExch, CString strKey)
{
    IAppContext* pApp = GetAppContext();
    const CString strList = pApp != NULL ? pApp->GetUserValue(strKey) : CString();
    int nStart = 0;
    while (nStart < strList.GetLength()) {
        int nComma = strList.Find(',', nStart);
        // The last item has no comma after it; the end of the string closes it, and nStart then
        // passes the length and ends the loop.
        if (nComma < 0)
            nComma = strList.GetLength();
        if (atoi(strList.Mid(nStart, nComma - nStart)) == nExch)
            return TRUE;
        nStart = nComma + 1;
    }
    return FALSE;
}

// Clears out before anything else, so an early return leaves an empty list. The two arrays must be
// different objects, or the input would be lost. The kinds that pass keep their order.
void CTickPaneWnd::FilterByRealtimeRights(int nExch, CUIntArray& out, const CUIntArray& in)
{
    out.RemoveAll();
    if (m_pStockKey == NULL)
        return;
    CString strID;
    m_pStockKey->GetID(strID, 0);
    BOOL bAuthorized = FALSE;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized) || !bAuthorized)
        return;
    // Depends on the symbol alone, so one call serves the whole loop.
    const BOOL bWithhold = IsHKWithoutRealtime(m_pStockKey->GetSymbolType(), nExch);
    for (INT_PTR i = 0; i < in.GetSize(); ++i) {
        if (!bWithhold || IsRealtimeFreeKind(in[i]))
            out.Add(in[i]);
    }
}

// A kind that IndexOfPaneKind finds is returned without a rights test; the rights matter just for
// the fallback. If the layout's default were kind 3 on exchange 7 and the user's list lacked 7,
// the result would be 27.
int CTickPaneWnd::ResolveSubchart(int nKind, int nLayout)
{
    if (IndexOfPaneKind(nKind) >= 0)
        return nKind;
    const int nDefault = DefaultKindForLayout(nLayout);
    if (m_pStockKey != NULL && m_pStockKey->GetExchID() == kHKExchange
        && !IsExchInUserList(kHKExchange, "REALTIMEEXCHAUTH") && !IsRealtimeFreeKind(static_cast<UINT>(nDefault)))
        return static_cast<int>(kQuickWatchKind);
    return nDefault;
}

void CTickPaneWnd::CheckRealtimeRights()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || m_pStockKey == NULL)
        return;
    const int nLayout = pData->GetCurrentLayout();
    // The free slot's kind, never written to the settings: the user's choice
    // comes back with a symbol the rights allow.
    // A class the page names for the slot stays: it is not one of the kinds.
    auto show = [this, pData](UINT nKind) {
        // Skips the swap when the slot already shows the wanted kind, which avoids hiding the
        // window and laying out the pane again for nothing.
        const int nChild = GetLayoutChild(GetFreeSlot(pData));
        if (nChild != TICK_CHILD_HOSTED && nChild + 1 != static_cast<int>(nKind))
            ShowSubchart(static_cast<int>(nKind));
    };
    auto slotKind = [this](int nSlot) { return static_cast<UINT>(GetLayoutChild(nSlot) + 1); };
    if (!IsHKWithoutRealtime(m_pStockKey->GetSymbolType(), m_pStockKey->GetExchID())) {
        show(static_cast<UINT>(ResolveSubchart(pData->GetSubchart(), nLayout)));
        return;
    }
    switch (nLayout) {
    case 1:
        // In layout 1 a kind picked by hand is replaced too, even one that needs no realtime
        // rights.
        if (!IsRealtimeFreeKind(slotKind(0)) || m_bKindChosen)
            show(kQuickWatchKind);
        break;
    case 2:
    case 3:
        if (!IsRealtimeFreeKind(slotKind(1)))
            show(kQuoteBoardKind);
        break;
    case 4:
    case 5:
        if (!IsRealtimeFreeKind(slotKind(2)))
            show(kQuickWatchKind);
        break;
    default:
        break;
    }
}
