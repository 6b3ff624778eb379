#include "trade/LoginQueryTradeDlg.h"

#include "../servers/ManagerTest.h"

#include <gtest/gtest.h>

namespace {

class LoginQueryTradeDlgTest : public CManagerTest {};

// With nothing to query the dialog ends itself as its pass does when every
// query is done; the OK button stays hidden until 15 s have passed.
TEST_F(LoginQueryTradeDlgTest, EndsItselfOnceItsQueryPassRunsWithTheOkButtonStillHidden)
{
    CLoginQueryTradeDlg dlg(&m_parent);
    BOOL bOkHidden = FALSE;
    DuringModalLoops({[&] {
        bOkHidden = !dlg.GetDlgItem(IDOK)->IsWindowVisible() && !dlg.GetDlgItem(IDOK)->IsWindowEnabled();
        SaveWindowPng(dlg.GetSafeHwnd(), "login-query-trade");
        AdvanceClock(USER_TIMER_MINIMUM);
    }});
    EXPECT_EQ(dlg.DoModal(), LOGIN_QUERY_DONE);
    EXPECT_TRUE(bOkHidden);
}

} // namespace
