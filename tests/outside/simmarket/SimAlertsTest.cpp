/*
 * Loads alert rules, from the built-in set or from a JSON file, and checks the hits that
 * SimBuildAlerts finds with them in a simulated market. The universe, seed 7 and kDate are fixed,
 * so a market built again must give the same hits. Rules are fetched by id through one cached
 * list, and a hit is judged against the market's own day or against the hit before it. The last
 * test needs no market: it calls SimIsAlertTrade on an instrument made by hand.
 */
#include "outside/simmarket/SimAlerts.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimDay.h"
#include "platform/test/TempFolder.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const LONG kDate = 20240614;

const CSimAlertRule& Rule(const char* id)
{
    // Filled on the first call and not changed afterwards, so the references handed out stay valid
    // for the rest of the program.
    static std::vector<CSimAlertRule> rules;
    if (rules.empty())
        SimLoadDefaultAlertRules(rules);
    for (const CSimAlertRule& rule : rules)
        if (rule.m_strID == id)
            return rule;
    // An unknown id gives a default-constructed rule, so the caller can still read its fields and
    // its own expectations show the mismatch.
    static CSimAlertRule none;
    return none;
}

} // namespace

TEST(SimAlerts, TheShippedRulesHoldTheBuiltInVolumeAlerts)
{
    for (const char* id : {"AL000134.TW", "AL000135.TW", "AL000057.HK", "AL000058.HK", "AL000064.SH", "AL000065.SH"})
        EXPECT_EQ(Rule(id).m_nKind, 25) << id;
    EXPECT_EQ(Rule("AL000001.TW").m_strRule, CString("dayHigh"));
}

TEST(SimAlerts, BadEntriesAreSkippedAndBadTextRefusedWithoutAThrow)
{
    const zultest::CTempFolder folder;
    const std::filesystem::path path = folder.File("SimAlertsTest.json");
    const struct {
        std::string text;
        // nRules counts the entries that survive and bTold says whether a reason must come back.
        // In the fourth case "a" is kept and "b", whose direction is an array, is dropped with a
        // reason: one rule, told. An id that is an array is dropped without one.
        size_t nRules;
        bool bTold;
    } cases[] = {
        {R"({"alerts":[0]})", 0, true},
        {R"({"alerts":[{"id":"a","market":"1"}]})", 0, true},
        {R"({"alerts":[{"id":[]}]})", 0, false},
        {R"({"alerts":[{"id":"a","kind":25},{"id":"b","direction":[1]}]})", 1, true},
        {R"({"alerts":{"id":"a"}})", 0, false},
        {R"({"alerts":)" + std::string(1000, '['), 0, true},
    };
    for (const auto& c : cases) {
        {
            // The inner scope closes the stream, so the text is on disk before the loader opens
            // the same path.
            std::ofstream out(path, std::ios::binary);
            out << c.text;
        }
        std::vector<CSimAlertRule> rules;
        std::string strWhy;
        ASSERT_NO_THROW(SimLoadAlertRules(path.string(), rules, &strWhy)) << c.text.substr(0, 40);
        EXPECT_EQ(rules.size(), c.nRules) << c.text.substr(0, 40);
        EXPECT_EQ(!strWhy.empty(), c.bTold) << c.text.substr(0, 40) << ": " << strWhy;
    }
}

TEST(SimAlerts, NewHighsAreNewHighsAndTheDayIsTheSameForTheSameSeed)
{
    CSimMarket market(ShippedUniverse(), 7, kDate);
    const LONGLONG nUpTo = SimUtcMillis(kDate, 11 * 3600000LL);
    std::vector<CSimAlertHit> hits;
    SimBuildAlerts(market, Rule("AL000001.TW"), kDate, nUpTo, hits);
    ASSERT_FALSE(hits.empty());
    // Holds the price of each symbol's latest hit. A symbol's first hit has nothing to be compared
    // with; after hits at 500 and 505, another at 505 would fail.
    std::map<int, LONGLONG> highs;
    for (size_t i = 0; i < hits.size(); ++i) {
        const CSimAlertHit& hit = hits[i];
        EXPECT_LE(hit.m_nTime, nUpTo);
        if (i > 0) {
            EXPECT_GE(hit.m_nTime, hits[i - 1].m_nTime);
        }
        auto high = highs.find(hit.m_nSymbol);
        if (high != highs.end()) {
            EXPECT_GT(hit.m_nPrice, high->second);
        }
        highs[hit.m_nSymbol] = hit.m_nPrice;
        EXPECT_TRUE(market.GetInstrument(hit.m_nSymbol).m_strCode.Right(3) == ".TW");
    }
    // A second market is built instead of asking the first one again, so equal hits must come from
    // the seed and date alone.
    CSimMarket again(ShippedUniverse(), 7, kDate);
    std::vector<CSimAlertHit> second;
    SimBuildAlerts(again, Rule("AL000001.TW"), kDate, nUpTo, second);
    ASSERT_EQ(second.size(), hits.size());
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_TRUE(second[i].m_nPrice == hits[i].m_nPrice && second[i].m_nSymbol == hits[i].m_nSymbol);
}

TEST(SimAlerts, LimitHitsAreAtTheLimitAndVolumeHitsFarAboveTheUsualTick)
{
    CSimMarket market(ShippedUniverse(), 7, kDate);
    const LONGLONG nUpTo = SimUtcMillis(kDate, 14 * 3600000LL);
    std::vector<CSimAlertHit> hits;
    SimBuildAlerts(market, Rule("AL000003.TW"), kDate, nUpTo, hits);
    for (const CSimAlertHit& hit : hits)
        EXPECT_EQ(hit.m_nPrice, market.GetDay(hit.m_nSymbol, kDate)->m_nLimitUp);
    SimBuildAlerts(market, Rule("AL000134.TW"), kDate, nUpTo, hits);
    for (const CSimAlertHit& hit : hits) {
        EXPECT_GE(hit.m_nVolume, 8 * hit.m_nBaseVolume);
        EXPECT_GE(hit.m_nPrice, hit.m_nRef);
    }
}

// An alert trade: ten times the usual tick volume, or two ticks from the
// trade before at that trade's tick.
TEST(SimAlerts, AlertTradesAreBigOrMoveTwoTicks)
{
    CSimInstrument share;
    // The tick is 1 below 1000 and 5 from 1000 up. From 1000 a move to 1005 is thus one tick and
    // no alert, while 1010 is two ticks and is one.
    share.m_ticks = {{1000, 1}, {0, 5}};
    share.m_sessions = {{540, 810}};
    share.m_dActivity = 1;
    share.m_nDailyVolume = 2700;
    // The session from 540 to 810 is 270 minutes, and 2700 / 270 gives 10, so the volume limit in
    // the cases below is 100. A previous price of 0 means there is no trade to measure a move
    // from.
    const LONGLONG nUsual = SimAverageTickVolume(share);
    ASSERT_EQ(nUsual, 10);
    const struct {
        LONGLONG nPrev, nPrice, nVolume;
        BOOL bAlert;
    } kCases[] = {
        {500, 501, 99, FALSE}, {500, 501, 100, TRUE}, {500, 502, 1, TRUE}, {500, 498, 1, TRUE},
        {1000, 1005, 1, FALSE}, {1000, 1010, 1, TRUE}, {0, 900, 1, FALSE},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(SimIsAlertTrade(share, c.nPrev, c.nPrice, c.nVolume), c.bAlert) << c.nPrev << "->" << c.nPrice;
}
