/*
 * Checks the price level window: the order of its rows, the colours of its prices, the row of the
 * current price and the follow mode. OpenLevels shows the window with the desktop's key and waits
 * for its levels, while OpenOwnKey puts a key behind the pane whose quote fields a test can
 * change. Rows are found by their resource label and not by a fixed index, since the current price
 * moves among the levels.
 */
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickRSInfoWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

namespace {

class TickRSInfoWndTest : public CHKModuleDesktop {
protected:
    CTickRSInfoWnd* OpenLevels(int cx = 260, int cy = 300)
    {
        auto* pWnd = Open<CTickRSInfoWnd>("2330.TW", cx, cy);
        if (pWnd != nullptr) {
            pWnd->OnWindowStatus(TRUE);
            // The levels are there only once the messages have been worked off; without this the
            // tests would look at an unfinished list.
            PumpUntilIdle();
        }
        return pWnd;
    }
    // The key's levels, the market's own, with the quote fields the test sets.
    CTickRSInfoWnd* OpenOwnKey(int cx = 260, int cy = 300)
    {
        auto* pWnd = Open<CTickRSInfoWnd>("2330.TW", cx, cy);
        if (pWnd == nullptr)
            return nullptr;
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        EXPECT_TRUE(m_key.LoadSnapshot());
        m_pPane->UseKey(&m_key);
        // The pane has to use the key before the desktop delivers to it, and callers get the
        // window with its levels in place.
        DeliverToKey(&m_key);
        return pWnd;
    }
    static CString Label(UINT nID)
    {
        CString str;
        str.LoadString(nID);
        return str;
    }
    CValueKey m_key;
};

} // namespace

TEST_F(TickRSInfoWndTest, LevelsListHighestFirstWithTheCurrentPriceAmongThem)
{
    CTickRSInfoWnd* pWnd = OpenLevels();
    ASSERT_NE(pWnd, nullptr);
    CStockKey* pKey = pWnd->GetStockKey();
    // Ten named levels and the last trade.
    ASSERT_EQ(pWnd->GetItemCount(), pKey->GetDBItemCount(MU_DB_PRICELEVELS, "") + 1);
    EXPECT_GE(pWnd->GetItemCount(), 9);
    for (int i = 1; i < pWnd->GetItemCount(); ++i)
        EXPECT_GE(pWnd->GetItem(i - 1).GetValue(), pWnd->GetItem(i).GetValue()) << i;
    const int nCurrent = pWnd->FindItem(Label(RSINFO_LAST_LABEL));
    ASSERT_GE(nCurrent, 0);
    EXPECT_EQ(pWnd->GetItem(nCurrent).GetValue(), pKey->GetField(MU_FIELD_LAST));
    EXPECT_EQ(pWnd->GetItem(0).GetValue(), pKey->GetField(MU_FIELD_LIMITUP));
    EXPECT_EQ(pWnd->GetItem(pWnd->GetItemCount() - 1).GetValue(), pKey->GetField(MU_FIELD_LIMITDOWN));
    EXPECT_TRUE(pWnd->IsFollowing());
    EXPECT_GT(pWnd->GetPriceWidth(), 0);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-price-levels.png")), "PNG");
}

