// What a quick bar takes from a trade service's account, and the trade-date
// kind of its orders.
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/DealMgr.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(QuickBarAccountTest, SecuritiesAndFuturesAccountsFillTheRecordAndOthersLeaveIt)
{
    struct Case {
        int nType;
        const char* pszID;
        BOOL bFilled;
        int nKind;
        const char* pszKept;
    } const cases[] = {
        { 1, "9801234", TRUE, ACCINFO_KIND_STOCK, "9801234" },
        { 2, "F9801234", TRUE, ACCINFO_KIND_FUTOPT, "F9801234" },
        { 3, "H9801234", FALSE, 0, "" },
        // An id longer than the record holds is cut at 32 characters.
        { 2, "F1234567890123456789012345678901234", TRUE, ACCINFO_KIND_FUTOPT, "F1234567890123456789012345678901" },
    };
    for (const Case& c : cases) {
        TSAccountRecord account;
        account.m_nType = c.nType;
        account.m_strID = c.pszID;
        account.m_strKey = "9A95";
        account.m_strName = "王小明";
        AccInfo info;
        EXPECT_EQ(info.Fill(account), c.bFilled) << c.pszID;
        EXPECT_EQ(info.nKind, c.nKind) << c.pszID;
        EXPECT_STREQ(info.szAccount, c.pszKept);
        EXPECT_EQ(strlen(info.szAccount) <= ACCINFO_ID_SIZE, true);
        if (c.bFilled) {
            EXPECT_EQ(info.strAccount2, "9A95");
            EXPECT_EQ(info.strName, "王小明");
        }
    }
}
