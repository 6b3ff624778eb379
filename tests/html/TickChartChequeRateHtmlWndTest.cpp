// The money market's detail pages: the filter page served by the HTML
// server, whose choice links reach the window as page calls, the checks on
// what a page sends, and where the filter text goes.
#include "html/RUVChequeRateDetailHtmlWnd.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "base/TextUtil.h"
#include "brokersim/BrokerSim.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muUI/HtmlExternalLink.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps every filter text sent to it.
class CFilterSink : public CWnd {
public:
    std::vector<CString> m_texts;

protected:
    // The pointer in lParam belongs to the sender, so the text is copied while the message is
    // being handled. A null pointer is not recorded, and every message still goes on to the base
    // class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MM_FILTER_TEXT && lParam != 0)
            m_texts.push_back(*reinterpret_cast<const CString*>(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Sets up a logged-in main frame with a local HTML server. m_sink is a child of the frame and the
// parent of the windows under test, and message boxes are collected in m_boxes instead of waiting
// for a user.
class ChequeRateHtmlWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_ERROR, FALSE, FALSE, 0));
        ASSERT_TRUE(m_host.Start());
        // The global points at a member of the fixture, so TearDown sets it back to NULL before
        // that member is destroyed. The server is started earlier because its port goes into the
        // host address on the next line.
        g_pStockMgr = &m_hub;
        m_hub.SetHtmlHost(("127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html").c_str());
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulChequeRateHtmlWndTest");
        GetSysParam()->SetUseLastPage(FALSE);
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "rateuser", "secret", "127.0.0.1", "mussvr", "", ""));
        ASSERT_TRUE(m_sink.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 200), m_pFrame, 7));
        // Message boxes are answered with IDOK and their text is kept. Other kinds of modal
        // request return false and are left unanswered here.
        ZulSetModalResponder([this](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MESSAGEBOX)
                return false;
            m_boxes.push_back(request.text);
            *pResult = IDOK;
            return true;
        });
    }
    void TearDown() override
    {
        // The responder captures this fixture, so it is removed first. The logout needs
        // m_hLoginSink and therefore comes before that window is destroyed.
        ZulSetModalResponder(nullptr);
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        // The check uses the saved handle and not m_pFrame, because the frame object may already
        // be gone together with its window.
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        PumpUntilIdle();
        g_pStockMgr = NULL;
        MULogFini();
        m_host.Stop();
        CLanguagePackDesktop::TearDown();
    }
    // InitialUpdate comes before the control is asked for, and the wait of up to 5000 ms lets
    // Source and LinkTo read a loaded page.
    void Open(CTickChartChequeRateHtmlWnd& wnd)
    {
        ASSERT_TRUE(wnd.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 200), &m_sink, 0));
        wnd.InitialUpdate();
        ASSERT_NE(wnd.GetHtmlCtrl(), nullptr);
        wnd.GetHtmlCtrl()->WaitForDocComplete(5000);
    }
    static CString Source(CTickChartChequeRateHtmlWnd& wnd) { return wnd.GetHtmlCtrl()->GetHTML(); }
    // The address of the page's link whose text ends in strText, as a click sends it.
    static CString LinkTo(CTickChartChequeRateHtmlWnd& wnd, const CString& strText)
    {
        const CString strPage = Source(wnd);
        // The search includes the closing tag, so plain text with the same words does not match.
        // If the link is missing the result is an empty string.
        const int nText = strPage.Find(strText + "</a>");
        if (nText < 0)
            return CString();
        // Cuts at the last quote before the text, which closes the address, then keeps what
        // follows the quote before it. From <a href="X">T</a> this leaves X. The page source holds
        // escaped ampersands, so they are turned back before the link is used.
        CString strLink = strPage.Left(strPage.Left(nText).ReverseFind('"'));
        strLink = strLink.Mid(strLink.ReverseFind('"') + 1);
        strLink.Replace("&amp;", "&");
        return strLink;
    }
    // The starting text shows whether GetFilterText wrote anything: it stays "untouched" when the
    // call leaves its output alone.
    CString Filter(CTickChartChequeRateHtmlWnd& wnd)
    {
        CString strText = "untouched";
        wnd.GetFilterText(CString(), CString(), CString(), strText);
        return strText;
    }

    zultest::CTempFolder m_logs;
    CBrokerSim m_host;
    CStockMgr m_hub;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    HWND m_hLoginSink = nullptr;
    CFilterSink m_sink;
    std::vector<CString> m_boxes;
};

} // namespace

