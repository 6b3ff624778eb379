/*
 * Turns the XML text of a credit answer into CREDIT_POSITION values, and one such value into the
 * cells of a report row. ReadCreditPositions finds the row elements and ReadPosition fills one
 * struct from each by attribute name. AddCreditPositionCells appends its cells in a fixed order to
 * a record the caller supplies, so whatever columns stand before them must already be added.
 */
#include "trade/queryviews/edition/CreditPosition.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

int ReadInt(pugi::xml_node row, const char* pszName)
{
    // A missing attribute reads as empty text and so as 0. Parsing stops at the first character
    // that is no digit, so "12.50" gives 12.
    return static_cast<int>(std::strtol(row.attribute(pszName).as_string(), nullptr, 10));
}

double ReadDouble(pugi::xml_node row, const char* pszName)
{
    return std::strtod(row.attribute(pszName).as_string(), nullptr);
}

// A type text outside 1 to 16 is no credit type.
int ReadTypeCode(pugi::xml_node row)
{
    const int nCode = ReadInt(row, "Type");
    return nCode >= 1 && nCode <= 16 ? nCode : 0;
}

CREDIT_POSITION ReadPosition(pugi::xml_node row)
{
    // pugixml matches attribute names exactly, case included, so "Retio" and "unfee1" are looked
    // up just as spelled here; a name that finds nothing leaves 0 or empty text and raises no
    // error.
    CREDIT_POSITION position;
    position.strMarket = row.attribute("Market").as_string();
    position.nTypeCode = ReadTypeCode(row);
    position.strSymbol = row.attribute("StockID").as_string();
    position.strName = row.attribute("StockName").as_string();
    position.dPrice = ReadDouble(row, "Price");
    position.nQuantity = ReadInt(row, "Qty");
    position.dMarketValue = ReadDouble(row, "MarketValue");
    position.nMarketAmount = ReadInt(row, "MarketAmt");
    position.nRent = ReadInt(row, "Rent");
    position.nUnfee1 = ReadInt(row, "unfee1");
    position.nUnfee2 = ReadInt(row, "unfee2");
    position.nTradeDate = ReadInt(row, "TDate");
    position.dRatio = ReadDouble(row, "Retio");
    position.nRent2 = ReadInt(row, "Rent2");
    return position;
}

}

BOOL ReadCreditPositions(const CString& strAnswer, const char* pszGroup, std::vector<CREDIT_POSITION>& positions)
{
    // Cleared before the first return, so a FALSE answer leaves an empty list and not the rows of
    // an earlier call.
    positions.clear();
    pugi::xml_document document;
    if (strAnswer.IsEmpty() || !document.load_string(strAnswer.GetString()))
        return FALSE;
    // The group is looked for apart from its rows: a group without rows is a valid empty answer
    // and gives TRUE, a missing group gives FALSE.
    if (pszGroup != nullptr && document.select_nodes((CString("//") + pszGroup).GetString()).empty())
        return FALSE;
    // For a group "A" the path is "//A/Row", which takes only its direct children. The name goes
    // into the XPath as it is, so it has to be a plain element name.
    const CString strPath = pszGroup != nullptr ? CString("//") + pszGroup + "/Row" : CString("//Row");
    for (pugi::xpath_node found : document.select_nodes(strPath.GetString())) {
        CREDIT_POSITION position = ReadPosition(found.node());
        if (!position.strSymbol.IsEmpty())
            positions.push_back(position);
    }
    return TRUE;
}

CString CreditRatioText(double dRatio)
{
    CString strText;
    // The percent sign comes in as an argument because a lone one in the format would start a
    // conversion; 166.5 gives "166.50%".
    strText.Format("%.2f%s", dRatio, "%");
    return strText;
}

void AddCreditPositionCells(CXTPReportRecord& record, const CREDIT_POSITION& position)
{
    // A scratch order, used only to turn the type code into its caption; the item itself is built
    // on the number.
    COrder order;
    order.SetOrderType(position.nTypeCode);
    auto* pType = new CMutBaseRecItemNumber(position.nTypeCode);
    pType->SetCaption(order.FormatOTString(DealMgr()->GetCreditType(), 0, 0));
    // Codes 1, 3 and 5 take the buy colour and 2, 4 and 6 the sell colour; 0 and 7 to 16 get no
    // side colour.
    if (position.nTypeCode >= 1 && position.nTypeCode <= 6)
        CStockTradeRec::SetSideTextColorByTSID(pType, DealMgr()->GetActServiceTSID(), position.nTypeCode % 2 == 1 ? 'B' : 'S');
    record.AddItem(pType);

    // The answer's own name is preferred. Only when it is empty does ConvertSymbol run, and it may
    // then replace the symbol as well as the name.
    CString strSymbol = position.strSymbol;
    CString strName = position.strName;
    if (strName.IsEmpty())
        COrderUtil::ConvertSymbol(position.strSymbol, 0, strSymbol, strName);
    COrder named;
    named.SetSymbol(strSymbol);
    named.SetName(strName);
    record.AddItem(new CReportRecordItemProdID(named.FormatSymbolString(1), strSymbol));

    record.AddItem(new CReportRecordItemNumber(position.nQuantity, 0, CString(), CString(), 0));
    record.AddItem(new CReportRecordItemNumber(position.dPrice, "%.2f", -1, CString(), CString(), 0));
    record.AddItem(new CReportRecordItemNumber(position.dMarketValue, "%.2f", -1, CString(), CString(), 0));
    // The list order is the column order, and it differs from the struct's: nRent2 comes second,
    // ahead of nRent.
    for (int nAmount : { position.nMarketAmount, position.nRent2, position.nRent, position.nUnfee1, position.nUnfee2 })
        record.AddItem(new CReportRecordItemNumber(nAmount, "%.0f", -1, CString(), CString(), 0));
    record.AddItem(new CXTPReportRecordItemText(CreditRatioText(position.dRatio)));
}
