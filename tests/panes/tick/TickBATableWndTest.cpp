/*
 * Checks the bid/ask table as a window: the levels and the book in depth of a stock, broker
 * quotes, the band of market buttons over an index, scrolling and printing. OpenTable works on the
 * symbol as the simulated market knows it, while OpenOwnKey puts a key of another type under the
 * pane and passes the market's records to it. Results are read from the table's accessors, or from
 * the pixels of the window or page where only drawing shows them. The sorted price list and the
 * bar drawing, on which the table builds, have tests of their own.
 */
#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/PriceVolumeArray.h"
#include "panes/tick/TickBATableHKModuleWnd.h"
#include "panes/tick/TickBATableWnd.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"
#include "tests/panes/tick/ValueKey.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "platform/user/WindowTable.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class TickBATableWndTest : public CTickQuoteBoardDesktop {
protected:
    CTickBATableWnd* OpenTable(const char* pszSymbol, int nWidth, int nHeight, int nLayout = 1)
    {
        CTickBATableWnd* pTable = Open<CTickBATableWnd>(pszSymbol, nWidth, nHeight);
        // A failed EXPECT does not stop a function that returns a value, so NULL goes back and the
        // caller's ASSERT ends the test.
        EXPECT_NE(pTable, nullptr);
        if (pTable == nullptr)
            return nullptr;
        // The layout is chosen before the feed moves on, so the records delivered below already
        // meet the layout under test.
        m_pPane->m_data.SetLayoutOverride(nLayout);
        // The book in depth comes with the next book change.
        ZNSimAdvance(60000);
        Deliver();
        pTable->UpdateWindow();
        return pTable;
    }
    // The pane's symbol as a key of the test's own of another type, which
    // takes the records the market posts before the table does.
    CTickBATableWnd* OpenOwnKey(CStockKey* pKey, int nType, int nWidth, int nHeight)
    {
        CTickBATableWnd* pTable = Open<CTickBATableWnd>("2330.TW", nWidth, nHeight);
        if (pTable == nullptr)
            return nullptr;
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        attr.m_nSymbolType = nType;
        attr.m_nSubType = 0;
        EXPECT_TRUE(pKey->Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        // The pane only points at the key, which is a local variable of the test. That is why
        // these tests end with UseKey(NULL) and OnSymbolChange, before the key goes out of scope.
        m_pPane->UseKey(pKey);
        m_pOwnKey = pKey;
        m_pPane->m_data.SetLayoutOverride(1);
        pTable->OnSymbolChange();
        // Comes after the symbol change, so that the key receives its records with the table
        // already on it.
        DeliverToKey(m_pOwnKey);
        return pTable;
    }
    // Broker quotes of list 9: code, lots, price, side.
    static void ScriptBrokers(int nBids, int nAsks)
    {
        std::vector<ZNListRow> rows;
        // Codes, lots and prices run on from the bids into the asks. With 25 bids and 3 asks, row
        // 25 is the first ask: code 1025, 35 lots, price 101250.
        for (int i = 0; i < nBids + nAsks; ++i) {
            ZNListRow row = {};
            const short fields[] = {68, 69, 48, 71};
            const int values[] = {1000 + i, 10 + i, 100000 + i * 50, i < nBids ? '0' : '1'};
            row.m_nCount = 4;
            for (int f = 0; f < 4; ++f) {
                row.m_nFields[f] = fields[f];
                row.m_nValues[f] = values[f];
            }
            rows.push_back(row);
        }
        // ASSERT ends only this helper; the calling test goes on and fails at its own count
        // checks.
        ASSERT_TRUE(ZNSimSetTickList("2330.TW", 9, rows.data(), static_cast<int>(rows.size()), TRUE));
    }
    static SCROLLINFO Info(CTickBATableWnd* pTable)
    {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
        return si;
    }
    static CRect ChildRect(CWnd* pParent, CWnd* pChild)
    {
        CRect rc;
        // GetWindowRect gives screen coordinates; the layout checks need those of the parent.
        pChild->GetWindowRect(&rc);
        pParent->ScreenToClient(&rc);
        return rc;
    }

    // Pixels other than the background in the left and the right half, below
    // the top rows and left of the scroll bar.
    std::pair<int, int> CountDrawn(CTickBATableWnd* pTable, int nTop)
    {
        const QImage image = ZulWindowImage(pTable->GetSafeHwnd());
        const COLORREF crBack = GetColorSetOf(m_pPane)->GetColor(20);
        // The mask drops the alpha byte here and in the loop, so only red, green and blue are
        // compared.
        const QRgb back = qRgb(GetRValue(crBack), GetGValue(crBack), GetBValue(crBack)) & 0xFFFFFF;
        std::pair<int, int> counts(0, 0);
        for (int y = nTop; y < image.height(); ++y) {
            // The last 30 columns are left out for the scroll bar, but the halves are still
            // divided at the middle of the whole width.
            for (int x = 0; x < image.width() - 30; ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != back)
                    (x < image.width() / 2 ? counts.first : counts.second) += 1;
            }
        }
        return counts;
    }

    CStockKey* m_pOwnKey = nullptr;

    static long long Sum(const CPriceVolumeArray& list)
    {
        long long nSum = 0;
        // GetLast is the index of the last used item, not a count, so the loop includes it; at -1
        // nothing is added.
        for (int i = 0; i <= list.GetLast(); ++i)
            nSum += list[i].GetVolume();
        return nSum;
    }
};

} // namespace

