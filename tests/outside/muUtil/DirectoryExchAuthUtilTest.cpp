#include "outside/muUtil/DirectoryExchAuthUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(DirectoryExchAuthUtilTest, TheLoginsRealTimeExchangesElseEveryExchangeOfTheMarket)
{
    for (int nExch : {1, 2, 3, 4, 7, 8, 9})
        EXPECT_TRUE(CDirectoryExchAuthUtil::IsRT(nExch)) << nExch;
    EXPECT_FALSE(CDirectoryExchAuthUtil::IsRT(5));
    EXPECT_FALSE(CDirectoryExchAuthUtil::IsRT(10));
    CDirectoryExchAuthUtil::SetRealtimeExchanges("1, 2,x,17");
    EXPECT_TRUE(CDirectoryExchAuthUtil::IsRT(1));
    EXPECT_TRUE(CDirectoryExchAuthUtil::IsRT(2));
    EXPECT_TRUE(CDirectoryExchAuthUtil::IsRT(17));
    EXPECT_FALSE(CDirectoryExchAuthUtil::IsRT(7));
    CDirectoryExchAuthUtil::SetRealtimeExchanges("");
    EXPECT_FALSE(CDirectoryExchAuthUtil::IsRT(1)) << "an empty list names none";
    CDirectoryExchAuthUtil::SetRealtimeExchanges(NULL);
    EXPECT_TRUE(CDirectoryExchAuthUtil::IsRT(7));
}

} // namespace
