// The message result of COrderHelper: the trading proxy's securities report
// texts (a header of category, channel and kind, then tagged items) and its
// futures and options fill texts taken into orders, each with its fills.
#include "outside/muTrade/OrderHelper.h"

#include "outside/PostProxy/PostProxy.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <variant>

namespace {

// A fill's fee and tax as its report gives them; where it gives none, the
// trade manager's estimate once its rates are read, else nothing.
double FillFee(const COrder& fill)
{
    if (std::holds_alternative<double>(fill.m_vExtValue1) || !DealMgr()->IsTaxAndFeeInit())
        return COrder::ExtFigure(fill.m_vExtValue1);
    return DealMgr()->EstimateFee(fill.m_dMatchPrice * fill.m_nMatchQty);
}

double FillTax(char cSide, const COrder& fill)
{
    if (std::holds_alternative<double>(fill.m_vExtValue2) || !DealMgr()->IsTaxAndFeeInit())
        return COrder::ExtFigure(fill.m_vExtValue2);
    return DealMgr()->EstimateTax(cSide, fill.m_dMatchPrice * fill.m_nMatchQty);
}

// The items of one part of a report text, by tag.
std::map<int, CString> Items(const CString& strPart)
{
    std::map<int, CString> items;
    int nStart = 0;
    while (nStart <= strPart.GetLength()) {
        int nEnd = strPart.Find(ZKM_REPORT_ITEMS, nStart);
        if (nEnd < 0)
            nEnd = strPart.GetLength();
        const CString strItem = strPart.Mid(nStart, nEnd - nStart);
        const int nValue = strItem.Find(ZKM_REPORT_VALUE);
        if (nValue > 0)
            items[atoi(strItem.Left(nValue))] = strItem.Mid(nValue + 1);
        nStart = nEnd + 1;
    }
    return items;
}

// Local time of a report's "yyyymmdd" and "hhmmss"; 0 when either is not one.
time_t ReportTime(const CString& strDate, const CString& strTime)
{
    if (strDate.GetLength() != 8 || strTime.GetLength() != 6)
        return 0;
    struct tm when = {};
    const long nDate = atol(strDate);
    const long nTime = atol(strTime);
    when.tm_year = static_cast<int>(nDate / 10000) - 1900;
    when.tm_mon = static_cast<int>(nDate / 100 % 100) - 1;
    when.tm_mday = static_cast<int>(nDate % 100);
    when.tm_hour = static_cast<int>(nTime / 10000);
    when.tm_min = static_cast<int>(nTime / 100 % 100);
    when.tm_sec = static_cast<int>(nTime % 100);
    when.tm_isdst = -1;
    return mktime(&when);
}

} // namespace

int COrderHelper::GetMsgStatus(CMsgStatus& status) const
{
    status = m_msgStatus;
    return 0;
}

int COrderHelper::SetMsgStatus(CMsgStatus status)
{
    m_msgStatus = status;
    return 0;
}

BOOL COrderHelper::SetMsgData(IMSGData* pData)
{
    if (pData == NULL)
        return FALSE;
    const long nLength = pData->GetRecordLength();
    for (long i = 0; i < pData->GetRecordCount(); ++i) {
        const char* pszRecord = reinterpret_cast<const char*>(pData->GetRecord(i));
        if (pszRecord != NULL && nLength > 0)
            AddReportText(CString(pszRecord, static_cast<int>(strnlen(pszRecord, static_cast<size_t>(nLength)))));
    }
    m_matchGroups.clear();
    return TRUE;
}

namespace {

// The desk's order types 1 and 3 buy and sell on financing, 2 and 4 sell
// short and buy back; the rest are cash.
int OrderKindOf(const CString& strOrderType)
{
    const int nType = atoi(strOrderType);
    if (nType == 1 || nType == 3)
        return MUT_CREDIT_FINANCING;
    return nType == 2 || nType == 4 ? MUT_CREDIT_SHORTSALE : 0;
}

void SetStateCode(COrder& order)
{
    if (order.m_nMatchQty <= 0)
        order.m_nStateCode = MUT_STATE_UNFILLED;
    else
        order.m_nStateCode = order.m_nMatchQty < order.GetQuantity() ? MUT_STATE_PARTFILLED : MUT_STATE_FILLED;
}

} // namespace

