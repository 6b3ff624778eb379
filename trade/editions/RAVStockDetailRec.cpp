#include "trade/editions/RAVStockDetailRec.h"

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/StrUtil.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CRAVStockDetailRec, CStockTradeRec)

namespace {

const UINT IDS_SUCCEEDED = 59280;
const UINT IDS_FAILED = 61115;

double DoubleAt(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

}

CString CRAVStockDetailRec::ConditionText(int nCondition)
{
    switch (nCondition) {
    case 'F':
        return CStrUtil::LoadResourceString(37282);
    case 'I':
        return CStrUtil::LoadResourceString(37283);
    case 'R':
        return CStrUtil::LoadResourceString(37279);
    default:
        return CString();
    }
}

CString CRAVStockDetailRec::PriceText(int nTradeType, int nPriceType, double dPrice)
{
    if (nTradeType == 2 && dPrice == 0)
        return CStrUtil::LoadResourceString(37231);
    if (dPrice == 0) {
        const UINT kNamed[] = { 0, 37226, 37227, 37228, 37229 };
        if (nPriceType >= 1 && nPriceType <= 4)
            return CStrUtil::LoadResourceString(kNamed[nPriceType]);
    }
    CString text;
    text.Format("%.2f", dPrice);
    return text;
}

namespace {

CString TimeText(int nDate, int nTime, int nMillis)
{
    CString text;
    if (nDate > 0)
        text.Format("%04d/%02d/%02d %02d:%02d:%02d.%03d", nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000,
            nTime / 100 % 100, nTime % 100, nMillis);
    return text;
}

}

int CRAVStockDetailRec::SideOf(int nCode)
{
    return nCode == 1 ? 'B' : nCode == 2 ? 'S' : 'N';
}

CRAVStockDetailRec::CRAVStockDetailRec(const ZKP_QUERYORDERDETAIL_RECORD* pRecord, int nFlag)
{
    if (pRecord == NULL)
        return;
    const BYTE* p = pRecord->data;
    const int nKind = ZKPGetInt(p, ZKP_QD_KIND_OFFSET);
    const int nFill = 5;
    AddItem(new CXTPReportRecordItemText(EntryText(nKind)));
    CXTPReportRecordItem* pSymbol = AddItem(new CXTPReportRecordItemText(ZKPGetText(p, ZKP_QD_SYMBOL_OFFSET, ZKP_QD_SYMBOL_SIZE)));
    SetSideTextColorByTSID(pSymbol, CString(), SideOf(ZKPGetInt(p, ZKP_QD_SIDE_OFFSET)));
    AddItem(new CXTPReportRecordItemText(ConditionText(ZKPGetInt(p, ZKP_QD_TIMEINFORCE_OFFSET))));
    AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_QD_QTYORDER_OFFSET), "%.0f"));
    const double dPrice = DoubleAt(p, ZKP_QD_PRICE_OFFSET);
    AddItem(new CXTPReportRecordItemText(nKind == nFill
            ? PriceText(0, 0, dPrice)
            : PriceText(ZKPGetInt(p, ZKP_QD_TRADETYPE_OFFSET), ZKPGetInt(p, ZKP_QD_PRICETYPE_OFFSET), dPrice)));
    AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_QD_QTYCANCEL_OFFSET), "%.0f"));
    AddItem(new CXTPReportRecordItemNumber(ZKPGetInt(p, ZKP_QD_QTYMATCHED_OFFSET), "%.0f"));
    SetDetailKind(nFlag != 0 ? nFlag : ZKPGetInt(p, ZKP_QD_FLAG_OFFSET));
    // A row of word 0 tells no quantity left.
    CXTPReportRecordItem* pOpen = AddItem(new CXTPReportRecordItemNumber(GetDetailKind() != 0 ? ZKPGetInt(p, ZKP_QD_QTYOPEN_OFFSET) : 0, "%.0f"));
    if (GetDetailKind() == 0)
        pOpen->SetCaption("--");
    AddItem(new CXTPReportRecordItemText(
        TimeText(ZKPGetInt(p, ZKP_QD_DATE_OFFSET), ZKPGetInt(p, ZKP_QD_TIME_OFFSET), ZKPGetInt(p, ZKP_QD_MS_OFFSET))));
    AddItem(new CXTPReportRecordItemText(ZKPGetText(p, ZKP_QD_ORDERNO_OFFSET, ZKP_QD_ID_SIZE)));
    const BOOL bSucceeded = ZKPGetInt(p, ZKP_QD_RESULT_OFFSET) == 1;
    AddItem(new CXTPReportRecordItemText(CStrUtil::LoadResourceString(bSucceeded ? IDS_SUCCEEDED : IDS_FAILED)));
}

CString CRAVStockDetailRec::EntryText(int nKind)
{
    static const struct {
        int nKind;
        UINT nText;
    } kEntries[] = { { 0, 59276 }, { 1, 59270 }, { 3, 37164 }, { 4, 37167 }, { 5, 37166 }, { 9, 59271 },
        { 11, 59277 }, { 31, 59274 }, { 39, 59278 }, { 41, 59275 }, { 49, 59279 } };
    for (const auto& entry : kEntries)
        if (entry.nKind == nKind)
            return CStrUtil::LoadResourceString(entry.nText);
    return CString();
}
