// The alert records of the time-and-sales pane: the row texts built from an
// alert tick, the queue and ring that hold rows, and the marquee's store.
#include "panes/index/TickAlertRecords.h"

#include "base/TextUtil.h"
#include "base/PriceText.h"
#include "panes/index/TickMarqueeItem.h"
#include "panes/index/TickMarqueeRecords.h"
#include "quotedata/StockList.h"
#include "quotedata/StockListHolder.h"
#include "tests/panes/index/IndexPaneDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const int kNoValue = ZN_NOVALUE;

// Bid and ask equal the deal, and the limits lie a tenth of nRef away, in whole numbers: 100000
// gives 110000 and 90000. The limits are fixed here, so a test that overwrites m_nRef later keeps
// the old ones.
AlertTickData Tick(int nDeal, int nRef, int nTime = 9 * 3600)
{
    AlertTickData tick = {};
    tick.m_nRef = nRef;
    tick.m_nDeal = nDeal;
    tick.m_nBid = nDeal;
    tick.m_nAsk = nDeal;
    tick.m_nVolume = 12;
    tick.m_nVolume2 = 345;
    tick.m_nCompareVolume = kNoValue;
    tick.m_cSide = '2';
    tick.m_nLimitUp = nRef + nRef / 10;
    tick.m_nLimitDown = nRef - nRef / 10;
    tick.m_nTime = nTime;
    return tick;
}

// On the heap because a ring takes over the items it stores. Only an item it refuses still has to
// be freed by the caller.
CTickAlertItem* Item(int nKey)
{
    auto* pItem = new CTickAlertItem;
    pItem->nKey = nKey;
    return pItem;
}

// The pane's list of 2330.TW and 2317.TW over the simulated market.
class TickAlertRecordsTest : public CIndexPaneDesktop {
protected:
    void SetUp() override
    {
        CIndexPaneDesktop::SetUp();
        CListID id;
        id.SetData(5, "2330.TW,2317.TW", 0);
        CStockList* pList = NULL;
        ASSERT_TRUE(m_hub.CreateStockList(&id, &pList, 1));
        m_pHolder = std::make_unique<CStockListHolder>(pList);
        m_pHolder->BuildSymbolIndex();
    }
    void TearDown() override
    {
        // The holder works on a list that m_hub created, so it goes before the base takes the
        // desktop down.
        m_pHolder.reset();
        CIndexPaneDesktop::TearDown();
    }
    // Builds one row through a fresh queue, so nothing carries over between calls. Key 0 stands
    // for the first symbol of the list, 2330.TW, and the row is returned by value because the
    // queue ends here.
    CTickAlertItem Build(const AlertTickData& tick, int nSide = 1)
    {
        CTickAlertQueue queue;
        queue.SetSource(m_pHolder.get());
        CTickAlertItem item;
        item.nKey = 0;
        EXPECT_TRUE(queue.BuildItem(&item, &tick, nSide));
        return item;
    }
    std::unique_ptr<CStockListHolder> m_pHolder;
};

} // namespace

TEST(TickAlertRecords, PowersAndFractions)
{
    // The exponent may run from 0 to 9, the last power of ten that fits an int. Outside that range
    // the answer is 1, not an error.
    EXPECT_EQ(PowerOfTen(0), 1);
    EXPECT_EQ(PowerOfTen(9), 1000000000);
    EXPECT_EQ(PowerOfTen(10), 1);
    EXPECT_EQ(PowerOfTen(-1), 1);
    // The last two digits are the numerator: 1203 is 12 and 3/8, so 12 * 8 + 3 = 99 units, and 99
    // goes back to 12 * 100 + 3. A denominator of 10 returns the number as it is, not 12 * 10 + 3
    // = 123.
    EXPECT_EQ(FractionToUnits(1203, 8, 2), 99);
    EXPECT_EQ(UnitsToFraction(99, 8, 2), 1203);
    EXPECT_EQ(FractionToUnits(1203, 10, 2), 1203);
    EXPECT_EQ(FractionToUnits(-1203, 8, 2), -99);
    EXPECT_EQ(UnitsToFraction(2000000000, 3, 9), 2147483647) << "a product past an int is held at the bound";
}

