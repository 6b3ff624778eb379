#include "connector/TradeResult.h"
#include "connector/UrlCoding.h"
#include "connector/XMLParser_eXMultiCancelOrder.h"
#include "connector/XMLParser_eXMultiOrder.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "tests/connector/ConnectorTestKeys.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using conntest::AddRow;

const ::testing::Environment* const s_keys = ::testing::AddGlobalTestEnvironment(new conntest::KeysEnvironment);

class CTestLots : public ILotSizeProvider {
public:
    int GetLotSize(const char* pszSymbol, int* pFound) override
    {
        *pFound = std::string(pszSymbol) == "0005" ? 1 : 0;
        return *pFound != 0 ? 400 : 0;
    }
};

// Blocks of one account group each: its market kind (1 securities, 2
// futures, any other kind neither) and its rows.
class ForeignMultiOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        TSAccount account;
        account.m_strAccount = "A1";
        account.m_strBranch = "9A95";
        account.m_strPassword = "pw";
        account.m_strUserId = "A123456789";
        m_accounts.Add(account);
        m_result.SetMirror(&m_mirror);
    }

    TSBlock& Block(int nKind, const char* pszId)
    {
        TSBlock& block = m_blocks.SetAt(static_cast<int>(m_blocks.GetCount()));
        TSAccount order;
        order.m_strOrderId = pszId;
        order.m_nKind = nKind;
        block.m_orders.Add(order);
        return block;
    }

    // The p0 form value, decoded.
    std::string Prepare(CXMLParser& parser)
    {
        EXPECT_TRUE(parser.PrepareBlocks(0, "http://h/", &m_accounts, NULL, &m_blocks, &m_result));
        std::string body = parser.GetBody().GetString();
        size_t p0 = body.find("&p0=");
        return p0 == std::string::npos ? std::string() : UrlDecode(body.substr(p0 + 4).c_str()).GetString();
    }

    template <class TRecord>
    TRecord& Record(int nBlock, int nRow)
    {
        auto* pBlock = static_cast<MirrorBlock*>(m_mirror.m_blocks[nBlock]);
        return *static_cast<TRecord*>(static_cast<CMirrorRecord*>(pBlock->m_records[nRow]));
    }

    INT_PTR RecordCount(int nBlock) const
    {
        return static_cast<MirrorBlock*>(m_mirror.m_blocks[nBlock])->m_records.GetSize();
    }

    std::string Blocks() const
    {
        std::string xml = m_result.GetXml().GetString();
        size_t begin = xml.find("<OrderBlocks>");
        return begin == std::string::npos ? std::string() : xml.substr(begin, xml.find("</OrderBlocks>") - begin);
    }

    TSAccountList m_accounts;
    TSBlockMap m_blocks;
    MirrorResult m_mirror;
    CTradeResult m_result;
};

const char kReplyHead[] = "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20230420093045'>";

} // namespace

