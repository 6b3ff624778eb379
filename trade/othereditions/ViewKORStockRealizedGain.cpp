#include "trade/othereditions/ViewKORStockRealizedGain.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/othereditions/GainsAvgCostDlg.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewKORStockRealizedGain, CMarketCreditListView)

namespace {

const UINT kTitle = 61265;
const char kLayout[] = "eGains";
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;

#define GAINS_COLUMN(item, caption, width, align, visible) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, true, align, false, true, visible }

const COLUMNDESC kColumns[] = {
    GAINS_COLUMN(KORRG_DATE, 61060, 60, kCentre, true),
    GAINS_COLUMN(KORRG_MARKET, 61128, 60, kCentre, true),
    GAINS_COLUMN(KORRG_SYMBOL, 61007, 60, kCentre, true),
    GAINS_COLUMN(KORRG_KIND, 61021, 60, kCentre, true),
    GAINS_COLUMN(KORRG_SIDE, 61216, 60, kCentre, true),
    GAINS_COLUMN(KORRG_QTY, 61013, 60, kRight, true),
    GAINS_COLUMN(KORRG_PRICE, 61033, 60, kRight, true),
    GAINS_COLUMN(KORRG_COST, 61240, 60, kRight, true),
    GAINS_COLUMN(KORRG_MODIFYCOST, 61257, 60, kRight, true),
    GAINS_COLUMN(KORRG_INMONEY, 61241, 60, kRight, true),
    GAINS_COLUMN(KORRG_NET, 61168, 60, kRight, true),
    GAINS_COLUMN(KORRG_RATE, 61242, 60, kRight, true),
    GAINS_COLUMN(KORRG_FEE, 61061, 60, kRight, false),
    GAINS_COLUMN(KORRG_BUTTON, 61253, 76, kRight, true),
};

#undef GAINS_COLUMN

// The answer's fields by name, in the order of KORGF_*.
const char* const kFieldNames[] = { "TDate", "StockID", "StockName", "OT", "Market", "Qty", "BS", "Price", "Cost",
    "MarketValue", "InMoney", "Net", "Retio", "Fee", "ModifyCost" };

}

CViewKORStockRealizedGain::CViewKORStockRealizedGain()
    : CMarketCreditListView(KORREALIZEDGAIN_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), KORRG_SYMBOL)
{
}

CViewKORStockRealizedGain::~CViewKORStockRealizedGain() = default;

BOOL CViewKORStockRealizedGain::MakeRequest()
{
    CTSPtr<ITSParam> param;
    return ZKPCreateTSParam(&param) != 0 && param && param->SetCount(3) && PutSymbolParam(param.Get(), 0)
        && param->SetInt(1, GetQueryDate(TRUE)) && param->SetInt(2, GetQueryDate(FALSE))
        && SendNamedQuery(kLayout, param.Get());
}

void CViewKORStockRealizedGain::GetFieldNames(const char* const*& ppNames, size_t& nNames) const
{
    ppNames = kFieldNames;
    nNames = std::size(kFieldNames);
}

BOOL CViewKORStockRealizedGain::PassesFilters(const NamedQueryRow& fields, int nMarket, int nKind)
{
    return fields.size() >= KORGF_FIELDS && PassesMarket(fields[KORGF_MARKET], nMarket) && PassesCredit(fields[KORGF_OT], nKind);
}

void CViewKORStockRealizedGain::FillRows()
{
    // Another account's answer shows no trades under this one.
    const BOOL bAsked = IsAnswerAccountShown();
    KORGainsTotals totals;
    for (const NamedQueryRow& fields : m_rows) {
        if (!bAsked || fields.size() < KORGF_FIELDS || !PassesChosen(fields[KORGF_MARKET], fields[KORGF_OT]))
            continue;
        totals.dQty += NamedQueryNumber(fields[KORGF_QTY]);
        totals.dCost += NamedQueryNumber(fields[KORGF_COST]);
        totals.dInMoney += NamedQueryNumber(fields[KORGF_INMONEY]);
        totals.dNet += NamedQueryNumber(fields[KORGF_NET]);
        totals.dFee += NamedQueryNumber(fields[KORGF_FEE]);
        m_pReport->AddRecord(new CKORStockRealizedGainsReportRec(&fields));
    }
    if (!m_rows.empty())
        m_pReport->AddRecord(new CKORStockRealizedGainsReportRec(totals));
}

int CViewKORStockRealizedGain::GetExportOption(int nColumn)
{
    return nColumn <= KORRG_SIDE ? 1 : 0;
}

INT_PTR CViewKORStockRealizedGain::OpenCostDialog(CXTPReportRow* pRow)
{
    auto* pRecord = pRow != nullptr ? dynamic_cast<CKORStockRealizedGainsReportRec*>(pRow->GetRecord()) : nullptr;
    if (pRecord == nullptr || pRecord->GetFields() == nullptr)
        return -1;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    ZKP_ACCOUNT_INFO account {};
    if (!object || !FillRequestAccount(object.Get(), account))
        return -1;
    // The dialog keeps its own copy: a rebuild may replace the rows meanwhile.
    CGainsAvgCostDlg dialog(this, *pRecord->GetFields(), account);
    const INT_PTR nEnd = muDoModal(&dialog);
    if (nEnd == IDOK)
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    return nEnd;
}

BOOL CViewKORStockRealizedGain::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && static_cast<int>(pHeader->code) == NM_ITEMBUTTONCLICK) {
        const auto* pItem = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lParam);
        *pResult = 0;
        if (static_cast<UINT>(pItem->pt.x) == KORRG_COST_BUTTON_ID)
            OpenCostDialog(pItem->pRow);
        return TRUE;
    }
    return CMarketCreditListView::OnNotify(wParam, lParam, pResult);
}
