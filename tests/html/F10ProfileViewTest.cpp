/*
 * Opens profile pages in a real main window and compares three things: what the simulated host was
 * asked for, what the document's address keeps, and what the view shows. The fixture points the
 * hub's HTML host at a local server, so a load can be counted and its path read back. The symbol
 * list taken from an address is static state of the view class, and stepping from symbol to symbol
 * walks that list. Loading is asynchronous, so the tests wait for the document and pump messages
 * before they look at results.
 */
#include "html/F10ProfileView.h"

#include "base/TextUtil.h"
#include "brokersim/BrokerSim.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "panes/PaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "tests/html/MarketFrameDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A logged-in main window over the simulated market whose HTML server is
// the brokerage test service.
class F10ProfileViewTest : public CMarketFrameDesktop {
protected:
    void SetUp() override
    {
        CMarketFrameDesktop::SetUp();
        // Host() reads the port from the running simulator, so the start must come before the hub
        // is given the address.
        ASSERT_TRUE(m_host.Start());
        m_hub.SetHtmlHost(Host().c_str());
    }
    void TearDown() override
    {
        // The window is torn down before the host stops, the reverse of SetUp, so a page still
        // loading keeps its server until its view is gone.
        CMarketFrameDesktop::TearDown();
        m_host.Stop();
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_host.GetPort()) + "/html"; }
    // The link may carry a list, as in "2330.TW|0:". The parameter added behind it puts that list
    // in the middle of the query, not at its end.
    std::string Profile(const std::string& link) const
    {
        return "http-F10://" + Host() + "/symbol/profile.htm?@symbolid=" + link + "&@funcid=1";
    }
    // Returns null when no page opens or when the active content is another kind of window, so
    // callers assert the result first. The wait covers the page load, and the pump afterwards
    // delivers messages that the load has posted.
    CF10ProfileView* Open(const std::string& url)
    {
        if (m_pFrame->OpenPage(url.c_str(), 2) == nullptr || m_pFrame->GetActivePageView() == nullptr)
            return nullptr;
        auto* pView = dynamic_cast<CF10ProfileView*>(m_pFrame->GetActivePageView()->GetContentWnd());
        if (pView != nullptr && pView->GetOwnHtmlCtrl() != nullptr)
            pView->GetOwnHtmlCtrl()->WaitForDocComplete(5000);
        PumpUntilIdle();
        return pView;
    }
    // The symbols of a list as the hub gives them.
    std::vector<CString> ListSymbols(const char* pszList)
    {
        // An empty result stands for an unreadable list, a list the hub does not give, or one
        // without symbols. The symbols are copied into strings because the list itself is released
        // before returning.
        std::vector<CString> symbols;
        CListID id;
        CStockList* pList = nullptr;
        if (!id.FromString(pszList) || !m_hub.CreateStockList(&id, &pList, 1) || pList == nullptr)
            return symbols;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString strSymbol;
            pList->GetSymbolStr(i, strSymbol, FALSE);
            symbols.push_back(strSymbol);
        }
        pList->Release();
        return symbols;
    }
    // The login server's record: kind 18 at 72, the text at 76.
    static std::vector<char> LoginRecord(int nKind, const char* pszText)
    {
        // The record is zeroed and the text is limited to 100 bytes from 76, so it ends by 176 of
        // 256 and a zero always follows it.
        std::vector<char> record(256, 0);
        memcpy(record.data() + 72, &nKind, sizeof nKind);
        strncpy(record.data() + 76, pszText, 100);
        return record;
    }

    CBrokerSim m_host;
};

} // namespace