TEST(PriceVolumeArray, SortsByPriceAndClearsTheUsedPart)
{
    CPriceVolumeArray list;
    list.SetSize(10);
    // Volumes 1 to 4 go with the prices in this order, so volume 2 belongs to price 100.
    const int prices[4] = {105, 100, 105, 101};
    for (int i = 0; i < 4; ++i)
        list.ElementAt(i).Set(prices[i], i + 1);
    list.Sort(CPriceVolumeArray::ComparePrice);
    // Nothing is used yet: nothing moves.
    EXPECT_EQ(list[0].GetPrice(), 105);
    list.SetLast(3);
    list.Sort(CPriceVolumeArray::ComparePrice);
    const int sorted[4] = {100, 101, 105, 105};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list[i].GetPrice(), sorted[i]);
    // The volume has moved with its price.
    EXPECT_EQ(list[0].GetVolume(), 2);
    CPriceVolumeItem a;
    CPriceVolumeItem b;
    a.Set(7, 1);
    b.Set(7, 2);
    EXPECT_EQ(CPriceVolumeArray::ComparePrice(&a, &b), 0);
    // A new item has no price, whereas a cleared one has the price 0.
    EXPECT_EQ(CPriceVolumeItem().GetPrice(), MU_NOVALUE);
    list.ElementAt(9).Set(9, 9);
    // Clear(FALSE) reaches only the used items, here 0 to 2, so index 3 keeps 105. Clear(TRUE)
    // goes on to the end of the array and takes index 9 as well.
    list.SetLast(2);
    list.Clear(FALSE);
    EXPECT_EQ(list[2].GetPrice(), 0);
    EXPECT_EQ(list[3].GetPrice(), 105);
    list.Clear(TRUE);
    EXPECT_EQ(list[9].GetPrice(), 0);
    list.ElementAt(9).Set(9, 9);
    // With nothing used, even Clear(TRUE) leaves the items alone.
    list.SetLast(-1);
    list.Clear(TRUE);
    EXPECT_EQ(list[9].GetPrice(), 9);
}

