/*
 * Checks how an order is saved and loaded, shown as text, validated and priced, without any
 * service behind it. For the round trip one helper fills an order and another writes it through
 * DoPropExchange; the resulting text is compared with a fixed document, loaded into an empty order
 * and saved again. The same DoPropExchange call reads or writes, as the direction given to the
 * exchange object says. The remaining tests build their own data: number formatting, the sequence
 * of order checks, and the Hong Kong price steps.
 */
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every field set apart from its default.
COrder FilledOrder()
{
    COrder order;
    order.m_nDeal = 6;
    order.m_nTradeType = 10;
    order.m_nBS = 'S';
    order.m_nOrderType = 3;
    order.m_nPriceType = 2;
    order.m_nOpenClose = 1;
    order.m_nCondition = 'I';
    // Combined flags are saved as one decimal number, here 1026, and the two action flags further
    // down as 5.
    order.m_dwFlags = MUT_OF_PARTCANCEL | MUT_OF_STRATEGY;
    order.m_tOrderDate = 1718323200;
    // A negative time has to come through with its sign, as -1.
    order.m_tTime2 = -1;
    order.m_tOrderTime = 1718355600;
    // Saved as two elements, the whole seconds in Time3 and the 250 milliseconds in Time3Ms.
    order.m_tmTime3 = CTimeMs(1718355601, 250);
    // The prices here end in halves or quarters or are whole, which a double holds exactly, so
    // their text is short and reads back to the same value.
    order.m_dPrice = 17250.5;
    order.m_dPrice2 = 17251;
    order.m_dMatchPrice = 17249.25;
    order.m_nPriceDecimals = 1;
    order.m_nMatchDecimals = 2;
    order.m_nQty = 5;
    order.m_nMatchQty = 3;
    order.m_nCancelQty = 1;
    order.m_nChangeQty = -1;
    order.m_nQty2 = 2;
    order.m_dwFlags2 = MUT_OA_CANCEL | MUT_OA_PRICE;
    order.m_nResult = 1;
    order.m_strTSID = "FUT01";
    order.m_strAccountText3 = "F002";
    order.m_strAccountName = "期貨帳號";
    order.m_strBroker = "9A9";
    order.m_strBroker2 = "0001";
    order.m_strSymbol = "FITX202407.TF";
    order.m_strSymbolDisp = "台指07";
    order.m_strSymbol2 = "FITX202408.TF";
    order.m_strSymbolDisp2 = "台指08";
    order.m_strOrderSeq = "S1";
    order.m_strOrderNo = "A0001";
    order.m_strMessage = "委託成功";
    order.m_strSourceText = "網路";
    order.m_chSource = 'W';
    order.m_strCurrencyName = "TWD";
    order.m_strMarketName = "期交所";
    order.m_strMarket = "TF";
    order.m_nMarketAttr = 1;
    // Only the first of the two optional values is set. The second stays empty and is saved with
    // ExtValue2Set at 0, which tells an unset value from a real 0.
    order.m_vExtValue1 = 12.5;
    // Gives a different number at each index, from -3 at 0 to 158 at 23, so that two swapped
    // elements would show.
    for (int i = 0; i < MUT_ORDER_EXT_INTS; ++i)
        order.m_anExt[i] = i * 7 - 3;
    order.m_anOIAdjust[2] = 9;
    order.m_nLegBS = 'B';
    order.m_dLegMatchPrice = 17248.5;
    order.m_dLegRefPrice = 17260;
    order.m_bSelected = TRUE;
    order.m_dwEntryKind = MUT_EK_AUCTION;
    order.SetSide('S');
    order.SetTimeInForce('I');
    // Not the same as m_nCondition: this 3 is saved as Trigger, while the element named Condition
    // holds 'I'. Likewise SetMarket's 4 goes to Market2 and the text "TF" to Market.
    order.SetCondition(3);
    order.SetMarket(4);
    order.SetSymbol("FITX202407.TF");
    order.SetAccount("F002");
    return order;
}

// FALSE makes the exchange object write. The order cannot be const, because the same
// DoPropExchange also loads into it.
CString Save(COrder& order)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), "Order");
    order.DoPropExchange(&px);
    return px.GetXML();
}

} // namespace

