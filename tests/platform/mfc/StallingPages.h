// Pages that made the rich-text layout run for seconds, minutes or for ever,
// or ended the program: nested tables at depth 20 and 3,000, 20,000 nested
// blocks, a span far past its table's columns, images whose width is no
// number; 280,000 open bold tags, 100,000 unclosed bold words, a megabyte of
// nested blocks, 20,000 images, a cell of 100,000 attributes, a hundred
// rows of cells spanning a hundred rows and columns; pages past 8.4 million
// pixels in height (paragraphs with tall margins, tall images, a sheet's
// margins on many paragraphs, large words squeezed into a narrow cell, a
// preformatted run of line ends) and 19,000 font faces, by tag and by style.
#pragma once

#include <string>
#include <utility>
#include <vector>

inline std::vector<std::string> StallingHtmlPages()
{
    auto repeat = [](const std::string& strText, int nTimes) {
        std::string strOut;
        for (int i = 0; i < nTimes; ++i)
            strOut += strText;
        return strOut;
    };
    auto faces = [](const std::string& strBefore, const std::string& strAfter) {
        std::string strOut;
        for (int i = 0; i < 19000; ++i)
            strOut += strBefore + std::to_string(i) + strAfter;
        return strOut;
    };
    return {
        repeat("<table><tr><td>", 20) + "deep",
        repeat("<table><tr><td>", 3000) + "deeper",
        repeat("<div>", 20000) + "blocks",
        "<table><tr><td colspan=20000>a</td></tr><tr><td>b</td></tr></table>",
        "<img width><td><img width>t",
        repeat("<b>", 280000) + "bold",
        repeat("<b>x", 100000),
        repeat("<div>", 210000) + "blocks",
        repeat("<img src=\"a.png\" alt=\"圖\">", 20000),
        "<table><tr><td" + repeat(" a=1", 100000) + ">cell</td></tr></table>",
        "<table>" + repeat("<tr><td colspan=100 rowspan=100>x", 100) + "</table>",
        repeat("<p style=\"margin-top:100000px\">x</p>", 85),
        repeat("<img src=\"a.png\" height=\"100000\">", 100),
        repeat("<img src=\"a.png\" width=\"800\" height=\"100000\">", 200),
        "<style>p { margin-top: 100000px }</style>" + repeat("<p>x</p>", 2000),
        "<table><tr><td style=\"font-size:96px\">" + repeat("w ", 100000) + "</td><td width=\"4000\">x</td></tr></table>",
        "<pre>" + std::string(500000, '\n') + "x</pre>",
        faces("<font face=\"F", "\">x</font>"),
        faces("<span style=\"font-family:F", ", serif\">x</span>"),
    };
}

// Letters where a cell may be narrow: a one-pixel cell wraps at every
// character, so that 60,000 letters at 96 px or 500,000 in the default font
// were laid out for minutes or never; with each their name.
inline std::vector<std::pair<std::string, std::string>> NarrowCellHtmlPages()
{
    auto repeat = [](const std::string& strText, size_t nTimes) {
        std::string strOut;
        strOut.reserve(strText.size() * nTimes);
        for (size_t i = 0; i < nTimes; ++i)
            strOut += strText;
        return strOut;
    };
    auto cell = [](const std::string& strText) { return "<table><tr><td width=1>" + strText + "</td></tr></table>"; };
    const std::string strLarge = "<span style=\"font-size:96px\">" + std::string(60000, 'x') + "</span>";
    return {
        {"60,000 letters at 96 px", cell(strLarge)},
        {"500,000 letters", cell(std::string(500000, 'x'))},
        {"a megabyte of letters", cell(std::string(1 << 20, 'x'))},
        {"a megabyte of letters at 96 px outside a table", "<p style=\"font-size:96px\">" + std::string(1 << 20, 'x')},
        {"Chinese", cell(repeat("\xE8\x82\xA1", 300000))},
        {"long words with zero-width spaces", cell(repeat("abcdefghij\xE2\x80\x8B", 90000))},
        {"words", cell(repeat("abcdefgh ", 110000))},
        {"nested tables", cell(cell(cell(strLarge)))},
        {"preformatted", cell("<pre>" + repeat(std::string(99, 'x') + "\n", 10000) + "</pre>")},
        {"many narrow cells", "<table><tr>" + repeat("<td width=1>" + std::string(20000, 'x') + "</td>", 50) + "</tr></table>"},
        {"beside a wide cell", "<table><tr><td>" + std::string(500000, 'x') + "</td><td width=4000>y</td></tr></table>"},
        {"headings", repeat(cell("<h1>" + std::string(5000, 'x') + "</h1>"), 20)},
        {"a tall line", cell("<div style=\"line-height:300%\"><font size=7>" + std::string(100000, 'x') + "</font></div>")},
    };
}