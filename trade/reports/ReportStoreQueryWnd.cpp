/*
 * Swaps the financing report's data for the inventory data, whatever kind is asked for.
 */
#include "trade/reports/ReportStoreQueryWnd.h"

#include "trade/reports/StoreQueryData.h"

IMPLEMENT_DYNAMIC(CReportStoreQueryWnd, CReportFinanceQueryWnd)

std::shared_ptr<CFinanceQueryData> CReportStoreQueryWnd::MakeDataKind(int)
{
    return std::make_shared<CStoreQueryData>(&GetReport(), GetFonts());
}
