/*
 * Fits the shared holdings dialog to Hong Kong: it picks the service, filters the accounts, builds
 * the query and reads the answer. ReadResult passes the holdings to the base's BuildRows, which
 * calls back into GetServiceTSID and ApplyServiceInfo while it makes the rows. Which holdings
 * show, and what a click sells, is left to the CMiniHKHoldingModel given in the constructor.
 */
#include "trade/workspace/MiniHKHoldingDlg.h"

#include "base/AppContext.h"
#include "trade/RUVServiceInfo.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/MiniHKHoldingModel.h"

#include <iterator>

namespace {

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutReportCol), 0, 59520, 60, -1, true, 4, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 1, 59521, 60, -1, true, 6, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 2, 59522, 60, -1, true, 6, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 3, 59523, 60, -1, true, 6, false, true, true},
};
// The date kind of the service's Hong Kong trade day.
const int kHKDateKind = 100;

}

CMiniHKHoldingDlg::CMiniHKHoldingDlg()
    : CMiniHoldingBaseDlg(MINIHK_TEMPLATE_ID, MINIHK_NOTICE_KIND, std::make_shared<CMiniHKHoldingModel>())
{
}

CString CMiniHKHoldingDlg::GetServiceTSID()
{
    // The main window's service comes first; the base's choice serves only when that one is empty.
    const CString strTSID = GetFrameActServiceTSID(this);
    return strTSID.IsEmpty() ? CMiniHoldingBaseDlg::GetServiceTSID() : strTSID;
}

BOOL CMiniHKHoldingDlg::AcceptAccount(const TSAccountRecord& account) const
{
    return account.m_nType == 0 || account.m_nType == ZKP_ACCKIND_HKSTOCK;
}

BOOL CMiniHKHoldingDlg::MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request)
{
    ZKP_QUERY_INFO2 info {GetActiveTradeDate(kHKDateKind), m_bAutoRefresh ? 1 : 0};
    return ZKPRequest_HKQueryHolding(pObject, &request, &info) != 0;
}

BOOL CMiniHKHoldingDlg::ReadResult(ITSResult* pResult)
{
    CTSPtr<ITSResultHolding> holdings;
    // An unreadable answer gives FALSE. Once it is read the result is TRUE, even when BuildRows
    // refuses to make rows.
    if (ZKPResult_HKQueryHolding(pResult, &holdings) == 0 || !holdings)
        return FALSE;
    BuildRows(holdings.Get());
    return TRUE;
}

void CMiniHKHoldingDlg::InitColumns()
{
    InitReportColumns(m_pReport.get(), kColumns, static_cast<int>(std::size(kColumns)));
}

void CMiniHKHoldingDlg::ApplyServiceInfo(COrder& holding)
{
    // BuildRows has set the TSID before this look-up; without service information the holding
    // stays as imported.
    if (RUVServiceInfo* pInfo = GetTSServiceInfo(holding.GetTSID())) {
        pInfo->ApplyMarketInfo(&holding, TRUE);
        pInfo->ApplyCurrencyName(&holding);
    }
}
