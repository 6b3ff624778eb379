// Pages that made the rich-text layout run for seconds, minutes or for ever:
// nested tables at depth 20 and 3,000, 20,000 nested blocks, a span far past
// its table's columns, images whose width is no number.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> StallingHtmlPages()
{
    auto repeat = [](const std::string& strText, int nTimes) {
        std::string strOut;
        for (int i = 0; i < nTimes; ++i)
            strOut += strText;
        return strOut;
    };
    return {
        repeat("<table><tr><td>", 20) + "deep",
        repeat("<table><tr><td>", 3000) + "deeper",
        repeat("<div>", 20000) + "blocks",
        "<table><tr><td colspan=20000>a</td></tr><tr><td>b</td></tr></table>",
        "<img width><td><img width>t",
    };
}