TEST_F(ForeignMultiOrder, OrdersAreRecordedPerBlockThenSentWithTheServicesLetters)
{
    CXMLParser_eXMultiOrder order;
    CTestLots lots;
    order.SetLotSizeProvider(&lots);
    TSBlock& stocks = Block(1, "S1");
    AddRow(stocks.m_rows, { "A1", "", "0", "0", "2", "AAPL", "3", "2", "150.5", "", "C9", "BRK", "PT", "1" });
    AddRow(stocks.m_rows, { "A1", "", "5", "1", "1", "0005", "3", "0", "7", "", "C8", "BRK", "PT" });
    AddRow(stocks.m_rows, { "A1", "", "2", "0", "1", "0005", "3", "0", "7", "", "", "", "", "9" });
    TSBlock& futures = Block(2, "F1");
    AddRow(futures.m_rows, { "B1", "", "F", "TXFA4", "2", "1", "18000", "3", "0", "1", "MXFA4", "5", "", "CLI7" });
    TSBlock& other = Block(3, "X1");
    AddRow(other.m_rows, { "X1", "", "F", "TXFA4", "2" });

    EXPECT_EQ(Prepare(order),
        "<Result><Data id='S1' mk='S'>"
        "<Row aid='A1'  p0='' p1='0' p2='0' p3='S' p4='AAPL' p5='3' p6='2' p7='150.5' p8='' p9='C9' p10='BRK'"
        " p11='PT' p12='F' />"
        "<Row aid='A1'  p0='' p1='5' p2='1' p3='B' p4='0005' p5='3' p6='0' p7='7' p8='' p9='C8' p10='BRK' p11='PT' />"
        "<Row aid='A1'  p0='' p1='2' p2='0' p3='B' p4='0005' p5='3' p6='0' p7='7' p8='' p9='' p10='' p11='' p12='' />"
        "<CA0></CA0><CA1></CA1><CA2></CA2><CA3></CA3><CA5></CA5></Data>"
        "<Data id='F1' mk='F'>"
        "<Row aid='B1'  p0='' p1='F' p2='TXFA4' p3='S' p4='1' p5='18000' p6='3' p7='0' p8='F' p9='MXFA4' p10='OB'"
        " p11='' p12='CLI7' />"
        "<CA0></CA0><CA1></CA1><CA2></CA2><CA3></CA3><CA5></CA5></Data>"
        "<Data id='X1' mk='F'><Row aid='X1'  p0='' p1='F' p2='TXFA4' p3='2' />"
        "<CA0></CA0><CA1></CA1><CA2></CA2><CA3></CA3><CA5></CA5></Data></Result>");
    EXPECT_TRUE(order.GetURL() == "http://h/eXMultiOrder.aspx");

    ASSERT_EQ(m_mirror.m_blocks.GetSize(), 3);
    ASSERT_EQ(RecordCount(0), 3);
    auto& lots0 = Record<CMirrorOrderStateRecord>(0, 0);
    EXPECT_STREQ(lots0.m_strAccount, "A1");
    EXPECT_STREQ(lots0.m_strSide, "2");
    EXPECT_STREQ(lots0.m_strStockID, "AAPL");
    EXPECT_STREQ(lots0.m_strQoriginal, "3000"); // in lots, the symbol unknown to the source
    EXPECT_STREQ(lots0.m_strPrice, "150.5");
    EXPECT_STREQ(lots0.m_strCID, "C9");
    EXPECT_STREQ(lots0.m_strCond, "1");
    EXPECT_STREQ(lots0.m_strPayType, "");
    auto& promoted = Record<CMirrorOrderStateRecord>(0, 1);
    EXPECT_STREQ(promoted.m_strQoriginal, "3"); // trade type 5 counts shares
    EXPECT_STREQ(promoted.m_strPayType, "PT");
    EXPECT_STREQ(promoted.m_strPromoteBroker, "BRK");
    EXPECT_STREQ(promoted.m_strCond, "");
    EXPECT_STREQ(Record<CMirrorOrderStateRecord>(0, 2).m_strQoriginal, "1200"); // the source's lot of 400
    ASSERT_EQ(RecordCount(1), 1);
    auto& future = Record<CFutOrderRecord>(1, 0);
    EXPECT_STREQ(future.m_strAccount, "B1");
    EXPECT_STREQ(future.m_strSide, "2");
    EXPECT_STREQ(future.m_strSide2, "5");
    EXPECT_STREQ(future.m_strCond, "1");
    EXPECT_STREQ(future.m_strCID, "CLI7");
    EXPECT_EQ(RecordCount(2), 0);

    EXPECT_TRUE(order.WantsPassword(1));
    EXPECT_FALSE(order.WantsPassword(2));
}

TEST_F(ForeignMultiOrder, NoLotSourceCountsLotsOfAThousand)
{
    CXMLParser_eXMultiOrder order;
    AddRow(Block(1, "S1").m_rows, { "A1", "", "0", "0", "1", "0005", "2" });
    Prepare(order);
    EXPECT_STREQ(Record<CMirrorOrderStateRecord>(0, 0).m_strQoriginal, "2000");
}