TEST(OrderExchangeTest, EveryFieldRoundTripsByteForByte)
{
    COrder order = FilledOrder();
    CString xml = Save(order);
    // The names, the order of the elements and the form of each value are all fixed here: letters
    // appear as character codes, 83 for 'S' and 66 for 'B', and empty strings as self-closing
    // elements. Renaming, moving or adding a saved field makes the comparison fail.
    const std::string golden =
        "<Order><Deal>6</Deal><TradeType>10</TradeType><BS>83</BS><OrderType>3</OrderType>"
        "<PriceType>2</PriceType><OpenClose>1</OpenClose><Condition>73</Condition><Flags>1026</Flags>"
        "<OrderDate>1718323200</OrderDate><Time2>-1</Time2><OrderTime>1718355600</OrderTime>"
        "<Time3>1718355601</Time3><Time3Ms>250</Time3Ms><Price>17250.5</Price><Price2>17251</Price2>"
        "<MatchPrice>17249.25</MatchPrice><PriceDecimals>1</PriceDecimals>"
        "<MatchDecimals>2</MatchDecimals><Qty>5</Qty><MatchQty>3</MatchQty><CancelQty>1</CancelQty>"
        "<ChangeQty>-1</ChangeQty><Qty2>2</Qty2><Flags2>5</Flags2><Result>1</Result><TSID>FUT01</TSID>"
        "<AccountText3>F002</AccountText3><AccountName>期貨帳號</AccountName><Broker>9A9</Broker>"
        "<Broker2>0001</Broker2><Symbol>FITX202407.TF</Symbol><SymbolDisp>台指07</SymbolDisp>"
        "<Symbol2>FITX202408.TF</Symbol2><SymbolDisp2>台指08</SymbolDisp2><OrderSeq>S1</OrderSeq>"
        "<OrderNo>A0001</OrderNo><Message>委託成功</Message><SourceText>網路</SourceText><Source>87</Source>"
        "<CurrencyName>TWD</CurrencyName><MarketName>期交所</MarketName><Market>TF</Market>"
        "<MarketAttr>1</MarketAttr><ExtValue1Set>1</ExtValue1Set><ExtValue1>12.5</ExtValue1>"
        "<ExtValue2Set>0</ExtValue2Set><ExtValue2>0</ExtValue2><Ext0>-3</Ext0><Ext1>4</Ext1>"
        "<Ext2>11</Ext2><Ext3>18</Ext3><Ext4>25</Ext4><Ext5>32</Ext5><Ext6>39</Ext6><Ext7>46</Ext7>"
        "<Ext8>53</Ext8><Ext9>60</Ext9><Ext10>67</Ext10><Ext11>74</Ext11><Ext12>81</Ext12>"
        "<Ext13>88</Ext13><Ext14>95</Ext14><Ext15>102</Ext15><Ext16>109</Ext16><Ext17>116</Ext17>"
        "<Ext18>123</Ext18><Ext19>130</Ext19><Ext20>137</Ext20><Ext21>144</Ext21><Ext22>151</Ext22>"
        "<Ext23>158</Ext23><OIAdjust0>0</OIAdjust0><OIAdjust1>0</OIAdjust1><OIAdjust2>9</OIAdjust2>"
        "<OIAdjust3>0</OIAdjust3><LegBS>66</LegBS><LegMatchPrice>17248.5</LegMatchPrice>"
        "<LegRefPrice>17260</LegRefPrice><Selected>1</Selected><EntryKind>4</EntryKind>"
        "<ProductKind>0</ProductKind><ProductCode>0</ProductCode><Market2>4</Market2>"
        "<OrderKind>0</OrderKind><OrderType2>0</OrderType2><Trigger>3</Trigger><Record>0</Record>"
        "<VolUnit>0</VolUnit><Text1/><Name/><OptID/><FutID/><Account>F002</Account><ClientID/>"
        "<ReplyCode>0</ReplyCode><ReplyText/></Order>";
    EXPECT_EQ(std::string(xml), golden);

    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), "Order");
    ASSERT_TRUE(px.LoadFromString(xml));
    // Begins with default values, so what the second save writes has to come from the loaded text.
    COrder loaded;
    loaded.DoPropExchange(&px);
    EXPECT_EQ(std::string(Save(loaded)), golden);
    EXPECT_EQ(loaded.m_tmTime3.GetMillis(), 250);
    EXPECT_DOUBLE_EQ(std::get<double>(loaded.m_vExtValue1), 12.5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(loaded.m_vExtValue2));
    EXPECT_EQ(loaded.GetCondition(), 3);
    EXPECT_EQ(loaded.GetTimeInForce(), 'I');
    EXPECT_EQ(loaded.m_adExt[3], order.m_adExt[3]);
}

