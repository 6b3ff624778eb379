#include "panes/quote/StrategyAlertMsg.h"
#include "panes/signal/StrategyAlertMsgParsers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts how often the messages it watches are destroyed.
int g_nDestroyed = 0;

class CCountedMsg : public CStrategyAlertMsg {
public:
    using CStrategyAlertMsg::CStrategyAlertMsg;
    ~CCountedMsg() override { ++g_nDestroyed; }
};

} // namespace

TEST(StrategyAlertMsgTest, TheKindPicksTheClassAndTheClassReadsTheText)
{
    for (int nKind : {0, 1, 4}) {
        std::shared_ptr<CStrategyAlertMsg> pMsg = CreateStrategyAlertMsg(R"({"RecordType":3})", nKind);
        ASSERT_NE(pMsg, nullptr);
        EXPECT_EQ(dynamic_cast<CYZMsgParser*>(pMsg.get()), nullptr) << nKind;
        EXPECT_EQ(dynamic_cast<CYZMarketMsgParser*>(pMsg.get()), nullptr) << nKind;
        EXPECT_EQ(pMsg->GetData(), nullptr) << nKind;
        EXPECT_FALSE(pMsg->Parse()) << nKind;
        EXPECT_EQ(pMsg->GetText(), R"({"RecordType":3})");
    }
    struct Case {
        int nKind;
        const char* pszText;
        BOOL bParsed;
        int nType;
    } cases[] = {
        {3, R"(<YZMarketMsg Type="1"/>)", TRUE, 1},
        {3, R"(<Other Type="1"/>)", TRUE, 0},
        {3, R"(<YZMarketMsg Type="1")", FALSE, 0},
        {3, "", FALSE, 0},
        {2, R"({"RecordType":3})", TRUE, 3},
        {2, R"({"RecordType":"3"})", FALSE, 0},
        {2, "RecordType=3", FALSE, 0},
        // Deeper than any message: refused, not thrown out of the reader.
        {2, R"({"RecordType":3,"x":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)", FALSE, 0},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CStrategyAlertMsg> pMsg = CreateStrategyAlertMsg(c.pszText, c.nKind);
        EXPECT_EQ(pMsg->Parse(), c.bParsed) << c.pszText;
        std::shared_ptr<CStrategyAlertData> pData = pMsg->GetData();
        EXPECT_EQ(pData != nullptr, c.bParsed != FALSE) << c.pszText;
        if (pData != nullptr) {
            EXPECT_EQ(pData->m_nType, c.nType) << c.pszText;
        }
        // The signal data's names reach the same classes.
        std::shared_ptr<CStrategyAlertData> pResult = CreateStoreMsgParser(c.pszText, c.nKind)->GetResult();
        ASSERT_EQ(pResult != nullptr, c.bParsed != FALSE) << c.pszText;
        if (pResult != nullptr) {
            EXPECT_EQ(pResult->m_nType, c.nType) << c.pszText;
        }
    }
}

TEST(StrategyAlertMsgTest, CopiesOfThePointerShareOneMessage)
{
    g_nDestroyed = 0;
    std::shared_ptr<CStrategyAlertMsg> pFirst = std::make_shared<CCountedMsg>("text");
    std::shared_ptr<CStrategyAlertMsg> pSecond = pFirst;
    pFirst.reset();
    EXPECT_EQ(g_nDestroyed, 0);
    EXPECT_EQ(pSecond->GetText(), "text");
    pSecond.reset();
    EXPECT_EQ(g_nDestroyed, 1);
    std::shared_ptr<CStrategyAlertMsg> pMade = CreateStrategyAlertMsg("<YZMarketMsg/>", 3);
    std::weak_ptr<CStrategyAlertMsg> watch = pMade;
    std::shared_ptr<CStrategyAlertMsg> pCopy = pMade;
    pMade.reset();
    EXPECT_FALSE(watch.expired());
    pCopy.reset();
    EXPECT_TRUE(watch.expired());
}
