// A page the browser view shows, rebuilt before the rich-text layout sees it:
// Qt's layout can take minutes or never end on nesting, spans, images and
// attributes no real page needs, so the page is parsed as a browser parses
// it and written again with only the tags and attributes the view draws,
// numbers checked, and what it holds bounded, so that any page of up to a
// megabyte is laid out and drawn within a second. What a bound cuts shows:
// a table past its bounds becomes lines of text, an image past the count its
// name in brackets, a page past its elements or text ends in an ellipsis.
// Internal to the platform.
#pragma once

#include <QString>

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
// Characters of text without a blank before the rebuild offers a line break.
constexpr int kHtmlRunLimit = 256;
constexpr int kHtmlSizeLimit = 4 << 20;

// What the rebuild cut, each a count.
struct CHtmlCuts {
    int nNesting = 0;
    int nTables = 0;
    int nImages = 0;
    int nSpans = 0;
    int nAttributes = 0;
    bool bEnded = false;

    bool Any() const { return nNesting + nTables + nImages + nSpans + nAttributes > 0 || bEnded; }
};

QString ZulSanitizeHtml(const QString& strHtml, CHtmlCuts* pCuts = nullptr);
