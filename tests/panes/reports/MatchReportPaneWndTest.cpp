/*
 * Checks the report pane together with two helpers: the one that builds and opens a query address,
 * and the account editor. The helpers are tested without a window through tables of inputs and
 * results. The pane is created in a real parent window, and its tests follow key messages between
 * pane and list and show that a pane without settings refuses its commands quietly.
 */
#include "panes/reports/MatchReportPaneWnd.h"

#include "panes/reports/MatchReportAccountEditor.h"
#include "panes/reports/MatchReportQueryRequest.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchReportQueryRequestTest, TheAccountTakesThePlaceholderOfItsMarketsAddressOnly)
{
    // The %20 has to come through unchanged: just the %s is a placeholder, so the address cannot
    // be treated as a general format string.
    const CString strStock = "http://h/report/stock.htm?q=%20&acc=%s";
    const CString strFutOpt = "http://h/report/future.htm?acc=%s";
    struct Case {
        const char* pszAccount;
        int nMarket;
        const char* pszUrl;
    };
    // Markets 1 and 3 use the first address, 5 and 6 the second. Markets 4 and 0, or an empty
    // account, give an empty address.
    const Case cases[] = {
        {"0000001", 1, "http://h/report/stock.htm?q=%20&acc=0000001"},
        {"0000001", 3, "http://h/report/stock.htm?q=%20&acc=0000001"},
        {"0000002", 5, "http://h/report/future.htm?acc=0000002"},
        {"0000002", 6, "http://h/report/future.htm?acc=0000002"},
        {"0000001", 4, ""},
        {"0000001", 0, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        MatchReportQueryRequest request;
        request.m_strAccount = c.pszAccount;
        request.m_nMarket = c.nMarket;
        EXPECT_STREQ(BuildMatchReportQueryUrl(request, strStock, strFutOpt), c.pszUrl) << c.nMarket;
    }
    MatchReportQueryRequest request;
    request.m_strAccount = "0000001";
    request.m_nMarket = 2;
    // An address without a placeholder is returned as it stands, and market 2 belongs to the first
    // address too.
    EXPECT_STREQ(BuildMatchReportQueryUrl(request, "http://h/fixed.htm", ""), "http://h/fixed.htm");
    EXPECT_STREQ(BuildMatchReportQueryUrl(request, "", strFutOpt), "");
    EXPECT_EQ(OpenMatchReportQuery(NULL, &request), 0) << "no main window";
    request.m_strAccount.Empty();
    EXPECT_EQ(OpenMatchReportQuery(NULL, &request), 0);
    EXPECT_EQ(OpenMatchReportQuery(NULL, NULL), 0);
}

TEST(MatchReportAccountEditorTest, AccountsOfDigitsTakeSevenAndRepliesTheirMessages)
{
    // Digits are padded with zeros to seven places, so 123 becomes 0000123. A lone 0, an empty
    // text and one with a letter stay as typed.
    const struct {
        const char* pszTyped;
        const char* pszAccount;
    } accounts[] = {{"123", "0000123"}, {"A12", "A12"}, {"0", "0"}, {"", ""}, {"1234567", "1234567"},
        {"000045", "0000045"}};
    for (const auto& c : accounts)
        EXPECT_STREQ(CMatchReportAccountEditor::NormalizeAccount(c.pszTyped), c.pszAccount) << c.pszTyped;
    // The same code can mean different messages by status: 9 gives 50308 with TRUE and 50302 with
    // FALSE. A result of 0 means there is no message to show.
    const struct {
        BOOL bStatus;
        long nCode;
        UINT nMessage;
    } replies[] = {{TRUE, 1, 50276}, {TRUE, 2, 50308}, {TRUE, 3, 57607}, {TRUE, 4, 57606}, {TRUE, 5, 50304},
        {TRUE, 9, 50308}, {TRUE, 6, 0}, {FALSE, 6, 0}, {FALSE, 7, 50300}, {FALSE, 8, 50301}, {FALSE, 9, 50302},
        {FALSE, 10, 57604}, {FALSE, 12, 50303}, {FALSE, 11, 0}};
    for (const auto& c : replies)
        EXPECT_EQ(CMatchReportAccountEditor::GetReplyMessage(c.bStatus, c.nCode), c.nMessage) << c.nCode;

    CMatchReportAccountEditor editor;
    // A reply that no request is waiting for is ignored and does not put the editor into its
    // waiting state.
    EXPECT_EQ(editor.OnReply(0, 5), 0) << "no request out";
    EXPECT_FALSE(editor.IsWaiting());
}

class MatchReportPaneWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 300);
        m_pPane = new CMatchReportPaneWnd;
        ASSERT_TRUE(m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300),
            CWnd::FromHandle(m_hParent), 100));
    }
    void TearDown() override
    {
        // Covers a Create that failed and left the pane without a window.
        if (m_pPane->GetSafeHwnd() != NULL)
            m_pPane->DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }
    // The messages still queued for the pane or its list after at most nRounds.
    int Drain(int nRounds)
    {
        int nHandled = 0;
        MSG msg;
        // The count is tested first, so no message is taken from the queue without being
        // dispatched. The filter takes key-down messages for any window of this thread and leaves
        // other messages queued.
        while (nHandled < nRounds && ::PeekMessage(&msg, NULL, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
            ::DispatchMessage(&msg);
            ++nHandled;
        }
        return nHandled;
    }

    HWND m_hParent = NULL;
    CMatchReportPaneWnd* m_pPane = nullptr;
};

TEST_F(MatchReportPaneWndTest, BackspaceAndSpaceFromTheListStopAtThePane)
{
    ASSERT_NE(m_pPane->GetList().GetSafeHwnd(), nullptr);
    ASSERT_NE(m_pPane->GetMarquee().GetSafeHwnd(), nullptr);
    for (UINT nKey : {static_cast<UINT>(VK_BACK), static_cast<UINT>(VK_SPACE)}) {
        // The list posts the key to the pane, which must not post it back. If the two kept passing
        // it on, Drain would stop at its limit and return 100 instead of 1.
        m_pPane->GetList().SendMessage(WM_KEYDOWN, nKey, 0);
        EXPECT_EQ(Drain(100), 1) << "the list's post, then nothing back: " << nKey;
    }
    m_pPane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Drain(100), 1) << "other keys go to the list, which keeps them";
}

TEST_F(MatchReportPaneWndTest, WithoutSettingsThePaneShowsNothingAndRefusesItsCommands)
{
    EXPECT_EQ(m_pPane->GetMatchReportModeData(), nullptr);
    EXPECT_EQ(m_pPane->GetTitleHeight(), 0);
    EXPECT_FALSE(m_pPane->IsMyID(nullptr));
    EXPECT_EQ(m_pPane->OnMsgNotify(2, nullptr), 0);
    EXPECT_FALSE(m_pPane->CanOpenSettings(FALSE));
    EXPECT_FALSE(m_pPane->ApplySettings(nullptr, nullptr));
    EXPECT_EQ(m_pPane->SendMessage(WM_MU_REFRESH, 0, 0), 0);
    // The wheel message counts as handled even though the list is empty, and the top line must not
    // go below 0.
    EXPECT_TRUE(m_pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 3 * WHEEL_DELTA), 0));
    EXPECT_EQ(m_pPane->GetList().GetTopLine(), 0);
    EXPECT_TRUE(m_pPane->GetPaneTitle(TRUE).IsEmpty());
}

} // namespace