TEST_F(TickRSInfoWndTest, PricesAreColouredAgainstTheReferenceAndLimits)
{
    CTickRSInfoWnd* pWnd = OpenOwnKey();
    ASSERT_NE(pWnd, nullptr);
    const int nRef = m_key.GetField(MU_FIELD_REF);
    const int nUp = m_key.GetField(MU_FIELD_LIMITUP);
    const int nLast = m_key.GetField(MU_FIELD_LAST);
    // One step beyond both prices, so the result is neither the reference nor the current price.
    // With a reference of 5000 and a last price of 5100 the searches start at 5101 and 4999.
    const int nAbove = m_key.FindUpperPrice(std::max(nRef, nLast) + 1);
    const int nBelow = m_key.FindLowerPrice(std::min(nRef, nLast) - 1);
    struct Case {
        int nValue;
        // The price of the row above, or MU_NOVALUE when there is nothing to compare with.
        int nRowAbove;
        int nText;
        int nBack;
        BOOL bEmpty;
    };
    const Case cases[] = {
        {nUp, MU_NOVALUE, 347, 31, FALSE},
        {nAbove, MU_NOVALUE, 28, 20, FALSE},
        {nBelow, MU_NOVALUE, 29, 20, FALSE},
        {nLast, MU_NOVALUE, 117, 20, FALSE},
        // The same price text as the row above: the cell stays empty.
        {nBelow, nBelow, 27, 20, TRUE},
    };
    for (const Case& c : cases) {
        int nText = 0;
        int nBack = 0;
        const CString strPrice = pWnd->GetRowPrice(c.nValue, c.nRowAbove, &nText, &nBack);
        EXPECT_EQ(strPrice.IsEmpty(), c.bEmpty) << c.nValue;
        // The colours of an empty cell are left unchecked.
        if (!c.bEmpty) {
            EXPECT_EQ(nText, c.nText) << c.nValue;
            EXPECT_EQ(nBack, c.nBack) << c.nValue;
        }
    }

    // Before the first trade the reference stands as the current price; after it both stay.
    m_key.SetField(MU_FIELD_LAST, MU_NOVALUE);
    // The list is built anew from the key; without a last price there is no row with that label
    // and FindItem gives a negative index.
    pWnd->OnSymbolChange();
    EXPECT_GE(pWnd->FindItem(Label(RSINFO_REF_LABEL)), 0);
    EXPECT_LT(pWnd->FindItem(Label(RSINFO_LAST_LABEL)), 0);
    m_key.SetField(MU_FIELD_LAST, nAbove);
    // Here the list is not rebuilt: the call itself adds the missing row, reports the change and
    // leaves the reference row alone.
    EXPECT_TRUE(pWnd->UpdateCurrentPriceItem());
    EXPECT_GE(pWnd->FindItem(Label(RSINFO_REF_LABEL)), 0);
    ASSERT_GE(pWnd->FindItem(Label(RSINFO_LAST_LABEL)), 0);
    EXPECT_EQ(pWnd->GetItem(pWnd->FindItem(Label(RSINFO_LAST_LABEL))).GetValue(), nAbove);
    // Above every level but the limit: second from the top.
    m_key.SetField(MU_FIELD_LAST, m_key.FindLowerPrice(nUp - 1));
    pWnd->UpdateCurrentPriceItem();
    EXPECT_LE(pWnd->FindItem(Label(RSINFO_LAST_LABEL)), 2);
}

TEST_F(TickRSInfoWndTest, FollowKeepsTheCurrentRowCentredUntilTheUserScrolls)
{
    CTickRSInfoWnd* pWnd = OpenLevels(260, 110);
    ASSERT_NE(pWnd, nullptr);
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    pWnd->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    const int nShown = static_cast<int>(si.nPage);
    ASSERT_GT(nShown, 0);
    // Fewer rows shown than items, or there would be nothing to scroll.
    ASSERT_LT(nShown, pWnd->GetItemCount());
    const int nAnchor = pWnd->FindItem(Label(RSINFO_LAST_LABEL));
    const int nLastItem = pWnd->GetItemCount() - 1;
    // Half a page above the current row, held between 0 and the last full page. With 11 items, 5
    // shown and the current row at 6 this gives 6 - 2 = 4; at row 9 the 7 is cut to 10 - 5 + 1 =
    // 6.
    EXPECT_EQ(si.nPos, std::max(0, std::min(nAnchor - nShown / 2, nLastItem - nShown + 1)));
    // Any scroll, even one that moves nothing, stops following.
    pWnd->SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_FALSE(pWnd->IsFollowing());
    // Goes to the top, so that the follow button has a position to restore.
    pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    pWnd->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    EXPECT_EQ(si.nPos, 0);
    // Sent the way the button reports a click to its parent. Following resumes at once, with the
    // same centred position as at the start and the button shown as pressed.
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(RSINFO_FOLLOW_ID, BN_CLICKED), 0);
    EXPECT_TRUE(pWnd->IsFollowing());
    EXPECT_TRUE(pWnd->GetFollowButton()->GetStateX());
    pWnd->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    EXPECT_EQ(si.nPos, std::max(0, std::min(nAnchor - nShown / 2, nLastItem - nShown + 1)));
}
