#include "platform/mfc.h"
#include "platform/mfc/HtmlSanitize.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/platform/mfc/HtmlPrintedPage.h"
#include "tests/platform/mfc/StallingPages.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace {

const CSize kPage(400, 640);
// A sixteenth of the page.
const int kBand = 40;
const int kLines = 80;

bool IsGreen(COLORREF c)
{
    return GetGValue(c) > 200 && GetRValue(c) < 80 && GetBValue(c) < 80;
}

// Owned by the test, not deleted with its window.
class CTestHtmlView : public CHtmlView {
protected:
    void PostNcDestroy() override {}
};

// The green lines that show (whole or cut) between NTOP and NBOTTOM, seen
// down the page's right side, away from their text.
int GreenLines(const CHtmlPrintedPage& page, int nTop, int nBottom)
{
    const std::vector<COLORREF> rows = page.Rows(nTop, nBottom);
    const size_t nWidth = static_cast<size_t>(kPage.cx / 2);
    int nLines = 0;
    bool bInLine = false;
    for (size_t i = nWidth - 5; i < rows.size(); i += nWidth) {
        nLines += IsGreen(rows[i]) && !bInLine ? 1 : 0;
        bInLine = IsGreen(rows[i]);
    }
    return nLines;
}

class HtmlViewTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 400, 300, NULL, NULL));
        ASSERT_TRUE(m_view.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_parent, 1));
        // Green lines, so that the document tells itself from the bands' text.
        CString strHtml = "<html><body>";
        for (int i = 0; i < kLines; ++i)
            strHtml += "<p style=\"background-color:#00ff00\">line</p>";
        ASSERT_TRUE(m_view.LoadHtml(strHtml + "</body></html>"));
        PumpUntilIdle();
    }
    void TearDown() override
    {
        m_view.DestroyWindow();
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CWnd m_parent;
    CTestHtmlView m_view;
};

TEST_F(HtmlViewTest, EveryPrintedPageHasTheHeaderAndFooterBandsWithTheDocumentBetween)
{
    const int nPlain = m_view.GetPrintPageCount(kPage);
    ASSERT_GT(nPlain, 1);
    const CHtmlPrintedPage plain(m_view, kPage, 1, nPlain);
    EXPECT_GT(CHtmlPrintedPage::Count(plain.Rows(0, kBand), IsGreen), 0) << "with no header the document starts at the top";

    m_view.SetPrintHeaderFooter("Quotes && news", "Page &p of &P");
    const int nPages = m_view.GetPrintPageCount(kPage);
    EXPECT_GE(nPages, nPlain) << "the bands take room from every page";
    int nLines = 0;
    std::vector<std::vector<COLORREF>> headers;
    std::vector<std::vector<COLORREF>> footers;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        const CHtmlPrintedPage page(m_view, kPage, nPage, nPages);
        headers.push_back(page.Rows(0, kBand));
        footers.push_back(page.Rows(kPage.cy - kBand, kPage.cy));
        for (const auto& band : {headers.back(), footers.back()}) {
            EXPECT_GT(CHtmlPrintedPage::Count(band, IsDarkPixel), 0) << "page " << nPage;
            EXPECT_EQ(CHtmlPrintedPage::Count(band, IsGreen), 0) << "page " << nPage;
        }
        const int nOnPage = GreenLines(page, kBand, kPage.cy - kBand);
        EXPECT_GT(nOnPage, 0) << "page " << nPage;
        nLines += nOnPage;
    }
    EXPECT_GE(nLines, kLines) << "no line is lost under a band";
    EXPECT_LE(nLines, kLines + nPages - 1) << "only a line cut by a page's end shows twice";
    EXPECT_EQ(headers.front(), headers.back()) << "the header has no page number";
    EXPECT_NE(footers.front(), footers.back()) << "the footer's &p counts the pages";
}

TEST_F(HtmlViewTest, OnlyTheBandsWithTextTakeRoom)
{
    const int nPlain = m_view.GetPrintPageCount(kPage);
    m_view.SetPrintHeaderFooter("", "&P");
    const int nFooter = m_view.GetPrintPageCount(kPage);
    const CHtmlPrintedPage page(m_view, kPage, 1, nFooter);
    EXPECT_GT(CHtmlPrintedPage::Count(page.Rows(0, kBand), IsGreen), 0);
    EXPECT_EQ(CHtmlPrintedPage::Count(page.Rows(kPage.cy - kBand, kPage.cy), IsGreen), 0);
    m_view.SetPrintHeaderFooter("Header", "&P");
    const int nBoth = m_view.GetPrintPageCount(kPage);
    EXPECT_LE(nPlain, nFooter);
    EXPECT_LE(nFooter, nBoth);
    EXPECT_EQ(m_view.GetPrintPageCount(CSize(0, 640)), 0);
}

} // namespace

// Each page is laid out and painted: before the view rebuilt what it lays
// out, these layouts ran for minutes, overflowed the stack or never ended.
TEST_F(HtmlViewTest, PagesThatStalledTheLayoutAreShown)
{
    for (const std::string& strPage : StallingHtmlPages()) {
        ASSERT_TRUE(m_view.LoadHtml(CString(strPage.c_str())));
        PumpUntilIdle();
        m_view.RedrawWindow();
        PumpUntilIdle();
        EXPECT_LT(m_view.GetDocHeight(), kHtmlHeightLimit) << strPage.substr(0, 60);
    }
    EXPECT_TRUE(m_view.GetSafeHwnd() != NULL);
}