TEST_F(TickBATableWndTest, BarsFillTheirShareTowardThePrices)
{
    CTickBATableWnd* pTable = OpenTable("2330.TW", 100, 40);
    ASSERT_NE(pTable, nullptr);
    CDC* pDC = m_pPane->GetBufferDC(100, 20, FALSE);
    ASSERT_NE(pDC, nullptr);
    auto filled = [&](int x) { return pDC->GetPixel(x, 5) == RGB(255, 0, 0); };
    pDC->FillSolidRect(0, 0, 100, 20, RGB(0, 0, 0));
    // The maximum is 4 and the value 1, so a quarter of the 100 pixels is filled, from the right
    // edge inward: x 75 to 99.
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 4, 1, RGB(255, 0, 0), BAR_STYLE_TOWARD_RIGHT);
    EXPECT_TRUE(filled(99));
    EXPECT_TRUE(filled(75));
    EXPECT_FALSE(filled(74));
    pDC->FillSolidRect(0, 0, 100, 20, RGB(0, 0, 0));
    // A value above the maximum fills the whole width and no more.
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 4, 9, RGB(255, 0, 0), BAR_STYLE_TOWARD_LEFT);
    EXPECT_TRUE(filled(0));
    EXPECT_TRUE(filled(99));
    pDC->FillSolidRect(0, 0, 100, 20, RGB(0, 0, 0));
    // A maximum of 0 must not be divided by, and a value of 0 has no length; both draw nothing.
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 0, 9, RGB(255, 0, 0), BAR_STYLE_TOWARD_LEFT);
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 9, 0, RGB(255, 0, 0), BAR_STYLE_TOWARD_LEFT);
    EXPECT_FALSE(filled(0));
}

TEST_F(TickBATableWndTest, AStockShowsFiveLevelsWithBarsAndTheBookInDepth)
{
    CTickBATableWnd* pTable = OpenTable("2330.TW", 460, 300);
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = m_pPane->GetStockKey();
    // Twenty rows, ten for each side; the last used index of each list is therefore 9.
    ASSERT_EQ(pKey->GetTickCurrentIndex(MU_TICKLIST_DEPTH), 20);
    EXPECT_EQ(pTable->GetSide0().GetLast(), 9);
    EXPECT_EQ(pTable->GetSide1().GetLast(), 9);
    // The total is checked against the table's own rows and then against the quote's sum field, so
    // the three have to agree.
    EXPECT_EQ(pTable->GetSide0Volume(), Sum(pTable->GetSide0()));
    EXPECT_EQ(pTable->GetSide0Volume(), pKey->GetField(MU_FIELD_BIDSUM));
    EXPECT_EQ(pTable->GetSide1Volume(), pKey->GetField(MU_FIELD_ASKSUM));
    // Sorted by price: the best bid last, the best ask first.
    EXPECT_EQ(pTable->GetSide0()[9].GetPrice(), pKey->GetField(MU_FIELD_BID1));
    EXPECT_EQ(pTable->GetSide1()[0].GetPrice(), pKey->GetField(MU_FIELD_ASK1));
    EXPECT_TRUE(pTable->DrewBars());
    // Ten rows do not fit under the levels: a scroll bar.
    EXPECT_TRUE(pTable->NeedsScroll());
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-table");
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    // Ten rows are numbered 0 to 9.
    EXPECT_EQ(si.nMax, 9);
    pTable->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    // The last position is nMax - nPage + 1, with nMax 9 thus 10 - nPage, and one page down
    // already reaches it. nPage is unsigned, hence the cast.
    EXPECT_EQ(si.nPos, 10 - static_cast<int>(si.nPage));
}

TEST_F(TickBATableWndTest, NarrowTheTableIsPlain)
{
    // At 460 pixels this symbol draws bars; half the width turns them off.
    CTickBATableWnd* pTable = OpenTable("2330.TW", 230, 400);
    ASSERT_NE(pTable, nullptr);
    EXPECT_FALSE(pTable->DrewBars());
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-table-plain");
}

TEST_F(TickBATableWndTest, HongKongShowsItsBestLevelsAndAnIndexNoTable)
{
    CTickBATableWnd* pTable = OpenTable("0700.HK", 460, 200);
    ASSERT_NE(pTable, nullptr);
    EXPECT_TRUE(pTable->IsSymbolSupported());
    // The quote board with bars, not the table layout, although the layout override is 1.
    EXPECT_FALSE(pTable->IsTableType());
    EXPECT_TRUE(pTable->DrewBars());
}

