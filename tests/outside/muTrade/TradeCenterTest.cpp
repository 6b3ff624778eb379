// The trade manager's book of the day's orders and fills: a fill notice
// brings in the fills of a futures order it keeps, as the brokerage test
// service's desk booked them, once.
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeCenter.h"
#include "platform/core/PtrArray.h"
#include "tests/outside/muTrade/OpenDeskAccountTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TradeCenterTest : public COpenDeskAccountTest {
protected:
    void SetUp() override
    {
        COpenDeskAccountTest::SetUp();
        Center()->RemoveAll();
    }
    void TearDown() override
    {
        Center()->RemoveAll();
        COpenDeskAccountTest::TearDown();
    }
    static CTradeCenter* Center() { return DealMgr()->GetTradeCenter(); }

    // The fills the center holds of the symbol, their quantities.
    static std::vector<int> FilledQuantities(const char* pszSymbol)
    {
        CPtrArray list;
        EXPECT_TRUE(Center()->GetQueryData(&list, "", 0, 1, pszSymbol));
        std::vector<int> quantities;
        for (INT_PTR i = 0; i < list.GetSize(); ++i) {
            std::unique_ptr<COrder> fill(static_cast<COrder*>(list[i]));
            quantities.push_back(fill->m_nMatchQty);
        }
        return quantities;
    }
};

}

TEST_F(TradeCenterTest, AFillNoticeBringsInTheFillsOfAFuturesOrder)
{
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    ASSERT_FALSE(SellFutures(fitx.c_str()).IsEmpty());
    EXPECT_TRUE(FilledQuantities(fitx.c_str()).empty());

    Center()->OnTradeNotice(ZK_NOTIFY_MATCH);
    EXPECT_EQ(FilledQuantities(fitx.c_str()), std::vector<int>({2}));

    Center()->OnTradeNotice(ZK_NOTIFY_MATCH);
    EXPECT_EQ(FilledQuantities(fitx.c_str()).size(), 1u) << "a fill known already is not added twice";
}
