#include "platform/mfc/HtmlSanitize.h"
#include "platform/mfc/HtmlStyleBound.h"
#include "platform/mfc/HtmlViewEngine.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/platform/mfc/HtmlPageShape.h"
#include "tests/platform/mfc/StallingPages.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <set>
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

std::string Repeat(const std::string& strText, int nTimes)
{
    std::string strOut;
    for (int i = 0; i < nTimes; ++i)
        strOut += strText;
    return strOut;
}

// The layout's own document reads the rebuilt pages: it needs the window system.
class HtmlSanitizeLayout : public CHeadlessDesktop {};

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
    EXPECT_LE(DepthOf(strDeeper, "div"), kHtmlBlockDepthLimit) << "the rows of the tables past the bound are blocks";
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

TEST_F(HtmlSanitizeLayout, WhatReachesTheLayoutIsBoundedAndWhatIsCutShows)
{
    const std::vector<std::string> pages = StallingHtmlPages();
    for (size_t i = 5; i < 10; ++i) {
        CHtmlCuts cuts;
        const QString strPage = ZulSanitizeHtml(QString::fromStdString(pages[i]), &cuts);
        const CHtmlPageShape shape = CHtmlPageShape::Of(strPage);
        EXPECT_LE(shape.nBlockDepth, kHtmlBlockDepthLimit) << i;
        EXPECT_LE(shape.nInlineDepth, kHtmlInlineDepthLimit) << i;
        EXPECT_LE(shape.nImages, kHtmlImageLimit) << i;
        EXPECT_LE(shape.nElements, kHtmlElementLimit + 1) << i;
        EXPECT_TRUE(cuts.Any()) << i;
        QTextDocument doc;
        doc.setHtml(strPage);
        EXPECT_LE(CHtmlPageShape::LargestGrid(doc), kHtmlGridLimit) << i;
    }
    EXPECT_TRUE(Sanitized(pages[5]).contains("bold"));
    EXPECT_EQ(Sanitized(pages[6]).count('x'), 100000) << "the words stay, their nesting goes";
    EXPECT_TRUE(Sanitized(pages[7]).contains("blocks"));
    EXPECT_EQ(Sanitized(pages[8]).count("[圖]"), 20000 - kHtmlImageLimit) << "an image past the count shows its name";
    EXPECT_TRUE(Sanitized(pages[9]).contains("<td>cell</td>"));
}

TEST_F(HtmlSanitizeLayout, ATablePastItsBoundsBecomesLinesAndAPagePastItsElementsEnds)
{
    const struct {
        const char* pszName;
        std::string strPage;
        bool bTable;
        const char* pszShown;
    } cases[] = {
        {"cells", "<table>" + Repeat("<tr>" + Repeat("<td>a</td>", 9) + "</tr>", 1200) + "</table>", false, "<div>a a a"},
        {"wide spans", "<table>" + Repeat("<tr>" + Repeat("<td colspan=100>y</td>", 100) + "</tr>", 50) + "</table>", true,
            "<td colspan=\"1\">y</td>"},
        {"a wide row over narrow ones",
            "<table><tr>" + Repeat("<td>a</td>", 5000) + "</tr>" + Repeat("<tr><td>b</td></tr>", 99) + "</table>", false,
            "<div>b </div>"},
        {"a hundred spans", StallingHtmlPages()[10], true, "<td colspan=\"1\" rowspan=\"100\">x</td>"},
    };
    for (const auto& c : cases) {
        CHtmlCuts cuts;
        const QString strPage = ZulSanitizeHtml(QString::fromStdString(c.strPage), &cuts);
        EXPECT_EQ(strPage.contains("<td"), c.bTable) << c.pszName;
        EXPECT_EQ(cuts.nTables, c.bTable ? 0 : 1) << c.pszName;
        EXPECT_TRUE(strPage.contains(c.pszShown)) << c.pszName;
        QTextDocument doc;
        doc.setHtml(strPage);
        EXPECT_LE(CHtmlPageShape::LargestGrid(doc), kHtmlGridLimit) << c.pszName;
    }
    CHtmlCuts cuts;
    std::string strLong;
    for (int i = 0; i < kHtmlElementLimit + 10; ++i)
        strLong += "<p>" + std::to_string(i);
    const QString strEnded = ZulSanitizeHtml(QString::fromStdString(strLong), &cuts);
    EXPECT_TRUE(cuts.bEnded);
    EXPECT_TRUE(strEnded.endsWith(QString::fromUtf8("<p>\u2026</p>"))) << "the cut shows";
    EXPECT_TRUE(strEnded.contains("<p>19990</p>"));
}

