/*
 * Checks how strategy alert messages are created, read and shared. A kind number given to the
 * factory picks the message class, and that class decides whether the text is read at all and
 * which XML root it accepts. Parsed data carries a type and, for some messages, an alert record,
 * whose fields are then checked one by one. The last test follows the lifetime of a message held
 * through several shared pointers, with a destruction counter that it resets first.
 */
#include "panes/quote/StrategyAlertMsg.h"
#include "panes/signal/StrategyAlertMsgParsers.h"
#include "panes/signal/StrategyAlertRec.h"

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
    // These kinds still get a message object, never null, but one that reads nothing: the text is
    // kept, Parse() reports false and there is no data.
    for (int nKind : {0, 1, 4}) {
        std::shared_ptr<CStrategyAlertMsg> pMsg = CreateStrategyAlertMsg(R"({"RecordType":3})", nKind);
        ASSERT_NE(pMsg, nullptr);
        EXPECT_EQ(dynamic_cast<CYZMsgParser*>(pMsg.get()), nullptr) << nKind;
        EXPECT_EQ(dynamic_cast<CYZMarketMsgParser*>(pMsg.get()), nullptr) << nKind;
        EXPECT_EQ(pMsg->GetData(), nullptr) << nKind;
        EXPECT_FALSE(pMsg->Parse()) << nKind;
        EXPECT_EQ(pMsg->GetText(), R"({"RecordType":3})");
    }
    // Kind 3 reads a YZMarketMsg root and kind 2 a YZMsg root. Text that does not fit, such as a
    // tag cut before its end, gives type 0. An item comes only with kind 2 and Type 1; kind 2 with
    // Type 3 keeps its type but has none.
    struct Case {
        int nKind;
        const char* pszText;
        int nType;
        bool bItem;
    } cases[] = {
        {3, R"(<YZMarketMsg Type="1"/>)", 1, false},
        {3, R"(<Other Type="1"/>)", 0, false},
        {3, R"(<YZMarketMsg Type="1")", 0, false},
        {3, "", 0, false},
        {2, R"(<YZMsg Type="3"/>)", 3, false},
        {2, R"(<YZMsg Type="1"/>)", 1, true},
        {2, R"({"RecordType":3})", 0, false},
        {2, R"(<YZMsg Type="1")", 0, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CStrategyAlertMsg> pMsg = CreateStrategyAlertMsg(c.pszText, c.nKind);
        // True even for empty or malformed text, so only m_nType tells whether something was
        // understood.
        EXPECT_TRUE(pMsg->Parse()) << c.pszText;
        // The signal data's names reach the same classes; each ask reads again.
        for (std::shared_ptr<CStrategyAlertData> pData : {pMsg->GetData(), CreateStoreMsgParser(c.pszText, c.nKind)->GetResult()}) {
            ASSERT_NE(pData, nullptr) << c.pszText;
            EXPECT_EQ(pData->m_nType, c.nType) << c.pszText;
            EXPECT_EQ(pData->m_pItem != nullptr, c.bItem) << c.pszText;
        }
    }
}

namespace {

std::shared_ptr<CStrategyAlertRec> SensorAlert(const char* pszChildren)
{
    CString strText;
    strText.Format(R"(<YZMsg Type="1">%s</YZMsg>)", pszChildren);
    // The message is a temporary gone after this statement; the shared pointer keeps its data
    // alive.
    std::shared_ptr<CStrategyAlertData> pData = CreateStrategyAlertMsg(strText, 2)->GetData();
    return pData != nullptr ? pData->m_pItem : nullptr;
}

CString String(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

} // namespace

TEST(StrategyAlertMsgTest, ASensorAlertsFieldsAreReadByName)
{
    std::shared_ptr<CStrategyAlertRec> pEmpty = SensorAlert("");
    ASSERT_NE(pEmpty, nullptr);
    // An absent number reads as -2147483648, which keeps a missing price apart from a price of 0.
    for (double dValue : {pEmpty->m_dPrice, pEmpty->m_dTotalVol, pEmpty->m_dVol, pEmpty->m_dRatio,
             pEmpty->m_dRatioChange, pEmpty->m_dPreClose, pEmpty->m_dBid, pEmpty->m_dAsk, pEmpty->m_dCurrentKVolume,
             pEmpty->m_dUplimit, pEmpty->m_dDownlimit})
        EXPECT_EQ(dValue, -2147483648.0);
    EXPECT_TRUE(pEmpty->m_strSymbol.IsEmpty() && pEmpty->m_strSensorID.IsEmpty() && pEmpty->m_strMsg.IsEmpty());
    // These integers fall back to 0 instead, and the WS text is filled in even without a WS
    // element.
    EXPECT_EQ(pEmpty->m_nGroupIndex, 0);
    EXPECT_EQ(pEmpty->m_nWS, 0);
    EXPECT_EQ(pEmpty->m_strWS, String(63709));
    EXPECT_EQ(pEmpty->m_nDate, 0);

    // The dash splits a time into date and clock: "20260105-93000" becomes 20260105 and 93000. The
    // unknown Extra element must not disturb the others.
    std::shared_ptr<CStrategyAlertRec> pFull = SensorAlert(R"(<SensorID val="S-7"/><SensorName val="Breakout"/>)"
        R"(<Symbol val="2330.TW"/><Time val="20260105-93000"/><Price val="585.5"/><Vol val="12"/>)"
        R"(<Msg val="a &amp; b"/><BSType val="1"/><TriggerTime val=" 20260105 - 93001 "/><GIndex val="4"/>)"
        R"(<WS val="2"/><Extra val="9"/>)");
    ASSERT_NE(pFull, nullptr);
    EXPECT_EQ(pFull->m_strSensorID, "S-7");
    EXPECT_EQ(pFull->m_strName, "Breakout");
    EXPECT_EQ(pFull->m_strSymbol, "2330.TW");
    EXPECT_EQ(pFull->m_nDate, 20260105);
    EXPECT_EQ(pFull->m_nTime, 93000);
    EXPECT_EQ(pFull->m_nTriggerDate, 20260105) << "blanks around both parts";
    EXPECT_EQ(pFull->m_nTriggerTime, 93001);
    EXPECT_EQ(pFull->m_dPrice, 585.5);
    EXPECT_EQ(pFull->m_dVol, 12.0);
    EXPECT_EQ(pFull->m_dBid, -2147483648.0);
    EXPECT_EQ(pFull->m_strMsg, "a & b");
    EXPECT_EQ(pFull->m_strBSType, "1");
    EXPECT_EQ(pFull->m_nGroupIndex, 4);
    EXPECT_EQ(pFull->m_nWS, 2);
    EXPECT_EQ(pFull->m_strWS, String(63007));
    // A zero written as "0.0" gives the same text as no WS at all.
    EXPECT_EQ(SensorAlert(R"(<WS val="0.0"/>)")->m_strWS, String(63709));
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
    // The factory chooses the class, so the counter cannot see this message; a weak pointer
    // observes its end without prolonging its life.
    std::weak_ptr<CStrategyAlertMsg> watch = pMade;
    std::shared_ptr<CStrategyAlertMsg> pCopy = pMade;
    pMade.reset();
    EXPECT_FALSE(watch.expired());
    pCopy.reset();
    EXPECT_TRUE(watch.expired());
}
