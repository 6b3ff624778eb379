#include "connector/TradeResult.h"
#include "connector/XMLParser_Quota.h"

#include <gtest/gtest.h>

TEST(Quota, TheDataElementBecomesTheInformationBlock)
{
    CXMLParser_Quota quota;
    CTradeResult result;
    ASSERT_TRUE(quota.ParseReply("<?xml version='1.0' encoding='big5' ?><Result><Data StockID='2330' "
                                 "Name='\xA5\x78\xBF\x6E' CrQty='5000'><Row a='1' /></Data></Result>",
        &result));
    std::string xml = result.GetXml().GetString();
    EXPECT_NE(xml.find("<Info><Data StockID='2330' Name='\xA5\x78\xBF\x6E' CrQty='5000'><Row a='1'/></Data></Info>"),
        std::string::npos)
        << xml;

    CTradeResult missing;
    EXPECT_FALSE(quota.ParseReply("<Result><Other /></Result>", &missing));
    EXPECT_NE(missing.GetCode(), 0);
}
