/*
 * Turns the brokerage's securities positions into one holdings record per symbol. Fetch gets the
 * page and Parse reads it, working out for each family what is left after the day's trades and how
 * much of that is not yet under a sell order.
 */
#include "outside/VEXProxy/VEXHoldingSource.h"

#include "outside/VEXProxy/VEXBrokerPage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kPositionsPage[] = "eRtPosition.aspx";
// The brokerage's families of a holding that the table shows: cash,
// financed and sold short.
const int kFamilies = 3;
const int kShortFamily = 2;
// The first slot after the three families' groups of five.
const int kDayTradeSlot = 15;

// The attribute's name is put together from both numbers: family 1, item 4 is read from
// "Qty1Info4". A missing attribute counts as 0.
int32_t Quantity(const pugi::xml_node& row, int nFamily, int nItem)
{
    const std::string name = "Qty" + std::to_string(nFamily) + "Info" + std::to_string(nItem);
    return static_cast<int32_t>(std::atoll(row.attribute(name.c_str()).as_string()));
}

} // namespace

BOOL CVEXHoldingSource::Fetch(
    const std::string& strAddress, const CString& strAccount, std::vector<TDFRecord_F011>* pRecords)
{
    std::string answer;
    return pRecords != NULL && VEXAskBrokerPage(strAddress, kPositionsPage, strAccount, std::string(), &answer)
        && Parse(answer, pRecords);
}

BOOL CVEXHoldingSource::Parse(const std::string& strAnswer, std::vector<TDFRecord_F011>* pRecords)
{
    pugi::xml_document doc;
    if (pRecords == NULL || !doc.load_buffer(strAnswer.data(), strAnswer.size()))
        return FALSE;
    const pugi::xml_node data = doc.child("Result").child("Data");
    if (!data)
        return FALSE;
    std::vector<TDFRecord_F011> records;
    for (const pugi::xml_node row : data.children("Row")) {
        TDFRecord_F011 record {};
        std::strncpy(record.szSymbol, row.attribute("StockID").as_string(), sizeof(record.szSymbol) - 1);
        for (int nFamily = 0; nFamily < kFamilies; ++nFamily) {
            const int32_t nPrevious = Quantity(row, nFamily, 1);
            const int32_t nSellOrdered = Quantity(row, nFamily, 3);
            const int32_t nBought = Quantity(row, nFamily, 4);
            const int32_t nSold = Quantity(row, nFamily, 5);
            // A short position grows with sales and shrinks with buy-backs.
            const int32_t nRemainder = nFamily == kShortFamily ? nPrevious + nSold - nBought : nPrevious + nBought - nSold;
            // The groups start at slots 0, 5 and 10.
            int32_t* pGroup = record.anQuantities + nFamily * 5;
            pGroup[0] = nPrevious;
            pGroup[1] = nBought;
            pGroup[2] = nSold;
            pGroup[3] = nRemainder;
            // Previous 1000, bought 500 and sold 200 leave 1300; with 400 under sell orders 900
            // remain. The same figures sold short leave 700 and then 300. Orders beyond the
            // remainder give 0, not a negative quantity.
            pGroup[4] = std::max<int32_t>(0, nRemainder - nSellOrdered);
        }
        record.anQuantities[kDayTradeSlot] = 0;
        records.push_back(record);
    }
    *pRecords = std::move(records);
    return TRUE;
}