BOOL COrderHelper::AddReportText(const CString& strText)
{
    const int nParts = strText.Find(ZKM_REPORT_PARTS);
    if (nParts < 0)
        return AddFutOptFillText(strText);
    std::map<int, CString> header = Items(strText.Left(nParts));
    std::map<int, CString> body = Items(strText.Mid(nParts + 1));
    if (header[ZKM_REPORT_HDR_CATEGORY] != ZKM_REPORT_CATEGORY_TRADE
        || atoi(header[ZKM_REPORT_HDR_KIND]) != ZKM_REPORT_KIND_STOCK)
        return FALSE;
    const CString strStatus = body[ZKM_RPT_STATUS];
    const CString strOrderNo = body[ZKM_RPT_ORDERNO];
    const CString strSide = body[ZKM_RPT_SIDE];
    if (strOrderNo.IsEmpty() || (strSide != "B" && strSide != "S")
        || (strStatus != ZKM_RPT_ACCEPTED && strStatus != ZKM_RPT_CHANGED && strStatus != ZKM_RPT_FILLED))
        return FALSE;

    COrder report;
    report.SetOrderNo(strOrderNo);
    report.SetMarket(MUT_MARKET_STOCK);
    report.SetSymbol(body[ZKM_RPT_SYMBOL]);
    report.SetSide(strSide[0]);
    report.SetOrderKind(OrderKindOf(body[ZKM_RPT_ORDERTYPE]));
    report.SetAccount(header[ZKM_REPORT_HDR_MSGKEY]);
    report.m_tOrderTime = ReportTime(body[ZKM_RPT_DATE], body[ZKM_RPT_TIME]);
    const double dPrice = atof(body[ZKM_RPT_PRICE]);
    const int nQuantity = atoi(body[ZKM_RPT_QUANTITY]);
    if (strStatus == ZKM_RPT_FILLED) {
        report.m_dMatchPrice = dPrice;
        report.m_nMatchQty = nQuantity;
        // A report without its fee or tax leaves it unknown, not 0.
        if (body.count(ZKM_RPT_FEE) != 0)
            report.m_vExtValue1 = atof(body[ZKM_RPT_FEE]);
        if (body.count(ZKM_RPT_TAX) != 0)
            report.m_vExtValue2 = atof(body[ZKM_RPT_TAX]);
        report.SetPrice(dPrice);
        report.SetQuantity(nQuantity);
        AddFill(report);
        return TRUE;
    }
    report.SetPrice(dPrice);
    report.SetQuantity(nQuantity);
    CGroupOrder* pGroup = FindOrder(strOrderNo);
    if (pGroup == NULL) {
        m_orders.emplace_back();
        m_orders.back().order = report;
        SetStateCode(m_orders.back().order);
        return TRUE;
    }
    // A change keeps what filled and the first report's time.
    COrder& order = pGroup->order;
    order.SetPrice(dPrice);
    order.SetQuantity(std::max(nQuantity, order.m_nMatchQty));
    SetStateCode(order);
    return TRUE;
}

void COrderHelper::AddFill(const COrder& fill)
{
    CGroupOrder* pGroup = FindOrder(fill.GetOrderNo());
    if (pGroup == NULL) {
        // A fill whose order came before the records held: the fill tells the order.
        m_orders.emplace_back();
        pGroup = &m_orders.back();
        pGroup->order = fill;
        pGroup->order.m_nMatchQty = 0;
    }
    COrder& order = pGroup->order;
    const double dAmount = order.m_dMatchPrice * order.m_nMatchQty + fill.m_dMatchPrice * fill.m_nMatchQty;
    order.m_nMatchQty += fill.m_nMatchQty;
    order.m_dMatchPrice = order.m_nMatchQty > 0 ? dAmount / order.m_nMatchQty : 0;
    order.SetQuantity(std::max(order.GetQuantity(), order.m_nMatchQty));
    SetStateCode(order);
    pGroup->fills.push_back(fill);
}

BOOL COrderHelper::AddFutOptFillText(const CString& strText)
{
    // "11", the product, the lot kind, the account (7), the order number
    // (5), the side, the condition, the symbol (10) at 21, the price (10,
    // three decimals) at 32, the quantity (4) at 63, date and time at 72.
    const int kFillLength = 86;
    if (strText.GetLength() < kFillLength || strText.Left(2) != "11")
        return FALSE;
    const CString strOrderNo = CString(strText.Mid(12, 5)).Trim();
    const char cSide = strText[17];
    CString strSymbol;
    CString strDisplay;
    const CString strCode = CString(strText.Mid(21, 10)).Trim();
    if (strOrderNo.IsEmpty() || strCode.IsEmpty() || (cSide != 'B' && cSide != 'S'))
        return FALSE;
    COrderUtil::ConvertSymbol(strCode, 1, strSymbol, strDisplay);
    COrder fill;
    fill.SetOrderNo(strOrderNo);
    fill.SetMarket(MUT_MARKET_FUTOPT);
    fill.SetSymbol(strSymbol.IsEmpty() ? strCode : strSymbol);
    fill.SetSide(cSide);
    fill.SetAccount(CString(strText.Mid(5, 7)).Trim());
    fill.m_tOrderTime = ReportTime(strText.Mid(72, 8), strText.Mid(80, 6));
    fill.m_dMatchPrice = atof(CString(strText.Mid(32, 10)).Trim()) / 1000.0;
    fill.m_nMatchQty = atoi(CString(strText.Mid(63, 4)).Trim());
    fill.SetPrice(fill.m_dMatchPrice);
    fill.SetQuantity(fill.m_nMatchQty);
    if (fill.m_nMatchQty <= 0)
        return FALSE;
    AddFill(fill);
    return TRUE;
}

