/*
 * Follows a sensor alert from the simulated market to the alert data's record: a rule gives hits,
 * a hit is packed into a binary record, its JSON part is parsed, and MakeSymbolAlertRecord
 * converts the result. The outcome is compared with the rule, instrument and hit it started from.
 * A second test converts a nearly empty alert to check the defaults.
 */
#include "frame/SymbolAlertFromStrategy.h"

#include "base/TextUtil.h"
#include "frame/SensorAlertJson.h"
#include "outside/ZNProxy/ZNSensorAlerts.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/signal/StrategyAlertRec.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

namespace {

class SymbolAlertFromStrategyTest : public CLanguagePackDesktop {};

// Year, month and day as decimal digits; market, hits and records all have to use the same day.
const LONG kDate = 20240614;

} // namespace

// The simulated server's record, read as the quote manager reads it, becomes
// the alert data's record.
TEST_F(SymbolAlertFromStrategyTest, ASimulatedSensorAlertArrivesWithItsDirectionTimesAndSource)
{
    CSimMarket market(ShippedUniverse(), 7, kDate);
    for (const char* pszRule : {"AL000001.TW", "AL000002.TW"}) {
        const CSimAlertRule* pRule = nullptr;
        for (const CSimAlertRule& rule : SimDefaultAlertRules())
            if (rule.m_strID == pszRule)
                pRule = &rule;
        ASSERT_NE(pRule, nullptr);
        std::vector<CSimAlertHit> hits;
        SimBuildAlerts(market, *pRule, kDate, SimUtcMillis(kDate, 11 * 3600000LL), hits);
        // hits.back() below needs at least one hit.
        ASSERT_FALSE(hits.empty()) << pszRule;
        const CSimAlertHit& hit = hits.back();
        const std::vector<BYTE> record = CZNSensorAlerts::MakeRecord(*pRule, market, hit, kDate);
        // The JSON lies between a head of 2 + ID_LENGTH bytes and one closing byte; with either
        // left in, the parser would not get the bare object.
        const std::string strJson(record.begin() + 2 + CZNSensorAlerts::ID_LENGTH, record.end() - 1);
        std::shared_ptr<CStrategyAlertRec> pStrategy = ParseSensorAlertJson(strJson);

        SymbolAlertRecordPtr p = MakeSymbolAlertRecord(*pStrategy);
        const CSimInstrument& instrument = market.GetInstrument(hit.m_nSymbol);
        EXPECT_EQ(p->m_strSymbol, instrument.m_strCode);
        // The rule's direction counts by its sign, the record's is 1 for above zero and 2
        // otherwise.
        EXPECT_EQ(p->m_nDirection, pRule->m_nDirection > 0 ? 1 : 2) << pszRule;
        EXPECT_EQ(p->m_strAlertName, pRule->m_strName);
        EXPECT_EQ(p->m_strSource, LoadResString(64126));
        EXPECT_FALSE(p->m_strSource.IsEmpty());
        EXPECT_EQ(p->m_nTriggerDate, kDate);
        const LONGLONG nSeconds = SimLocalMillisOfDay(hit.m_nTime) / 1000;
        // Seconds of the day packed as hhmmss: 34215 gives 9 * 10000 + 30 * 100 + 15 = 93015.
        EXPECT_EQ(p->m_nTime, nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60);
        EXPECT_EQ(p->m_nTime2, p->m_nTime);
        // The hit holds its price as a whole number of hundredths, so 61250 there is 612.5 here.
        EXPECT_DOUBLE_EQ(p->m_dPrice * 100, static_cast<double>(hit.m_nPrice));
        EXPECT_LT(p->m_dBid, p->m_dAsk);
        EXPECT_GT(p->m_dUpLimit, p->m_dDownLimit);
    }
}

TEST_F(SymbolAlertFromStrategyTest, MissingNumbersReadAsZeroAndTheSensorsNameWins)
{
    // Price, Bid and BSType are absent. The parser marks such numbers, and the conversion has to
    // turn the marks into 0 so that they don't pass for prices.
    std::shared_ptr<CStrategyAlertRec> pStrategy = ParseSensorAlertJson(R"({"Symbol": "2330.TW", "Msg": "text"})");
    SymbolAlertRecordPtr p = MakeSymbolAlertRecord(*pStrategy);
    EXPECT_EQ(p->m_dPrice, 0);
    EXPECT_EQ(p->m_dBid, 0);
    EXPECT_EQ(p->m_nDirection, 0);
    EXPECT_EQ(p->m_strAlertName, "text");
    // Msg served as the name only while m_strName was empty; the same alert is converted again to
    // see the name take over.
    pStrategy->m_strName = "sensor";
    EXPECT_EQ(MakeSymbolAlertRecord(*pStrategy)->m_strAlertName, "sensor");
}
