#include "trade/othereditions/KORStockRealizedGainsReportRec.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CKORStockRealizedGainsReportRec, CStockTradeRec)

namespace {

const UINT kTotalCaption = 61109;
const UINT kButtonCaption = 61252;
const int kButtonWidth = 76;
// Colour 0 of the colour table: a loss.
const int kLossColor = 0;

}

CString CKORStockRealizedGainsReportRec::MarketText(const CString& strCode)
{
    return NamedQueryMarketText(strCode);
}

int CKORStockRealizedGainsReportRec::CodeNumber(const CString& strCode)
{
    return NamedQueryCodeNumber(strCode);
}

int CKORStockRealizedGainsReportRec::RequestTradeType(const CString& strCode)
{
    return NamedQueryTradeType(strCode);
}

CString CKORStockRealizedGainsReportRec::CreditCell(const CString& strCode, BOOL bLending)
{
    const int t = RequestTradeType(strCode);
    if (t == 0)
        return "1";
    if (t == 1 || t == 3 || t == 5 || t == 7)
        return "2";
    if (t == 2 || t == 4 || t == 6 || t == 8)
        return "3";
    return bLending && CodeNumber(strCode) == 9 ? "4" : "";
}

CKORStockRealizedGainsReportRec::CKORStockRealizedGainsReportRec(const NamedQueryRow* pFields) : m_pFields(pFields)
{
    SetOrder(nullptr);
    if (pFields == nullptr || pFields->size() < KORGF_FIELDS)
        return;
    auto field = [pFields](int nField) { return (*pFields)[static_cast<size_t>(nField)]; };
    AddItem(NamedQueryDateCell(field(KORGF_TDATE)));
    AddItem(NamedQueryTextCell(MarketText(field(KORGF_MARKET))));
    CString strCaption;
    strCaption.Format("%s(%s)", field(KORGF_STOCKNAME).GetString(), field(KORGF_STOCKID).GetString());
    AddItem(new CReportRecordItemProdID(strCaption, field(KORGF_STOCKID)));
    AddItem(NamedQueryKindCell(field(KORGF_OT)));
    AddItem(NamedQuerySideCell(field(KORGF_BS)));
    CString strQty;
    strQty.Format("%d", std::atoi(field(KORGF_QTY).GetString()));
    AddItem(NamedQueryNumberCell(strQty, ""));
    AddItem(NamedQueryNumberCell(field(KORGF_PRICE), "%.2f"));
    AddItem(NamedQueryNumberCell(field(KORGF_COST), ""));
    const CString strModified = field(KORGF_MODIFYCOST);
    AddItem(NamedQueryNumber(strModified) > 0 ? NamedQueryNumberCell(strModified, "") : NamedQueryTextCell("--"));
    AddItem(NamedQueryNumberCell(field(KORGF_INMONEY), "%.0f"));
    // A loss colours the rate too, whatever the rate's own sign.
    const BOOL bLoss = NamedQueryNumber(field(KORGF_NET)) < 0;
    for (auto [nField, pszFormat] : { std::pair(KORGF_NET, "%.0f"), std::pair(KORGF_RETIO, "%.2f") }) {
        CXTPReportRecordItem* pItem = NamedQueryNumberCell(field(nField), pszFormat);
        if (bLoss)
            pItem->SetTextColor(GetColor(kLossColor));
        AddItem(pItem);
    }
    AddItem(NamedQueryNumberCell(field(KORGF_FEE), "%.0f"));
    AddItem(NamedQueryButtonCell(KORRG_COST_BUTTON_ID, kButtonCaption, kButtonWidth));
}

CKORStockRealizedGainsReportRec::CKORStockRealizedGainsReportRec(const KORGainsTotals& totals)
{
    SetOrder(nullptr);
    for (int nItem = 0; nItem < KORRG_COLUMNS; ++nItem) {
        CMutBaseRecItem* pItem = NamedQueryTextCell(CString());
        switch (nItem) {
        case KORRG_SIDE: pItem->SetCaption(CStrUtil::LoadResourceString(kTotalCaption)); break;
        case KORRG_QTY: pItem->SetCaption(NamedQueryTotalText(totals.dQty, 0)); break;
        case KORRG_COST: pItem->SetCaption(NamedQueryTotalText(totals.dCost, 0)); break;
        case KORRG_INMONEY: pItem->SetCaption(NamedQueryTotalText(totals.dInMoney, 0)); break;
        case KORRG_FEE: pItem->SetCaption(NamedQueryTotalText(totals.dFee, 0)); break;
        default: break;
        }
        AddItem(pItem);
    }
    NamedQuerySetGainTotals(static_cast<CMutBaseRecItem*>(GetItem(KORRG_NET)), static_cast<CMutBaseRecItem*>(GetItem(KORRG_RATE)),
        totals.dNet, totals.dCost);
}