// A page that asks to be loaded again follows its source every second, where
// the reader had scrolled to; one that does not stays as it was.
TEST_F(HtmlViewTest, APageThatAsksToBeLoadedAgainFollowsItsSource)
{
    zultest::CTempFolder folder;
    // Long enough to scroll.
    std::string strLines;
    for (int i = 0; i < kLines; ++i)
        strLines += "<p>line</p>";
    const auto write = [&](const char* name, const char* head, const char* text) {
        std::ofstream(folder.File(name)) << "<html><head>" << head << "</head><body><p>" << text << "</p>" << strLines
                                         << "</body></html>";
    };
    // The clock stands still: the second goes by at once, the file is read on the fetcher's thread.
    const auto waitFor = [&](const char* text) {
        AdvanceTime(1000);
        for (int i = 0; i < 40 && m_view.GetBodyText().Find(text) < 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PumpUntilIdle();
        }
        return m_view.GetBodyText().Find(text) >= 0;
    };
    const char kRefresh[] = "<meta http-equiv=\"Refresh\" content=\"1\">";
    write("live.htm", kRefresh, "first");
    m_view.Navigate(CString(("file://" + folder.File("live.htm")).c_str()));
    ASSERT_TRUE(waitFor("first"));
    m_view.ScrollTo(0, 100);
    write("live.htm", kRefresh, "second");
    EXPECT_TRUE(waitFor("second"));
    EXPECT_EQ(m_view.GetScrollOffset(), CPoint(0, 100));

    write("still.htm", "<meta http-equiv=\"refresh\" content=\"1; url=live.htm\">", "still");
    m_view.Navigate(CString(("file://" + folder.File("still.htm")).c_str()));
    ASSERT_TRUE(waitFor("still"));
    write("still.htm", "", "changed");
    EXPECT_FALSE(waitFor("changed"));
}

// What the page fetches counts to its height too: a linked sheet's margins
// on each paragraph, and a picture far taller than wide, whose height follows
// the width the page gives it.
TEST_F(HtmlViewTest, APageIsBoundedWithTheSheetsAndPicturesItFetches)
{
    zultest::CTempFolder folder;
    std::ofstream(folder.File("tall.css")) << "p { margin-top: 100000px }";
    QImage picture(1, 100000, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.File("tall.png"))));
    std::string strPage = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"tall.css\"></head><body>";
    for (int i = 0; i < 20; ++i)
        strPage += "<img src=\"tall.png\" width=\"800\">";
    for (int i = 0; i < 2000; ++i)
        strPage += "<p>x</p>";
    std::ofstream(folder.File("tall.htm")) << strPage << "</body></html>";
    m_view.Navigate(CString(("file://" + folder.File("tall.htm")).c_str()));
    for (int i = 0; i < 100 && m_view.GetBodyText().Find("\xE2\x80\xA6") < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PumpUntilIdle();
    }
    EXPECT_GE(m_view.GetBodyText().Find("\xE2\x80\xA6"), 0) << "the sheet's margins end the page";
    EXPECT_LT(m_view.GetDocHeight(), kHtmlHeightLimit);
    EXPECT_GT(m_view.GetDocHeight(), 20 * 800);
}

// An element's text is read from the page as rebuilt: Qt's reader alone took
// minutes over a page of nested tags.
TEST_F(HtmlViewTest, AnElementsTextIsReadFromThePageAsRebuilt)
{
    std::string strPage = "<html><body>";
    for (int i = 0; i < 280000; ++i)
        strPage += "<b>";
    ASSERT_TRUE(m_view.LoadHtml(CString((strPage + "bold</body></html>").c_str())));
    const CString strText = m_view.GetElementText("body");
    EXPECT_GE(strText.Find("bold"), 0);
    EXPECT_LT(strText.GetLength(), 16);
}

// Each line of a plain page is a block of the layout's own: a megabyte of
// line ends took seconds to lay out.
TEST_F(HtmlViewTest, APlainPageShowsItsFirstLinesAndEndsInAnEllipsis)
{
    zultest::CTempFolder folder;
    std::ofstream(folder.File("lines.txt")) << "first" << std::string(1 << 20, '\n') << "last";
    std::ofstream(folder.File("short.txt")) << "one\ntwo\n";
    const auto show = [&](const char* name, const char* text) {
        m_view.Navigate(CString(("file://" + folder.File(name)).c_str()));
        for (int i = 0; i < 100 && m_view.GetBodyText().Find(text) < 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PumpUntilIdle();
        }
        return m_view.GetBodyText();
    };
    const CString strLong = show("lines.txt", "first");
    EXPECT_EQ(strLong.Left(5), "first");
    EXPECT_EQ(strLong.Right(4), "\n\xE2\x80\xA6");
    EXPECT_LE(std::count(strLong.GetString(), strLong.GetString() + strLong.GetLength(), '\n'), kHtmlPlainLineLimit);
    EXPECT_LT(m_view.GetDocHeight(), kHtmlHeightLimit);
    EXPECT_EQ(show("short.txt", "two"), "one\ntwo\n") << "a page within the bounds stays as it is";
}