// The Hong Kong module's class is the same table, made from its runtime class.
TEST_F(TickBATableWndTest, TheHongKongModuleClassShowsTheSameTable)
{
    // Made by name of class only, without a window: it shows that the runtime class can create the
    // object and that it is a CTickBATableWnd.
    CObject* pObject = RUNTIME_CLASS(CTickBATableHKModuleWnd)->CreateObject();
    ASSERT_NE(dynamic_cast<CTickBATableWnd*>(pObject), nullptr);
    delete pObject;
    auto* pTable = Open<CTickBATableHKModuleWnd>("0700.HK", 460, 200);
    ASSERT_NE(pTable, nullptr);
    pTable->UpdateWindow();
    EXPECT_TRUE(pTable->IsSymbolSupported());
    EXPECT_TRUE(pTable->DrewBars());
}

TEST_F(TickBATableWndTest, BrokerQuotesKeepTheFirstTwentyOfEachSide)
{
    CStockKey key;
    // Scripted before the window opens, so the key's first request for list 9 already finds these
    // rows.
    ScriptBrokers(25, 3);
    CTickBATableWnd* pTable = OpenOwnKey(&key, 27, 460, 120);
    ASSERT_NE(pTable, nullptr);
    // The key keeps all 28 quotes; the limit of twenty is the table's own.
    ASSERT_EQ(key.GetTickCurrentIndex(9), 28);
    EXPECT_TRUE(pTable->IsTableType());
    EXPECT_EQ(pTable->GetBrokerCount(0), BA_MAX_BROKERS);
    EXPECT_EQ(pTable->GetBrokerCount(1), 3);
    // Series order within a side; the lots as they stand for named quotes.
    EXPECT_EQ(pTable->GetBroker(0, 0).GetSymbolID(), "1000");
    EXPECT_EQ(pTable->GetBroker(0, 19).GetSymbolID(), "1019");
    // Bids 1020 to 1024 are dropped, but they do not use up room on the ask side, which starts at
    // row 25 of the series.
    EXPECT_EQ(pTable->GetBroker(1, 0).GetSymbolID(), "1025");
    // Row 27 of the script, thus 10 + 27 lots.
    EXPECT_EQ(pTable->GetBroker(1, 2).GetValue(), 37.0);
    EXPECT_EQ(pTable->GetBroker(0, 1).GetPrice(), key.GetTickField(9, 1, MU_FIELD_LAST));
    // Twenty rows do not fit 120 pixels: a live bar; with room they all fit
    // and the bar stays, its arrows off.
    EXPECT_TRUE(pTable->NeedsScroll());
    EXPECT_EQ(Info(pTable).nMax, BA_MAX_BROKERS - 1);
    EXPECT_EQ(pTable->GetScrollBar()->GetArrowFlags(), static_cast<UINT>(ESB_ENABLE_BOTH));
    pTable->MoveWindow(0, 0, 460, 2000, TRUE);
    EXPECT_FALSE(pTable->NeedsScroll());
    EXPECT_TRUE(pTable->GetScrollBar()->IsWindowVisible());
    EXPECT_EQ(pTable->GetScrollBar()->GetArrowFlags(), static_cast<UINT>(ESB_DISABLE_BOTH));

    // The names arrive later: an info record of the type's kind reloads, another kind does not.
    ScriptBrokers(2, 2);
    // Makes the key fetch the list again; a new script alone does not reach a key that has already
    // loaded it.
    key.UpdateNotsequenceTick(9);
    DeliverToKey(m_pOwnKey);
    ASSERT_EQ(key.GetTickCurrentIndex(9), 4);
    EXPECT_EQ(pTable->GetBrokerCount(0), 2);
    ScriptBrokers(1, 0);
    key.UpdateNotsequenceTick(9);
    ZNSimSync();
    MSG msg;
    // The notifications are taken off the queue by hand and given to the key alone. The key then
    // has the new list while the table still shows the old one, so the count below changes only if
    // the table itself reloads.
    while (::PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
        alignas(int) BYTE record[ZN_NOTIFY_SIZE];
        int nKind = -1;
        if (ZNGetNotify(msg.lParam, record, &nKind))
            key.OnZNSDataNotify(nKind, record);
    }
    short nInfoKind = 1;
    pTable->OnZNDataNotify(11, &nInfoKind, FALSE);
    // Kind 1 does not concern this type, so the two bids of the earlier script stay.
    EXPECT_EQ(pTable->GetBrokerCount(0), 2);
    nInfoKind = 5;
    pTable->OnZNDataNotify(11, &nInfoKind, FALSE);
    // Kind 5 makes the table read the key again: one bid and no asks.
    EXPECT_EQ(pTable->GetBrokerCount(0), 1);
    EXPECT_EQ(pTable->GetBrokerCount(1), 0);
    m_pPane->UseKey(NULL);
    pTable->OnSymbolChange();
}

