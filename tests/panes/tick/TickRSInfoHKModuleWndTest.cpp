/*
 * Checks the Hong Kong price level module on a test desktop: where its list, scroll bar and follow
 * button lie, and how a quote record moves its current price. The layout test compares rectangles
 * in the module's client coordinates. The quote test puts its own key behind the pane, changes the
 * last price there and hands records to the module directly, reading the row's value and the
 * window's update region after each.
 */
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickRSInfoHKModuleWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TickRSInfoHKModuleWndTest : public CHKModuleDesktop {
protected:
    static ZNSymbolNotify QuoteRecord(const char* pszCode)
    {
        ZNSymbolNotify record;
        memset(&record, 0, sizeof(record));
        // One byte less than the buffer is copied, so the zero left by memset ends the text even
        // for a code that is too long.
        strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
        return record;
    }
    static CRect ChildRect(CWnd* pParent, CWnd* pChild)
    {
        CRect rc;
        pChild->GetWindowRect(&rc);
        pParent->ScreenToClient(&rc);
        return rc;
    }
    CValueKey m_key;
};

// More levels than rows: the bar takes the 16 pixels at the right edge over
// the follow button, and the list ends where the strip starts.
TEST_F(TickRSInfoHKModuleWndTest, TheBarSitsInASixteenPixelStripAtTheRight)
{
    auto* pList = OpenModule<CTickRSInfoHKModuleWnd>("0700.HK", 220, 100);
    ASSERT_NE(pList, nullptr);
    CClientDC dc(pList);
    const CRect rcRows = pList->GetListRect(&dc, FALSE);
    // The layout below holds when the rows don't all fit, so that is made sure of first.
    ASSERT_GT(pList->GetItemCount(), rcRows.Height() / pList->GetTextHeight(&dc, 1, FALSE, TRUE));
    EXPECT_EQ(pList->GetSideStripRect(), CRect(204, 0, 220, 100));
    // The right edge of a CRect is exclusive: 205 puts the list's last column on x 204, the first
    // column of the strip.
    EXPECT_EQ(rcRows.right, 205);
    EXPECT_EQ(pList->GetListRect(&dc, TRUE).top, -1);
    EXPECT_EQ(rcRows.top, pList->GetTextHeight(&dc, 0, FALSE, TRUE) - 1);
    ASSERT_TRUE(pList->GetScrollBar()->IsWindowVisible());
    // The strip is 16 wide, from 204 to 220. The button takes the lowest 16 of the 100 pixels,
    // which leaves the bar 0 to 84.
    EXPECT_EQ(ChildRect(pList, pList->GetScrollBar()), CRect(204, 0, 220, 84));
    EXPECT_EQ(ChildRect(pList, pList->GetFollowButton()), CRect(204, 84, 220, 100));
}

// The page hands quote records on without the key's word: the module follows
// its own symbol's price all the same, and another symbol's changes nothing.
TEST_F(TickRSInfoHKModuleWndTest, ItsSymbolsQuoteMovesTheCurrentPriceAndRepaintsTheRows)
{
    auto* pList = OpenModule<CTickRSInfoHKModuleWnd>("0700.HK", 220, 300);
    ASSERT_NE(pList, nullptr);
    BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
    ASSERT_TRUE(m_key.Setup("0700.HK", 0, &attr, "ZUL", 1, FALSE));
    ASSERT_TRUE(m_key.LoadSnapshot());
    m_pPane->UseKey(&m_key);
    DeliverToKey(&m_key);
    pList->OnWindowStatus(TRUE);
    PumpUntilIdle();
    const CString strLast = CStrUtil::LoadResourceString(RSINFO_LAST_LABEL);
    const int nItem = pList->FindItem(strLast);
    ASSERT_GE(nItem, 0);
    const long nMoved = pList->GetItem(nItem).GetValue() + 100;
    m_key.SetField(MU_FIELD_LAST, static_cast<int>(nMoved));
    // Pending painting is flushed here, so an update region found later can only come from the
    // records handed over below.
    pList->UpdateWindow();
    ZNSymbolNotify other = QuoteRecord("0005.HK");
    pList->OnZNDataNotify(4, &other, FALSE);
    // The key already holds the new price, but a record for another symbol must not make the
    // module read it.
    EXPECT_NE(pList->GetItem(pList->FindItem(strLast)).GetValue(), nMoved);
    EXPECT_FALSE(::GetUpdateRect(pList->GetSafeHwnd(), NULL, FALSE));
    ZNSymbolNotify own = QuoteRecord("0700.HK");
    pList->OnZNDataNotify(4, &own, FALSE);
    // The row is looked up again by its label, because a new price can change its place in the
    // sorted list.
    EXPECT_EQ(pList->GetItem(pList->FindItem(strLast)).GetValue(), nMoved);
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(pList->GetSafeHwnd(), &rcUpdate, FALSE));
    CClientDC dc(pList);
    // Only rows may be repainted; the heading above them stays out of the update region.
    EXPECT_GE(rcUpdate.top, pList->GetListRect(&dc, FALSE).top);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("tick/hk-info.png")), "PNG");
}

} // namespace
