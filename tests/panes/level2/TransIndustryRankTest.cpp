/*
 * Checks the industry ranking: industries ordered by value in one table, and the members of the
 * opened industry in a second table placed below its row. The fixture opens the window and runs
 * the simulated market for a few rounds, so the rows are there when a test reads them. The test
 * then clicks an industry's name at a point worked out from the table's body, and checks the
 * expanded index, the member count and the position of the second table. At most one industry is
 * open, and switching the exchange closes it.
 */
#include "panes/level2/TransIndustryRank.h"

#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class TransIndustryRankTest : public CTickQuoteBoardDesktop {
protected:
    CTransIndustryRank* OpenRank(int cx = 600, int cy = 420)
    {
        CTransIndustryRank* pRank = Open<CTransIndustryRank>("600519.SH", cx, cy);
        if (pRank != nullptr) {
            pRank->OnWindowStatus(TRUE);
            // Advancing and delivering alternate, so a request sent while one round is handled can
            // be answered in a later one.
            for (int i = 0; i < 3; ++i) {
                ZNSimAdvance(6000);
                Deliver();
            }
        }
        return pRank;
    }
    // Gives a point 5 pixels inside the left edge and halfway down the row: with the body's top at
    // 40 and rows of 20, row 1 gives y = 40 + 20 + 10 = 70.
    CPoint NameOf(CTransIndustryRank* pRank, int nPart, int nRow)
    {
        const CRect rc = pRank->GetBody(nPart);
        return CPoint(rc.left + 5, rc.top + nRow * pRank->GetRowHeight() + pRank->GetRowHeight() / 2);
    }
};

} // namespace

TEST_F(TransIndustryRankTest, IndustriesRankByTurnoverAndOpenTheirMembersBelowTheirRow)
{
    CTransIndustryRank* pRank = OpenRank();
    ASSERT_NE(pRank, nullptr);
    const std::vector<CIndustryRow>& industries = pRank->GetIndustries();
    ASSERT_EQ(industries.size(), 4u);
    std::map<CString, int> names;
    for (size_t i = 0; i < industries.size(); ++i) {
        EXPECT_NE(industries[i].strName, "--") << "named by information type 25";
        // Counting by name shows that the four industries carry four different names; a repeated
        // one would leave the map smaller.
        ++names[industries[i].strName];
        if (i > 0) {
            EXPECT_GE(industries[i - 1].nValue, industries[i].nValue);
        }
        long nSum = 0;
        for (const CIndustryMember& member : industries[i].arrMembers) {
            EXPECT_EQ(member.strSymbol.Right(3), ".SH");
            nSum += member.nValue;
        }
        // The tolerance is one unit for each member, so 30 members may differ from the industry's
        // value by 30 in all.
        EXPECT_NEAR(nSum, industries[i].nValue, static_cast<double>(industries[i].arrMembers.size())) << "members add up";
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(pRank->GetRowCount(1), 0);

    // A click on the second industry's name opens it; its members follow its row.
    pRank->Invalidate();
    pRank->UpdateWindow();
    pRank->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(NameOf(pRank, 0, 1).x, NameOf(pRank, 0, 1).y));
    EXPECT_EQ(pRank->GetExpanded(), 1);
    EXPECT_EQ(pRank->GetRowCount(1), static_cast<int>(industries[1].arrMembers.size()));
    // Three row heights are rows 0 and 1 of the industries plus the member table's header: from a
    // top of 40 with rows of 20, the members start at 100.
    EXPECT_EQ(pRank->GetBody(1).top, pRank->GetBody(0).top + 3 * pRank->GetRowHeight()) << "below row 1 and a header";
    SaveWindowPng(pRank->GetSafeHwnd(), "panes/rank-industry-open");
    // The same click closes it.
    pRank->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(NameOf(pRank, 0, 1).x, NameOf(pRank, 0, 1).y));
    // -1 means that no industry is open, as index 0 is a real row.
    EXPECT_EQ(pRank->GetExpanded(), -1);
    EXPECT_EQ(pRank->GetRowCount(1), 0);

    // Leaving the choice closes what was open under it.
    pRank->ToggleIndustry(0);
    pRank->GetExchSelector().SendMessage(WM_COMMAND, EXCHSEL_SECOND_ID, 0);
    PumpUntilIdle();
    CString strID;
    pRank->GetRankKey()->GetID(strID, 0);
    EXPECT_STREQ(strID, "02B.SH");
    EXPECT_EQ(pRank->GetExpanded(), -1);
}