TEST_F(F10ProfileViewTest, TheProfileIsRequestedWithoutItsListAndTheDocumentKeepsIt)
{
    CF10ProfileView* pView = Open(Profile("2330.TW|0:"));
    ASSERT_NE(pView, nullptr);
    // The request is made away from the test's own flow, so its arrival is awaited before the last
    // request is read.
    ASSERT_TRUE(m_host.WaitForRequests(1, 5000));
    EXPECT_EQ(m_host.GetLastRequest().strPath, "/html/symbol/profile.htm?@symbolid=2330.TW&@funcid=1");
    EXPECT_EQ(CF10ProfileView::GetSharedListID(), "0:");
    EXPECT_EQ(pView->GetSymbol(), "2330.TW");
    EXPECT_FALSE(pView->IsEmbedded());
    CmuDoc* pDoc = pView->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetPageUrl().GetKind(), PAGEURL_HTTPF10);
    // The request went out without "|0:" while the document's address still has it. Both forms
    // must hold at once, or a page opened again from the document would lose its list.
    EXPECT_NE(pDoc->GetAddress().Find("2330.TW|0:"), -1) << pDoc->GetAddress().GetString();
    EXPECT_EQ(pDoc->GetTitle(), "公司資料(2330)") << "the window is named as its menu entry is, not 個股資訊";
    CString strBody;
    pView->GetOwnHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_NE(strBody.Find("近20日"), -1);

    // The strip: the name, the last price, then five captions with values.
    CF10QuoteWnd* pStrip = pView->GetQuoteWnd();
    ASSERT_NE(pStrip->GetStockKey(), nullptr);
    EXPECT_NE(pStrip->GetItemText(0).Find("2330"), -1);
    // Captions stand at the even items 2 to 10 with their values between them. For i = 3 that is
    // item 8 against string 42064.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pStrip->GetItemText(2 + 2 * i), LoadResString(42061 + i));
    CRect rcStrip;
    CRect rcHtml;
    pStrip->GetWindowRect(&rcStrip);
    pView->GetOwnHtmlCtrl()->GetWindowRect(&rcHtml);
    EXPECT_GT(rcStrip.Height(), 6);
    // The page starts exactly where the strip ends, so a change of the strip's height must move
    // the page as well.
    EXPECT_EQ(rcHtml.top, rcStrip.bottom);

    // A larger font lays the strip out again.
    const int nStrip = rcStrip.Height();
    pView->SendMessage(WM_COMMAND, 6105);
    pStrip->GetWindowRect(&rcStrip);
    EXPECT_GT(rcStrip.Height(), nStrip);
    pView->SendMessage(WM_COMMAND, 6107);
    // Painting is forced to finish here, so the saved picture shows the final state and not a
    // pending one.
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pView->GetSafeHwnd(), "html/f10-profile");
}

TEST_F(F10ProfileViewTest, AnIndexGetsTheNoticeAndNoRequest)
{
    CF10ProfileView* pView = Open(Profile("TSE.TW"));
    ASSERT_NE(pView, nullptr);
    // The symbol has a stock key, so the notice below comes from the kind of symbol and not from a
    // failed lookup.
    ASSERT_NE(pView->GetStockKey(), nullptr);
    EXPECT_FALSE(pView->IsProfileAvailable());
    CString strBody;
    pView->GetOwnHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_NE(strBody.Find(LoadResString(42068)), -1) << strBody.GetString();
    EXPECT_EQ(m_host.GetRequestCount(), 0u);
}

TEST_F(F10ProfileViewTest, PageStepsWalkTheSharedListAndWrap)
{
    const std::vector<CString> symbols = ListSymbols("0:");
    // With fewer symbols the next, the previous, the first and the last could coincide, and a
    // wrong step would go unnoticed.
    ASSERT_GE(symbols.size(), 3u);
    // The page opens on the list's last symbol, so one step forward has to wrap to the first.
    CF10ProfileView* pView = Open(Profile(std::string(symbols.back()) + "|0:"));
    ASSERT_NE(pView, nullptr);
    CString strNext;
    // StepSymbol reports the neighbour without moving the view: 1 asks for the next symbol and 0
    // for the one before. The command below therefore still starts from the last symbol and
    // arrives at the first.
    ASSERT_TRUE(pView->StepSymbol(1, &strNext));
    EXPECT_EQ(strNext, symbols.front());

    pView->SendMessage(WM_COMMAND, 6205);
    EXPECT_EQ(pView->GetSymbol(), symbols.front());
    EXPECT_NE(pView->GetDocument()->GetAddress().Find(symbols.front()), -1);
    ASSERT_TRUE(pView->StepSymbol(0, &strNext));
    EXPECT_EQ(strNext, symbols.back());

    // Stepping back from the first symbol gave the last one above. From a symbol outside the list
    // the same call gives the first, so the fallback does not depend on direction.
    pView->ChangeSymbol("9999.TW");
    ASSERT_TRUE(pView->StepSymbol(0, &strNext));
    EXPECT_EQ(strNext, symbols.front()) << "a symbol the list lacks steps to its first";
}