CGroupOrder* COrderHelper::FindOrder(const CString& strOrderNo)
{
    for (CGroupOrder& group : m_orders) {
        if (group.order.GetOrderNo() == strOrderNo)
            return &group;
    }
    return NULL;
}

int COrderHelper::CleanGroupOrderMatchData()
{
    m_matchGroups.clear();
    return 0;
}

int COrderHelper::CleanMsgData()
{
    m_orders.clear();
    m_matchGroups.clear();
    return 0;
}

int COrderHelper::CleanMsgStatus()
{
    m_msgStatus = CMsgStatus();
    return 0;
}

BOOL COrderHelper::ViewLayoutAuthMatch(int nSort, int, int, CGroupOrderVector& orders) const
{
    orders.clear();
    for (const CGroupOrder& group : m_orders) {
        if (nSort != MUT_LAYOUT_FILLED || !group.fills.empty())
            orders.push_back(group);
    }
    return TRUE;
}

BOOL COrderHelper::ViewLayoutMatch(int, std::vector<COrder>& fills) const
{
    fills.clear();
    for (const CGroupOrder& group : m_orders)
        fills.insert(fills.end(), group.fills.begin(), group.fills.end());
    std::stable_sort(fills.begin(), fills.end(),
        [](const COrder& a, const COrder& b) { return a.m_tOrderTime < b.m_tOrderTime; });
    return TRUE;
}

BOOL COrderHelper::ViewLayoutMatchPrice(int nGrouping, CGroupOrderMatchVector& groups)
{
    m_matchGroups.clear();
    std::vector<COrder> fills;
    ViewLayoutMatch(0, fills);
    for (const COrder& fill : fills) {
        auto it = std::find_if(m_matchGroups.begin(), m_matchGroups.end(), [&](const CGroupOrderMatch& group) {
            return group.strSymbol == fill.GetSymbol() && group.cSide == fill.GetSide()
                && (nGrouping != MUT_MATCHGROUP_PRICE || group.dPrice == fill.m_dMatchPrice);
        });
        if (it == m_matchGroups.end()) {
            CGroupOrderMatch group;
            group.strSymbol = fill.GetSymbol();
            group.cSide = fill.GetSide();
            group.dPrice = fill.m_dMatchPrice;
            m_matchGroups.push_back(group);
            it = m_matchGroups.end() - 1;
        }
        it->nQuantity += fill.m_nMatchQty;
        it->dAmount += fill.m_dMatchPrice * fill.m_nMatchQty;
        it->nFills += 1;
        it->dPrice = it->nQuantity > 0 ? it->dAmount / it->nQuantity : 0;
    }
    groups = m_matchGroups;
    return TRUE;
}

BOOL COrderHelper::AuthMatchCalcSummary(CAuthMatchSummary& summary) const
{
    summary = CAuthMatchSummary();
    if (m_orders.empty())
        return FALSE;
    for (const CGroupOrder& group : m_orders) {
        const BOOL bBuy = group.order.GetSide() == 'B';
        double& dQuantity = bBuy ? summary.w1 : summary.w2;
        double& dOrders = bBuy ? summary.w3 : summary.w4;
        double& dNet = bBuy ? summary.w5 : summary.w6;
        double& dFills = bBuy ? summary.w7 : summary.w8;
        double& dAmount = bBuy ? summary.w9 : summary.w10;
        double& dOpen = bBuy ? summary.w11 : summary.w12;
        dOrders += 1;
        for (const COrder& fill : group.fills) {
            const double dValue = fill.m_dMatchPrice * fill.m_nMatchQty;
            dQuantity += fill.m_nMatchQty;
            dFills += 1;
            dAmount += dValue;
            dNet += COrderUtil::CalculateMatchNet(group.order.GetSide(), fill.m_dMatchPrice, fill.m_nMatchQty,
                FillFee(fill), FillTax(group.order.GetSide(), fill));
        }
        dOpen += std::max(0, group.order.GetQuantity() - group.order.m_nMatchQty);
    }
    return TRUE;
}
