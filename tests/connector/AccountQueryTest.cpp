// The account queries that read reply rows through a field map, and the
// quota query.
#include "connector/TradeResult.h"
#include "connector/XMLParser_Quota.h"
#include "connector/XMLParser_RtTrans.h"
#include "connector/XMLParser_Trans.h"
#include "connector/XMLParser_TransMoneyByDate.h"
#include "connector/XMLParser_TransMoneyDetail.h"
#include "connector/XMLParser_TransMoneyTotal.h"
#include "connector/XMLParser_UnGains.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <memory>

using conntest::RecordsOf;
using conntest::ReplyOf;

TEST(AccountQuery, RowsBecomeRecordsWithTheSideNumberLast)
{
    struct {
        std::shared_ptr<CXMLParser> pParser;
        const char* row;
        const char* record;
    } cases[] = {
        { std::make_shared<CXMLParser_RtTrans>(), "<Row StockID='2330' F13='x' Source='W' BS='MS' />",
            "F0='' F1='' F2='2330' F3='' F4='' F5='' F7='' F8='' F9='' F10='' F11='' F12='' F13='' F14='' F15='' "
            "F16='' F17='' F18='' F19='' F20='' F21='' F22='x' F23='' F24='' F25='' F26='' F27='W' F6='4'" },
        { std::make_shared<CXMLParser_RtTrans>(), "<Row BS='XX' />", "F27='' F6=''" },
        { std::make_shared<CXMLParser_Trans>(), "<Row Market='T' CID='c' BS='OB' />", "F19='c' F4='5'" },
        { std::make_shared<CXMLParser_TransMoneyTotal>(), "<Row T='1' SNet='9' BS='B' />",
            "F0='1' F1='' F2='' F3='' F4='' F5='' F6='' F7='9'  />" },
        { std::make_shared<CXMLParser_TransMoneyByDate>(), "<Row Gains='3' Net='4' />", "F10='3' F11='' F12='4'  />" },
        { std::make_shared<CXMLParser_TransMoneyDetail>(), "<Row OrderNo='A1' DayTradeAmount='8' BS='S' />",
            "F6='A1' F7='' F8='' F9='' F10='' F11='' F12='' F13='' F14='' F15='' F16='' F17='' F18='8' F5='2'" },
        { std::make_shared<CXMLParser_UnGains>(), "<Row InfoQty='1000' CRSelfAmt='7' BS='B' />",
            "F6='1000' F7='' F8='' F9='' F10='' F11='' F12='' F13='' F14='' F15='' F16='' F17='' F18='' F19='' F20='' "
            "F21='' F22='' F23='' F24='' F25='' F26='' F27='' F28='' F29='' F30='' F31='7' F5='1'" },
    };
    for (const auto& c : cases) {
        CTradeResult result;
        ASSERT_TRUE(c.pParser->ParseReply(ReplyOf(c.row), &result)) << c.row;
        EXPECT_NE(RecordsOf(result).find(c.record), std::string::npos)
            << c.pParser->GetPage().GetString() << ": " << RecordsOf(result);

        CTradeResult empty;
        EXPECT_TRUE(c.pParser->ParseReply(ReplyOf(""), &empty));
        EXPECT_EQ(RecordsOf(empty).find("<Record "), std::string::npos) << RecordsOf(empty);
    }
}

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
