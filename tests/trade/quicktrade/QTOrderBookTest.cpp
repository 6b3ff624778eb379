// The quick-trade windows' order book: orders by price level and order key,
// the book owning them (ASan sees a replaced order destroyed once), the
// working orders a cancel takes, and the trim mark over newest-first lists.
#include "trade/quicktrade/QTOrderBook.h"

#include "outside/muTrade/Order.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

// The defaults make a working order for 2 with nothing matched or cancelled. The trade type is
// fixed at 5, which is the "-5" at the end of every order key in these tests, so two orders made
// with the same id share one key whatever their side or price.
std::unique_ptr<COrder> MakeOrder(const char* pszOID, char cSide, double dPrice, int nQty = 2, int nMatched = 0,
    int nCancelled = 0, time_t tTime = 0, BOOL bWorking = TRUE)
{
    auto pOrder = std::make_unique<COrder>();
    pOrder->m_strOrderSeq = pszOID;
    pOrder->SetTradeType(5);
    pOrder->SetSide(cSide);
    pOrder->SetPrice(dPrice);
    pOrder->SetQuantity(nQty);
    pOrder->m_nMatchQty = nMatched;
    pOrder->m_nCancelQty = nCancelled;
    pOrder->m_tOrderTime = tTime;
    // The cancel flag is what separates working orders from the rest in the cancel test below.
    pOrder->m_dwFlags2 = bWorking ? MUT_OA_CANCEL : 0;
    return pOrder;
}

// Counts through GetAll, so orders of both sides and all levels are included. The array holds bare
// pointers and frees nothing; the book keeps the orders.
int Count(const CQTOrderBook& book)
{
    CPtrArray all;
    book.GetAll(all);
    return static_cast<int>(all.GetSize());
}

} // namespace

TEST(QTOrderBookTest, KeysNameThePriceSideIdAndTradeType)
{
    // The key is the price with four decimals, a dash and the side's character code as a number:
    // 'B' is 66 and 'S' is 83.
    EXPECT_EQ(CQTOrderBook::LevelKey(17250, 'B'), "17250.0000-66");
    EXPECT_EQ(CQTOrderBook::LevelKey(1.5, 'S'), "1.5000-83");
    EXPECT_EQ(CQTOrderBook::OrderKey(*MakeOrder("A1", 'B', 1)), "A1-5");
}

TEST(QTOrderBookTest, OneKeyKeepsTheLaterOrderAndTheResultListDropsTheEarlier)
{
    CQTOrderBook book;
    std::vector<std::unique_ptr<COrder>> orders;
    orders.push_back(MakeOrder("A1", 'B', 17250, 2));
    orders.push_back(MakeOrder("A2", 'S', 17250, 1));
    orders.push_back(MakeOrder("A1", 'B', 17250, 3));
    // Taken before Rebuild, since the orders belong to the book afterwards. The address identifies
    // the third order, the later of the two with the key A1-5.
    const COrder* pLater = orders[2].get();
    std::vector<COrder*> shown;
    book.Rebuild(orders, shown);
    // Three orders go in and two come out: the first A1 drops out, A2 moves to index 0 and the
    // later A1 to index 1.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], pLater);
    EXPECT_EQ(Count(book), 2);
    // Buy and sell at one price are two levels.
    ASSERT_NE(book.GetLevel(17250, 'B'), nullptr);
    ASSERT_NE(book.GetLevel(17250, 'S'), nullptr);
    // Two buys went in at 17250, but they shared a key, so the level holds one.
    EXPECT_EQ(book.GetLevel(17250, 'B')->GetCount(), 1);
    EXPECT_EQ(book.GetLevel(17240, 'B'), nullptr);
    // A second add replaces and hands back the first.
    std::unique_ptr<COrder> pOld = book.AddToOrderMap(MakeOrder("A2", 'S', 17250, 5));
    // The replaced order comes back with its ownership. Its quantity of 1 shows that it is the one
    // from Rebuild and not the new one for 5.
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(pOld->GetQuantity(), 1);
    EXPECT_EQ(book.AddToOrderMap(MakeOrder("A3", 'S', 17260)), nullptr);
    // An empty result empties the book.
    orders.clear();
    // The list still holds the two pointers of the first Rebuild, so Rebuild has to clear it even
    // when there is nothing to add.
    book.Rebuild(orders, shown);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(book.IsEmpty());
}