// A choice on the page reaches the view as one filter text, and the page
// comes back showing it.
TEST_F(ChequeRateHtmlWndTest, TheRatePagesChoicesReachTheViewAsOneFilterText)
{
    CTickChartChequeRateHtmlWnd wnd;
    // Before any page is loaded the window already has a default filter. Its three parts, term,
    // category and kind, are joined by '-', with commas inside each part.
    EXPECT_EQ(Filter(wnd), "10,1,30-1,2,3,4-1,2");
    Open(wnd);
    EXPECT_NE(wnd.GetAddress().Find("/html/zulweb/muv1.aspx?a=S&c=10"), -1) << wnd.GetAddress().GetString();
    EXPECT_NE(Source(wnd).Find("■ 商業本票"), -1);
    EXPECT_NE(Source(wnd).Find("□ 銀行承兌匯票"), -1);
    // The link carries the whole filter as it will be after the click, with '&' between the parts.
    // Here category 5 joins 1,2,3,4 while the term and the kind stay the same.
    const CString strLink = LinkTo(wnd, "銀行承兌匯票");
    EXPECT_EQ(strLink, "zulext:ExtraCallA?10,1,30&1,2,3,4,5&1,2");
    ASSERT_TRUE(CallHtmlExternalLink(&wnd, strLink));
    ASSERT_EQ(m_sink.m_texts.size(), 1u);
    EXPECT_EQ(m_sink.m_texts[0], "10,1,30-1,2,3,4,5-1,2");
    EXPECT_EQ(Filter(wnd), "10,1,30-1,2,3,4,5-1,2");
    // The choice makes the page load again, so the new marks can only be read after this wait.
    wnd.GetHtmlCtrl()->WaitForDocComplete(5000);
    EXPECT_NE(Source(wnd).Find("■ 銀行承兌匯票"), -1);
    // The link is read from the reloaded page, so it already contains category 5. Choosing all
    // terms shortens 10,1,30 to 10,1 and leaves the other two parts as they were.
    ASSERT_TRUE(CallHtmlExternalLink(&wnd, LinkTo(wnd, "全部天期")));
    ASSERT_EQ(m_sink.m_texts.size(), 2u);
    EXPECT_EQ(m_sink.m_texts[1], "10,1-1,2,3,4,5-1,2");
    EXPECT_TRUE(m_boxes.empty());
    // The page never touches the page document's address or title.
    EXPECT_EQ(wnd.GetPageUrl(), "");
}

// What a page sends is refused with its message and changes no filter;
// the deal list's strip keeps even the refused parts.
TEST_F(ChequeRateHtmlWndTest, APageTextThatCannotBeAFilterIsRefused)
{
    // A space, a negative number or nothing in the term gives 60311. An empty category gives 60309
    // and an empty kind 60310.
    struct {
        const char* term;
        const char* category;
        const char* kind;
        UINT nID;
    } const cases[] = {
        {"10,1 30", "1", "1", 60311},
        {"10,-1", "1", "1", 60311},
        {"", "1", "1", 60311},
        {"10,1,30", "", "1", 60309},
        {"10,1,30", "1", "", 60310},
    };
    CTickChartChequeRateHtmlWnd rates;
    RUVChequeRateDetailHtmlWnd deals;
    Open(rates);
    Open(deals);
    EXPECT_NE(deals.GetAddress().Find("/html/zulweb/muv1.aspx?a=S&c=12"), -1);
    // The strip sends its filter to this window, so a text that slipped through from either window
    // would end up in m_sink.
    deals.SetNotifyWnd(m_sink.GetSafeHwnd());
    for (const auto& c : cases) {
        m_boxes.clear();
        rates.ApplyFilterFromPage(c.term, c.category, c.kind);
        deals.ApplyFilterToNotifyWnd(c.term, c.category, c.kind);
        // Each window puts up one box, in the order of the two calls above.
        ASSERT_EQ(m_boxes.size(), 2u) << c.term;
        EXPECT_EQ(m_boxes[0], LoadResString(c.nID)) << c.term;
        EXPECT_EQ(m_boxes[1], m_boxes[0]);
        EXPECT_EQ(Filter(rates), "10,1,30-1,2,3,4-1,2") << c.term;
        // The deals window returns the refused parts when all three have text, so the first row
        // reads "10,1 30-1-1". With one part empty it writes nothing. The rates window keeps its
        // default in every row.
        EXPECT_EQ(Filter(deals), *c.category == '\0' || *c.kind == '\0' || *c.term == '\0'
                ? CString("untouched")
                : CString(c.term) + "-" + c.category + "-" + c.kind);
    }
    EXPECT_TRUE(m_sink.m_texts.empty());
    // The strip's own choice goes to the window its pane names.
    ASSERT_TRUE(CallHtmlExternalLink(&deals, "zulext:ExtraCallC?10,1,90&1,2&2"));
    ASSERT_EQ(m_sink.m_texts.size(), 1u);
    EXPECT_EQ(m_sink.m_texts[0], "10,1,90-1,2-2");
    deals.OnTradeDateChange("2027/01/04");
    EXPECT_EQ(deals.GetTradeDate(), "2027/01/04");
}
