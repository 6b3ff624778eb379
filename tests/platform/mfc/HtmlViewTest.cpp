#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/platform/mfc/HtmlPrintedPage.h"
#include "tests/platform/mfc/StallingPages.h"

#include <gtest/gtest.h>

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