TEST(QTOrderBookTest, CancelsTakeTheWorkingOrdersOfALevelOrOfASide)
{
    CQTOrderBook book;
    book.AddToOrderMap(MakeOrder("B1", 'B', 17250));
    book.AddToOrderMap(MakeOrder("B2", 'B', 17250, 2, 2, 0, 0, FALSE));
    book.AddToOrderMap(MakeOrder("B3", 'B', 17240));
    // A sell whose price text ends in 66 stays a sell.
    book.AddToOrderMap(MakeOrder("S1", 'S', 17266));
    // nAtLevel counts working orders at one price and side, nOfSide those of the side at any
    // price. For 'B' at 17250 that is 1 (B1, as B2 is not working) and 2 (B1 and B3). At 17230
    // there is no level, yet the side still has its 2.
    struct Case {
        int nSide;
        double dPrice;
        int nAtLevel;
        int nOfSide;
    } const cases[] = {{'B', 17250, 1, 2}, {'S', 17266, 1, 1}, {'N', 17250, 0, 0}, {'B', 17230, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSide);
        CPtrArray atLevel, ofSide;
        book.GetWorkingAt(c.dPrice, c.nSide, atLevel);
        book.GetWorkingSide(c.nSide, ofSide);
        EXPECT_EQ(atLevel.GetSize(), c.nAtLevel);
        EXPECT_EQ(ofSide.GetSize(), c.nOfSide);
    }
    EXPECT_FALSE(CQTOrderBook::SendCancels(CPtrArray(), 0, NULL, NULL));
}

TEST(QTOrderBookTest, TheTrimDropsTheOldestRunOfFinishedOrders)
{
    struct Case {
        const char* pszName;
        // Newest first: quantity, matched, cancelled per order, times 4 3 2 1.
        std::vector<std::array<int, 3>> orders;
        // The mark is the time of the newest order in the unbroken run of finished orders at the
        // old end. An order is finished when matched plus cancelled reaches its quantity. In
        // "finished tail" the orders at times 2 and 1 are finished, so the mark is 2 and the
        // orders at 4 and 3 stay. With no such run the mark is 0.
        time_t tMark;
        size_t nShown;
    } const cases[] = {
        {"finished tail", {{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 0, 2}}, 2, 2},
        {"none finished", {{2, 0, 0}, {2, 1, 0}}, 0, 2},
        {"all finished", {{1, 1, 0}, {1, 0, 1}}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQTOrderBook book;
        std::vector<std::unique_ptr<COrder>> orders;
        // Times count down from 4 because the lists are newest first. The two orders of "all
        // finished" get 4 and 3, hence the mark of 4.
        time_t t = 4;
        int n = 0;
        for (const auto& q : c.orders) {
            CString strID;
            strID.Format("T%d", n++);
            orders.push_back(MakeOrder(strID, 'B', 100, q[0], q[1], q[2], t--));
        }
        // The request has to come before Rebuild, which does the trim and then clears the request.
        book.RequestTrim();
        std::vector<COrder*> shown;
        book.Rebuild(orders, shown);
        EXPECT_EQ(book.GetTrimMark(), c.tMark);
        EXPECT_EQ(shown.size(), c.nShown);
        EXPECT_FALSE(book.IsTrimRequested());
        book.ResetTrim();
        EXPECT_EQ(book.GetTrimMark(), 0);
    }
    // An empty result leaves the request pending.
    CQTOrderBook book;
    book.RequestTrim();
    std::vector<std::unique_ptr<COrder>> none;
    std::vector<COrder*> shown;
    book.Rebuild(none, shown);
    EXPECT_TRUE(book.IsTrimRequested());
}
