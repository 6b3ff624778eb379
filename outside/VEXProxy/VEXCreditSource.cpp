/*
 * Turns the brokerage's credit page into the summary and position records the query server hands
 * out. Fetch asks for the page and passes its text to Parse, which reads the XML and works out
 * each position's ratio itself. Parse needs no connection, so it can be run on any text.
 */
#include "outside/VEXProxy/VEXCreditSource.h"

#include "outside/VEXProxy/VEXBrokerPage.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace {

const char kCreditPage[] = "eCredit.aspx";

double Amount(const pugi::xml_node& node, const char* pszName)
{
    return std::atof(node.attribute(pszName).as_string());
}

// A missing attribute reads as an empty text and gives 0; a fraction is cut off.
int32_t Whole(const pugi::xml_node& node, const char* pszName)
{
    return static_cast<int32_t>(std::atoll(node.attribute(pszName).as_string()));
}

} // namespace

std::string CVEXCreditSource::ServiceAddress()
{
    return VEXBrokerServiceAddress();
}

BOOL CVEXCreditSource::Fetch(const std::string& strAddress, const CString& strAccount, CVEXCreditTables* pTables)
{
    std::string answer;
    return pTables != NULL && VEXAskBrokerPage(strAddress, kCreditPage, strAccount, std::string(), &answer)
        && Parse(answer, pTables);
}

BOOL CVEXCreditSource::Parse(const std::string& strAnswer, CVEXCreditTables* pTables)
{
    pugi::xml_document doc;
    if (pTables == NULL || !doc.load_buffer(strAnswer.data(), strAnswer.size()))
        return FALSE;
    const pugi::xml_node result = doc.child("Result");
    const pugi::xml_node data = result.child("Data");
    const pugi::xml_node summary = data.child("Summary");
    if (!summary)
        return FALSE;
    // Filled apart and moved out at the end, so the caller's tables stay as they were when the
    // answer is unreadable.
    CVEXCreditTables tables;
    // The first eight characters are the day: "20240105093000" gives 20240105, a missing time 0.
    tables.nDate = static_cast<int>(std::atol(std::string(result.attribute("ServerTime").as_string()).substr(0, 8).c_str()));
    tables.summary.nStatus = Whole(summary, "Status");
    tables.summary.dFinancingLimit = Amount(summary, "FinancingLimit");
    tables.summary.dFinancingLeft = Amount(summary, "FinancingLeft");
    tables.summary.dShortLimit = Amount(summary, "ShortLimit");
    tables.summary.dShortLeft = Amount(summary, "ShortLeft");
    tables.summary.dRatio = Amount(summary, "Ratio");
    tables.summary.dLoan = Amount(summary, "Loan");
    tables.summary.dCollateral = Amount(summary, "Collateral");
    for (const pugi::xml_node row : data.children("Row")) {
        TDFRecord_F023 record {};
        std::strncpy(record.szSymbol, row.attribute("StockID").as_string(), sizeof(record.szSymbol) - 1);
        record.nKind = Whole(row, "Kind");
        record.nQuantity = Whole(row, "Qty");
        record.nDate = Whole(row, "Date");
        record.dPrice = Amount(row, "Price");
        record.nAmount1 = Whole(row, "Amount1");
        record.nAmount2 = Whole(row, "Amount2");
        // Price 50 and quantity 1000 are worth 50000. Kind 5 with an Amount1 of 30000 gives
        // 166.67; kind 6 with amounts 45000 and 50000 gives 190. Other kinds, and a zero divisor,
        // leave the ratio 0. The sum is made in double because two 32-bit amounts could overflow.
        const double dWorth = record.dPrice * record.nQuantity;
        if (record.nKind == 5 && record.nAmount1 != 0)
            record.dRatio = dWorth / record.nAmount1 * 100;
        else if (record.nKind == 6 && dWorth != 0)
            record.dRatio = (static_cast<double>(record.nAmount1) + record.nAmount2) / dWorth * 100;
        tables.positions.push_back(record);
    }
    *pTables = std::move(tables);
    return TRUE;
}
