#include "trade/othereditions/ViewKORStockRealizedGain.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/othereditions/GainsAvgCostDlg.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CViewKORStockRealizedGain, CNamedQueryListView)

namespace {

const UINT kTitle = 61265;
const UINT kAllText = 61239;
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

const char* const kMarketCodes[] = { "", "T", "O", "E" };
const std::pair<UINT, int> kKinds[] = { { kAllText, 17 }, { 37203, 0 }, { 48001, 1 }, { 48002, 2 }, { 61266, 9 },
    { 48010, 15 } };

}

CViewKORStockRealizedGain::CViewKORStockRealizedGain()
    : CNamedQueryListView(KORREALIZEDGAIN_TEMPLATE_ID, kTitle, kColumns, static_cast<int>(std::size(kColumns)), KORRG_SYMBOL)
{
}

CViewKORStockRealizedGain::~CViewKORStockRealizedGain() = default;

void CViewKORStockRealizedGain::OnInitialUpdate()
{
    for (auto [pCombo, nID] : { std::pair(&m_cbMarket, KORREALIZEDGAIN_MARKET_ID), std::pair(&m_cbKind, KORREALIZEDGAIN_KIND_ID) })
        if (pCombo->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pCombo->SubclassDlgItem(nID, this);
    FillFilterCombos();
    CNamedQueryListView::OnInitialUpdate();
}

void CViewKORStockRealizedGain::FillFilterCombos()
{
    if (m_cbMarket.m_hWnd != NULL) {
        m_cbMarket.ResetContent();
        const UINT kMarkets[] = { kAllText, 61237, 61238, 61258 };
        const BOOL bEmerging = TradesEmerging();
        for (int i = 0; i < (bEmerging ? 4 : 3); ++i)
            m_cbMarket.SetItemData(m_cbMarket.AddString(CStrUtil::LoadResourceString(kMarkets[i])), static_cast<DWORD_PTR>(i));
        m_cbMarket.SetCurSel(bEmerging && ShowsEmergingGroup() ? 3 : 0);
    }
    if (m_cbKind.m_hWnd != NULL) {
        FillComboEntries(m_cbKind, kKinds, std::size(kKinds));
        m_cbKind.SetCurSel(0);
    }
}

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
    if (fields.size() < KORGF_FIELDS || nKind == CB_ERR)
        return FALSE;
    if (nMarket > 0 && (nMarket >= static_cast<int>(std::size(kMarketCodes)) || fields[KORGF_MARKET] != kMarketCodes[nMarket]))
        return FALSE;
    const int t = CKORStockRealizedGainsReportRec::RequestTradeType(fields[KORGF_OT]);
    switch (nKind) {
    case 0: return TRUE;
    case 1: return t == 0;
    case 2: return t == 1 || t == 3 || t == 5 || t == 7;
    case 3: return t == 2 || t == 4 || t == 6 || t == 8;
    case 4: return t == 9;
    case 5: return t == 15;
    default: return FALSE;
    }
}

void CViewKORStockRealizedGain::FillRows()
{
    const int nMarket = m_cbMarket.m_hWnd != NULL ? m_cbMarket.GetCurSel() : CB_ERR;
    const int nKind = m_cbKind.m_hWnd != NULL ? m_cbKind.GetCurSel() : CB_ERR;
    // Another account's answer shows no trades under this one.
    const BOOL bAsked = IsAnswerAccountShown();
    KORGainsTotals totals;
    for (const NamedQueryRow& fields : m_rows) {
        if (!bAsked || !PassesFilters(fields, nMarket, nKind))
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

BOOL CViewKORStockRealizedGain::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && (nID == KORREALIZEDGAIN_MARKET_ID || nID == KORREALIZEDGAIN_KIND_ID)) {
        CComboBox& combo = nID == KORREALIZEDGAIN_MARKET_ID ? m_cbMarket : m_cbKind;
        if (combo.m_hWnd != NULL && combo.GetCurSel() != CB_ERR)
            RebuildRows();
        return TRUE;
    }
    return CNamedQueryListView::OnCommand(wParam, lParam);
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
    return CNamedQueryListView::OnNotify(wParam, lParam, pResult);
}
