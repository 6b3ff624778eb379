/*
 * Checks a pair of order ranking tables over the simulated market: the text formats, the order and
 * figures of the rows, the exchange switch, the stacked layout with its scrolling, and hosting
 * inside a tick pane. The fixture works out a share's figure a second time from its book, through
 * a key pool apart from the window's, so the leading row is held against a separate sum. After an
 * exchange switch the test pumps and settles before it reads keys and rows. A second fixture
 * starts the market in the evening to check the update times.
 */
#include "panes/level2/TotalOrderRank.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/tick/TickModeData.h"
#include "tests/panes/level2/RankDesktop.h"

#include <gtest/gtest.h>

namespace {

class TotalOrderRankTest : public CRankDesktop {
protected:
    // The share's five best levels of one side, in lots, from its book.
    long SideLots(const CString& strSymbol, char cSide)
    {
        CStockkeyPoolMgr pool;
        pool.Init("RankCheck");
        // A refused key gives -1, so the comparison with the row's figure fails instead of the
        // null key being used.
        if (!pool.AddPoolStockKey(strSymbol, TRUE, TRUE, TRUE))
            return -1;
        CStockKey* pKey = pool.GetPoolStockKey(strSymbol);
        // The tick list is asked for first; the records are then handed to this pool alone, which
        // fills the list read below.
        pKey->UpdateTick(3, 0, 0);
        DeliverRecords([&](int nKind, BYTE* pRecord) { pool.DoZNSDataNotify(nKind, pRecord); });
        long nSum = 0;
        int nLevels = 0;
        for (int i = 0; i < pKey->GetTickCurrentIndex(3); ++i) {
            // The side is tested before nLevels++ runs, so rows of the other side do not use up
            // one of the five levels.
            if (pKey->GetTickField(3, i, 71) == cSide && nLevels++ < 5)
                nSum += pKey->GetTickField(3, i, 51);
        }
        // Dividing once after the sum keeps the odd shares together: 150 and 150 make 3 lots,
        // while dividing each level first would give 2.
        return nSum / 100;
    }
};

} // namespace

TEST(RankBaseFormats, NumbersTakeThousandsSeparatorsAndCodesTheirExchange)
{
    struct Case {
        double d;
        const char* pszThousands;
        const char* pszAmount;
    } cases[] = {{1234567, "1,234,567", "1,234,567.00"}, {1234567.891, "1,234,567", "1,234,567.89"},
        {999, "999", "999.00"}, {-1234, "-1,234", "-1,234.00"}, {0, "0", "0.00"}};
    for (const Case& c : cases) {
        CString str;
        // The cast drops the fraction, so 1234567.891 becomes 1,234,567 here, while FormatAmount
        // gets the full double and rounds it to .89. One string takes both results, so each call
        // must replace the text and not append to it.
        CRankBase::FormatThousands(static_cast<long>(c.d), &str);
        EXPECT_STREQ(str, c.pszThousands);
        CRankBase::FormatAmount(c.d, &str);
        EXPECT_STREQ(str, c.pszAmount);
    }
    CString str;
    // A numeric code is padded to six digits, 1 giving 000001, and the second argument picks the
    // suffix: 9 gives .SZ and 8 gives .SH.
    CRankBase::FormatRankSymbol(1, 9, &str);
    EXPECT_STREQ(str, "000001.SZ");
    CRankBase::FormatRankSymbol(600519, 8, &str);
    EXPECT_STREQ(str, "600519.SH");
    CRankBase::FormatRankSymbol(MU_NOVALUE, 8, &str);
    EXPECT_STREQ(str, "--");
}

TEST_F(TotalOrderRankTest, TheTablesAreTheMarketsOrderRankingsAndTheSelectorSwitchesExchange)
{
    CTotalOrderRank* pRank = OpenRank<CTotalOrderRank>();
    ASSERT_NE(pRank, nullptr);
    ASSERT_NE(pRank->GetRankKey(0), nullptr);
    EXPECT_STREQ(pRank->GetRankCode(0, 0), "01AB.SH");
    EXPECT_STREQ(pRank->GetRankCode(0, 1), "01AA.SH");
    for (int nPart = 0; nPart < 2; ++nPart) {
        const std::vector<CTotalOrderRow>& rows = pRank->GetRows(nPart);
        // An assert and not an expect, because rows[0] is read after the loop.
        ASSERT_EQ(rows.size(), 10u);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].strSymbol.Right(3), ".SH") << i;
            if (i > 0) {
                EXPECT_GE(rows[i - 1].nValue1, rows[i].nValue1) << "ranked by the own side";
            }
        }
        // The leader's figure is its own side's five levels.
        EXPECT_EQ(rows[0].nValue1, SideLots(rows[0].strSymbol, nPart == 0 ? '0' : '1')) << rows[0].strSymbol;
        // The second figure is the opposite side of the same share, so the side characters swap:
        // table 0 ranks by '0' and shows '1' beside it, table 1 the reverse.
        EXPECT_EQ(rows[0].nValue2, SideLots(rows[0].strSymbol, nPart == 0 ? '1' : '0'));
        EXPECT_NE(rows[0].strName, rows[0].strSymbol) << "the symbol table names the share";
    }
    EXPECT_EQ(pRank->GetLayout(), 0);
    pRank->Invalidate();
    pRank->UpdateWindow();
    SaveWindowPng(pRank->GetSafeHwnd(), "panes/rank-total-order");

    // The second choice: the Shenzhen pair, the choice stored.
    pRank->GetExchSelector().SendMessage(WM_COMMAND, EXCHSEL_SECOND_ID, 0);
    PumpUntilIdle();
    Settle();
    EXPECT_EQ(pRank->GetExchSel(), 1);
    EXPECT_EQ(m_pPane->m_data.GetRankType(), 2);
    CString strID;
    pRank->GetRankKey(0)->GetID(strID, 0);
    // The ranking's own code keeps the .SH suffix even for the Shenzhen pair; the exchange shows
    // in the members' symbols, checked next.
    EXPECT_STREQ(strID, "01BB.SH");
    EXPECT_EQ(pRank->GetRows(0)[0].strSymbol.Right(3), ".SZ");
}

