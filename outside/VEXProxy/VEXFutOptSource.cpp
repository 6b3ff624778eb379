/*
 * Builds the open-interest tables of an account from three brokerage pages. Fetch asks for the
 * positions first, because their answer tells the day that the closed-position and equity pages
 * are then asked for. Parse takes the three texts together and fills the tables only when all of
 * them can be read. Positions and offsets become one record per row, while the summary comes from
 * the equity row, apart from two ratios and the sum of the offsets' profits, which are worked out
 * here.
 */
#include "outside/VEXProxy/VEXFutOptSource.h"

#include "outside/VEXProxy/VEXBrokerPage.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kPositionPage[] = "efPosition.aspx";
const char kClosedPage[] = "efClosedPosition.aspx";
const char kEquityPage[] = "efHisEquity.aspx";
// A combination's kind number; single positions are 1 futures, 2 options.
const int32_t kFuturesKind = 1;
const int32_t kOptionsKind = 2;

double Amount(const pugi::xml_node& node, const char* pszName)
{
    return std::atof(node.attribute(pszName).as_string());
}

int32_t Whole(const pugi::xml_node& node, const char* pszName)
{
    return static_cast<int32_t>(std::atoll(node.attribute(pszName).as_string()));
}

// N comes from the field itself. strncpy leaves no terminator when the text fills the field, so
// the last byte is set by hand: longer text is cut to N - 1 characters.
template <size_t N>
void CopyText(char (&field)[N], const char* psz)
{
    std::strncpy(field, psz, N - 1);
    field[N - 1] = '\0';
}

// The node returned points into doc, which has to outlive it. It is empty when the answer has no
// Data, and callers test for that; the day is set even then.
pugi::xml_node DataOf(const pugi::xml_document& doc, int* pnDate)
{
    const pugi::xml_node result = doc.child("Result");
    if (pnDate != NULL)
        *pnDate = std::atoi(std::string(result.attribute("ServerTime").as_string()).substr(0, 8).c_str());
    return result.child("Data");
}

TDFLeg_OI LegOf(const pugi::xml_node& row, int32_t nDate, int nNumber)
{
    TDFLeg_OI leg {};
    CopyText(leg.szSymbol, row.attribute("CommID").as_string());
    // A missing attribute reads as an empty text, so the side is then '\0'.
    leg.cSide = row.attribute("BS").as_string()[0];
    leg.nDate = nDate;
    leg.nMatchNo = nNumber;
    leg.nVolume = Whole(row, "Qty");
    return leg;
}

} // namespace

BOOL CVEXFutOptSource::Fetch(const std::string& strAddress, const CString& strAccount, CVEXFutOptTables* pTables)
{
    std::string positions;
    std::string offsets;
    std::string equity;
    if (pTables == NULL || !VEXAskBrokerPage(strAddress, kPositionPage, strAccount, std::string(), &positions))
        return FALSE;
    // The day's offsets are those of the brokerage's own day.
    pugi::xml_document doc;
    int nDate = 0;
    if (!doc.load_buffer(positions.data(), positions.size()) || !DataOf(doc, &nDate))
        return FALSE;
    // Both ends of the range are the same day. The positions text was loaded above just for this
    // date; Parse loads it again.
    const std::string days = "&p0=" + std::to_string(nDate) + "&p1=" + std::to_string(nDate);
    return VEXAskBrokerPage(strAddress, kClosedPage, strAccount, days, &offsets)
        && VEXAskBrokerPage(strAddress, kEquityPage, strAccount, days, &equity)
        && Parse(positions, offsets, equity, pTables);
}