TEST(HtmlSanitize, OrdinaryPagesAreNotCut)
{
    std::string strArticle = "<html><head><title>台積電法說會</title></head><body><h1>重點</h1>";
    for (int n = 0; n < 200; ++n)
        strArticle += "<h3>第" + std::to_string(n) + "節</h3><p>先進製程需求強勁，<b>3奈米</b>與<i>5奈米</i>。"
                      "<a href=\"http://127.0.0.1/news/1.htm\">全文</a></p><table border=\"1\"><tr><th colspan=2>項目</th>"
                      "<th>本季</th></tr><tr><td rowspan=2>營收</td><td>6,259</td><td>5,467</td></tr>"
                      "<tr><td>x</td><td>y</td></tr></table><img src=\"p.png\" width=100 alt=\"圖\">";
    std::string strQuotes = "<table border=1 cellspacing=0>";
    for (int n = 0; n < 900; ++n)
        strQuotes += "<tr><td>2330</td><td>台積電</td><td>1,005</td><td>+5</td><td>0.5%</td><td>31,234</td></tr>";
    const std::string strStyled = "<html><head><style>body { font-family: Arial, 'Noto Sans CJK TC', sans-serif; "
                                  "line-height: 1.5 } h1 { font-size: 24px; margin: 20px 0 } .n { color: #c00000 }"
                                  "</style></head><body><h1 style=\"margin-bottom:12px\">標題</h1>"
                                  + Repeat("<p class=\"n\" style=\"text-indent:2em;padding:4px 8px\">段落 "
                                           "<font face=\"Courier New\" size=\"+1\">2330</font></p>", 2000)
                                  + "<img src=\"a.png\" width=\"1920\" height=\"1080\"></body></html>";
    const std::string strSoup = "<HTML><BODY bgcolor=#ffffff><center><font size=2 color=red>公告<p>第一段<p>第二段<ul>"
                                "<li>一<li><a href=a.htm>二</a><li><a href=b>三<a href=c>四</a></ul><table width=100%>"
                                "<tr><td>1<td>2<tr><td>3<td colspan=3>4</table></font><p>x</b>y</i></BODY></HTML>";
    for (const std::string& strPage : {strArticle, strQuotes, strStyled, strSoup}) {
        CHtmlCuts cuts;
        const QString strRebuilt = ZulSanitizeHtml(QString::fromStdString(strPage), &cuts);
        EXPECT_FALSE(cuts.Any()) << strPage.substr(0, 80);
        EXPECT_FALSE(strRebuilt.contains(QChar(0x200B))) << "no break offered in an ordinary page's words";
    }
}

TEST_F(HtmlSanitizeLayout, AWordLongerThanALineIsOfferedBreaksAndKeepsItsCharacters)
{
    const QChar kBreak(0x200B);
    const struct {
        std::string strPage;
        int nBreaks;
        QString strText;
    } cases[] = {
        {"<p>" + std::string(1000, 'x') + " and short words</p>", 3, QString(1000, 'x') + " and short words"},
        {"<b>" + std::string(200, 'y') + "</b>" + std::string(200, 'y'), 1, QString(400, 'y')},
        {"<p>" + Repeat("word ", 500) + "</p>", 0, QString::fromStdString(Repeat("word ", 500)).trimmed()},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        doc.setHtml(Sanitized(c.strPage));
        QString strText = doc.toPlainText();
        EXPECT_EQ(strText.count(kBreak), c.nBreaks) << c.strPage.substr(0, 40);
        EXPECT_EQ(strText.remove(kBreak).trimmed(), c.strText) << c.strPage.substr(0, 40);
    }
}

