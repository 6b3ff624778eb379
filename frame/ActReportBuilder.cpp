#include "frame/ActReportBuilder.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "base/OrderKindText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/RUVServiceInfo.h"

#include <cstdlib>

namespace {
const UINT kResultOk = 37168;
const UINT kResultFailed = 37169;
const UINT kHeadNew = 37254;
const UINT kHeadNewOrOther = 37255;
const UINT kHeadCancel = 37250;
const UINT kHeadChange = 37251;
const UINT kHeadFilled = 37256;
const UINT kHeadPartFilled = 37257;
const UINT kUnitStock = 41055;
const UINT kUnitFutOpt = 41056;
const UINT kUnitNone = 37274;
const UINT kQtyStock = 58104;
const UINT kQtyStockCancel = 58105;
const UINT kQtyStockChange = 58106;
const UINT kQtyFutOpt = 58107;
const UINT kQtyFutOptCancel = 58108;
const UINT kQtyFutOptChange = 58109;
const UINT kQtyFutOptPrice = 58116;
const UINT kQty4ANew = 58111;
const UINT kQty4AChange = 58112;
const UINT kQty4AFill = 58113;
const UINT kQty4ACancel = 58114;
const UINT kQty4BNew = 37266;
const UINT kQty4B = 37265;
const UINT kChangeUp = 37243;
const UINT kChangeDown = 37244;
const UINT kPriceOddLot = 37231;
const UINT kPriceKind1 = 37226;
const UINT kPriceMarket = 37229;
const UINT kPriceNone4A = 59580;
const UINT kSideOther = 37142;
const UINT kSideBuy = 37143;
const UINT kSideSell = 37144;
const UINT kSideNoteKind5 = 37230;
const UINT kNote4BCancel = 37252;
const UINT kNote4BCancelFailed = 37253;
const UINT kNote4BFill = 37267;
const UINT kNote4BChange = 37268;

enum class EBranch { New, Cancel, QtyChange, PriceChange, Fill, Other };

// The first matching flag wins; only futures and options know price changes.
EBranch BranchOf(int nFlags, BOOL bPriceChange)
{
    if (nFlags & MUT_RPT_NEW)
        return EBranch::New;
    if (nFlags & MUT_RPT_CANCEL)
        return EBranch::Cancel;
    if (nFlags & MUT_RPT_QTYCHANGE)
        return EBranch::QtyChange;
    if (bPriceChange && (nFlags & MUT_RPT_PRICECHANGE))
        return EBranch::PriceChange;
    if (nFlags & MUT_RPT_FILL)
        return EBranch::Fill;
    return EBranch::Other;
}

BOOL IsFailed(const COrder& order)
{
    return (order.m_nReportFlags & MUT_RPT_FAILED) != 0;
}

CString Join(UINT nLabel, const CString& strResult)
{
    CString strText;
    strText.Format("%s%s", (LPCTSTR)LoadResString(nLabel), (LPCTSTR)strResult);
    return strText;
}

// The server's status text wins over the branch's own headline.
CString Headline(const COrder& order, EBranch branch, UINT nNewLabel)
{
    if (!order.m_strStatusName.IsEmpty())
        return order.m_strStatusName;
    const CString strResult = LoadResString(IsFailed(order) ? kResultFailed : kResultOk);
    switch (branch) {
    case EBranch::New:
        return Join(nNewLabel, strResult);
    case EBranch::Cancel:
        return Join(kHeadCancel, strResult);
    case EBranch::QtyChange:
    case EBranch::PriceChange:
        return Join(kHeadChange, strResult);
    case EBranch::Fill:
        return LoadResString(
            order.m_nMatchQty == order.m_nQty - order.m_nCancelQty ? kHeadFilled : kHeadPartFilled);
    case EBranch::Other:
        break;
    }
    return Join(kHeadNewOrOther, strResult);
}

CString AccountAndNumber(const COrder& order, BOOL bNumber)
{
    CString strText;
    strText.Format("%s %s", (LPCTSTR)order.GetAccount(), bNumber ? (LPCTSTR)order.m_strOrderNo : "");
    return strText;
}

CString Line2(const COrder& order, EBranch branch, BOOL bNumberWithNew)
{
    if (branch == EBranch::New && !bNumberWithNew)
        return order.GetAccount();
    const BOOL bHideNumber = (branch == EBranch::New || branch == EBranch::Other) && IsFailed(order);
    return AccountAndNumber(order, !bHideNumber);
}

// Empty without the information of the order's service.
CString PriceText(const COrder& order)
{
    const RUVServiceInfo* pInfo = GetTSServiceInfo(order.m_strTSID);
    return pInfo != NULL ? pInfo->FormatPrice(order.m_dPrice, order.m_nPriceFormat) : CString();
}

// The name of the order's source in the service's source list nList.
CString SourceText(const COrder& order, WORD nList)
{
    CString strName;
    if (const RUVServiceInfo* pInfo = GetTSServiceInfo(order.m_strTSID))
        pInfo->GetSourceName(nList, order.m_chSource, strName);
    return strName;
}

CString FormatOf(UINT nID, ...)
{
    const CString strFormat = LoadResString(nID);
    va_list args;
    va_start(args, nID);
    CString strText;
    strText.FormatV(strFormat, args);
    va_end(args);
    return strText;
}

CString SymbolOr(const CString& strFormatted, const CString& strSymbol)
{
    return strFormatted.IsEmpty() ? strSymbol : strFormatted;
}

CString LineBreakThen(const CString& strText)
{
    return "\n" + strText;
}

CString Line3(const CString& strKind, const CString& strSymbol, const CString& strQty, const CString& strSource)
{
    CString strText;
    if (strSource.IsEmpty())
        strText.Format("\n%s %s %s", (LPCTSTR)strKind, (LPCTSTR)strSymbol, (LPCTSTR)strQty);
    else
        strText.Format("\n%s %s %s %s", (LPCTSTR)strKind, (LPCTSTR)strSymbol, (LPCTSTR)strQty, (LPCTSTR)strSource);
    return strText;
}

// Types 0 and 5: securities with volume units.
void BuildStockReport(const COrder& order, CActReportContent& content, BOOL bUnitReport)
{
    const EBranch branch = BranchOf(order.m_nReportFlags, FALSE);
    const BOOL bFailed = IsFailed(order);
    CString strUnit;
    if (!bUnitReport) {
        strUnit = order.GetVolUnitTypeString();
    } else {
        const CTradeUnitConverter* pConverter = DealMgr()->GetTradeUnitConverter(order.m_strSymbol);
        strUnit = pConverter != NULL ? pConverter->GetQuerySmallUnit() : LoadResString(kUnitNone);
    }
    CString strPrice = PriceText(order);
    CString strPriceUnit = LoadResString(kUnitStock);
    if (!bUnitReport && (branch == EBranch::New || branch == EBranch::Other) && order.m_dPrice == 0.0) {
        strPriceUnit.Empty();
        if (order.m_nTradeType == 2)
            strPrice = LoadResString(kPriceOddLot);
        else if (order.m_nPriceType >= 1 && order.m_nPriceType <= 4)
            strPrice = LoadResString(kPriceKind1 + static_cast<UINT>(order.m_nPriceType - 1));
        else
            strPrice.Empty();
    }
    CString strQty;
    switch (branch) {
    case EBranch::Cancel:
        if (!bFailed)
            strQty = FormatOf(kQtyStockCancel, order.m_nCancelQty, (LPCTSTR)strUnit);
        break;
    case EBranch::QtyChange:
        if (order.m_nChangeQty < 0 && !bUnitReport)
            strQty = FormatOf(kQtyStockChange, (LPCTSTR)LoadResString(kChangeDown), std::abs(order.m_nChangeQty),
                (LPCTSTR)strUnit, order.m_nQty, (LPCTSTR)strUnit);
        else if (!bFailed)
            strQty = FormatOf(kQtyStockChange, (LPCTSTR)LoadResString(kChangeUp), order.m_nChangeQty,
                (LPCTSTR)strUnit, order.m_nQty, (LPCTSTR)strUnit);
        break;
    case EBranch::Fill:
        strQty = FormatOf(
            kQtyStock, order.m_nMatchQty, (LPCTSTR)strUnit, (LPCTSTR)PriceText(order), (LPCTSTR)strPriceUnit);
        break;
    default:
        strQty = FormatOf(kQtyStock, order.m_nQty, (LPCTSTR)strUnit, (LPCTSTR)strPrice, (LPCTSTR)strPriceUnit);
        break;
    }
    const CString strKind = FormatStockOrderText(&order, 11);
    const CString strSymbol
        = SymbolOr(COrderUtil::FormatSymbolString(order.m_strSymbol, order.m_strSymbolSuffix, 1), order.m_strSymbol);
    content.m_strHead = Headline(order, branch, kHeadNew);
    content.m_strLine2 = LineBreakThen(Line2(order, branch, FALSE));
    content.m_strLine3 = Line3(strKind, strSymbol, strQty, SourceText(order, 1));
}

// Types 1, 2, 3 and 6: futures and options; trade types 8 and 10 are two legs.
void BuildFutOptReport(const COrder& order, CActReportContent& content)
{
    const EBranch branch = BranchOf(order.m_nReportFlags, TRUE);
    const BOOL bFailed = IsFailed(order);
    const BOOL bTwoLegs = order.m_nTradeType == 8 || order.m_nTradeType == 10;
    CString strPrice = PriceText(order);
    CString strPriceUnit = LoadResString(kUnitFutOpt);
    if ((branch == EBranch::New || branch == EBranch::PriceChange || branch == EBranch::Other)
        && order.m_nPriceType == 4 && order.m_dPrice == 0.0) {
        strPrice = LoadResString(kPriceMarket);
        strPriceUnit.Empty();
    }
    CString strQty;
    switch (branch) {
    case EBranch::Cancel:
        if (!bFailed && order.m_nCancelQty != 0)
            strQty = FormatOf(kQtyFutOptCancel, order.m_nCancelQty);
        break;
    case EBranch::QtyChange:
        if (!bFailed)
            strQty = FormatOf(kQtyFutOptChange, order.m_nChangeQty, order.m_nQty);
        break;
    case EBranch::PriceChange:
        strQty = FormatOf(kQtyFutOptPrice, (LPCTSTR)GetTimeInForceName(order.GetTimeInForce()), (LPCTSTR)strPrice,
            (LPCTSTR)strPriceUnit);
        break;
    case EBranch::Fill:
        strQty = FormatOf(kQtyFutOpt, order.m_nMatchQty, (LPCTSTR)PriceText(order), (LPCTSTR)LoadResString(kUnitFutOpt));
        break;
    default:
        strQty = FormatOf(kQtyFutOpt, order.m_nQty, (LPCTSTR)strPrice, (LPCTSTR)strPriceUnit);
        break;
    }
    CString strKind;
    CString strSymbol;
    if (bTwoLegs) {
        strKind = FormatOrderConditionText(&order, order.m_cSide2, 11);
        COrder::MergeOptFutID(
            strSymbol, NULL, order.m_nDeal, order.m_strSymbol, order.m_cSide1, order.m_strSymbol2, order.m_cSide2);
        if (strSymbol.IsEmpty())
            strSymbol.Format("%s-%s", (LPCTSTR)order.m_strSymbol, (LPCTSTR)order.m_strSymbol2);
    } else {
        strKind = FormatOrderConditionText(&order, order.m_nBS, branch == EBranch::PriceChange ? 3 : 11);
        strSymbol = SymbolOr(
            COrderUtil::FormatSymbolString(order.m_strSymbol, order.m_strSymbolSuffix, 0), order.m_strSymbol);
    }
    content.m_strHead = Headline(order, branch, kHeadNew);
    const CString strLine2 = Line2(order, branch, FALSE);
    content.m_strLine2 = order.m_nTradeType == 8 ? strLine2 : LineBreakThen(strLine2);
    content.m_strLine3 = Line3(strKind, strSymbol, strQty, SourceText(order, 2));
}

CString SideText(const COrder& order)
{
    const UINT nSide = order.m_nBS == 'B' ? kSideBuy : order.m_nBS == 'S' ? kSideSell : kSideOther;
    const CString strSide = LoadResString(nSide);
    const CString strNote = LoadResString(order.m_nPriceType == 5 ? kSideNoteKind5 : kSideOther);
    if (strNote.IsEmpty())
        return strSide;
    CString strText;
    strText.Format("%s(%s)", (LPCTSTR)strSide, (LPCTSTR)strNote);
    return strText;
}

// Type 4, first display.
void BuildType4ReportA(const COrder& order, CActReportContent& content)
{
    const EBranch branch = BranchOf(order.m_nReportFlags, FALSE);
    CString strPrice = PriceText(order);
    CString strPriceUnit = order.m_strPriceUnit;
    if ((branch == EBranch::QtyChange || branch == EBranch::Other) && order.m_nSubType == 0) {
        strPrice = LoadResString(kPriceNone4A);
        strPriceUnit.Empty();
    }
    CString strQty;
    switch (branch) {
    case EBranch::Cancel:
        strQty = FormatOf(kQty4ACancel, order.m_nQty);
        break;
    case EBranch::QtyChange:
        strQty = FormatOf(kQty4AChange, order.m_nQty4, (LPCTSTR)strPrice, (LPCTSTR)strPriceUnit);
        break;
    case EBranch::Fill:
        strQty = FormatOf(kQty4AFill, order.m_nQty, (LPCTSTR)PriceText(order), (LPCTSTR)order.m_strPriceUnit);
        break;
    default:
        strQty = FormatOf(kQty4ANew, order.m_nQty, (LPCTSTR)strPrice, (LPCTSTR)strPriceUnit);
        break;
    }
    content.m_strHead = Headline(order, branch, kHeadNewOrOther);
    content.m_strLine2 = Line2(order, branch, TRUE);
    content.m_strLine3 = Line3(SideText(order),
        COrderUtil::FormatSymbolString(order.m_strSymbol, order.m_strSymbolSuffix, 1), strQty, CString());
}

// Type 4, second display: a change note under the order.
void BuildType4ReportB(const COrder& order, CActReportContent& content)
{
    const EBranch branch = BranchOf(order.m_nReportFlags, FALSE);
    const CString strResult = LoadResString(IsFailed(order) ? kResultFailed : kResultOk);
    CString strPrice = PriceText(order);
    CString strPriceUnit = order.m_strPriceUnit;
    if ((branch == EBranch::New || branch == EBranch::Other) && order.m_nPriceType == 4) {
        strPrice = LoadResString(kPriceMarket);
        strPriceUnit.Empty();
    }
    CString strQty;
    CString strNote;
    switch (branch) {
    case EBranch::New:
        strQty = FormatOf(kQty4BNew, order.m_nQty, (LPCTSTR)strPrice, (LPCTSTR)strPriceUnit);
        break;
    case EBranch::Other:
        strQty = FormatOf(kQty4B, order.m_nQty, (LPCTSTR)strPrice, (LPCTSTR)strPriceUnit, order.m_nCancelQty,
            order.m_nMatchQty);
        break;
    default:
        strQty = FormatOf(kQty4B, order.m_nQty, "", "", order.m_nCancelQty, order.m_nMatchQty);
        if (branch == EBranch::Cancel)
            strNote = LoadResString(IsFailed(order) ? kNote4BCancelFailed : kNote4BCancel);
        else if (branch == EBranch::QtyChange)
            strNote = FormatOf(kNote4BChange, order.m_nChangeQty, (LPCTSTR)strResult);
        else
            strNote = FormatOf(kNote4BFill, order.m_nChangeQty, (LPCTSTR)PriceText(order), (LPCTSTR)order.m_strPriceUnit);
        break;
    }
    CString strOrder;
    strOrder.Format("%s  %s  %s\n%s", (LPCTSTR)SideText(order), (LPCTSTR)order.m_strDisplay2,
        (LPCTSTR)COrderUtil::FormatSymbolString(order.m_strSymbol, order.m_strSymbolSuffix, 1), (LPCTSTR)strQty);
    content.m_strHead = Headline(order, branch, kHeadNew);
    content.m_strLine2 = Line2(order, branch, FALSE);
    content.m_strLine3.Format("%s\n%s", (LPCTSTR)strOrder, (LPCTSTR)strNote);
}

BOOL DisplayA(const COrder& order)
{
    const bool* pValue = std::get_if<bool>(&order.m_vDisplay);
    return pValue != nullptr && *pValue;
}
}

CString CActReportBuilder::TimeText(const COrder& order)
{
    if (DealMgr()->IsTradeSimType(0))
        return order.m_tmReport.GetTime().Format("%H:%M:%S");
    CString strTime = order.m_tmReport.GetTime().Format("%H:%M:%S");
    if (order.m_tmReport.GetMillis() > 0) {
        CString strMillis;
        strMillis.Format(".%03d", order.m_tmReport.GetMillis());
        strTime += strMillis;
    }
    return strTime;
}

BOOL CActReportBuilder::Build(const COrder& order, CActReportContent& content)
{
    content.m_strTime = TimeText(order);
    switch (order.m_nDeal) {
    case 0:
        BuildStockReport(order, content, FALSE);
        return TRUE;
    case 5:
        BuildStockReport(order, content, TRUE);
        return TRUE;
    case 1:
    case 2:
    case 3:
    case 6:
        BuildFutOptReport(order, content);
        return TRUE;
    case 4:
        if (DisplayA(order))
            BuildType4ReportA(order, content);
        else
            BuildType4ReportB(order, content);
        return TRUE;
    default:
        return FALSE;
    }
}
