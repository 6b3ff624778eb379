// The accounts and holdings the trade side announces to the login server.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Registers one trade service, KOR, before each test, because accounts, status and holdings are
// only taken for a service the library knows. No window is needed, as these tests read the data
// back directly.
class MUSTradeAccountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MUS_TSINFO info {};
        strcpy(info.szID, "KOR");
        ASSERT_TRUE(MUSAddTS(&info));
    }
    void TearDown() override { MUSFiniData(); }

    // Zeroing the record first leaves each text field terminated, which MUSAddTSAccount requires.
    static MUS_ACCOUNTINFO Account(int nType, const char* pszTradeID)
    {
        MUS_ACCOUNTINFO account {};
        account.nType = nType;
        strcpy(account.szTradeID, pszTradeID);
        return account;
    }
};

} // namespace

TEST_F(MUSTradeAccountTest, AServicesAccountsAndHoldingsStayUntilWithdrawn)
{
    MUS_ACCOUNTINFO stock = Account(MUS_ACC_STOCK, "9A01");
    MUS_ACCOUNTINFO futures = Account(MUS_ACC_FUTOPT, "F9A01");
    ASSERT_TRUE(MUSAddTSAccount("KOR", &stock));
    ASSERT_TRUE(MUSAddTSAccount("KOR", &futures));
    ASSERT_TRUE(MUSSetTSStatus("KOR", 1));
    ASSERT_TRUE(MUSSetAccountHolding("KOR", "9A01", MUS_ACC_STOCK, "2330.TW,2317.TW"));
    // An empty list is stored as an answer of its own, distinct from an account that was never
    // announced.
    ASSERT_TRUE(MUSSetAccountHolding("KOR", "F9A01", MUS_ACC_FUTOPT, ""));

    std::vector<MUS_ACCOUNTINFO> accounts;
    int nStatus = -1;
    ASSERT_TRUE(MUSGetTSAccounts("KOR", accounts, &nStatus));
    EXPECT_EQ(nStatus, 1);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_STREQ(accounts[1].szTradeID, "F9A01");
    CString strHoldings = "x";
    ASSERT_TRUE(MUSGetAccountHolding("KOR", "9A01", MUS_ACC_STOCK, strHoldings));
    EXPECT_EQ(strHoldings, "2330.TW,2317.TW");
    // The variable still holds the stocks of the first account, so an empty result shows that the
    // call replaced them.
    ASSERT_TRUE(MUSGetAccountHolding("KOR", "F9A01", MUS_ACC_FUTOPT, strHoldings));
    EXPECT_EQ(strHoldings, "") << "an account that holds nothing";
    EXPECT_FALSE(MUSGetAccountHolding("KOR", "9A01", MUS_ACC_FUTOPT, strHoldings)) << "by account type too";

    // Withdrawing the accounts also drops their holdings, but the service itself stays known. Its
    // status is separate and is set back by a call of its own.
    ASSERT_TRUE(MUSClearTSAccount("KOR"));
    ASSERT_TRUE(MUSSetTSStatus("KOR", 0));
    // The vector still has two entries from before, so it must be emptied by the call and not
    // added to.
    ASSERT_TRUE(MUSGetTSAccounts("KOR", accounts, &nStatus));
    EXPECT_TRUE(accounts.empty());
    EXPECT_EQ(nStatus, 0);
    EXPECT_FALSE(MUSGetAccountHolding("KOR", "9A01", MUS_ACC_STOCK, strHoldings));
}

