#include "panes/tick/TickPaneWnd.h"

#include "panes/index/BenchMarkWnd.h"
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