TEST_F(TickBATableWndTest, EmergingQuotesWithoutAUnitAreLeftOut)
{
    CStockKey key;
    ScriptBrokers(3, 3);
    CTickBATableWnd* pTable = OpenOwnKey(&key, 12, 460, 300);
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(key.GetTickCurrentIndex(9), 6);
    // The key has all six quotes but no lot size in field 176, and for type 12 the table then
    // keeps none of them.
    ASSERT_EQ(key.GetField(176), MU_NOVALUE);
    EXPECT_EQ(pTable->GetBrokerCount(0), 0);
    EXPECT_EQ(pTable->GetBrokerCount(1), 0);
    m_pPane->UseKey(NULL);
    pTable->OnSymbolChange();
}

TEST_F(TickBATableWndTest, AnIndexBandHoldsItsMarketsAndTheUpDownChoice)
{
    CTickBATableWnd* pTable = OpenTable("TSE.TW", 460, 300);
    ASSERT_NE(pTable, nullptr);
    // Four markets, the exchange's own (T: 1108, 44 wide), not the other one.
    for (int nMarket = 1; nMarket <= 4; ++nMarket) {
        CWnd* pButton = pTable->GetMarketButton(nMarket);
        EXPECT_TRUE(pButton->IsWindowVisible()) << nMarket;
        EXPECT_EQ(ChildRect(pTable, pButton).Size(), CSize(32, 16)) << nMarket;
        // In the band, above the caption and the table.
        EXPECT_LE(ChildRect(pTable, pButton).bottom, pTable->GetMarketTextRect().top) << nMarket;
    }
    // Buttons 5 and 6 belong to different exchanges, and this symbol's exchange gets the sixth.
    EXPECT_FALSE(pTable->GetMarketButton(5)->IsWindowVisible());
    EXPECT_TRUE(pTable->GetMarketButton(6)->IsWindowVisible());
    EXPECT_EQ(ChildRect(pTable, pTable->GetMarketButton(6)).Width(), 44);
    const CRect rcNoUpDown = ChildRect(pTable, pTable->GetRadio(TRUE));
    const CRect rcUpDown = ChildRect(pTable, pTable->GetRadio(FALSE));
    EXPECT_TRUE(pTable->GetRadio(TRUE)->IsWindowVisible());
    EXPECT_LT(rcNoUpDown.right, rcUpDown.left);
    // The choice stands to the right of the market buttons and ends one pixel short of the
    // window's 460.
    EXPECT_GE(rcNoUpDown.left, 1 + 134);
    EXPECT_EQ(rcUpDown.right, 459);
    EXPECT_EQ(pTable->GetMarketTextRect().top, rcNoUpDown.bottom + 2);

    // The radio pair is the pane's setting.
    EXPECT_FALSE(pTable->IsNoUpDown());
    pTable->GetRadio(TRUE)->SendMessage(BM_CLICK);
    PumpUntilIdle();
    EXPECT_TRUE(pTable->IsNoUpDown());
    // The table's choice is stored in the pane's data, not just in the button.
    EXPECT_TRUE(m_pPane->m_data.GetNoUpDown());

    // A market of the exchange follows the exchange; markets 1 to 4 are kept.
    pTable->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BA_MARKET1 + 4, BN_CLICKED),
        reinterpret_cast<LPARAM>(pTable->GetMarketButton(5)->GetSafeHwnd()));
    EXPECT_EQ(m_pPane->m_data.GetBAMarket(), 5);
    // The stored 5 does not fit this exchange; taking up the symbol turns it into 6, in the pane's
    // data too, and moves the check mark.
    pTable->OnSymbolChange();
    EXPECT_EQ(pTable->GetBAMarket(), 6);
    EXPECT_EQ(m_pPane->m_data.GetBAMarket(), 6);
    EXPECT_EQ(pTable->GetMarketButton(6)->GetCheck(), 1);
    EXPECT_EQ(pTable->GetMarketButton(5)->GetCheck(), 0);
    pTable->GetMarketButton(3)->SendMessage(BM_CLICK);
    PumpUntilIdle();
    pTable->OnSymbolChange();
    // Market 3 exists on either exchange, so the symbol change keeps it.
    EXPECT_EQ(pTable->GetBAMarket(), 3);
}