TEST_F(F10ProfileViewTest, TheViewFollowsRefreshVisibilityAndTheLoginServer)
{
    CF10ProfileView* pView = Open(Profile("2330.TW"));
    ASSERT_NE(pView, nullptr);
    // A registration made by hand shows whether the refresh clears what the page had asked for.
    pView->AddHtmlData("QUOTE", "2330", "name");
    ASSERT_TRUE(pView->IsHtmlDataRegistered("QUOTE", "2330", "name"));
    pView->SendMessage(WM_MU_REFRESH);
    EXPECT_FALSE(pView->IsHtmlDataRegistered("QUOTE", "2330", "name"));

    // Hiding the view gives up its stock key and showing it looks the key up again, so code that
    // uses the key must allow for null while the view is hidden.
    pView->OnShowView(FALSE);
    EXPECT_EQ(pView->GetStockKey(), nullptr);
    pView->OnShowView(TRUE);
    ASSERT_NE(pView->GetStockKey(), nullptr);

    // The login server's notice of kind 18: 2 or 3 loads the page again.
    pView->GetOwnHtmlCtrl()->WaitForDocComplete(5000);
    PumpUntilIdle();
    const size_t nBefore = m_host.GetRequestCount();
    // The result is 1 only for wParam 3, kind 18 and a text that starts with a number. Of those,
    // "1 x" is accepted without a reload and "3 x" loads the page again. The third and fourth rows
    // carry the reloading text but fail on the kind or on wParam, so the text alone must not be
    // enough.
    struct Case {
        WPARAM wParam;
        int nKind;
        const char* pszText;
        LRESULT lResult;
        bool bReload;
    } const cases[] = {
        {3, 18, "1 x", 1, false},
        {3, 18, "x", 0, false},
        {3, 17, "3 x", 0, false},
        {2, 18, "3 x", 0, false},
        {3, 18, "3 x", 1, true},
    };
    size_t nExpected = nBefore;
    for (const Case& c : cases) {
        std::vector<char> record = LoginRecord(c.nKind, c.pszText);
        EXPECT_EQ(pView->SendMessage(WM_ZUL_LOGINNOTIFY, c.wParam, reinterpret_cast<LPARAM>(record.data())), c.lResult)
            << c.pszText;
        // The wait is made for the rows without a reload too, which gives an unwanted request time
        // to arrive and be counted.
        pView->GetOwnHtmlCtrl()->WaitForDocComplete(5000);
        PumpUntilIdle();
        if (c.bReload) {
            EXPECT_TRUE(m_host.WaitForRequests(++nExpected, 5000)) << c.pszText;
        }
        EXPECT_EQ(m_host.GetRequestCount(), nExpected) << c.pszText;
    }

    // Stands in for a menu item and records what the view answers. The start value -1 tells a
    // command nobody answered from one that was disabled, and it fails the check for either
    // expectation.
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        int nEnabled = -1;
    };
    for (UINT nID : {6113u, 6117u, 6204u}) {
        CState state;
        state.m_nID = nID;
        state.DoUpdate(pView, FALSE);
        EXPECT_EQ(state.nEnabled, nID == 6204u ? 1 : 0) << nID;
    }
}

TEST_F(F10ProfileViewTest, TheMenusAddressTakesTheSymbolOfThePageParameter)
{
    // The address leaves its symbol empty and carries one behind ";PG,". The expected request has
    // the symbol filled in, with both the tail and the list removed, so the fill must come before
    // the list is taken.
    CF10ProfileView* pView = Open("http-F10://" + Host() + "/symbol/profile.htm?@symbolid=&@funcid=1;PG,2330.TW|0:");
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(m_host.WaitForRequests(1, 5000));
    EXPECT_EQ(m_host.GetLastRequest().strPath, "/html/symbol/profile.htm?@symbolid=2330.TW&@funcid=1");
    EXPECT_EQ(pView->GetSymbol(), "2330.TW");
    EXPECT_EQ(CF10ProfileView::GetSharedListID(), "0:");
}
