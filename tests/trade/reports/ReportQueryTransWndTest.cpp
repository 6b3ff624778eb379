// The transaction report on its page: the page's style sheet at the report
// font's sizes, the query server's body read to its records' end and never
// past it, a failed answer that shows its error over an empty page rather
// than an earlier one, and the brokerage's deals as the query server lays
// them out, escaped.
#include "trade/reports/ReportTransQuery.h"

#include "base/ColorSet.h"
#include "outside/VEXProxy/VEXTransSource.h"
#include "outside/muCommon/muCommon.h"
#include "platform/user/ModalResponder.h"
#include "tests/trade/reports/FakeTDF.h"
#include "tests/trade/reports/ReportPageFixture.h"

#include <gtest/gtest.h>

namespace {

// Feeds hand-built answers to the report window of a live page and reads the HTML control's body
// back. The fixture takes the page through the query login first, so a test body starts with a
// window whose request is already filled in. Answers are CFakeTDF objects holding CFakeBlock
// records, passed to LoadAnswer, or to TakeAnswer where a failure has to be reported. The
// deal-table test needs no window and calls the static parser on strings.
const char kAccount[] = "0012345";

class ReportQueryTransWndTest : public CReportPageFixture {
protected:
    // The account is stored before the page opens and the logged-in flag is set before the login
    // message, so the message's handler finds both in the frame. A fatal failure here skips the
    // test body, which is why the tests use m_pView unchecked.
    void SetUp() override
    {
        CReportPageFixture::SetUp();
        m_pFrame->SetQueryAccount(kAccount, "");
        m_pView = OpenPage<CReportTransQuery>(RUNTIME_CLASS(CReportTransQuery));
        ASSERT_NE(m_pView, nullptr);
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    }
    CReportQueryTransWnd& Window() { return m_pView->GetReportWnd(); }
    // nSize is the length of one record, not of the whole string: 16 bytes with nSize 8 make two
    // records.
    static std::unique_ptr<CFakeBlock> Block(const std::string& records, WORD nSize)
    {
        return std::make_unique<CFakeBlock>("Q040", std::string(), records, nSize);
    }

    CReportTransQuery* m_pView = nullptr;
};

} // namespace

TEST_F(ReportQueryTransWndTest, TheStyleSheetsSizeMarksFollowTheFontSizeTable)
{
    // The neighbouring sizes are not a fixed step away: 16 gives 15 and 18, and 10 keeps 10 as its
    // small size. For 17 both neighbours come out as 0px while the normal size is still written.
    const struct {
        int nSize;
        const char* pszNormal;
        const char* pszSmall;
        const char* pszLarge;
    } cases[] = {
        { 12, "font-size: 12px", "font-size: 11px", "font-size: 13px" },
        { 16, "font-size: 16px", "font-size: 15px", "font-size: 18px" },
        { 10, "font-size: 10px", "font-size: 10px", "font-size: 11px" },
        { 17, "font-size: 17px", "font-size: 0px", "font-size: 0px" },
    };
    CColorSet& colors = *m_pFrame->GetColorSet();
    for (const auto& c : cases) {
        const CString strStyle = colors.GetPageStyleSheet(c.nSize);
        EXPECT_GE(strStyle.Find(CString("body {") ), 0);
        EXPECT_GE(strStyle.Find(c.pszNormal), 0) << c.nSize;
        EXPECT_GE(strStyle.Find(CString("small { ") + c.pszSmall), 0) << c.nSize;
        EXPECT_GE(strStyle.Find(CString("h1 { ") + c.pszLarge), 0) << c.nSize;
        EXPECT_LT(strStyle.Find("[FONTSIZE_NORMAL]"), 0);
    }
}

TEST_F(ReportQueryTransWndTest, TheWindowAsksForTheQueryAccountsTransactions)
{
    EXPECT_TRUE(Window().IsWindowVisible());
    EXPECT_STREQ(Window().GetRequest().szCodes, "Q040");
    EXPECT_STREQ(Window().GetRequest().szAccount, kAccount);
    EXPECT_STREQ(Window().GetNoticeRequest().MsgKey, kAccount);
    EXPECT_EQ(Window().GetHtml().BuildStyleHead().Left(7), "<style>");
}