TEST_F(ForeignMultiOrder, ReplyGroupsBecomeOrderBlocksAndCompleteTheirRecords)
{
    CXMLParser_eXMultiOrder order;
    TSBlock& stocks = Block(1, "S1");
    AddRow(stocks.m_rows, { "A1", "", "1", "0", "1", "AAPL", "3000", "0", "150" });
    AddRow(stocks.m_rows, { "A1", "", "1", "0", "1", "AAPL", "10", "0", "150" });
    TSBlock& futures = Block(2, "F1");
    AddRow(futures.m_rows, { "B1", "", "F", "TXFA4", "1", "1", "18000", "1" });
    AddRow(futures.m_rows, { "B1", "", "F", "TXFA4", "1", "1", "18000", "1" });
    Prepare(order);

    std::string reply = std::string(kReplyHead)
        + "<Data id='S1' mk='S'>"
          "<Row OrderNo='S0001' TDate='20230420' OID='7' Mode='1' IsPreOrder='y' CreateTime='20230420 093045123'"
          " UpdateTime='20230420 093046' Qoriginal='3000' Qnext='2000' Qcurrent='3000' Qmatched='1000' Code='E1'"
          " CodeMsg='m' CanCancel='Y' CanModify='y' State='10' StateMsg='ok' Source='W' PayType='P' AvgPrice='150'"
          " PriceType='0' Price='150' CID='C9' PromoteBroker='PB' />"
          "<Row ErrCode='E9' ErrMsg='x' Mode='1' OrderNo='S0002' Code='0' />"
          "</Data>"
          "<Data id='F1' mk='F'>"
          "<Row ErrMsg='no margin' Type='1' Mode='1' />"
          "<Row OrderNo='F0003' TDate='20230420' OID='9' Mode='0' CreateTime='20230420 093047' Code='0'"
          " CommName='TX' UpdateTime='20230420 093048' />"
          "<Row OrderNo='F0004' Type='2' />"
          "</Data>"
          "<Data id='N1'><Row OrderNo='S0005' /></Data>"
          "<Data id='E1' mk=''><Row OrderNo='S0006' /></Data>"
          "</Result>";
    ASSERT_TRUE(order.ParseReply(reply.c_str(), &m_result));

    EXPECT_EQ(Blocks(),
        "<OrderBlocks>\r\n<OrderBlock id='S1' mk='S'>\r\n"
        "<Record  F0='0'  F1=''  F2=''  F3='1'  F4='S0001'  F5='20230420'  F6='7'  F7='1'  F8='0'  F9='E1'  F10='m'  />\r\n"
        "<Record  F0='8200'  F1='E9'  F2='x'  F3='0'  F4='S0002'  F5=''  F6=''  F7='1'  F8='1'  F9='0'  F10=''  />\r\n"
        "</OrderBlock>\r\n<OrderBlock id='F1' mk='F'>\r\n"
        "<Record  F0='8200'  F1=''  F2='no margin'  F3=''  F4=''  F5=''  F6=''  F7='1'  F8='1'  F9=''  F10=''  />\r\n"
        "<Record  F0=''  F1=''  F2=''  F3='0'  F4='F0003'  F5='20230420'  F6='9'  F7='0'  F8='1'  F9='0'  F10=''  />\r\n"
        "<Record  F0=''  F1=''  F2=''  F3='2'  F4='F0004'  F5=''  F6=''  F7='0'  F8='1'  F9=''  F10=''  />\r\n"
        "</OrderBlock>\r\n<OrderBlock id='N1' mk='S'>\r\n"
        "<Record  F0='0'  F1=''  F2=''  F3='0'  F4='S0005'  F5=''  F6=''  F7='0'  F8='1'  F9=''  F10=''  />\r\n"
        "</OrderBlock>\r\n");
    EXPECT_EQ(std::string(m_result.GetXml().GetString()).find("<Records>"), std::string::npos);

    auto& placed = Record<CMirrorOrderStateRecord>(0, 0);
    EXPECT_STREQ(placed.m_strMode, "1");
    EXPECT_STREQ(placed.m_strPreOrder, "1");
    EXPECT_STREQ(placed.m_strOrderNo, "S0001");
    EXPECT_STREQ(placed.m_strOID, "7");
    EXPECT_STREQ(placed.m_strCreateDate, "20230420");
    EXPECT_STREQ(placed.m_strCreateTime, "093045");
    EXPECT_STREQ(placed.m_strCreateTimeMs, "093045.123");
    EXPECT_STREQ(placed.m_strUpdateDate, "20230420");
    EXPECT_STREQ(placed.m_strUpdateTime, "093046");
    EXPECT_STREQ(placed.m_strUpdateTimeMs, "093046.000");
    EXPECT_STREQ(placed.m_strQreduced, "1000");
    EXPECT_STREQ(placed.m_strQremain, "2000");
    EXPECT_STREQ(placed.m_strFlags, "3");
    EXPECT_STREQ(placed.m_strStateFlag, "0");
    EXPECT_STREQ(placed.m_strCode, "E1");
    EXPECT_STREQ(placed.m_strPayType, "P");
    EXPECT_STREQ(placed.m_strCID, "C9");
    auto& refused = Record<CMirrorOrderStateRecord>(0, 1);
    EXPECT_STREQ(refused.ErrCode(), "E9");
    EXPECT_STREQ(refused.ErrMsg(), "x");
    EXPECT_STREQ(refused.m_strMode, "");
    EXPECT_STREQ(refused.m_strOrderNo, "");

    auto& refusedFuture = Record<CFutOrderRecord>(1, 0);
    EXPECT_STREQ(refusedFuture.ErrMsg(), "no margin");
    EXPECT_STREQ(refusedFuture.m_strMode, "");
    EXPECT_STREQ(refusedFuture.m_strOrderType, "");
    auto& future = Record<CFutOrderRecord>(1, 1);
    EXPECT_STREQ(future.m_strMode, "0");
    EXPECT_STREQ(future.m_strOrderType, "0");
    EXPECT_STREQ(future.m_strOrderNo, "F0003");
    EXPECT_STREQ(future.m_strTDate, "20230420");
    EXPECT_STREQ(future.m_strOID, "9");
    EXPECT_STREQ(future.m_strCreateDate, "20230420");
    EXPECT_STREQ(future.m_strCreateTime, "093047");
    EXPECT_STREQ(future.m_strCommName, ""); // mode 0 completes no more
    EXPECT_STREQ(future.m_strUpdateTime, "");
    EXPECT_EQ(RecordCount(1), 2);
    auto* pStocks = static_cast<MirrorBlock*>(m_mirror.m_blocks[0]);
    EXPECT_STREQ(pStocks->m_strId, "S1");
    EXPECT_STREQ(pStocks->m_strMarket, "S");
}

