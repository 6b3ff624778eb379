// The foreign several-orders and several-cancels requests as the proxy drives
// them, against the brokerage test service's order desk.
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "tests/connector/ConnectorRoundTrip.h"

namespace {

class ForeignRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    ForeignRoundTrip() : CConnectorRoundTrip(1 | 2) {}

    static TSBlock& Block(TSBlockMap& blocks, int nKind, const char* pszId,
        std::initializer_list<const char*> cells)
    {
        TSBlock& block = blocks.SetAt(static_cast<int>(blocks.GetCount()));
        TSAccount order;
        order.m_strOrderId = pszId;
        order.m_nKind = nKind;
        block.m_orders.Add(order);
        conntest::AddRow(block.m_rows, cells);
        return block;
    }

    int Send(int nSubCmd, TSBlockMap& blocks, CString& result, MirrorResult& mirror)
    {
        TSAccountList accounts;
        accounts.Add(Account());
        return m_pGateway->RequestBlocks(6, nSubCmd, "", &accounts, nullptr, &blocks, &result, &mirror);
    }

    template <class TRecord>
    static TRecord& Record(MirrorResult& mirror, int nBlock)
    {
        auto* pBlock = static_cast<MirrorBlock*>(mirror.m_blocks[nBlock]);
        return *static_cast<TRecord*>(static_cast<CMirrorRecord*>(pBlock->m_records[0]));
    }
};

} // namespace

TEST_F(ForeignRoundTrip, BothGroupsAreKeptOnTheAccountsBooksThenCancelled)
{
    StartService(CBrokerSim::TlsOff, 0);
    TSBlockMap orders;
    // Limits far below the market, so that both orders still work when cancelled.
    Block(orders, 1, "S1", { "9801234", "", "0", "0", "1", "2330", "2", "0", "1" });
    Block(orders, 2, "F1", { "9801234", "", "F", "TXFA4", "1", "0", "100", "1", "2", "0", "", "" });
    MirrorResult placed;
    CString result;
    ASSERT_EQ(Send(1, orders, result, placed), 1) << result.GetString();

    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strPage, "eXMultiOrder.aspx");
    EXPECT_NE(request.Field("p0").find("<Data id='S1' mk='S'><Row aid='9801234'  p0='' p1='0' p2='0' p3='B'"),
        std::string::npos)
        << request.Field("p0");
    EXPECT_NE(result.Find("<OrderBlock id='S1' mk='S'>\r\n<Record  F0='0'  F1=''  F2=''  F3='0'  F4='S0001'"), -1)
        << result.GetString();
    EXPECT_NE(result.Find("<OrderBlock id='F1' mk='F'>\r\n<Record  F0=''  F1=''  F2=''  F3='0'  F4='F0002'"), -1)
        << result.GetString();
    ASSERT_EQ(placed.m_blocks.GetSize(), 2);
    auto& stock = Record<CMirrorOrderStateRecord>(placed, 0);
    EXPECT_STREQ(stock.m_strQoriginal, "2000");
    EXPECT_STREQ(stock.m_strMode, "1");
    EXPECT_STREQ(stock.m_strState, "10");
    EXPECT_EQ(stock.m_strCreateTimeMs.GetLength(), 10);
    auto& future = Record<CFutOrderRecord>(placed, 1);
    EXPECT_STREQ(future.m_strOrderNo, "F0002");
    EXPECT_STREQ(future.m_strQcurrent, "1");
    const auto kept = m_sim.GetDeskOrders("9801234");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[0].bContract);
    EXPECT_TRUE(kept[1].bContract);

    TSBlockMap cancels;
    Block(cancels, 1, "S1",
        { "9801234", "", stock.m_strTDate, "0", "0", stock.m_strOID, "S0001", "2330", "1", "", "", "", "0" });
    Block(cancels, 2, "F1", { "9801234", "", future.m_strTDate, future.m_strOID, "F0002", "", "F", "", "", "0" });
    Block(cancels, 1, "S2", { "9801234", "", "", "0", "0", "", "S0404", "2330", "1" });
    MirrorResult cancelled;
    ASSERT_EQ(Send(2, cancels, result, cancelled), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "eXMultiCancelOrder.aspx");
    EXPECT_STREQ(Record<CMirrorOrderStateRecord>(cancelled, 0).m_strQcurrent, "0");
    EXPECT_STREQ(Record<CFutOrderRecord>(cancelled, 1).m_strQcurrent, "0");
    EXPECT_STREQ(Record<CMirrorOrderStateRecord>(cancelled, 2).ErrCode(), "E404");
    EXPECT_NE(result.Find("<OrderBlock id='S2' mk='S'>\r\n<Record  F0='8200'  F1='E404'"), -1) << result.GetString();
    for (const auto& order : m_sim.GetDeskOrders("9801234"))
        EXPECT_EQ(order.strState, "30") << order.strOrderNo;
}

TEST_F(ForeignRoundTrip, TheTradeAddressThePasswordLevelAndTheSocketPath)
{
    StartService(CBrokerSim::TlsOff, 0);
    std::string dead = "http://127.0.0.1:" + std::to_string(CBrokerSim::ReserveDeadPort()) + "/ts/";
    Init(dead, 0,
        "<StockServerForTrade>" + m_sim.GetBaseUrl() + "</StockServerForTrade><StockPwdLevel>2</StockPwdLevel>");
    TSBlockMap orders;
    Block(orders, 1, "S1", { "9801234", "", "0", "0", "1", "2330", "2", "0", "1" });
    MirrorResult placed;
    CString result;
    ASSERT_EQ(Send(1, orders, result, placed), 1) << result.GetString();
    EXPECT_FALSE(m_sim.GetLastRequest().HasField("u4"));

    TSAccountList accounts;
    accounts.Add(Account());
    SocketRequest socket;
    MirrorResult mirror;
    ASSERT_EQ(m_pGateway->PrepareSocketBlocks(6, 2, "", &accounts, nullptr, &orders, &socket, &result, &mirror), 1)
        << result.GetString();
    EXPECT_STREQ(socket.m_strApiName, "eXMultiCancelOrder");
    EXPECT_NE(socket.m_strDecodedBody.Find("p0=<Result><Data id='S1' mk='S'>"), -1)
        << socket.m_strDecodedBody.GetString();
    EXPECT_EQ(mirror.m_blocks.GetSize(), 1);
    delete[] socket.m_pData; // the proxy's to free
}
