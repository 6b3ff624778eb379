/*
 * Builds the HTML of two money-market filter bars from a filter text of three parts joined by
 * dashes: term, categories and kinds. The parts are taken apart with Split and Members, and the
 * page is written back as a table of links, one row per part. A link carries the complete filter
 * as it would stand after that one choice, worked out by Toggled or TermPart, so no state is kept
 * between requests.
 */
#include "brokersim/BrokerSimMoneyMarketPage.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

namespace {

const char* const kCategories[] = {"拆款", "附買回", "附賣回", "商業本票", "銀行承兌匯票"};
const char* const kKinds[] = {"買進", "賣出"};
struct CTermRange {
    int nMin;
    int nMax;
    const char* pszText;
};
// A maximum of -1 is an open end. TermPart leaves it out of the text, and the page reads a missing
// third number back as -1, so the open range still finds its own row.
const CTermRange kTerms[] = {{1, 30, "1-30 天"}, {1, 90, "1-90 天"}, {1, 180, "1-180 天"}, {31, 90, "31-90 天"},
    {91, 180, "91-180 天"}, {1, -1, "全部天期"}};

// Empty pieces are dropped, so a filter with an empty part, such as "10,1,30--1,2", gives two
// parts and the page falls back to its default filter.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// Numbers 1 to nCount of a part; anything else is left out.
std::set<int> Members(const std::string& part, int nCount)
{
    std::set<int> members;
    for (const std::string& piece : Split(part, ',')) {
        // atoi gives 0 for text that starts with no number, which the lower bound below drops.
        const int n = std::atoi(piece.c_str());
        if (n >= 1 && n <= nCount)
            members.insert(n);
    }
    return members;
}

std::string Joined(const std::set<int>& members)
{
    std::string text;
    for (int n : members)
        text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

// Works on its own copy, so the caller's set still describes the current filter for the links that
// follow. erase returns 0 for a number that was not in the set, and that one is then put in.
std::set<int> Toggled(std::set<int> members, int n)
{
    if (!members.erase(n))
        members.insert(n);
    return members;
}

// TermPart(31, 90) gives "10,31,90" and TermPart(1, -1) gives "10,1".
std::string TermPart(int nMin, int nMax)
{
    return "10," + std::to_string(nMin) + (nMax < 0 ? std::string() : "," + std::to_string(nMax));
}

std::string Link(const char* pszCall, const std::string& strTerm, const std::set<int>& categories,
    const std::set<int>& kinds, bool bOn, const char* pszText)
{
    return std::string("<td><a href=\"zulext:") + pszCall + "?" + strTerm + "&amp;" + Joined(categories) + "&amp;"
        + Joined(kinds) + "\">" + (bOn ? "■ " : "□ ") + pszText + "</a></td>";
}

} // namespace

bool MoneyMarketFilterPage(const std::string& strArea, const std::string& strPage, const std::string& strFilter,
    std::string& page)
{
    if (strArea != "S" || (strPage != "10" && strPage != "12"))
        return false;
    const bool bDeals = strPage == "12";
    const char* pszCall = bDeals ? "ExtraCallC" : "ExtraCallA";
    std::vector<std::string> parts = Split(strFilter, '-');
    if (parts.size() != 3)
        parts = bDeals ? std::vector<std::string> {"10,1,180", "1,2,3,4,5", "1,2"}
                       : std::vector<std::string> {"10,1,30", "1,2,3,4", "1,2"};
    const std::set<int> categories = Members(parts[1], 5);
    const std::set<int> kinds = Members(parts[2], 2);
    const std::vector<std::string> terms = Split(parts[0], ',');
    // A filter "10,1,90" reads as 1 and 90 and marks the second term; with no minimum at all, -1
    // matches no row and none is marked.
    const int nMin = terms.size() > 1 ? std::atoi(terms[1].c_str()) : -1;
    const int nMax = terms.size() > 2 ? std::atoi(terms[2].c_str()) : -1;
    const char* pszTitle = bDeals ? "貨幣市場成交明細" : "貨幣市場利率";
    page = std::string("<html><head><meta charset=\"utf-8\"><title>") + pszTitle + "</title>"
        + "<script>function OnSetCSS(){} function chgTradeDateChange(d){}</script></head><body>"
        + "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>類別</th>";
    for (int i = 1; i <= 5; ++i)
        page += Link(pszCall, parts[0], Toggled(categories, i), kinds, categories.count(i) != 0, kCategories[i - 1]);
    page += "</tr><tr><th>買賣</th>";
    for (int i = 1; i <= 2; ++i)
        page += Link(pszCall, parts[0], categories, Toggled(kinds, i), kinds.count(i) != 0, kKinds[i - 1]);
    page += "</tr><tr><th>天期</th>";
    for (const CTermRange& range : kTerms)
        page += Link(pszCall, TermPart(range.nMin, range.nMax), categories, kinds,
            range.nMin == nMin && range.nMax == nMax, range.pszText);
    page += "</tr></table></body></html>";
    return true;
}