TEST(TickAlertRecords, ChangePercentByModeRoundsHalfAwayFromZero)
{
    // Mode 2 gives a sign and no percent mark, mode 0 both, mode 1 the mark without a sign. 5
    // against 3 is 66.666..., shown as +66.67. Another mode, a zero price, or a reference that is
    // zero or has no value leaves the text alone.
    const struct {
        int nPrice, nRef, nMode;
        const char* pszText;
    } kCases[] = {
        {1050, 1000, 2, "+5.00"}, {1050, 1000, 0, "+5.00%"}, {1050, 1000, 1, "5.00%"}, {950, 1000, 2, "-5.00"},
        {950, 1000, 1, "5.00%"}, {1000, 1000, 2, "0.00"}, {4, 3, 2, "+33.33"}, {5, 3, 2, "+66.67"},
        {1, 3, 2, "-66.67"}, {1050, 1000, 5, "unchanged"}, {1050, 0, 2, "unchanged"}, {0, 1000, 2, "unchanged"},
        {1050, kNoValue, 2, "unchanged"},
    };
    for (const auto& c : kCases) {
        int nType = 2, nSub = 0, nScale = 2, nPrice = c.nPrice, nRef = c.nRef;
        // Filled beforehand so that a call that writes nothing can be told from one that writes an
        // empty text.
        CString text = "unchanged";
        CTickAlertStore::FormatChangePercent(&nType, &nSub, &nScale, &nPrice, &nRef, &text, c.nMode);
        EXPECT_EQ(text, c.pszText) << c.nPrice << "/" << c.nRef << " mode " << c.nMode;
    }
    // The same zero reference that left the text alone for type 2 gives dashes for type 6 with
    // subtype 1.
    int nType = 6, nSub = 1, nScale = 2, nPrice = 5, nRef = 0;
    CString text;
    CTickAlertStore::FormatChangePercent(&nType, &nSub, &nScale, &nPrice, &nRef, &text, 2);
    EXPECT_EQ(text, "--") << "a free symbol against a zero reference";
}

// A ring of three after A, B, C, D holds D, B, C, the oldest in slot 1.
TEST(TickAlertRecords, TheRingKeepsTheNewestAndFillsRowsOldestFirst)
{
    CTickAlertRing ring;
    // Held by a unique_ptr because the ring does not take it; the items added later are left to
    // the ring.
    const std::unique_ptr<CTickAlertItem> pRefused(Item(9));
    EXPECT_EQ(ring.Add(pRefused.get()), 0) << "no slots: nothing stored, the item stays the caller's";
    ring.SetCapacity(3);
    for (int key : {1, 2, 3, 4})
        ring.Add(Item(key));
    EXPECT_EQ(ring.GetCount(), 3);
    EXPECT_EQ(ring.GetOldest(), 1);
    EXPECT_EQ(ring.GetKey(0), 4);
    EXPECT_EQ(ring.RecordAt(3), nullptr);
    EXPECT_EQ(ring.RecordAt(-1), nullptr);

    CArray<int, int> rows;
    rows.SetSize(5);
    // The slots come in age order, 1, 2, 0 for keys 2, 3, 4, and the spare rows get -1. The three
    // results expected here equal the record count modulo the row count: 3 % 5 = 3, 3 % 2 = 1, 3 %
    // 3 = 0.
    EXPECT_EQ(ring.FillRowIndices(&rows, 0), 3);
    EXPECT_EQ(std::vector<int>(rows.GetData(), rows.GetData() + 5), (std::vector<int> {1, 2, 0, -1, -1}));
    rows.SetSize(2);
    // Three records for two rows: the expected rows are what slots 1, 2, 0 leave when written in
    // turn to rows 0, 1, 0.
    EXPECT_EQ(ring.FillRowIndices(&rows, 1), 1);
    EXPECT_EQ(std::vector<int>(rows.GetData(), rows.GetData() + 2), (std::vector<int> {0, 2}));
    rows.SetSize(3);
    EXPECT_EQ(ring.FillRowIndices(&rows, 0), 0);

    ring.Resize(2);
    EXPECT_EQ(ring.GetCount(), 2);
    EXPECT_EQ(ring.GetKey(ring.GetOldest()), 3) << "shrinking drops the oldest";
    EXPECT_EQ(ring.GetKey(ring.NextSlot(ring.GetOldest())), 4);
    // Resizing lays the records out from slot 0, oldest first: key 3 is in slot 0 and key 4 in
    // slot 1, so the next one lands in slot 2.
    ring.Resize(4);
    EXPECT_EQ(ring.GetCount(), 2);
    EXPECT_EQ(ring.Add(Item(5)), 2) << "growing writes after the records";
    EXPECT_EQ(ring.GetKey(0), 3);

    ring.SetCapacity(1);
    ring.Add(Item(6));
    ring.Add(Item(7));
    EXPECT_EQ(ring.GetCount(), 1);
    EXPECT_EQ(ring.GetKey(ring.GetOldest()), 7);
    // Clear takes the slots away too, so a capacity has to be set again before Add can store
    // anything.
    ring.Clear();
    EXPECT_EQ(ring.GetCapacity(), 0);
    EXPECT_EQ(ring.GetOldest(), -1);
}