TEST_F(TotalOrderRankTest, ANarrowWindowStacksTheTablesAndScrollsWithinItsRange)
{
    CTotalOrderRank* pRank = OpenRank<CTotalOrderRank>(380, 300);
    ASSERT_NE(pRank, nullptr);
    EXPECT_EQ(pRank->GetLayout(), 1);
    EXPECT_TRUE(pRank->IsVScroll());
    pRank->Invalidate();
    pRank->UpdateWindow();
    SaveWindowPng(pRank->GetSafeHwnd(), "panes/rank-total-order-stacked");
    CFlatScrollbar& bar = pRank->GetScrollBar(TRUE);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    bar.GetScrollInfo(&info);
    for (int i = 0; i < 40; ++i)
        pRank->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    // The last position that still fills a page is nMax - nPage + 1: with a range up to 99 and a
    // page of 20 it is 80, showing 80 to 99. Forty page-downs must stop there.
    EXPECT_EQ(bar.GetScrollPos(), info.nMax - static_cast<int>(info.nPage) + 1) << "clamped to the last page";
    // Widened again, the tables sit side by side.
    pRank->MoveWindow(0, 0, 900, 420);
    EXPECT_EQ(pRank->GetLayout(), 0);
    // Left and Right move the horizontal position by a pixel only.
    pRank->MoveWindow(0, 0, 500, 420);
    ASSERT_EQ(pRank->GetLayout(), 1);
}

// A tick pane in layout 1 whose settings name a ranking hosts it for a
// mainland symbol the account is entitled to, and shows its own kind otherwise.
TEST_F(TotalOrderRankTest, ATickPaneHostsTheRankingItsSettingsNameWhereItApplies)
{
    HWND hLoginSink = zultest::CreatePlainWindow();
    // The login comes before the panes open, since hosting depends on what the account is entitled
    // to.
    ASSERT_TRUE(MUSLogin(hLoginSink, "rankuser", "secret", "127.0.0.1", "mussvr", "", ""));
    struct Case {
        const char* pszSymbol;
        BOOL bHosted;
    } cases[] = {{"600519.SH", TRUE}, {"000858.SZ", TRUE}, {"2330.TW", FALSE}};
    for (const Case& c : cases) {
        ASSERT_NE(Open<CTickQuoteWnd>(c.pszSymbol), nullptr) << c.pszSymbol;
        m_pPane->m_data.SetSubClass("CTotalOrderRank");
        m_pPane->ApplyLayout(1);
        auto* pHosted = dynamic_cast<CTotalOrderRank*>(m_pPane->GetChild(TICK_CHILD_HOSTED));
        // The hosted child exists for the .TW symbol too; what differs is whether it takes the
        // first layout place and is visible.
        ASSERT_NE(pHosted, nullptr) << c.pszSymbol;
        EXPECT_EQ(m_pPane->GetLayoutChild(0) == TICK_CHILD_HOSTED, c.bHosted) << c.pszSymbol;
        EXPECT_EQ(::IsWindow(pHosted->GetSafeHwnd()) && pHosted->IsWindowVisible(), c.bHosted) << c.pszSymbol;
        // The pane leaves the hub while its window handle is still valid; only then is it
        // destroyed and the pointer cleared for the next symbol's pane.
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }
    MUSLogout(hLoginSink);
    ::DestroyWindow(hLoginSink);
}

// After the close nothing moves the rankings: each table's update time is
// its members' last quote, as the rows it shows are.
class TotalOrderRankClosedTest : public TotalOrderRankTest {
protected:
    // The constructor runs before SetUp, so the market already starts at 20:00 when the desktop is
    // built.
    TotalOrderRankClosedTest() { m_nMarketStart = SimUtcMillis(20240614, 20 * 3600000LL); }
};

TEST_F(TotalOrderRankClosedTest, EachTableIsTimedByItsMembersLastQuote)
{
    CTotalOrderRank* pRank = OpenRank<CTotalOrderRank>();
    ASSERT_NE(pRank, nullptr);
    for (int nPart = 0; nPart < 2; ++nPart) {
        ASSERT_FALSE(pRank->GetRows(nPart).empty()) << nPart;
        ASSERT_NE(pRank->GetRankKey(nPart), nullptr);
        CString strTime;
        pRank->GetRankKey(nPart)->GetFieldString(47, strTime);
        EXPECT_FALSE(strTime.IsEmpty() || strTime == "--") << nPart << ": " << strTime.GetString();
        // This compares text, not time: "15:00" sorts before "20", while a time stamped at the
        // evening start, such as "20:00", sorts after it and fails.
        EXPECT_LT(strTime, "20") << "a quote of the session, " << strTime.GetString();
    }
}