TEST_F(ReportQueryTransWndTest, TheBodyIsReadToTheRecordsEndAndNoFurther)
{
    // The first body is 14 characters and two blanks that must be cut. The second has a null at
    // offset 14 with text behind it; its length of 22 is given because a string built from the
    // literal alone would stop at that null. The third is split into two records of 8 bytes, so
    // the body must be joined across them.
    const struct {
        std::string records;
        WORD nSize;
        const char* pszBody;
    } cases[] = {
        { std::string("<body>x</body>  "), 16, "<body>x</body>" },
        { std::string("<body>y</body>\0junk!!!", 22), 22, "<body>y</body>" },
        { std::string("<body>a</body>\0\0", 16), 8, "<body>a</body>" },
    };
    for (const auto& c : cases) {
        CFakeTDF answer(VEX_TDF_STATE_ASYNC_COMPLETE);
        answer.m_blocks.push_back(Block(c.records, c.nSize));
        ASSERT_TRUE(Window().LoadAnswer(&answer));
        EXPECT_EQ(Window().GetHtml().GetBody(), c.pszBody);
    }
    // The refusal must not touch the page, so the body of the loop's last case is still there.
    CFakeTDF empty(VEX_TDF_STATE_ASYNC_COMPLETE);
    empty.m_blocks.push_back(Block(std::string(), 16));
    EXPECT_FALSE(Window().LoadAnswer(&empty)) << "an empty answer leaves the page";
    EXPECT_EQ(Window().GetHtml().GetBody(), "<body>a</body>");
}

TEST_F(ReportQueryTransWndTest, AFailedAnswerShowsItsErrorOverAnEmptyPage)
{
    CFakeTDF good(VEX_TDF_STATE_ASYNC_COMPLETE);
    good.m_blocks.push_back(Block("<body><table><tr><td>old</td></tr></table></body>", 49));
    ASSERT_TRUE(Window().TakeAnswer(&good, 0));
    // The lambda captures nothing, so it converts to a plain function pointer. It passes the call
    // on to MessageBox, where the responder below answers in place of a user.
    static const MU_WINDOW_CALLS s_calls = { [](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL };
    muSetWindowCalls(&s_calls);
    int nBoxes = 0;
    CScopedModalResponder responder([&nBoxes](const CModalRequest&, INT_PTR* result) {
        ++nBoxes;
        *result = IDOK;
        return true;
    });
    CFakeTDF failed(7);
    EXPECT_FALSE(Window().TakeAnswer(&failed, 0));
    muSetWindowCalls(NULL);
    EXPECT_EQ(nBoxes, 1) << "the query server's error";
    EXPECT_EQ(Window().GetHtml().GetBody(), CReportHtmlCtrl::kEmptyBody);
    // The font command builds the page again. Had the failure cleared only the display and not the
    // kept body, "old" would reappear here.
    Window().SendMessage(WM_COMMAND, 6105, 0);
    EXPECT_EQ(Window().GetHtml().GetBody(), CReportHtmlCtrl::kEmptyBody) << "a font change shows no earlier page";
}

TEST(VEXTransSourceTest, TheDealsMakeOneEscapedTable)
{
    std::string body;
    EXPECT_FALSE(CVEXTransSource::Parse("not xml", &body));
    // Reading the XML turns the name into "<b>x", so the parser has to escape it again when it
    // writes the cell.
    ASSERT_TRUE(CVEXTransSource::Parse("<Result><Data><Row TDate=\"20261230\" StockID=\"2330.TW\" "
                                       "StockName=\"&lt;b&gt;x\" BS=\"B\" Qty=\"1000\" /></Data></Result>",
        &body));
    EXPECT_EQ(body.rfind("<body><table", 0), 0u);
    EXPECT_NE(body.find("<td>2330.TW</td>"), std::string::npos);
    EXPECT_NE(body.find("<td>&lt;b&gt;x</td>"), std::string::npos) << "a name is text, not markup";
    EXPECT_EQ(body.find("<b>"), std::string::npos);
}
