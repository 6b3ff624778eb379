/*
 * Checks the text and the contents of the maintenance-account dialog and the manager calls around
 * it. The row text comes from a static function, so it is compared without a window. The dialog
 * itself is created from a template in a resource module, which the fixture loads first. The last
 * test starts a session with the brokerage test service and asks the shared manager for display
 * names, while the refusal test uses a manager of its own.
 */
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/DealMgrMaintDlg.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"

#include <gtest/gtest.h>

namespace {

TSAccountRecord Account(LPCTSTR lpszID, LPCTSTR lpszName, LPCTSTR lpszText)
{
    TSAccountRecord account;
    account.m_strID = lpszID;
    account.m_strName = lpszName;
    account.m_strText = lpszText;
    return account;
}

// Create looks the dialog template up by its id in the current resource module, so muVersion is
// loaded and made current before a test body runs. TearDown clears that handle before FreeLibrary,
// or a later lookup would go to an unloaded module.
class DealMgrMaintTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
};

} // namespace

TEST(DealMgrMaintRowTest, ARowIsTheIdAndTheShownText)
{
    // The shown text wins over the name, and the name stands in when the text is empty. With
    // neither, or with a name equal to the id, the row is the id alone, without the two separating
    // spaces.
    const struct {
        TSAccountRecord account;
        const char* pszRow;
    } cases[] = {
        { Account("9801234", "王小明", "9800-9801234 王小明"), "9801234  9800-9801234 王小明" },
        { Account("9801234", "王小明", ""), "9801234  王小明" },
        { Account("9801234", "", ""), "9801234" },
        { Account("9801234", "9801234", ""), "9801234" },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CDealMgrMaintDlg::FormatRow(c.account), c.pszRow);
}

TEST(DealMgrMaintRowTest, NothingShowsWithoutALoggedInService)
{
    CDealMgr mgr;
    CWnd frame;
    ASSERT_TRUE(mgr.Init(&frame, 0, "", 1));
    EXPECT_FALSE(mgr.SetMaintAcct(&frame));
    mgr.Term();
}

TEST_F(DealMgrMaintTest, TheDialogListsTheServicesAccounts)
{
    const std::vector<TSAccountRecord> accounts = { Account("9801234", "王小明", ""), Account("F001", "", "") };
    CDealMgrMaintDlg dlg("SIMBROKER", accounts, NULL);
    ASSERT_TRUE(dlg.Create(MUT_IDD_MAINT_ACCT, NULL));
    CString strService;
    dlg.GetDlgItemText(MUT_IDC_MAINT_SERVICE, strService);
    EXPECT_STREQ(strService, "SIMBROKER");
    CListBox* pList = static_cast<CListBox*>(dlg.GetDlgItem(MUT_IDC_MAINT_ACCOUNTS));
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetCount(), 2);
    CString strRow;
    pList->GetText(1, strRow);
    EXPECT_STREQ(strRow, "F001");
    // The first row is already selected when the dialog opens, before the user touches the list.
    EXPECT_EQ(pList->GetCurSel(), 0);
    dlg.DestroyWindow();
}

// The dialog names the service by the name its list gives it, as the order
// pane does; an id the list does not know stands for itself.
TEST_F(DealMgrMaintTest, TheServiceIsNamedByItsListsName)
{
    const HWND hWnd = zultest::CreatePlainWindow();
    ASSERT_NE(hWnd, nullptr);
    CBrokerSimTradeSession session;
    ASSERT_TRUE(session.Start(hWnd));
    EXPECT_STREQ(DealMgr()->GetServiceDisplayName(DealMgr()->GetActServiceTSID()), "Sim broker");
    EXPECT_STREQ(DealMgr()->GetServiceDisplayName("NOSUCH"), "NOSUCH");
    session.Stop();
    DestroyWindow(hWnd);
}
