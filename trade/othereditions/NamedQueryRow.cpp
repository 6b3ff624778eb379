/*
 * Parses an answer into rows of texts and builds the grid cells that show them. Fields stay texts
 * until a cell, a sum or a filter needs a value, so missing and malformed input is settled in
 * these helpers: a number falls back to 0, a date or side to an empty cell, and a credit code to
 * type 0. The kind cell and the credit filters share NamedQueryTradeType, so that they agree on
 * what a code means.
 */
#include "trade/othereditions/NamedQueryRow.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

const UINT kListedText = 61237;
const UINT kCounterText = 61238;
const UINT kEmergingText = 61258;
const UINT kBuyText = 37143;
const UINT kSellText = 37144;
const UINT kCashText = 37203;
// Colour 0 of the colour table: a buy or a loss; 1 a sale; 5 neither side.
const int kBuyColor = 0;
const int kSellColor = 1;
const int kNoSideColor = 5;

}

// Each row gets exactly nNames fields in the order of ppNames, so callers can index them by
// position. The rows are cleared first and stay empty on failure; XML without a Row element, found
// at any depth, gives TRUE and no rows.
BOOL ReadNamedQueryRows(const CString& strAnswer, const char* const* ppNames, size_t nNames, std::vector<NamedQueryRow>& rows)
{
    rows.clear();
    pugi::xml_document document;
    if (strAnswer.IsEmpty() || !document.load_string(strAnswer.GetString()))
        return FALSE;
    for (pugi::xpath_node found : document.select_nodes("//Row")) {
        NamedQueryRow fields;
        for (size_t i = 0; i < nNames; ++i)
            fields.push_back(CString(found.node().attribute(ppNames[i]).as_string()));
        rows.push_back(std::move(fields));
    }
    return TRUE;
}

double NamedQueryNumber(const CString& strText)
{
    return strText.IsEmpty() ? 0 : std::atof(strText.GetString());
}

CXTPReportRecordItem* NamedQueryDateCell(const CString& strDate)
{
    const int nDate = std::atoi(strDate.GetString());
    // For 20240315, dividing by 100 gives 202403, whose last two digits are month 3; the day is 15
    // and the year 2024.
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    // Empty or non-numeric text reads as 0 and falls below the lower bound, so it ends as an empty
    // cell.
    if (nDate < 19000101 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31)
        return NamedQueryTextCell(CString());
    auto* pDate = new CMutBaseRecItemDateTime(COleDateTime(nDate / 10000, nMonth, nDay, 0, 0, 0));
    pDate->SetFormatString("%Y/%m/%d");
    return pDate;
}

CMutBaseRecItem* NamedQueryTextCell(const CString& strText)
{
    auto* pItem = new CMutBaseRecItem;
    pItem->SetCaption(strText);
    return pItem;
}

CXTPReportRecordItem* NamedQueryNumberCell(const CString& strText, const char* pszFormat)
{
    // The format's first character is read, so pszFormat must not be null.
    if (*pszFormat == '\0')
        return new CReportRecordItemNumber(NamedQueryNumber(strText), 0, CString(), CString(), 0);
    return new CReportRecordItemNumber(NamedQueryNumber(strText), pszFormat, -1, CString(), CString(), 0);
}

CString NamedQueryTotalText(double dValue, int nDecimals)
{
    CString strText;
    strText.Format("%f", dValue);
    return COrderUtil::ConvertNumber(strText, nDecimals);
}

CString NamedQueryMarketText(const CString& strCode)
{
    if (strCode == "T")
        return CStrUtil::LoadResourceString(kListedText);
    if (strCode == "O")
        return CStrUtil::LoadResourceString(kCounterText);
    if (strCode == "E")
        return CStrUtil::LoadResourceString(kEmergingText);
    return strCode;
}

CMutBaseRecItem* NamedQuerySideCell(const CString& strSide)
{
    const BOOL bBuy = strSide == "B";
    const BOOL bSell = strSide == "S";
    auto* pSide = NamedQueryTextCell(bBuy ? CStrUtil::LoadResourceString(kBuyText) : bSell ? CStrUtil::LoadResourceString(kSellText) : CString());
    pSide->SetTextColor(GetColor(bBuy ? kBuyColor : bSell ? kSellColor : kNoSideColor));
    return pSide;
}

int NamedQueryCodeNumber(const CString& strCode)
{
    const int n = std::atoi(strCode.GetString());
    // Codes outside the range, such as "17", become 0 like unreadable text.
    return n >= 1 && n <= 16 ? n : 0;
}

int NamedQueryTradeType(const CString& strCode)
{
    // The service counts its credit kinds from 1, the request from 0.
    const int n = NamedQueryCodeNumber(strCode);
    // Code 1 gives 0, code 2 gives 1 and code 16 gives 15. No valid code also gives 0, the same as
    // cash.
    return n > 0 ? n - 1 : 0;
}

CMutBaseRecItem* NamedQueryKindCell(const CString& strCode)
{
    // A temporary order, used only to borrow its formatting of the credit kind.
    COrder kind;
    kind.SetOrderType(COrderUtil::ConvertZKP_OT(NamedQueryTradeType(strCode)));
    const CString strKind = kind.FormatOTString(DealMgr()->GetCreditType(), 0, 0);
    return NamedQueryTextCell(strKind.IsEmpty() ? CStrUtil::LoadResourceString(kCashText) : strKind);
}

CXTPReportRecordItem* NamedQueryButtonCell(UINT nID, UINT nCaption, int nWidth)
{
    auto* pButtons = new CRowCmdLinkArray;
    pButtons->Add(new CRowCmdText(nID, CStrUtil::LoadResourceString(nCaption), TRUE));
    return new CMutRecItemTextButtons(pButtons, nWidth);
}

void NamedQuerySetGainTotals(CMutBaseRecItem* pNet, CMutBaseRecItem* pRate, double dNet, double dBase)
{
    // The rate is shown only over a positive base, so it has the sign of the gain and one test
    // serves both colours.
    const BOOL bLoss = dNet < 0;
    pNet->SetCaption(NamedQueryTotalText(dNet, 0));
    if (bLoss)
        pNet->SetTextColor(GetColor(kBuyColor));
    // Leaves the rate cell as it came and avoids dividing by zero. A gain of -50 over a base of
    // 1000 gives a rate of -5.
    if (dBase <= 0)
        return;
    pRate->SetCaption(NamedQueryTotalText(dNet / dBase * 100, 2));
    if (bLoss)
        pRate->SetTextColor(GetColor(kBuyColor));
}