TEST_F(TickAlertRecordsTest, ARowsTextsFollowTheTick)
{
    // 90061 seconds are 25 * 3600 + 61, and a deal of 105000 against 100000 is a change of 5000 or
    // 5 percent.
    CTickAlertItem item = Build(Tick(105000, 100000, 90061));
    EXPECT_EQ(item.strSymbol, "2330.TW");
    EXPECT_FALSE(item.strName.IsEmpty());
    EXPECT_EQ(item.strTime, "25:01:01") << "hours are not reduced";
    EXPECT_EQ(item.strChangePct, "+5.00");
    EXPECT_EQ(item.nChange, 5000);
    EXPECT_EQ(item.strVolume, "12");
    EXPECT_EQ(item.strField53, "2");
    EXPECT_EQ(item.nExchange, ZN_EXCH_TWSE);
    EXPECT_FALSE(item.strExchange.IsEmpty());
    EXPECT_EQ(item.strSidePrice, item.strPrice) << "side 1 is the deal";

    AlertTickData tick = Tick(105000, 100000, 0);
    // These two values are shown as texts instead of prices: the bid takes its text from the
    // string table, the ask gets dashes.
    tick.m_nBid = 999999999;
    tick.m_nAsk = -999999999;
    item = Build(tick, 49);
    EXPECT_EQ(item.strTime, "--");
    EXPECT_EQ(item.strBid, LoadResString(64900));
    EXPECT_EQ(item.strAsk, "--");
    tick.m_nAsk = 0;
    // A zero deal empties the price and the change but leaves dashes in the percent text. Once
    // there is a deal and still no reference, the change shows dashes as well.
    tick.m_nDeal = 0;
    tick.m_nRef = kNoValue;
    item = Build(tick);
    EXPECT_EQ(item.strAsk, "--");
    EXPECT_EQ(item.strPrice, "");
    EXPECT_EQ(item.nPrice, 0);
    EXPECT_EQ(item.strChange, "") << "no price: no change";
    EXPECT_EQ(item.strChangePct, "--");
    tick.m_nDeal = 105000;
    item = Build(tick);
    EXPECT_EQ(item.strChange, "--") << "no reference";
    EXPECT_EQ(item.nChange, kNoValue);

    CTickAlertRing ring;
    ring.SetCapacity(2);
    // The ring gets its own heap copy, since item is a local.
    const int nSlot = ring.Add(new CTickAlertItem(item));
    CString text;
    // The last argument 0 cuts the market suffix off the symbol, 1 keeps it.
    ring.GetFieldText(nSlot, 1, &text, 0);
    EXPECT_EQ(text, "2330");
    ring.GetFieldText(nSlot, 1, &text, 1);
    EXPECT_EQ(text, "2330.TW");
    EXPECT_EQ(ring.GetFieldText(1, 48, &text, 0), kNoValue) << "an empty slot";
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(TickAlertRecordsTest, TheQueueHoldsOneOverItsLimitAndBuildsNothingWithoutASource)
{
    CTickAlertQueue queue;
    const AlertTickData tick = Tick(105000, 100000);
    queue.AddTick(0, &tick, 1);
    EXPECT_EQ(queue.GetCount(), 0) << "no source";
    queue.SetSource(m_pHolder.get());
    queue.SetLimit(400);
    // The keys alternate 0, 1, 0, 1. Of 402 ticks only the first, with key 0, is dropped, so key 1
    // moves to the front and the last valid index is 400.
    for (int i = 0; i < 402; ++i)
        queue.AddTick(i % 2, &tick, 1);
    EXPECT_EQ(queue.GetCount(), 401);
    CTickAlertItem* pItem = NULL;
    ASSERT_TRUE(queue.GetAt(0, pItem));
    EXPECT_EQ(pItem->nKey, 1) << "the oldest went";
    EXPECT_FALSE(queue.GetAt(401, pItem));
}

TEST_F(TickAlertRecordsTest, TheMarqueeStoreKeepsTheNewestPerListAndJoinsItsSymbols)
{
    CTickMarqueeRecordStore store;
    store.SetSource(m_pHolder.get());
    const AlertTickData tick = Tick(105000, 100000, 0);
    // Eleven records, six of key 0 and five of key 1. Both lists stop at ten, so the oldest, of
    // key 0, falls out and removing key 1 leaves five.
    for (int i = 0; i < 11; ++i)
        store.AddRecord(i % 2, &tick, 1);
    EXPECT_EQ(store.GetPendingCount(), 10);
    EXPECT_EQ(store.GetRecentCount(), 10);
    store.RemoveByKey(1);
    EXPECT_EQ(store.GetPendingCount(), 5);
    store.AddRecord(1, &tick, 1);
    CString joined;
    // Five records of key 0 and one of key 1 are pending, yet the symbols are joined once apiece,
    // the newest first.
    EXPECT_EQ(store.JoinSymbols(joined), 2);
    EXPECT_EQ(joined, "2317.TW,2330.TW");

    CTickMarqueeRecord rec;
    ASSERT_TRUE(store.PopPending(rec));
    EXPECT_EQ(rec.nKey, 1) << "the newest first";
    EXPECT_EQ(rec.strTime, "") << "time 0 shows nothing";
    EXPECT_EQ(rec.nLimitUp, tick.m_nLimitUp);

    store.ClearPending();
    CMarqueeItemArray items;
    // The test deletes this item itself at the end; the fills only rewrite its contents.
    items.Add(new CTickMarqueeItem);
    EXPECT_TRUE(store.FillItems(items)) << "the pending list is topped up from the recent one";
    auto* pItem = static_cast<CTickMarqueeItem*>(items[0]);
    EXPECT_EQ(pItem->GetSymbol(), "2317.TW");
    EXPECT_EQ(pItem->GetKey(), 1);
    store.ClearPending();
    // With the recent list empty as well there is nothing to top up from, so FillItems fails and
    // the login placeholder, key -1, can take the item.
    store.ClearRecent();
    EXPECT_FALSE(store.FillItems(items));
    store.FillLoginState(items);
    EXPECT_EQ(pItem->GetKey(), -1);
    EXPECT_EQ(pItem->HitTest(25, 2), 0) << "the placeholder answers no click";
    delete pItem;
}

// A marquee item's price colour state: the limits first, then the change; a
// change without a value counts as a fall.
TEST(TickMarqueeItem, ColourStatesFollowTheLimitsThenTheChange)
{
    // State 1 is unchanged, 2 a rise, 3 a fall, 4 the upper limit and 5 the lower. 1100 with a
    // change of 100 is a rise but equals its limit, hence 4. In the last row the price 0 equals
    // both limits and the change is 50, yet the state is 1: without a price neither counts.
    const struct {
        int nPrice, nChange, nLimitUp, nLimitDown, nState;
    } kCases[] = {
        {1100, 100, 1100, 900, 4}, {1050, 50, 1100, 900, 2}, {900, -100, 1100, 900, 5}, {950, -50, 1100, 900, 3},
        {950, kNoValue, 1100, 900, 3}, {1000, 0, 1100, 900, 1}, {0, 50, 0, 0, 1},
    };
    for (const auto& c : kCases) {
        CTickMarqueeItem item;
        item.SetPrice(c.nPrice);
        item.SetChange(c.nChange);
        item.SetLimitUp(c.nLimitUp);
        item.SetLimitDown(c.nLimitDown);
        EXPECT_EQ(item.GetColorState(), c.nState) << c.nPrice << " " << c.nChange;
    }
}