TEST_F(ForeignMultiOrder, CancelsRecordTheirOrdersAndTakeAMissingTypeFromThem)
{
    CXMLParser_eXMultiCancelOrder cancel;
    TSBlock& stocks = Block(1, "S1");
    AddRow(stocks.m_rows,
        { "A1", "", "20230420", "0", "0", "7", "S0001", "AAPL", "2", "", "", "", "1", "", "", "", "0" });
    AddRow(stocks.m_rows, { "A1", "", "20230420", "0", "0", "8", "S0002", "AAPL", "1" });
    TSBlock& futures = Block(2, "F1");
    AddRow(futures.m_rows, { "B1", "", "20230420", "9", "F0003", "", "F", "", "", "1" });
    futures.m_extras.Add("x|TXFA4|MXFA4");

    EXPECT_EQ(Prepare(cancel),
        "<Result><Data id='S1' mk='S'>"
        "<Row aid='A1'  p0='' p1='20230420' p2='0' p3='0' p4='7' p5='S0001' p6='AAPL' p7='S' p8='' p9='' p10=''"
        " p11='1' p12='' p13='' p14='' p15='R' />"
        "<Row aid='A1'  p0='' p1='20230420' p2='0' p3='0' p4='8' p5='S0002' p6='AAPL' p7='B' />"
        "<CA0></CA0><CA1></CA1><CA2></CA2><CA3></CA3><CA5></CA5></Data>"
        "<Data id='F1' mk='F'>"
        "<Row aid='B1'  p0='' p1='20230420' p2='9' p3='F0003' p4='' p5='F' p6='' p7='' p8='1' />"
        "<CA0></CA0><CA1></CA1><CA2></CA2><CA3></CA3><CA5></CA5></Data></Result>");
    auto& stock = Record<CMirrorOrderStateRecord>(0, 0);
    EXPECT_STREQ(stock.m_strTDate, "20230420");
    EXPECT_STREQ(stock.m_strOID, "7");
    EXPECT_STREQ(stock.m_strOrderNo, "S0001");
    EXPECT_STREQ(stock.m_strStockID, "AAPL");
    EXPECT_STREQ(stock.m_strSide, "2");
    EXPECT_STREQ(stock.m_strPreOrder, "1");
    auto& future = Record<CFutOrderRecord>(1, 0);
    EXPECT_STREQ(future.m_strCommID, "TXFA4");
    EXPECT_STREQ(future.m_strCommID2, "MXFA4");
    EXPECT_STREQ(future.m_strOrderType, "1");
    EXPECT_STREQ(future.m_strOrderNo, "F0003");
    EXPECT_STREQ(future.m_strOID, "9");

    std::string reply = std::string(kReplyHead)
        + "<Data id='S1' mk='S'>"
          "<Row OrderNo='S0001' Mode='1' UpdateTime='20230420 100000250' CreateTime='20230420 093045'"
          " Qcurrent='0' Code='0' CodeMsg='done' />"
          "<Row OrderNo='S0002' Mode='0' />"
          "</Data>"
          "<Data id='F1' mk='F'>"
          "<Row OrderNo='F0003' Mode='1' CommID='TXFA4' CommName='TX' Qcurrent='0' UpdateTime='20230420 100001'"
          " CreateTime='20230420 093046' Code='0' CodeMsg='gone' ODID='D1' CID='C1' />"
          "</Data></Result>";
    ASSERT_TRUE(cancel.ParseReply(reply.c_str(), &m_result));
    EXPECT_EQ(Blocks(),
        "<OrderBlocks>\r\n<OrderBlock id='S1' mk='S'>\r\n"
        "<Record  F0='0'  F1=''  F2=''  F3='1'  F4='S0001'  F5=''  F6=''  F7='1'  F8='1'  F9='0'  F10='done'  />\r\n"
        "<Record  F0='0'  F1=''  F2=''  F3='0'  F4='S0002'  F5=''  F6=''  F7='0'  F8='1'  F9=''  F10=''  />\r\n"
        "</OrderBlock>\r\n<OrderBlock id='F1' mk='F'>\r\n"
        "<Record  F0=''  F1=''  F2=''  F3='1'  F4='F0003'  F5=''  F6=''  F7='1'  F8='1'  F9='0'  F10='gone'  />\r\n"
        "</OrderBlock>\r\n");
    EXPECT_STREQ(stock.m_strMode, "1");
    EXPECT_STREQ(stock.m_strUpdateTimeMs, "100000.250");
    EXPECT_STREQ(stock.m_strUpdateTime, "100000");
    EXPECT_STREQ(stock.m_strCreateTimeMs, "093045.000");
    EXPECT_STREQ(stock.m_strQcurrent, "0");
    EXPECT_STREQ(stock.m_strCodeMsg, "done");
    EXPECT_STREQ(Record<CMirrorOrderStateRecord>(0, 1).m_strQcurrent, ""); // mode 0
    EXPECT_STREQ(future.m_strMode, "1");
    EXPECT_STREQ(future.m_strCommName, "TX");
    EXPECT_STREQ(future.m_strUpdateTime, "100001");
    EXPECT_STREQ(future.m_strCreateTime, "093046");
    EXPECT_STREQ(future.m_strCode, "0");
    EXPECT_STREQ(future.m_strCodeMsg, "gone");
    EXPECT_STREQ(future.m_strCID, ""); // ODID and CID are the service's alone
}

// The service answered, but with no row for any order: no order may pass for
// placed.
TEST_F(ForeignMultiOrder, AReplyWithoutARowFails)
{
    for (const char* data : { "", "<Data id='S1' mk='S'></Data>" }) {
        CXMLParser_eXMultiOrder order;
        CTradeResult result;
        std::string reply = std::string(kReplyHead) + data + "</Result>";
        EXPECT_FALSE(order.ParseReply(reply.c_str(), &result)) << data;
        EXPECT_NE(result.GetCode(), 0) << data;
    }
}