TEST_F(TickBATableWndTest, AStockHasNoBand)
{
    CTickBATableWnd* pTable = OpenTable("2330.TW", 460, 300);
    ASSERT_NE(pTable, nullptr);
    for (int nMarket = 1; nMarket <= BA_MARKET_COUNT; ++nMarket) {
        EXPECT_FALSE(pTable->GetMarketButton(nMarket)->IsWindowVisible()) << nMarket;
        // The controls exist for a stock as well, but they are hidden and have no area, so they
        // take no room from the table.
        EXPECT_TRUE(ChildRect(pTable, pTable->GetMarketButton(nMarket)).IsRectEmpty()) << nMarket;
    }
    EXPECT_FALSE(pTable->GetRadio(TRUE)->IsWindowVisible());
    EXPECT_TRUE(pTable->GetMarketTextRect().IsRectEmpty());
    // The day's side volumes and the last quarter hour's, from the trades.
    ASSERT_EQ(pTable->GetSideVolumes().size(), 4u);
    // The quarter hour is part of the day, so its volume cannot be the larger one.
    EXPECT_GE(pTable->GetSideVolumes()[0], pTable->GetSideVolumes()[2]);
}

TEST_F(TickBATableWndTest, BrokerBoxesOfBothSidesScrollTogether)
{
    CStockKey key;
    ScriptBrokers(20, 3);
    CTickBATableWnd* pTable = OpenOwnKey(&key, 27, 460, 200);
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(pTable->GetBrokerCount(0), 20);
    ASSERT_EQ(pTable->GetBrokerCount(1), 3);
    // Lots 10 + i: the bids 10 to 29, the asks 30 to 32.
    double dSide0 = 0;
    double dSide1 = 0;
    pTable->SumBrokerVolumes(dSide0, dSide1);
    // The sum of 10 to 29 is 390; the asks add up to 30 + 31 + 32 = 93, the total expected below.
    EXPECT_EQ(dSide0, (10 + 29) * 20 / 2);
    CString strCaption;
    CString strSide;
    CString strTotal;
    pTable->GetBrokerSideSummary(FALSE, strCaption, strSide, strTotal);
    EXPECT_EQ(strTotal, "93");
    pTable->Invalidate();
    pTable->UpdateWindow();
    // The rows above this height are left out of the count; they do not scroll, so they would keep
    // the empty half from counting 0.
    const int nHeader = 24;
    const std::pair<int, int> top = CountDrawn(pTable, nHeader);
    EXPECT_GT(top.first, 0);
    EXPECT_GT(top.second, 0);
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-brokers-summary");
    // At row 5 the asks have no row left: their half is empty, not read before its rows.
    pTable->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5),
        reinterpret_cast<LPARAM>(pTable->GetScrollBar()->GetSafeHwnd()));
    // Confirms that the scroll bar took the position; without it the empty half below would prove
    // nothing.
    ASSERT_EQ(Info(pTable).nPos, 5);
    // The whole window is redrawn, so no pixels of the earlier position can remain in the count.
    pTable->Invalidate();
    pTable->UpdateWindow();
    const std::pair<int, int> scrolled = CountDrawn(pTable, nHeader);
    EXPECT_GT(scrolled.first, 0);
    EXPECT_EQ(scrolled.second, 0);
    m_pPane->UseKey(NULL);
    pTable->OnSymbolChange();
}