TEST(OrderExchangeTest, NumbersShowWithSeparatorsAndTheirDecimals)
{
    // With -1 the text keeps the decimals it has. With 2 it is rounded or padded to two, and a
    // value that rounds to zero loses its minus sign. Text that is not a number comes back
    // unchanged, even when decimals are asked for.
    struct {
        const char* text;
        int nDecimals;
        const char* shown;
    } cases[] = {
        {"1234567", -1, "1,234,567"},
        {"1234567.125", -1, "1,234,567.125"},
        {"-1234.5", -1, "-1,234.5"},
        {"999", -1, "999"},
        {"1234.567", 2, "1,234.57"},
        {"12", 2, "12.00"},
        {"-0.001", 2, "0.00"},
        {"", -1, ""},
        {"--", -1, "--"},
        {"12abc", 0, "12abc"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(COrderUtil::ConvertNumber(c.text, c.nDecimals), c.shown) << c.text;
}

// One order is mended a fault at a time, so each result shows which check comes next: symbol,
// side, zero quantity, too large a quantity, and last the price.
TEST(OrderExchangeTest, ChecksNameTheFirstFault)
{
    COrder order;
    EXPECT_EQ(order.IsValid(), ORDER_CHECK_NOSYMBOL);
    order.m_strSymbol = "2330.TW";
    EXPECT_EQ(order.IsValid(), ORDER_CHECK_SIDE);
    order.m_nBS = 'B';
    EXPECT_EQ(order.IsValid(), ORDER_CHECK_VOLZERO);
    order.m_nQty = 500;
    EXPECT_EQ(order.IsValid(), ORDER_CHECK_VOLMAX);
    order.m_nQty = 5;
    EXPECT_EQ(order.IsValid(), ORDER_CHECK_PRICE);
    order.m_dPrice = 580;
    EXPECT_EQ(order.IsValid(), ORDER_CHECK_OK);

    // Fitting goes down to the step below, never to the nearest: 9.876 becomes 9.87 and 99.99, in
    // a band with steps of 0.05, becomes 99.95.
    struct {
        double dPrice;
        double dFitted;
    } prices[] = {{0.123, 0.123}, {0.4567, 0.455}, {9.876, 9.87}, {15.03, 15.02}, {99.99, 99.95}, {405.3, 405.2},
        {1234, 1234}, {2345.6, 2344}};
    for (const auto& p : prices)
        EXPECT_NEAR(COrder::FitPriceHK(p.dPrice), p.dFitted, 1e-9) << p.dPrice;
    // Steps from the price's place on the table, across the bands' edges.
    struct {
        double dPrice;
        int nSteps;
        double dStepped;
    } steps[] = {{9.99, 1, 10}, {10, -1, 9.99}, {19.98, 2, 20.05}, {20, -1, 19.98}, {405.3, 1, 405.4},
        {405.3, -1, 405}, {0.249, 1, 0.25}, {0.25, -1, 0.249}, {0.002, -3, 0}, {4998, 2, 5005}};
    // The tolerance is needed because most of these decimals have no exact double.
    for (const auto& p : steps)
        EXPECT_NEAR(COrder::StepPriceHK(p.dPrice, p.nSteps), p.dStepped, 1e-9) << p.dPrice << " " << p.nSteps;

    // The reset clears what the reply brought, that is the result, order number and matched
    // quantity, but keeps the quantity asked for.
    order.m_nResult = 1;
    order.m_strOrderNo = "A1";
    order.m_nMatchQty = 2;
    order.ResetNewOrderResData();
    EXPECT_EQ(order.m_nResult, 0);
    EXPECT_TRUE(order.m_strOrderNo.IsEmpty());
    EXPECT_EQ(order.m_nMatchQty, 0);
    EXPECT_EQ(order.m_nQty, 5);
}
