/*
 * Fetch asks the brokerage for the account's page and hands the answer to Parse, which turns the
 * Row elements under Result and Data into one HTML table. The same column list drives the headings
 * and the cells, which keeps them aligned. The caller's string is assigned only once the body is
 * complete, so a FALSE return leaves it unchanged.
 */
#include "outside/VEXProxy/VEXTransSource.h"

#include "outside/VEXProxy/VEXBrokerPage.h"
#include "platform/core/CodePage.h"

#include <pugixml.hpp>

namespace {

const char kTransPage[] = "eTrans.aspx";

// The columns: the deal's attribute and its heading.
const struct {
    const char* pszAttribute;
    const char* pszHeading;
} kColumns[] = {
    { "TDate", "成交日期" },
    { "StockID", "股票代號" },
    { "StockName", "股票名稱" },
    { "BS", "買賣" },
    { "Qty", "股數" },
    { "Price", "成交價" },
    { "F1", "成交金額" },
    { "F2", "手續費" },
    { "F3", "交易稅" },
    { "Net", "淨收付" },
};

// Works byte by byte, which suits UTF-8: the bytes of a multi-byte character are all above 0x7F
// and cannot match one of the four escaped characters.
std::string Escaped(const std::string& strText)
{
    std::string out;
    for (const char c : strText) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

BOOL CVEXTransSource::Fetch(const std::string& strAddress, const CString& strAccount, std::string* pBody)
{
    std::string answer;
    return pBody != NULL && VEXAskBrokerPage(strAddress, kTransPage, strAccount, std::string(), &answer)
        && Parse(answer, pBody);
}

BOOL CVEXTransSource::Parse(const std::string& strAnswer, std::string* pBody)
{
    pugi::xml_document doc;
    if (pBody == NULL || !doc.load_buffer(strAnswer.data(), strAnswer.size()))
        return FALSE;
    // A missing Result yields a null node whose child is null too, so the one test below covers
    // both levels.
    const pugi::xml_node data = doc.child("Result").child("Data");
    if (!data)
        return FALSE;
    std::string body = "<body><table class=\"trans\"><tr>";
    for (const auto& column : kColumns)
        body += std::string("<th>") + column.pszHeading + "</th>";
    body += "</tr>";
    // Data without rows is still an answer: the table then has its headings only and the result is
    // TRUE.
    for (const pugi::xml_node row : data.children("Row")) {
        body += "<tr>";
        // An attribute the row lacks reads as empty text and still gets its cell, so later values
        // stay under their own headings.
        for (const auto& column : kColumns)
            // The brokerage's pages are Big5; the page this makes is the terminal's UTF-8.
            body += "<td>" + Escaped(ZulBig5ToUtf8(row.attribute(column.pszAttribute).as_string()).GetString())
                + "</td>";
        body += "</tr>";
    }
    *pBody = body + "</table></body>";
    return TRUE;
}
