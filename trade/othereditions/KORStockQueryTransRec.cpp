#include "trade/othereditions/KORStockQueryTransRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CKORStockQueryTransRec, CStockTradeRec)

namespace {

const UINT kTotalCaption = 61109;
const UINT kDayTradeText = 48010;
const UINT kCashText = 37203;
const int kDayTradeKind = 16;
// Colour 0 of the colour table: a payment.
const int kNegativeColor = 0;

// The fields of the columns from KORQT_FEE to KORQT_NET.
const int kFieldOf[] = { KORTF_F2, KORTF_F3, KORTF_F6, KORTF_F5, KORTF_F8, KORTF_F10, KORTF_F4, KORTF_F13, KORTF_NET };

double Read(const NamedQueryRow& fields, int nField)
{
    return NamedQueryNumber(fields[static_cast<size_t>(nField)]);
}

CReportRecordItemNumber* Whole(double dValue)
{
    return new CReportRecordItemNumber(dValue, "%.0f", -1, CString(), CString(), 0);
}

}

int CKORStockQueryTransRec::FieldOf(int nItem)
{
    return nItem >= KORQT_FEE && nItem < KORQT_COLUMNS ? kFieldOf[nItem - KORQT_FEE] : -1;
}

double CKORStockQueryTransRec::Figure(const NamedQueryRow& fields, int nItem)
{
    if (fields.size() < KORTF_FIELDS)
        return 0;
    if (nItem == KORQT_QTY)
        return Read(fields, KORTF_QTY);
    if (nItem == KORQT_AMOUNT)
        return fields[KORTF_QTY].IsEmpty() || fields[KORTF_PRICE].IsEmpty() ? 0 : Read(fields, KORTF_QTY) * Read(fields, KORTF_PRICE);
    const int nField = FieldOf(nItem);
    return nField >= 0 ? Read(fields, nField) : 0;
}

CKORStockQueryTransRec::CKORStockQueryTransRec(const NamedQueryRow& fields)
{
    SetOrder(nullptr);
    if (fields.size() < KORTF_FIELDS)
        return;
    AddItem(NamedQueryDateCell(fields[KORTF_TDATE]));
    const char cSide = fields[KORTF_BS] == "S" ? 'S' : 'B';
    const int t = CKORStockRealizedGainsReportRec::RequestTradeType(fields[KORTF_OT]);
    CString strKind;
    if (t == kDayTradeKind)
        strKind = CStrUtil::LoadResourceString(kDayTradeText);
    else {
        COrder kind;
        kind.SetOrderType(COrderUtil::ConvertZKP_OT(t));
        const CString strCredit = kind.FormatOTString(DealMgr()->GetCreditType(), 0, 0);
        strKind = (strCredit.IsEmpty() ? CStrUtil::LoadResourceString(kCashText) : strCredit) + COrderUtil::FormatBSString(cSide);
    }
    auto* pKind = NamedQueryTextCell(strKind);
    SetSideTextColorByTSID(pKind, DealMgr()->GetActServiceTSID(), cSide);
    AddItem(pKind);
    // The service's name first; the symbol table's where it gives none.
    CString strName = fields[KORTF_STOCKNAME];
    if (strName.IsEmpty()) {
        CString strSymbol;
        COrderUtil::ConvertSymbol(fields[KORTF_STOCKID].GetString(), 0, strSymbol, strName);
    }
    CString strCaption;
    strCaption.Format("%s(%s)", strName.GetString(), fields[KORTF_STOCKID].GetString());
    AddItem(new CReportRecordItemProdID(strCaption, fields[KORTF_STOCKID]));
    AddItem(new CReportRecordItemNumber(static_cast<double>(std::atoi(fields[KORTF_QTY].GetString())), 0, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(Read(fields, KORTF_PRICE), "%.2f", -1, CString(), CString(), 0));
    AddItem(Whole(Figure(fields, KORQT_AMOUNT)));
    const double dFee = std::atof(fields[KORTF_F2].IsEmpty() ? "0" : fields[KORTF_F2].GetString());
    if (dFee > 0)
        AddItem(Whole(dFee));
    else
        AddItem(NamedQueryTextCell("--"));
    for (int nItem = KORQT_TAX; nItem < KORQT_COLUMNS; ++nItem) {
        auto* pItem = Whole(Figure(fields, nItem));
        if (nItem == KORQT_NET && Figure(fields, nItem) < 0)
            pItem->SetTextColor(GetColor(kNegativeColor));
        AddItem(pItem);
    }
}

CKORStockQueryTransRec::CKORStockQueryTransRec(const KORTransTotals& totals)
{
    SetOrder(nullptr);
    for (int nItem = 0; nItem < KORQT_COLUMNS; ++nItem) {
        CMutBaseRecItem* pItem = NamedQueryTextCell(CString());
        if (nItem == KORQT_SYMBOL)
            pItem->SetCaption(CStrUtil::LoadResourceString(kTotalCaption));
        else if (nItem >= KORQT_QTY && nItem != KORQT_PRICE) {
            const double dTotal = totals[static_cast<size_t>(nItem - KORQT_QTY)];
            CString strText;
            strText.Format("%f", dTotal);
            pItem->SetCaption(COrderUtil::ConvertNumber(strText, 0));
            if (nItem == KORQT_NET && dTotal < 0)
                pItem->SetTextColor(GetColor(kNegativeColor));
        }
        AddItem(pItem);
    }
}
