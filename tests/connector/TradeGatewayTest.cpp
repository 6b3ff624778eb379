#include "connector/TradeGateway.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

CString Settings(const char* body)
{
    return CString("<?xml version='1.0' encoding='big5' ?><TSInitData>") + body + "</TSInitData>";
}

TEST(TradeGateway, GetTSObjectHandsOutOneObject)
{
    EXPECT_EQ(GetTSObject(NULL), 0);
    ITSGateway* pFirst = NULL;
    ITSGateway* pSecond = NULL;
    ASSERT_EQ(GetTSObject(&pFirst), 1);
    ASSERT_EQ(GetTSObject(&pSecond), 1);
    EXPECT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst, pSecond);
}

TEST(TradeGateway, InitRefusesEmptyAndMalformedSettings)
{
    CTradeGateway gateway;
    EXPECT_EQ(gateway.Init(""), 0);
    EXPECT_EQ(gateway.Init(NULL), 0);
    EXPECT_EQ(gateway.Init("<TSInitData><StockServer>"), 0);
    EXPECT_FALSE(gateway.HasTransport());
    EXPECT_EQ(gateway.Init(Settings("")), 1);
    EXPECT_TRUE(gateway.HasTransport());
}

TEST(TradeGateway, IntegerKeysCountOnlyWhenAllDigits)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        { "45", 45 },
        { "", 0 },
        { "12a", 30 },
        { " 5", 30 },
        { "-5", 30 },
        { "+5", 30 },
    };
    for (const auto& c : cases) {
        CTradeGateway gateway;
        CString body;
        body.Format("<StockOrderExpireTime>%s</StockOrderExpireTime>", c.text);
        ASSERT_EQ(gateway.Init(Settings(body)), 1) << c.text;
        EXPECT_EQ(gateway.GetStockOrderExpireTime(), c.expected) << c.text;
        EXPECT_EQ(gateway.GetFutureOrderExpireTime(), 30) << c.text;
    }
}

TEST(TradeGateway, TextKeysAndDefaults)
{
    CTradeGateway gateway;
    ASSERT_EQ(gateway.Init(Settings("<MUSEncrypt>0</MUSEncrypt><MUSEncryptMethod>M1</MUSEncryptMethod>"
                                    "<SocketOrder>1</SocketOrder>")),
        1);
    EXPECT_EQ(gateway.GetMusEncrypt(), 0);
    EXPECT_STREQ(gateway.GetMusEncryptMethod(), "M1");
    EXPECT_EQ(gateway.GetSocketOrder(), 1);
    char buffer[32] = {};
    EXPECT_EQ(gateway.GetServiceName(NULL), 0);
    EXPECT_EQ(gateway.GetServiceId(NULL), 0);
    EXPECT_EQ(gateway.GetServiceId(buffer), 1);
    EXPECT_STREQ(buffer, "KORVALE");
    EXPECT_STREQ(gateway.GetServiceValue1(), "2");
    EXPECT_STREQ(gateway.GetServiceValue2(), "200");
}

TEST(TradeGateway, NextResetIsTodayOrTomorrowAtTheSetTime)
{
    CTradeGateway gateway;
    ASSERT_EQ(gateway.Init(Settings("<StockResetTime>0</StockResetTime><FutureResetTime>2359</FutureResetTime>")), 1);
    time_t now = CTime::GetCurrentTime().GetTime();
    CTime stock(gateway.GetNextReset(2));
    CTime future(gateway.GetNextReset(4));
    EXPECT_GT(stock.GetTime(), now - 1);
    EXPECT_LE(stock.GetTime(), now + 24 * 60 * 60);
    EXPECT_EQ(stock.GetHour(), 0);
    EXPECT_EQ(stock.GetMinute(), 0);
    EXPECT_EQ(future.GetHour(), 23);
    EXPECT_EQ(future.GetMinute(), 59);
    EXPECT_GE(future.GetTime(), now - 60);
    EXPECT_EQ(gateway.IsResetDue(2), 0);
    EXPECT_EQ(gateway.IsResetDue(5), 0);
    EXPECT_EQ(gateway.GetNextReset(5), 0);
}

TEST(TradeGateway, RequestsNeedATransport)
{
    CTradeGateway gateway;
    CString result = "untouched";
    EXPECT_EQ(gateway.Request(2, 1, NULL, NULL, NULL, NULL, &result, NULL), 0);
    EXPECT_EQ(gateway.RequestBlocks(2, 10, "", NULL, NULL, NULL, &result, NULL), 0);
    SocketRequest socket;
    EXPECT_EQ(gateway.PrepareSocketRequest(2, 1, NULL, NULL, NULL, NULL, &socket, &result, NULL), 0);
    EXPECT_EQ(gateway.ParseSocketReply(2, 1, &socket, &result, NULL), 0);
    EXPECT_STREQ(result, "untouched");
    EXPECT_EQ(gateway.SetProxyInfo("", "", "", ""), 0);

    ASSERT_EQ(gateway.Init(Settings("")), 1);
    gateway.Term();
    EXPECT_EQ(gateway.Request(2, 1, NULL, NULL, NULL, NULL, &result, NULL), 0);
    EXPECT_STREQ(result, "untouched");
}

TEST(TradeGateway, RefusedMarketAnswers8003)
{
    CTradeGateway gateway;
    ASSERT_EQ(gateway.Init(Settings("")), 1);
    gateway.SetCapabilities(0);
    MirrorResult mirror;
    CString result;
    EXPECT_EQ(gateway.Request(3, 1, NULL, NULL, NULL, NULL, &result, &mirror), 0);
    EXPECT_GE(result.Find("<Result Code='8003'>"), 0);
    EXPECT_GE(result.Find("<ClientError>1</ClientError>"), 0);
    EXPECT_STREQ(mirror.m_strCode, "8003");
}

TEST(TradeGateway, ResourceTextsOnlyAfterLoading)
{
    CTradeGateway gateway;
    EXPECT_EQ(gateway.GetResourceText(0), nullptr);
    ASSERT_EQ(gateway.LoadResourceTexts(), 1);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_NE(gateway.GetResourceText(kind), nullptr) << kind;
    EXPECT_EQ(gateway.GetResourceText(4), nullptr);
    EXPECT_EQ(gateway.GetResourceText(-1), nullptr);
    EXPECT_EQ(CString(gateway.GetResourceText(1)).Find("<colorset>"), CString(gateway.GetResourceText(1)).Find('<', 1));
    gateway.Term();
    EXPECT_EQ(gateway.GetResourceText(0), nullptr);
}

} // namespace
