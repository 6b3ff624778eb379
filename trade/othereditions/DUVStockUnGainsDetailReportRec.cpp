#include "trade/othereditions/DUVStockUnGainsDetailReportRec.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CDUVStockUnGainsDetailReportRec, CStockTradeRec)

namespace {

const UINT kTotalCaption = 61109;
const UINT kButtonCaption = 61252;
const int kButtonWidth = 76;
// Colour 0 of the colour table: a loss.
const int kLossColor = 0;

}

CDUVStockUnGainsDetailReportRec::CDUVStockUnGainsDetailReportRec(const NamedQueryRow* pFields) : m_pFields(pFields)
{
    SetOrder(nullptr);
    if (pFields == nullptr || pFields->size() < DUVDF_FIELDS)
        return;
    auto field = [pFields](int nField) { return (*pFields)[static_cast<size_t>(nField)]; };
    AddItem(NamedQueryDateCell(field(DUVDF_TDATE)));
    AddItem(NamedQueryTextCell(NamedQueryMarketText(field(DUVDF_MARKET))));
    CString strCaption;
    strCaption.Format("%s(%s)", field(DUVDF_STOCKNAME).GetString(), field(DUVDF_STOCKID).GetString());
    AddItem(new CReportRecordItemProdID(strCaption, field(DUVDF_STOCKID)));
    AddItem(NamedQueryKindCell(field(DUVDF_OT)));
    AddItem(NamedQuerySideCell(field(DUVDF_BS)));
    CString strQty;
    strQty.Format("%d", std::atoi(field(DUVDF_QTY).GetString()));
    AddItem(NamedQueryNumberCell(strQty, ""));
    AddItem(NamedQueryNumberCell(field(DUVDF_PRICE), "%.2f"));
    const CString strModified = field(DUVDF_MODIFYCOST);
    AddItem(NamedQueryNumber(strModified) > 0 ? NamedQueryNumberCell(strModified, "%.2f") : NamedQueryTextCell("--"));
    AddItem(NamedQueryNumberCell(field(DUVDF_AMT), ""));
    AddItem(NamedQueryNumberCell(field(DUVDF_MARKETVALUE), "%.2f"));
    AddItem(NamedQueryNumberCell(field(DUVDF_INMONEY), "%.0f"));
    for (auto [nField, pszFormat] : { std::pair(DUVDF_NET, "%.0f"), std::pair(DUVDF_RETIO, "%.2f") }) {
        CXTPReportRecordItem* pItem = NamedQueryNumberCell(field(nField), pszFormat);
        if (NamedQueryNumber(field(nField)) < 0)
            pItem->SetTextColor(GetColor(kLossColor));
        AddItem(pItem);
    }
    AddItem(NamedQueryNumberCell(field(DUVDF_FEE), "%.0f"));
    AddItem(NamedQueryButtonCell(DUVD_COST_BUTTON_ID, kButtonCaption, kButtonWidth));
}

CDUVStockUnGainsDetailReportRec::CDUVStockUnGainsDetailReportRec(const DUVDetailTotals& totals)
{
    SetOrder(nullptr);
    for (int nItem = 0; nItem < DUVD_COLUMNS; ++nItem) {
        CMutBaseRecItem* pItem = NamedQueryTextCell(CString());
        switch (nItem) {
        case DUVD_SIDE: pItem->SetCaption(CStrUtil::LoadResourceString(kTotalCaption)); break;
        case DUVD_QTY: pItem->SetCaption(NamedQueryTotalText(totals.dQty, 0)); break;
        case DUVD_AMT: pItem->SetCaption(NamedQueryTotalText(totals.dAmt, 0)); break;
        case DUVD_INMONEY: pItem->SetCaption(NamedQueryTotalText(totals.dInMoney, 0)); break;
        case DUVD_FEE: pItem->SetCaption(NamedQueryTotalText(totals.dFee, 0)); break;
        default: break;
        }
        AddItem(pItem);
    }
    NamedQuerySetGainTotals(static_cast<CMutBaseRecItem*>(GetItem(DUVD_NET)), static_cast<CMutBaseRecItem*>(GetItem(DUVD_RATE)),
        totals.dNet, totals.dAmt);
}
