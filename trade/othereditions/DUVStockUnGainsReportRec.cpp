#include "trade/othereditions/DUVStockUnGainsReportRec.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CDUVStockUnGainsReportRec, CStockTradeRec)

namespace {

const UINT kTotalCaption = 61109;
const UINT kDetailCaption = 61031;
const UINT kOrderCaption = 61273;
const int kButtonWidth = 38;
// Colour 0 of the colour table: a loss.
const int kLossColor = 0;

}

CDUVStockUnGainsReportRec::CDUVStockUnGainsReportRec(const NamedQueryRow* pFields) : m_pFields(pFields)
{
    SetOrder(nullptr);
    if (pFields == nullptr || pFields->size() < DUVUF_FIELDS)
        return;
    auto field = [pFields](int nField) { return (*pFields)[static_cast<size_t>(nField)]; };
    CString strCaption;
    strCaption.Format("%s(%s)", field(DUVUF_STOCKNAME).GetString(), field(DUVUF_STOCKID).GetString());
    AddItem(new CReportRecordItemProdID(strCaption, field(DUVUF_STOCKID)));
    AddItem(NamedQueryTextCell(NamedQueryMarketText(field(DUVUF_MARKET))));
    AddItem(NamedQueryKindCell(field(DUVUF_OT)));
    CString strQty;
    strQty.Format("%d", std::atoi(field(DUVUF_QTY).GetString()));
    AddItem(NamedQueryNumberCell(strQty, ""));
    AddItem(NamedQueryNumberCell(field(DUVUF_PRICE), "%.2f"));
    AddItem(NamedQueryNumberCell(field(DUVUF_MARKETPRICE), "%.2f"));
    AddItem(NamedQueryNumberCell(field(DUVUF_MARKETAMT), "%.0f"));
    AddItem(NamedQueryNumberCell(field(DUVUF_INCOME), "%.0f"));
    AddItem(NamedQueryNumberCell(field(DUVUF_AMT), "%.0f"));
    for (auto [nField, pszFormat] : { std::pair(DUVUF_NET, "%.0f"), std::pair(DUVUF_RETIO, "%.2f") }) {
        CXTPReportRecordItem* pItem = NamedQueryNumberCell(field(nField), pszFormat);
        if (NamedQueryNumber(field(nField)) < 0)
            pItem->SetTextColor(GetColor(kLossColor));
        AddItem(pItem);
    }
    AddItem(NamedQueryButtonCell(DUVUG_DETAIL_LINK_ID, kDetailCaption, kButtonWidth));
    CXTPReportRecordItem* pOrder = NamedQueryButtonCell(DUVUG_ORDER_BUTTON_ID, kOrderCaption, kButtonWidth);
    pOrder->SetTextColor(RGB(255, 0, 0));
    AddItem(pOrder);
}

CDUVStockUnGainsReportRec::CDUVStockUnGainsReportRec(const DUVUnGainsTotals& totals)
{
    SetOrder(nullptr);
    for (int nItem = 0; nItem < DUVUG_COLUMNS; ++nItem) {
        CMutBaseRecItem* pItem = NamedQueryTextCell(CString());
        switch (nItem) {
        case DUVUG_MARKETPRICE: pItem->SetCaption(CStrUtil::LoadResourceString(kTotalCaption)); break;
        case DUVUG_MARKETAMT: pItem->SetCaption(NamedQueryTotalText(totals.dMarketAmt, 0)); break;
        case DUVUG_INCOME: pItem->SetCaption(NamedQueryTotalText(totals.dIncome, 0)); break;
        case DUVUG_AMT: pItem->SetCaption(NamedQueryTotalText(totals.dAmt, 0)); break;
        default: break;
        }
        AddItem(pItem);
    }
    NamedQuerySetGainTotals(static_cast<CMutBaseRecItem*>(GetItem(DUVUG_NET)), static_cast<CMutBaseRecItem*>(GetItem(DUVUG_RATE)),
        totals.dNet, totals.dAmt);
}
