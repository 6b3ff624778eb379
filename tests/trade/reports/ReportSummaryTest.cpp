// The match summary's two rows: the buy totals and the sell totals in their
// column order, the net rule turning the open quantities and net amounts
// round, and the element text the user setting is read from.
#include "trade/reports/ReportSummary.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSSession.h"
#include "base/KeyPoolName.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/AuthMatchSummary.h"
#include "outside/muTrade/OrderHelper.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Checks the texts CReportSummary makes from summary records, cell by cell. The net rule reaches
// FormatNetSummary through user setting 24 of the shared session, so the fixture removes it after
// each test. The credit tests go through COrderHelper instead: SetCredit stores a report and its
// positions, CalcMaintenanceRatio values them with the key pool of a simulated market, and the
// summary object keeps the ratio for FormatCreditSummary to show.
const int kUserInfoSetting = 24;

// Reads exactly six cells, so pRow must point to at least that many. Comparing whole vectors makes
// a failure print the complete row.
std::vector<std::string> Texts(const CString* pRow)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i)
        texts.push_back(pRow[i].GetString());
    return texts;
}

class ReportSummaryTest : public ::testing::Test {
protected:
    // The session outlives the test, so a rule left in it would turn the amounts of whatever test
    // runs next. The map is changed under the session's lock.
    void TearDown() override
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.m_userInfo.erase(kUserInfoSetting);
    }
};

} // namespace

TEST_F(ReportSummaryTest, RowsTakeTheTotalsInColumnOrderAndTheNetRuleTurnsTheLastTwo)
{
    for (const char* pszRule : { "", "<NetRule>0</NetRule>", "<NetRule>1</NetRule>" }) {
        MUSSetUserInfo(kUserInfoSetting, pszRule, "");
        const bool bTurned = std::string(pszRule).find(">1<") != std::string::npos;
        // The record is filled anew for each rule because formatting writes the turned amounts
        // back into it; a reused one would start from changed values.
        CAuthMatchSummary sum;
        // The first row takes w7, w1, w9, w3, w11, w5 and the second w8, w2, w10, w4, w12, w6.
        // Since w6 and w10 are both 900000, only the turned pass tells them apart: the last cell
        // becomes -900000 and the third stays.
        sum.w1 = 1000, sum.w2 = 2000, sum.w3 = 1, sum.w4 = 2, sum.w5 = -500000, sum.w6 = 900000;
        sum.w7 = 3, sum.w8 = 4, sum.w9 = 500000, sum.w10 = 900000, sum.w11 = 7, sum.w12 = 8;
        CString row1[6];
        CString row2[6];
        ASSERT_TRUE(CReportSummary::FormatNetSummary(&sum, row1, row2)) << pszRule;
        const std::vector<std::string> buy = { "3", "1000", "500000", "1", bTurned ? "-7" : "7",
            bTurned ? "500000" : "-500000" };
        const std::vector<std::string> sell = { "4", "2000", "900000", "2", bTurned ? "-8" : "8",
            bTurned ? "-900000" : "900000" };
        EXPECT_EQ(Texts(row1), buy) << pszRule;
        EXPECT_EQ(Texts(row2), sell) << pszRule;
        EXPECT_EQ(sum.w5 > 0, bTurned) << "the turned values are kept in the record";
    }
    EXPECT_FALSE(CReportSummary::FormatNetSummary(nullptr, nullptr, nullptr));
}

TEST_F(ReportSummaryTest, TheElementsTextIsWhatLiesBetweenItsTags)
{
    EXPECT_EQ(CReportSummary::StripXmlElement("<NetRule>1</NetRule>"), "1");
    EXPECT_EQ(CReportSummary::StripXmlElement("plain"), "plain");
    // A lone '>' is enough to start the text, and without a following '<' it runs to the end of
    // the string.
    EXPECT_EQ(CReportSummary::StripXmlElement("a>b"), "b");
}

