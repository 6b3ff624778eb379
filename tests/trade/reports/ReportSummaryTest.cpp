// The match summary's two rows: the buy totals and the sell totals in their
// column order, the net rule turning the open quantities and net amounts
// round, and the element text the user setting is read from.
#include "trade/reports/ReportSummary.h"

#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/muTrade/AuthMatchSummary.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

const int kUserInfoSetting = 24;

std::vector<std::string> Texts(const CString* pRow)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i)
        texts.push_back(pRow[i].GetString());
    return texts;
}

class ReportSummaryTest : public ::testing::Test {
protected:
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
        CAuthMatchSummary sum;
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
    EXPECT_EQ(CReportSummary::StripXmlElement("a>b"), "b");
}
