/*
 * Drives a bar window created on a plain parent window, with no subscription made. Notifications
 * go straight to OnMsgNotify, and their effect is read from the lines of the list window inside
 * the bar. Settings go through TypesDiffer, UpdateSubscription and ApplySettings, whose results
 * tell whether anything changed.
 */
#include "panes/reports/MatchReportBarWnd.h"

#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportListWnd.h"
#include "platform/test/desktop/PlainWindow.h"
#include "servers/MsgSymbol.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MatchReportBarWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        // The base prepares the desktop before windows are made, and TearDown takes things down in
        // the reverse order.
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 300);
        ASSERT_TRUE(m_bar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 120), CWnd::FromHandle(m_hParent), 9232));
        ASSERT_NE(m_bar.GetList(), nullptr);
        m_bar.InitLayout();
    }
    void TearDown() override
    {
        m_bar.DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }

    HWND m_hParent = NULL;
    CMatchReportBarWnd m_bar;
};

TEST_F(MatchReportBarWndTest, NotificationsOfOtherSubscriptionsAddNoLinesAndAResetDropsItsOwn)
{
    EXPECT_TRUE(m_bar.IsInitialized());
    EXPECT_GT(m_bar.GetRowHeight(), 0);
    EXPECT_GT(m_bar.GetHeaderHeight(), m_bar.GetRowHeight() / 2);

    CMsgSymbol symbol(0, 1, "RPT", "1111111", "1111111", 1);
    symbol.m_arRecords.Add(CString("1001") + "1111111" + "Y1111" + "00B2330  " + "00061000" + "000001"
        + CString(' ', 14) + "20260105" + "090101" + "00000001");
    // The range names the one record as new; AddReports below does get a line from it, so the
    // missing line before that is due to the subscription.
    symbol.m_nFirst = 0;
    symbol.m_nCount = 1;
    EXPECT_EQ(m_bar.OnMsgNotify(0, &symbol), 1);
    EXPECT_EQ(m_bar.OnMsgNotify(5, &symbol), 0);
    EXPECT_EQ(m_bar.OnMsgNotify(2, nullptr), 0);
    EXPECT_FALSE(m_bar.IsMyID(&symbol)) << "no subscription made";
    // Code 2 is accepted, hence the 1, but the symbol is not the bar's own and its record is left
    // out.
    EXPECT_EQ(m_bar.OnMsgNotify(2, &symbol), 1);
    EXPECT_EQ(m_bar.GetList()->GetLines().GetCount(), 0);

    // Filled directly, past the subscription check, so that the resets have a line to drop.
    m_bar.GetList()->AddReports(&symbol);
    ASSERT_EQ(m_bar.GetList()->GetLines().GetCount(), 1);
    CMsgSymbol other(0, 1, "RPT", "2222222", "2222222", 1);
    EXPECT_EQ(m_bar.OnMsgNotify(4, &other), 1);
    EXPECT_EQ(m_bar.GetList()->GetLines().GetCount(), 1) << "another account's reset";
    EXPECT_EQ(m_bar.OnMsgNotify(1, &symbol), 1);
    EXPECT_EQ(m_bar.GetList()->GetLines().GetCount(), 0);
}

TEST_F(MatchReportBarWndTest, OnlyChangedAccountsOrTypesMoveTheSubscriptionsAndRowsAloneResize)
{
    struct Case {
        std::vector<UINT> a;
        std::vector<UINT> b;
        BOOL bDiffer;
    };
    // Order does not count, and neither does a repeated type: { 1, 1 } and { 1, 2 } are taken as
    // equal, while another length or a type missing from b is a difference.
    const Case cases[] = {
        { { 1, 2 }, { 2, 1 }, FALSE },
        { { 1 }, { 1, 2 }, TRUE },
        { { 1, 1 }, { 1, 2 }, FALSE },
        { { 2 }, { 1 }, TRUE },
    };
    for (const Case& c : cases) {
        CUIntArray a;
        CUIntArray b;
        for (UINT n : c.a)
            a.Add(n);
        for (UINT n : c.b)
            b.Add(n);
        EXPECT_EQ(CMatchReportBarWnd::TypesDiffer(a, b), c.bDiffer) << c.a.size() << " " << c.b.size();
    }

    CMatchReportBarData old;
    CMatchReportBarData same;
    CStringArray accounts;
    accounts.Add("1111111");
    accounts.Add("2222222");
    old.SetAccounts(&accounts);
    accounts.RemoveAll();
    accounts.Add("2222222");
    accounts.Add("1111111");
    same.SetAccounts(&accounts);
    EXPECT_FALSE(m_bar.UpdateSubscription(&old, &same)) << "the same accounts in another order";
    accounts.Add("3333333");
    same.SetAccounts(&accounts);
    EXPECT_TRUE(m_bar.UpdateSubscription(&old, &same));

    CMatchReportBarData rows;
    rows.SetRows(6);
    // A change of rows alone returns TRUE once; the same settings again return FALSE, as the list
    // already holds them.
    EXPECT_TRUE(m_bar.ApplySettings(&rows));
    EXPECT_EQ(m_bar.GetList()->GetBarSettings()->GetRows(), 6);
    EXPECT_FALSE(m_bar.ApplySettings(&rows)) << "nothing changed";
    EXPECT_FALSE(m_bar.ApplySettings(nullptr));
}

}
