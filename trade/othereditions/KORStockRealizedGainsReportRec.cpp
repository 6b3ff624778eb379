#include "trade/othereditions/KORStockRealizedGainsReportRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CKORStockRealizedGainsReportRec, CStockTradeRec)

namespace {

const UINT kListedText = 61237;
const UINT kCounterText = 61238;
const UINT kEmergingText = 61258;
const UINT kBuyText = 37143;
const UINT kSellText = 37144;
const UINT kTotalCaption = 61109;
const UINT kCashText = 37203;
const UINT kButtonCaption = 61252;
const int kButtonWidth = 76;
// Colour 0 of the colour table: a loss; 1 a sale; 5 neither side.
const int kLossColor = 0;
const int kSellColor = 1;
const int kNoSideColor = 5;

CString Formatted(double dValue, int nDecimals)
{
    CString strText;
    strText.Format("%f", dValue);
    return COrderUtil::ConvertNumber(strText, nDecimals);
}

CReportRecordItemNumber* NumberCell(const CString& strText, LPCTSTR pszFormat)
{
    return new CReportRecordItemNumber(NamedQueryNumber(strText), pszFormat, -1, CString(), CString(), 0);
}

}

CString CKORStockRealizedGainsReportRec::MarketText(const CString& strCode)
{
    if (strCode == "T")
        return CStrUtil::LoadResourceString(kListedText);
    if (strCode == "O")
        return CStrUtil::LoadResourceString(kCounterText);
    if (strCode == "E")
        return CStrUtil::LoadResourceString(kEmergingText);
    return strCode;
}

int CKORStockRealizedGainsReportRec::CodeNumber(const CString& strCode)
{
    const int n = std::atoi(strCode.GetString());
    return n >= 1 && n <= 16 ? n : 0;
}

int CKORStockRealizedGainsReportRec::RequestTradeType(const CString& strCode)
{
    // The service counts its credit kinds from 1, the request from 0.
    const int n = CodeNumber(strCode);
    return n > 0 ? n - 1 : 0;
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
    COrder kind;
    kind.SetOrderType(COrderUtil::ConvertZKP_OT(RequestTradeType(field(KORGF_OT))));
    const CString strKind = kind.FormatOTString(DealMgr()->GetCreditType(), 0, 0);
    AddItem(NamedQueryTextCell(strKind.IsEmpty() ? CStrUtil::LoadResourceString(kCashText) : strKind));
    const CString strSide = field(KORGF_BS);
    auto* pSide = NamedQueryTextCell(strSide == "B" ? CStrUtil::LoadResourceString(kBuyText)
            : strSide == "S"              ? CStrUtil::LoadResourceString(kSellText)
                                          : CString());
    pSide->SetTextColor(GetColor(strSide == "B" ? kLossColor : strSide == "S" ? kSellColor : kNoSideColor));
    AddItem(pSide);
    AddItem(new CReportRecordItemNumber(static_cast<double>(std::atoi(field(KORGF_QTY).GetString())), 0, CString(), CString(), 0));
    AddItem(NumberCell(field(KORGF_PRICE), "%.2f"));
    AddItem(new CReportRecordItemNumber(std::atof(field(KORGF_COST).GetString()), 0, CString(), CString(), 0));
    const CString strModified = field(KORGF_MODIFYCOST).IsEmpty() ? CString("0") : field(KORGF_MODIFYCOST);
    if (std::atof(strModified.GetString()) > 0)
        AddItem(new CReportRecordItemNumber(std::atof(strModified.GetString()), 0, CString(), CString(), 0));
    else
        AddItem(NamedQueryTextCell("--"));
    AddItem(NumberCell(field(KORGF_INMONEY), "%.0f"));
    // A loss colours the rate too, whatever the rate's own sign.
    const BOOL bLoss = std::atof(field(KORGF_NET).GetString()) < 0;
    for (auto [nField, pszFormat] : { std::pair(KORGF_NET, "%.0f"), std::pair(KORGF_RETIO, "%.2f") }) {
        auto* pItem = NumberCell(field(nField), pszFormat);
        if (bLoss)
            pItem->SetTextColor(GetColor(kLossColor));
        AddItem(pItem);
    }
    AddItem(NumberCell(field(KORGF_FEE), "%.0f"));
    auto* pButtons = new CRowCmdLinkArray;
    pButtons->Add(new CRowCmdText(KORRG_COST_BUTTON_ID, CStrUtil::LoadResourceString(kButtonCaption), TRUE));
    AddItem(new CMutRecItemTextButtons(pButtons, kButtonWidth));
}

CKORStockRealizedGainsReportRec::CKORStockRealizedGainsReportRec(const KORGainsTotals& totals)
{
    SetOrder(nullptr);
    for (int nItem = 0; nItem < KORRG_COLUMNS; ++nItem) {
        CMutBaseRecItem* pItem = NamedQueryTextCell(CString());
        switch (nItem) {
        case KORRG_SIDE: pItem->SetCaption(CStrUtil::LoadResourceString(kTotalCaption)); break;
        case KORRG_QTY: pItem->SetCaption(Formatted(totals.dQty, 0)); break;
        case KORRG_COST: pItem->SetCaption(Formatted(totals.dCost, 0)); break;
        case KORRG_INMONEY: pItem->SetCaption(Formatted(totals.dInMoney, 0)); break;
        case KORRG_FEE: pItem->SetCaption(Formatted(totals.dFee, 0)); break;
        case KORRG_NET:
            pItem->SetCaption(Formatted(totals.dNet, 0));
            if (totals.dNet < 0)
                pItem->SetTextColor(GetColor(kLossColor));
            break;
        case KORRG_RATE:
            if (totals.dCost > 0) {
                pItem->SetCaption(Formatted(totals.dNet / totals.dCost * 100, 2));
                if (totals.dNet < 0)
                    pItem->SetTextColor(GetColor(kLossColor));
            }
            break;
        default: break;
        }
        AddItem(pItem);
    }
}