BOOL CVEXFutOptSource::Parse(const std::string& strPositions, const std::string& strOffsets,
    const std::string& strEquity, CVEXFutOptTables* pTables)
{
    pugi::xml_document positionDoc;
    pugi::xml_document offsetDoc;
    pugi::xml_document equityDoc;
    if (pTables == NULL || !positionDoc.load_buffer(strPositions.data(), strPositions.size())
        || !offsetDoc.load_buffer(strOffsets.data(), strOffsets.size())
        || !equityDoc.load_buffer(strEquity.data(), strEquity.size()))
        return FALSE;
    CVEXFutOptTables tables;
    const pugi::xml_node positionData = DataOf(positionDoc, &tables.nDate);
    const pugi::xml_node offsetData = DataOf(offsetDoc, NULL);
    // The day's row of the account's equity history holds its money.
    const pugi::xml_node money = DataOf(equityDoc, NULL).child("Row");
    if (!positionData || !offsetData || !money)
        return FALSE;
    int nNumber = 0;
    for (const pugi::xml_node row : positionData.children("Row")) {
        TDFRecord_Q030 record {};
        // ProductType 1 means options here, although the record's own number for options is 2.
        // Other values, and a missing one, count as futures.
        record.nKind = Whole(row, "ProductType") == 1 ? kOptionsKind : kFuturesKind;
        TDFLeg_OI& leg = record.legs[0];
        // LegOf gives a whole new leg, so this has to come before the single fields are set.
        leg = LegOf(row, tables.nDate, ++nNumber);
        // The rows have no number of their own here, so the first becomes "P00001", the second
        // "P00002".
        std::snprintf(leg.szAuthNo, sizeof leg.szAuthNo, "P%05d", nNumber);
        leg.dMatchPrice = Amount(row, "AvgPrice");
        leg.nProfit = Whole(row, "Gain");
        // The price at which the position neither gains nor loses.
        leg.dBalance = leg.dMatchPrice;
        leg.dInitialMargin = Amount(row, "Deposit");
        // An initial margin of 46000 gives a holding margin of 34500.
        leg.dHoldingMargin = leg.dInitialMargin * kHoldingShare;
        tables.positions.push_back(record);
    }
    double dOffset = 0;
    nNumber = 0;
    for (const pugi::xml_node row : offsetData.children("Row")) {
        TDFRecord_Q020 record {};
        const int32_t nDate = Whole(row, "TDate");
        ++nNumber;
        record.close = LegOf(row, nDate, nNumber);
        CopyText(record.close.szAuthNo, row.attribute("OrderNo").as_string());
        record.close.dMatchPrice = Amount(row, "AvgPrice");
        const pugi::xml_node opening = row.child("Detail").child("Subrow");
        // The opening leg starts as a copy of the closing one and then gets its own side and
        // price. Symbol, day, number, volume and order number stay those of the close.
        record.open = record.close;
        record.open.cSide = opening.attribute("OrgBS").as_string()[0];
        record.open.dMatchPrice = Amount(row, "RefPrice");
        record.nVolume = Whole(row, "Qty");
        record.dProfit = Amount(row, "Gain");
        dOffset += record.dProfit;
        tables.offsets.push_back(record);
    }
    const double dEquity = Amount(money, "F5");
    const double dInitial = Amount(money, "F2");
    const double dHolding = Amount(money, "F3");
    // The figures are told apart by position alone, so their order has to stay.
    double* pFigures = tables.summary.adFigures;
    pFigures[0] = dEquity;
    pFigures[1] = Amount(money, "F4");
    pFigures[2] = dInitial;
    pFigures[3] = dHolding;
    // Equity 150000 over a holding margin of 50000 gives 300 percent; in the next line an initial
    // margin of 60000 over that equity gives 40. Without a margin or an equity to divide by, the
    // ratio is 0.
    pFigures[4] = dHolding > 0 ? dEquity / dHolding * 100 : 0;
    pFigures[5] = dEquity != 0 ? dInitial / dEquity * 100 : 0;
    pFigures[6] = Amount(money, "F6");
    pFigures[7] = dOffset;
    *pTables = std::move(tables);
    return TRUE;
}
