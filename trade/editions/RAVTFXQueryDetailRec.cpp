/*
 * Decodes one raw history record into the cells of a detail row, reading its fields by offset from
 * the record's bytes. Cells are added in the order of the RAVTD_ items, whose values are the cell
 * indexes. The entry and price texts and the side come from static helpers of CRAVStockDetailRec.
 * A combination order also gets a child row, which AddSecondLeg builds from the same bytes.
 */
#include "trade/editions/RAVTFXQueryDetailRec.h"

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/RAVStockDetailRec.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CRAVTFXQueryDetailRec, CStockTradeRec)

namespace {

const UINT IDS_WORKING = 59281;
const UINT IDS_DONE = 59282;

double DoubleAt(const BYTE* pRecord, int nOffset)
{
    // memcpy works at any offset, whereas reading through a cast pointer would need the field to
    // be aligned for a double.
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

CString DateTimeText(int nDate, int nTime)
{
    if (nDate <= 0)
        return CString();
    CString text;
    // The parts are packed as decimal digits: nTime 93005 gives 09:30:05, since 93005 / 10000 is
    // 9, 93005 / 100 % 100 is 30 and 93005 % 100 is 5. The date is split the same way.
    text.Format("%04d/%02d/%02d %02d:%02d:%02d", nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000,
        nTime / 100 % 100, nTime % 100);
    return text;
}

// Trade types of a combination order: its second leg is a row of its own.
bool IsCombination(int nTradeType)
{
    return nTradeType == 7 || nTradeType == 10;
}

}

CRAVTFXQueryDetailRec::CRAVTFXQueryDetailRec() = default;

CRAVTFXQueryDetailRec::CRAVTFXQueryDetailRec(const ZKP_TFX_QUERYORDERDETAIL_RECORD* pRecord, int nFlag)
{
    if (pRecord == NULL)
        return;
    const BYTE* p = pRecord->data;
    const int nKind = ZKPGetInt(p, ZKP_TFD_KIND_OFFSET);
    const BOOL bError = ZKPGetInt(p, ZKP_TFD_ERROR_OFFSET) != 0;
    AddItem(new CXTPReportRecordItemText(
        DateTimeText(ZKPGetInt(p, ZKP_TFD_KINDDATE_OFFSET), ZKPGetInt(p, ZKP_TFD_KINDTIME_OFFSET))));
    AddItem(new CXTPReportRecordItemText(CRAVStockDetailRec::EntryText(nKind)));
    const BOOL bCombination = IsCombination(ZKPGetInt(p, ZKP_TFD_TRADETYPE_OFFSET));
    CString symbol = ZKPGetText(p, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE);
    const CString symbol2 = ZKPGetText(p, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE);
    // A combination's second symbol is left out here because its child row shows it.
    if (!symbol2.IsEmpty() && !bCombination)
        symbol += " - " + symbol2;
    SetSideTextColorByTSID(AddItem(new CXTPReportRecordItemText(symbol)), CString(), CRAVStockDetailRec::SideOf(ZKPGetInt(p, ZKP_TFD_SIDE_OFFSET)));
    AddItem(new CXTPReportRecordItemText(ZKPGetText(p, ZKP_TFD_ORDERNO_OFFSET, ZKP_TFD_ID_SIZE)));
    AddItem(new CXTPReportRecordItemText(CRAVStockDetailRec::PriceText(ZKPGetInt(p, ZKP_TFD_TRADETYPE_OFFSET),
        ZKPGetInt(p, ZKP_TFD_PRICETYPE_OFFSET), DoubleAt(p, ZKP_TFD_PRICE_OFFSET))));
    AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_TFD_QTYORDER_OFFSET), "%.0f"));
    AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_TFD_QTYOPEN_OFFSET), "%.0f"));
    const int nMatched = ZKPGetInt(p, ZKP_TFD_QTYMATCHED_OFFSET);
    AddItem(new CXTPReportRecordItemNumber(nMatched, "%.0f"));
    CXTPReportRecordItem* pMatchPrice = AddItem(new CXTPReportRecordItemNumber(DoubleAt(p, ZKP_TFD_MATCHPRICE_OFFSET), "%.2f"));
    // With nothing filled there is no fill price, so the number is hidden behind dashes.
    if (nMatched <= 0)
        pMatchPrice->SetCaption("--");
    AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_TFD_QTYCANCEL_OFFSET), "%.0f"));
    CString status;
    // An error takes precedence over the status code. The record's own message shows only with
    // flag 1; with other flags a fixed text stands in.
    if (bError)
        status = nFlag == 1 ? ZKPGetText(p, ZKP_TFD_MESSAGE_OFFSET, ZKP_TFD_MESSAGE_SIZE)
                            : CStrUtil::LoadResourceString(61115);
    else
        status = CStrUtil::LoadResourceString(ZKPGetInt(p, ZKP_TFD_STATUS_OFFSET) == 1 ? IDS_WORKING : IDS_DONE);
    AddItem(new CXTPReportRecordItemText(status));
    SetDetailKind(bError ? 1 : 0);
    if (bCombination)
        AddSecondLeg(p);
}

void CRAVTFXQueryDetailRec::AddSecondLeg(const BYTE* p)
{
    auto* pLeg = new CRAVTFXQueryDetailRec;
    // Each column gets a cell, blank ones included, so that the contract and the quantity line up
    // with the parent row's columns.
    for (int nItem = 0; nItem < RAVTD_ITEMS; ++nItem) {
        if (nItem == RAVTD_SYMBOL) {
            SetSideTextColorByTSID(pLeg->AddItem(new CXTPReportRecordItemText(ZKPGetText(p, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE))),
                CString(), CRAVStockDetailRec::SideOf(ZKPGetInt(p, ZKP_TFD_SIDE2_OFFSET)));
        } else if (nItem == RAVTD_QTY) {
            pLeg->AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_TFD_QTYORDER_OFFSET), "%.0f"));
        } else {
            pLeg->AddItem(new CXTPReportRecordItemText(CString()));
        }
    }
    GetChilds()->Add(pLeg);
}