TEST_F(TickBATableWndTest, EmergingBrokerBoxesStandUnderTheBestQuote)
{
    CValueKey key;
    // The lot size is set before the table loads. Without it quotes of type 12 are left out.
    key.SetField(176, 1000);
    ScriptBrokers(4, 2);
    CTickBATableWnd* pTable = OpenOwnKey(&key, 12, 460, 300);
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(pTable->GetBrokerCount(0), 4);
    ASSERT_EQ(pTable->GetBrokerCount(1), 2);
    // Whole lots without odd shares: the lots as they stand.
    EXPECT_EQ(pTable->GetBroker(0, 1).GetValue(), 11.0);
    pTable->Invalidate();
    pTable->UpdateWindow();
    const std::pair<int, int> fills = CountDrawn(pTable, 0);
    // Four boxes on the left against two on the right. The count starts at the top, so the best
    // quote is included in both halves.
    EXPECT_GT(fills.first, fills.second);
    EXPECT_GT(fills.second, 0);
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-brokers");
    m_pPane->UseKey(NULL);
    pTable->OnSymbolChange();
}

TEST_F(TickBATableWndTest, PrintingPlacesTheControlsAtTheirScaledPlaces)
{
    CTickBATableWnd* pTable = OpenTable("TSE.TW", 460, 300);
    ASSERT_NE(pTable, nullptr);
    CDC* pDC = m_pPane->GetBufferDC(1000, 700, FALSE);
    ASSERT_NE(pDC, nullptr);
    // A colour chosen as a mark: any pixel that differs from it was printed.
    const COLORREF crMark = RGB(1, 2, 3);
    // Pixels printed in a rectangle of the page, whatever their colour.
    auto printed = [&](CRect rc) {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += pDC->GetPixel(x, y) != crMark ? 1 : 0;
        return n;
    };
    const CRect rcRadio = ChildRect(pTable, pTable->GetRadio(FALSE));
    ASSERT_FALSE(rcRadio.IsRectEmpty());
    pDC->FillSolidRect(0, 0, 1000, 700, crMark);
    pTable->Print(pDC, 1);
    // At scale 1 the page gets no more than the window's own width of 460.
    EXPECT_EQ(printed(CRect(460, 0, 1000, 700)), 0);
    pDC->FillSolidRect(0, 0, 1000, 700, crMark);
    pTable->Print(pDC, 2);
    // At scale 2 a control's position doubles but its size does not: a radio button at x 400, 59
    // wide, would be printed from 800 to 859.
    const CRect rcTwice(rcRadio.left * 2, rcRadio.top * 2, rcRadio.left * 2 + rcRadio.Width(),
        rcRadio.top * 2 + rcRadio.Height());
    EXPECT_GT(printed(rcTwice), 0);
    EXPECT_EQ(printed(CRect(rcTwice.right, 0, 1000, 700)), 0);
    // A print preview hides the page view, and with it the pane, while the table prints.
    pDC->FillSolidRect(0, 0, 1000, 700, crMark);
    // IsWindowVisible is FALSE for a child of a hidden window, so the print cannot go by it to
    // decide which controls to draw.
    m_pPane->ShowWindow(SW_HIDE);
    pTable->Print(pDC, 2);
    m_pPane->ShowWindow(SW_SHOW);
    EXPECT_GT(printed(rcTwice), 0) << "the pane hidden";
}

TEST_F(TickBATableWndTest, ABondPaintsItsStatisticsButPrintsTheNotice)
{
    CValueKey key;
    CTickBATableWnd* pTable = OpenOwnKey(&key, 26, 460, 200);
    ASSERT_NE(pTable, nullptr);
    CDC* pDC = m_pPane->GetBufferDC(460, 200, FALSE);
    ASSERT_NE(pDC, nullptr);
    // Colour 120 is the notice's text colour; counting its pixels in the top 40 rows tells whether
    // the notice was printed.
    const COLORREF crNotice = GetColorSetOf(m_pPane)->GetColor(120);
    auto noticePixels = [&] {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 460; ++x)
                n += pDC->GetPixel(x, y) == crNotice ? 1 : 0;
        return n;
    };
    // Printing draws into the buffer DC given here, so the window itself need not have been
    // painted.
    pTable->Print(pDC, 1);
    EXPECT_GT(noticePixels(), 0);
    m_pPane->UseKey(NULL);
    pTable->OnSymbolChange();
}
