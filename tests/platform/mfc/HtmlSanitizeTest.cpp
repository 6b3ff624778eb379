#include "platform/mfc/HtmlSanitize.h"
#include "tests/platform/mfc/StallingPages.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

// How deep the elements named TAG nest in the page.
int DepthOf(const QString& strPage, const QString& strTag)
{
    int nDepth = 0;
    int nDeepest = 0;
    for (int i = 0; i < strPage.size(); ++i) {
        if (strPage.mid(i, strTag.size() + 1) == "<" + strTag)
            nDeepest = std::max(nDeepest, ++nDepth);
        else if (strPage.mid(i, strTag.size() + 2) == "</" + strTag)
            --nDepth;
    }
    return nDeepest;
}

QString Sanitized(const std::string& strPage)
{
    return ZulSanitizeHtml(QString::fromStdString(strPage));
}

} // namespace

TEST(HtmlSanitize, WhatTheViewDrawsStaysAndWhatItCannotGoes)
{
    const QString strPage = ZulSanitizeHtml(
        "<html><head><title>T</title><style>p { color: red }</style><script>alert(1)</script></head>"
        "<body style='margin:0'><p style=\"background-color:#00ff00\">a &lt; b<br><a href='x.htm'>link</a></p>"
        "<table cellspacing='0' cellpadding='0'><tr><td bgcolor='#00ff00' width='100' onclick='f()'>x</td></tr>"
        "</table><img src='a.png' width='20' height='50%'><marquee>kept text</marquee></body></html>");
    for (const char* pszKept : {"<title>T</title>", "<style>p { color: red }</style>", "style=\"margin:0\"",
             "<p style=\"background-color:#00ff00\">a &lt; b<br>", "<a href=\"x.htm\">link</a>",
             "cellspacing=\"0\" cellpadding=\"0\"", "bgcolor=\"#00ff00\" width=\"100\">x</td>",
             "<img src=\"a.png\" width=\"20\" height=\"50%\">", "kept text"})
        EXPECT_TRUE(strPage.contains(pszKept)) << pszKept << "\n" << strPage.toStdString();
    for (const char* pszGone : {"script", "alert", "onclick", "marquee"})
        EXPECT_FALSE(strPage.contains(pszGone)) << pszGone << "\n" << strPage.toStdString();
}

TEST(HtmlSanitize, NestingSpansAndNumbersAreBounded)
{
    const std::vector<std::string> pages = StallingHtmlPages();
    EXPECT_EQ(DepthOf(Sanitized(pages[0]), "table"), kHtmlTableDepthLimit);
    const QString strDeeper = Sanitized(pages[1]);
    EXPECT_EQ(DepthOf(strDeeper, "table"), kHtmlTableDepthLimit);
    EXPECT_TRUE(strDeeper.contains("deeper"));
    const QString strBlocks = Sanitized(pages[2]);
    EXPECT_EQ(DepthOf(strBlocks, "div"), kHtmlBlockDepthLimit);
    EXPECT_TRUE(strBlocks.contains("blocks"));
    // The table has one column: the span is one.
    EXPECT_TRUE(Sanitized(pages[3]).contains("<td colspan=\"1\">a</td>")) << Sanitized(pages[3]).toStdString();
    const QString strImages = Sanitized(pages[4]);
    EXPECT_FALSE(strImages.contains("width")) << strImages.toStdString();
    EXPECT_TRUE(strImages.contains("t"));
    const QString strHuge = ZulSanitizeHtml("<p>" + QString(kHtmlSizeLimit + 100, 'x'));
    EXPECT_LE(strHuge.size(), kHtmlSizeLimit + 64);
}