// The maintenance ratio of the credit positions at their symbols' last
// prices: financed shares over their loans; positions that nothing stands
// against keep the ratio shown before.
TEST(ReportSummaryCreditTest, TheRatioValuesPositionsAtTheirLastPrices)
{
    ASSERT_TRUE(zultest::StartSimulatedMarket());
    {
        // The inner block destroys the pool, the helper and the summary before ZNFini shuts the
        // market down.
        CStockkeyPoolMgr pool;
        ASSERT_TRUE(pool.Init(ZUL_KEYPOOL_NAME));
        COrderHelper helper;
        CReportSummary summary;
        EXPECT_EQ(summary.CalcMaintenanceRatio(&helper, &pool), 0.0) << "no positions";

        CCredit financed;
        // The symbol is given without its market suffix; the calculation rewrites it in the
        // helper's own list, which the check on front() sees.
        financed.strSymbol = "2330";
        financed.nQuantity = 1000;
        financed.nKind = MUT_CREDIT_FINANCING;
        financed.dAmount1 = 30000;
        CBookReport report;
        report.nStatus = 0;
        helper.SetCredit(report, { financed });
        const double dRatio = summary.CalcMaintenanceRatio(&helper, &pool);
        EXPECT_EQ(helper.ViewLayoutCredit()->front().strSymbol, "2330.TW") << "the quote server's form, kept";
        CStockKey* pKey = pool.GetPoolStockKey("2330.TW");
        ASSERT_NE(pKey, nullptr);
        CString strLast;
        pKey->GetFieldString(48, strLast, 0);
        // With a price of zero the ratio would be zero as well, and the comparison below would
        // pass without proving a calculation.
        ASSERT_GT(std::atof(strLast), 0.0);
        // At a last price of 60, for example, 1000 shares are worth 60000 against a loan of 30000,
        // which gives 2.0.
        EXPECT_NEAR(dRatio, std::atof(strLast) * 1000 / 30000, 1e-9);
        EXPECT_EQ(summary.GetMaintenanceRatio(), dRatio);

        CCredit shortSale;
        shortSale.strSymbol = "NOSUCH.TW";
        shortSale.nQuantity = 2000;
        shortSale.nKind = MUT_CREDIT_SHORTSALE;
        shortSale.dAmount1 = 90000;
        shortSale.dAmount2 = 100000;
        helper.SetCredit(report, { shortSale });
        // The comparison is exact because the value is the stored one handed back, not a new
        // calculation.
        EXPECT_EQ(summary.CalcMaintenanceRatio(&helper, &pool), dRatio) << "no quote: nothing stands against it";
        helper.CleanCredit();
        // Cleaning leaves no list at all rather than an empty one, so callers must test the
        // pointer before using it.
        EXPECT_EQ(helper.ViewLayoutCredit(), nullptr);
    }
    ZNFini();
}

// An account without credit data still shows itself and cell 2; its
// amounts show "--" and its state nothing. With data, cell 3 shows the
// ratio beside the fifth amount.
TEST(ReportSummaryCreditTest, CellsOfAnAccountWithAndWithoutCreditData)
{
    // The buffer holds separate strings at fixed offsets, here 11 and 22. Zeroing it first ends
    // each of them and leaves the one at offset 0 empty.
    char account[64] = {};
    std::strcpy(account + 11, "9800");
    std::strcpy(account + 22, "1000001");
    COrderHelper helper;
    CReportSummary summary;
    CString texts[8];
    EXPECT_FALSE(summary.FormatCreditSummary(&helper, account, texts, nullptr)) << "no summary held";

    CBookReport report;
    report.nStatus = -1;
    report.c6 = 1200;
    report.c7 = 300;
    helper.SetCredit(report, {});
    int nStatus = 0;
    ASSERT_TRUE(summary.FormatCreditSummary(&helper, account, texts, &nStatus));
    EXPECT_EQ(nStatus, -1);
    EXPECT_EQ(texts[0], "9800 - 1000001");
    EXPECT_EQ(texts[1], "1,200 (300)");
    // Cell 5 is left out of the loop because it is the state text, which is empty rather than
    // "--".
    for (int i : { 2, 3, 4, 6, 7 })
        EXPECT_EQ(texts[i], "--") << i;
    EXPECT_TRUE(texts[5].IsEmpty());

    report.nStatus = 0;
    report.c1 = 1234567;
    // Two decimals are shown, so 12.345 appears as 12.35. The ratio in brackets is the summary
    // object's own, still zero because CalcMaintenanceRatio has not run on it.
    report.c5 = 12.345;
    helper.SetCredit(report, {});
    ASSERT_TRUE(summary.FormatCreditSummary(&helper, account, texts, &nStatus));
    EXPECT_EQ(texts[2], "12.35% (0.00%)") << "no ratio computed yet";
    EXPECT_EQ(texts[3], "1,234,567");
}