// Past about 8.4 million pixels in height Qt's layout never returns: each
// length is capped, and a page the rebuild reckons taller ends.
TEST_F(HtmlSanitizeLayout, ATallPageIsCutAndEachOfItsLengthsBounded)
{
    const std::vector<std::string> pages = StallingHtmlPages();
    const struct {
        const char* pszName;
        size_t nPage;
        bool bEnded;
    } cases[] = {{"margins", 11, false}, {"tall images", 12, false}, {"tall wide images", 13, false},
        {"a sheet's margins", 14, true}, {"large words in a narrow cell", 15, true}, {"line ends", 16, true}};
    for (const auto& c : cases) {
        CHtmlCuts cuts;
        const QString strPage = ZulSanitizeHtml(QString::fromStdString(pages[c.nPage]), &cuts);
        ASSERT_FALSE(strPage.contains("100000")) << c.pszName;
        ASSERT_EQ(cuts.bEnded, c.bEnded) << c.pszName;
        EXPECT_EQ(strPage.endsWith(QString::fromUtf8("<p>\u2026</p>")), c.bEnded) << c.pszName;
        QTextDocument doc;
        doc.setTextWidth(800);
        doc.setHtml(strPage);
        EXPECT_LT(doc.size().height(), kHtmlHeightLimit) << c.pszName;
        EXPECT_GT(doc.size().height(), 100000) << c.pszName << ": what is bounded still shows";
    }
}

// Qt wraps a one-pixel cell at every character: whatever the width the page is
// laid out at, its height stays within what the rebuild reckoned.
TEST_F(HtmlSanitizeLayout, LettersWhereACellMayBeNarrowStayWithinTheReckonedHeight)
{
    for (const auto& [strName, strPage] : NarrowCellHtmlPages()) {
        CHtmlCuts cuts;
        QTextDocument doc;
        doc.setHtml(ZulSanitizeHtml(QString::fromStdString(strPage), &cuts));
        EXPECT_LE(cuts.nHeight, kHtmlHeightLimit) << strName;
        for (int nWidth : {800, 1}) {
            doc.setTextWidth(nWidth);
            EXPECT_LE(doc.size().height(), cuts.nHeight) << strName << " at " << nWidth << " px";
        }
        EXPECT_GT(doc.toPlainText().size(), 10000) << strName << ": what is bounded still shows";
    }
}

// The view's own style sheet grows the page's lines as the page's sheets do.
TEST_F(HtmlSanitizeLayout, TheViewsStyleSheetCountsToThePagesHeight)
{
    CHtmlViewEngine engine;
    const std::string strPage = "<table><tr><td width=1>" + std::string(10000, 'x') + "</td></tr></table>";
    engine.SetPage(QString::fromStdString(strPage), false, "td { font-size: 96px; line-height: 300% } p { margin: 100000px }", 800);
    EXPECT_LT(engine.m_doc.size().height(), kHtmlHeightLimit);
    EXPECT_FALSE(engine.m_doc.defaultStyleSheet().contains("100000")) << "its lengths bounded";
}

// Each face is a font lookup with fallback: a page of thousands took seconds.
TEST_F(HtmlSanitizeLayout, APageNamesABoundedCountOfFontFacesAndItsTextStays)
{
    const std::vector<std::string> pages = StallingHtmlPages();
    for (size_t nPage : {17, 18}) {
        CHtmlCuts cuts;
        const QString strPage = ZulSanitizeHtml(QString::fromStdString(pages[nPage]), &cuts);
        EXPECT_GT(cuts.nStyles, 0) << nPage;
        QTextDocument doc;
        doc.setHtml(strPage);
        std::set<QString> faces;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                for (const QString& strFace : it.fragment().charFormat().fontFamilies().toStringList())
                    faces.insert(strFace.toLower());
        EXPECT_LE(faces.size(), static_cast<size_t>(kHtmlFaceLimit)) << nPage;
        EXPECT_EQ(doc.toPlainText().count('x'), 19000) << nPage;
    }
}