TEST_F(MUSTradeAccountTest, AnUnknownServiceOrAnUnterminatedRecordIsRefused)
{
    MUS_ACCOUNTINFO stock = Account(MUS_ACC_STOCK, "9A01");
    EXPECT_FALSE(MUSAddTSAccount("NONE", &stock));
    EXPECT_FALSE(MUSAddTSAccount(NULL, &stock));
    EXPECT_FALSE(MUSAddTSAccount("KOR", NULL));
    EXPECT_FALSE(MUSSetTSStatus("NONE", 1));
    EXPECT_FALSE(MUSClearTSAccount("NONE"));
    EXPECT_FALSE(MUSSetAccountHolding("NONE", "9A01", MUS_ACC_STOCK, "2330.TW"));
    EXPECT_FALSE(MUSSetAccountHolding("KOR", "", MUS_ACC_STOCK, "2330.TW"));
    // Fills the whole field, so no ending zero is left. This comes last, since the calls above
    // need a valid record to show that the service, or the NULL, is the reason for the refusal.
    memset(stock.szDisplay, 'x', sizeof stock.szDisplay);
    EXPECT_FALSE(MUSAddTSAccount("KOR", &stock));
    std::vector<MUS_ACCOUNTINFO> accounts;
    // The status pointer may be NULL when only the accounts are wanted.
    EXPECT_FALSE(MUSGetTSAccounts("NONE", accounts, NULL));
    // None of the refused calls may have left an account behind with the known service.
    ASSERT_TRUE(MUSGetTSAccounts("KOR", accounts, NULL));
    EXPECT_TRUE(accounts.empty());
}

namespace {

// Adds a window to the registered service, so that the notices a status change posts can be read.
class MUSTradeStatusNoticeTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hwnd = zultest::CreatePlainWindow(WS_OVERLAPPED);
        ASSERT_NE(m_hwnd, nullptr);
        MUS_TSINFO info {};
        strcpy(info.szID, "KOR");
        ASSERT_TRUE(MUSAddTS(&info));
        ASSERT_TRUE(MUSSetNotify(m_hwnd));
    }
    void TearDown() override
    {
        // The library's data goes first, while the window it notifies still exists.
        MUSFiniData();
        DestroyWindow(m_hwnd);
        CHeadlessDesktop::TearDown();
    }
    // The service id and connected flag of each trade-login notice posted.
    std::vector<std::pair<std::string, int>> Notices()
    {
        std::vector<std::pair<std::string, int>> notices;
        for (const MSG& msg : zultest::TakePosted(m_hwnd, MUS_WM_NOTIFY)) {
            BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
            int nKind = -1;
            // The kind is tested before the fetch, so the record of another notice is not used up
            // here. A record can be fetched only once, so each call of Notices() reports just what
            // came since the last.
            if (msg.wParam != MUS_NOTIFY_TSLOGIN || !MUSGetNotify(msg.lParam, record, &nKind))
                continue;
            int nConnected = -1;
            // The record starts with the service id in a field of fixed size, and the connected
            // flag follows as an int.
            memcpy(&nConnected, record + MUS_TSLOGIN_TSID_SIZE, sizeof nConnected);
            notices.emplace_back(reinterpret_cast<const char*>(record), nConnected);
        }
        return notices;
    }

    HWND m_hwnd = NULL;
};

} // namespace

// The program learns of a service's login and logout once each, however
// often the trade side repeats the status.
TEST_F(MUSTradeStatusNoticeTest, AChangedStatusIsAnnouncedAsTheServicesTradeLogin)
{
    using Expected = std::vector<std::pair<std::string, int>>;
    ASSERT_TRUE(MUSSetTSStatus("KOR", 1));
    EXPECT_EQ(Notices(), (Expected{{"KOR", 1}}));
    // Repeating a status succeeds but posts nothing; only the step from 0 to 1 or back is
    // announced.
    ASSERT_TRUE(MUSSetTSStatus("KOR", 1));
    EXPECT_TRUE(Notices().empty());
    ASSERT_TRUE(MUSSetTSStatus("KOR", 0));
    EXPECT_EQ(Notices(), (Expected{{"KOR", 0}}));
    // An unknown service is refused and must not cause a notice either.
    EXPECT_FALSE(MUSSetTSStatus("NONE", 1));
    EXPECT_TRUE(Notices().empty());
}
