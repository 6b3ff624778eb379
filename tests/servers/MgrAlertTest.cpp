#include "outside/muTrade/Order.h"
#include "servers/MgrAlert.h"

#include <gtest/gtest.h>

namespace {

TEST(MgrAlertTest, AnAlertOrderTakesItsKindFromTheSymbolAndAMarketPriceFromTheAlert)
{
    struct Case {
        const char* name;
        int symbolType;
        int subType;
        char priceFlag;
        double price;
        int side;
        int kind;
        int priceType;
        char timeInForce;
        double orderPrice;
        char orderSide;
    } cases[] = {
        {"stock at the market", 1, 0, '0', ALERT_MARKET_PRICE, 0, 0, 4, 'R', 0, 'B'},
        {"future at the market", 6, 0, '0', ALERT_MARKET_PRICE, 1, 5, 4, 'I', 0, 'S'},
        {"future of sub-type 1", 6, 1, '0', 612.5, 1, 10, 0, 'R', 612.5, 'S'},
        {"option at the market", 9, 0, '0', ALERT_MARKET_PRICE, 0, 6, 4, 'I', 0, 'B'},
        {"priced by the alert", 1, 0, '0', 612.5, 0, 0, 0, 'R', 612.5, 'B'},
        {"a price the alert does not set", 1, 0, '1', 612.5, 0, 0, 0, 'R', 0, 'B'},
        {"type 12", 12, 0, '0', 10, 0, 9, 0, 'R', 10, 'B'},
        {"type 16", 16, 0, '0', 10, 0, 199, 0, 'R', 10, 'B'},
        {"any other type", 3, 0, '0', 10, 2, 0, 0, 'R', 10, 'B'},
    };
    for (const Case& c : cases) {
        COrder order;
        CMgrAlert::FillAlertOrder(order, c.symbolType, c.subType, c.priceFlag, c.price, c.side);
        EXPECT_EQ(order.GetProductKind(), c.kind) << c.name;
        EXPECT_NE(order.GetProductCode(), '\0') << c.name;
        EXPECT_EQ(order.GetPriceType(), c.priceType) << c.name;
        EXPECT_EQ(order.GetTimeInForce(), c.timeInForce) << c.name;
        EXPECT_EQ(order.GetPrice(), c.orderPrice) << c.name;
        EXPECT_EQ(order.GetSide(), c.orderSide) << c.name;
        EXPECT_EQ(order.GetRecord(), 1) << c.name;
    }
}

} // namespace
