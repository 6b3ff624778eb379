/*
 * Checks that the order book keeps two views of what has changed. A plain SetOrders or AddFills
 * call reports what is new to the book, while a call with a final true takes the changes that no
 * earlier call of that kind has taken. The helpers build the records, and fills are compared
 * through their record keys. The book is a shared instance, so the test clears it at both ends.
 */
#include "outside/ZKProxy2/ZKOrderBook.h"

#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Bytes other than the id and the current quantity stay zero, so two orders with one id differ by
// their quantity alone.
ZKP_QUERYORDER_RECORD Order(const char* pszOID, int nCurrent)
{
    ZKP_QUERYORDER_RECORD order = {};
    ZKPPutText(order.data, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE, pszOID);
    ZKPPutInt(order.data, ZKP_QO_QTYCURRENT_OFFSET, nCurrent);
    return order;
}

ZKP_QUERYMATCH_RECORD Fill(const char* pszMatchID)
{
    ZKP_QUERYMATCH_RECORD fill = {};
    ZKPPutText(fill.data, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE, "1000001");
    ZKPPutText(fill.data, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE, pszMatchID);
    return fill;
}

std::vector<CString> Keys(const std::vector<ZKP_QUERYMATCH_RECORD>& fills)
{
    std::vector<CString> keys;
    for (const ZKP_QUERYMATCH_RECORD& fill : fills)
        keys.push_back(ZKPRecordKey(fill));
    return keys;
}

} // namespace

// A view's own query of the orders (a cancel it made, a fill it fetched)
// leaves the change for the reports, which take every change once.
TEST(ZKOrderBook, ChangesAQuerySawWaitForTheReports)
{
    CZKOrderBook& book = CZKOrderBook::Get();
    book.Clear();
    EXPECT_EQ(book.SetOrders("T", "A", std::vector<ZKP_QUERYORDER_RECORD>{Order("1", 1), Order("2", 1)}, "t1", true),
        (std::vector<CString>{"1", "2"}));
    // The view's query sees the cancel first.
    EXPECT_EQ(book.SetOrders("T", "A", std::vector<ZKP_QUERYORDER_RECORD>{Order("1", 0), Order("2", 1)}, "t2"),
        std::vector<CString>{"1"});
    // These are the t2 records again, yet "1" comes back: the t2 call had no true flag and left
    // the change untaken. The t4 call then finds nothing.
    EXPECT_EQ(book.SetOrders("T", "A", std::vector<ZKP_QUERYORDER_RECORD>{Order("1", 0), Order("2", 1)}, "t3", true),
        std::vector<CString>{"1"});
    EXPECT_TRUE(book.SetOrders("T", "A", std::vector<ZKP_QUERYORDER_RECORD>{Order("1", 0), Order("2", 1)}, "t4", true)
                    .empty());

    EXPECT_EQ(book.AddFills("T", "A", std::vector<ZKP_QUERYMATCH_RECORD>{Fill("M1")}).size(), 1u);
    const std::vector<ZKP_QUERYMATCH_RECORD> taken
        = book.AddFills("T", "A", std::vector<ZKP_QUERYMATCH_RECORD>{Fill("M2"), Fill("M1")}, true);
    // The input lists M2 first, yet M1, held since the plain call, is expected ahead of it.
    EXPECT_EQ(Keys(taken), (std::vector<CString>{ZKPRecordKey(Fill("M1")), ZKPRecordKey(Fill("M2"))}));
    EXPECT_TRUE(book.AddFills("T", "A", std::vector<ZKP_QUERYMATCH_RECORD>{Fill("M2"), Fill("M1")}, true).empty());
    book.Clear();
}
