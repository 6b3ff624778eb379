// A page the browser view shows, rebuilt before the rich-text layout sees it:
// Qt's layout can take minutes or never end on nesting, spans, images and
// attributes no real page needs, so the page is parsed as a browser parses
// it and written again with only the tags and attributes the view draws,
// numbers checked, and what it holds bounded, so that any page of up to a
// megabyte is laid out and drawn within a second. What a bound cuts shows:
// a table past its bounds becomes lines of text, an image past the count its
// name in brackets, a page past its elements, text or height ends in an
// ellipsis. Internal to the platform.
#pragma once

#include <QString>

#include <vector>

constexpr int kHtmlTableDepthLimit = 8;
constexpr int kHtmlBlockDepthLimit = 64;
constexpr int kHtmlInlineDepthLimit = 32;
constexpr int kHtmlSpanLimit = 1000;
// Cells of one table's grid, spans counted, and table cells of the page.
constexpr int kHtmlGridLimit = 10000;
constexpr int kHtmlCellLimit = 10000;
constexpr int kHtmlImageLimit = 300;
constexpr int kHtmlElementLimit = 20000;
constexpr int kHtmlTextLimit = 1 << 20;
constexpr int kHtmlStyleLimit = 256 << 10;
constexpr int kHtmlAttributeValueLimit = 4096;
// The view's default font size, by which the rebuild reckons the lines of
// text that asks for none.
constexpr int kHtmlFontPixels = 13;
// Characters of text without a blank before the rebuild offers a line break.
constexpr int kHtmlRunLimit = 256;
constexpr int kHtmlSizeLimit = 4 << 20;
// Pixels of the page's height as the rebuild reckons it, each character on a
// line of its own: Qt's layout never returns past about 8.4 million.
constexpr long long kHtmlHeightLimit = 4000000;

// What the rebuild cut, each a count.
struct CHtmlCuts {
    int nNesting = 0;
    int nTables = 0;
    int nImages = 0;
    int nSpans = 0;
    int nAttributes = 0;
    // Lengths capped, font faces and declarations left out.
    int nStyles = 0;
    bool bEnded = false;
    // The height the rebuild reckoned for what it kept: the layout's stays
    // below it at any width.
    long long nHeight = 0;

    bool Any() const { return nNesting + nTables + nImages + nSpans + nAttributes + nStyles > 0 || bEnded; }
};

// SHEETS are the style sheets the page linked, as fetched: what they add to
// its elements counts to its height.
QString ZulSanitizeHtml(const QString& strHtml, CHtmlCuts* pCuts = nullptr, const std::vector<QString>& sheets = {});
// A style sheet a page linked, bounded as the page's own are, without the sheets it imports.
QString ZulSanitizeStyleSheet(const QString& strSheet);
// A plain page's text to its first kHtmlPlainLineLimit lines and kHtmlTextLimit
// characters: each line is a block of the layout's own. Past them it ends in an ellipsis.
constexpr int kHtmlPlainLineLimit = 100000;
QString ZulBoundPlainText(const QString& strText);
