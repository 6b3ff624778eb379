/*
 * Checks which accounts a login to the simulated user store reaches. Verify takes an unknown
 * identity in on its first login and later checks names, passwords and branches against what it
 * stored, filling the vector with the accounts reached. The store's file lies in a fresh temporary
 * folder, so numbering starts anew, and the two opening logins must keep their order because the
 * expected numbers depend on it.
 */
#include "outside/ZKProxy2/ZKTradeUserStore.h"

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

// The first identity brings an account under each demonstration branch,
// reached by branch and account number with the identity's password; a
// second identity's accounts are numbered after the first's.
TEST(ZKTradeUserStoreTest, NewIdentitiesBringBranchAccounts)
{
    zultest::CTempFolder folder;
    CZKTradeUserStore store(folder.File("ZKTradeUsers.dat"));
    std::vector<CZKTradeAccount> accounts;
    ASSERT_EQ(store.Verify("SIM", "A82", "Zz9test1pw", "", accounts), CZKTradeUserStore::Accepted);
    ASSERT_EQ(store.Verify("SIM", "MU82", "Mu9test1pw", "", accounts), CZKTradeUserStore::Accepted);

    struct Case {
        const char* pszBranch;
        const char* pszAccount;
        const char* pszPassword;
        CZKTradeUserStore::Outcome outcome;
        int nKind;
        const char* pszTradeID;
    };
    // The third row puts the branch before the number, "9800" and "0000001" making "98000000001",
    // and reaches the same account as the first. The refused rows give another identity's
    // password, an unknown branch and a number nobody holds.
    const Case cases[] = {
        {"9800", "0000001", "Zz9test1pw", CZKTradeUserStore::Accepted, ZKP_ACCKIND_STOCK, "9800-0000001"},
        {"9810", "0000001", "Zz9test1pw", CZKTradeUserStore::Accepted, ZKP_ACCKIND_FUTOPT, "9810-0000001"},
        {"9800", "98000000001", "Zz9test1pw", CZKTradeUserStore::Accepted, ZKP_ACCKIND_STOCK, "9800-0000001"},
        {"9800", "0000002", "Mu9test1pw", CZKTradeUserStore::Accepted, ZKP_ACCKIND_STOCK, "9800-0000002"},
        {"9810", "0000004", "Mu9test1pw", CZKTradeUserStore::Accepted, ZKP_ACCKIND_FUTOPT, "9810-0000004"},
        {"9800", "0000001", "Mu9test1pw", CZKTradeUserStore::Refused, 0, ""},
        {"9801", "0000001", "Zz9test1pw", CZKTradeUserStore::Refused, 0, ""},
        {"9800", "0000005", "Mu9test1pw", CZKTradeUserStore::Refused, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.Verify("SIM", c.pszAccount, c.pszPassword, c.pszBranch, accounts), c.outcome)
            << c.pszBranch << "-" << c.pszAccount;
        if (c.outcome != CZKTradeUserStore::Accepted)
            continue;
        ASSERT_EQ(accounts.size(), 1u);
        EXPECT_EQ(accounts[0].m_nKind, c.nKind);
        EXPECT_EQ(accounts[0].m_tradeID, c.pszTradeID);
        EXPECT_EQ(accounts[0].m_tradeKey, c.pszBranch);
    }
    EXPECT_EQ(store.Verify("SIM", "A82", "Zz9test1pw", "9800", accounts), CZKTradeUserStore::Accepted)
        << "the identity's own login keeps working with a branch given";
    // The branch does not narrow this login: both accounts come back, not just the one under 9800.
    EXPECT_EQ(accounts.size(), 2u);
}
