/*
 * Turns a tick array of a Hong Kong stock key into buy and sell rows with price, value and broker
 * numbers. Load drops the old rows, picks one of two array layouts and fills new rows through
 * LoadEntries or LoadLevels; m_nLayout then tells the getters where to look. The rows are heap
 * objects owned by the two pointer arrays. A load that breaks off halfway drops its rows again, so
 * a caller finds the rows of a complete load or none.
 */
#include "panes/tick/HKQueueData.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <new>

namespace {

const int kQueueList = 9;
const int kValueField = 48;
const int kBestBidField = 17;
const int kBestAskField = 27;
const int kTailLength = 5;
const int kValueLevels = 5;

// Reads of one array, each row checked against the array's current index:
// the counts come in the array itself, so a damaged one must not lead a
// read past its end.
class CQueueRows {
public:
    CQueueRows(CStockKey* pKey, int nList, int n)
        : m_pKey(pKey)
        , m_nList(nList)
        , m_n(n)
    {
    }
    // Takes long long so that a row number summed up from counts in the array cannot overflow
    // before it is tested.
    BOOL Has(long long nRow) const { return nRow >= 0 && nRow < m_n; }
    // Does no check itself: the caller must have tested the row with Has, or know that it lies
    // below the size.
    int At(long long nRow) const { return m_pKey->GetTickField(m_nList, static_cast<int>(nRow), kValueField); }
    // A count read at a row: FALSE when the row is past the end or the count
    // is negative or more than the array could hold.
    BOOL Count(long long nRow, int* pnCount) const
    {
        if (!Has(nRow))
            return FALSE;
        const int nValue = At(nRow);
        // The upper limit also bounds memory use, since AddRows allocates one object for each
        // counted row.
        if (nValue == QUOTE_NOVALUE || nValue < 0 || nValue > m_n)
            return FALSE;
        *pnCount = nValue;
        return TRUE;
    }
    int Size() const { return m_n; }

private:
    CStockKey* m_pKey;
    int m_nList;
    int m_n;
};

// On failure the rows made so far stay in the array, where Reset finds and frees them.
BOOL AddRows(CPtrArray& rows, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        auto* pRow = new (std::nothrow) CHKQueueRow;
        if (pRow == NULL)
            return FALSE;
        rows.Add(pRow);
    }
    return TRUE;
}

CHKQueueRow* RowAt(CPtrArray& rows, int i)
{
    return static_cast<CHKQueueRow*>(rows[i]);
}

void DeleteRows(CPtrArray& rows)
{
    // The array stores void pointers; without the cast, the row's destructor and that of its
    // broker array would not run.
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        delete static_cast<CHKQueueRow*>(rows[i]);
    rows.RemoveAll();
}

BOOL IsHongKongKey(CStockKey* pKey)
{
    return pKey != NULL && pKey->GetExchID() == CStockCatalog::GetExchID("HKEX");
}

} // namespace

CHKQueueData::~CHKQueueData()
{
    Reset();
}

// FALSE means a key that is NULL or not from HKEX, or an array that ends too early or holds an
// impossible count. The loaders may return in the middle of their work because the Reset here
// clears up after them.
BOOL CHKQueueData::Load(CStockKey* pKey, int nArray)
{
    Reset();
    if (!IsHongKongKey(pKey))
        return FALSE;
    const int nList = pKey->ModifyHKTickID(nArray);
    const int n = pKey->GetTickCurrentIndex(nList);
    // List 9 keeps its layout under the key's own number for it.
    const BOOL bLoaded = nList == pKey->ModifyHKTickID(kQueueList) ? LoadEntries(pKey, nList, n)
                                                                    : LoadLevels(pKey, nList, n);
    if (!bLoaded)
        Reset();
    return bLoaded;
}

// Rows 0 and 1 hold the side counts, then come price, value and broker count for each row, then
// all brokers in one run, then two tails. With 2 buy rows, 1 sell row and broker counts 3, 1, 2,
// the triples fill rows 2 to 10, the starts are 0, 3, 4, the brokers lie in rows 11 to 16 and the
// tails in 17 to 21 and 22 to 26.
BOOL CHKQueueData::LoadEntries(CStockKey* pKey, int nList, int n)
{
    m_nLayout = 0;
    if (n <= 0)
        return FALSE;
    const CQueueRows rows(pKey, nList, n);
    const int nBuy = rows.At(0) > 0 ? rows.At(0) : 0;
    // An array of one row has no sell count, and a count of zero or less makes an empty side.
    const int nSell = n > 1 && rows.At(1) > 0 ? rows.At(1) : 0;
    if (nBuy > n || nSell > n)
        return FALSE;
    if (!AddRows(m_arrBuyRows, nBuy) || !AddRows(m_arrSellRows, nSell))
        return FALSE;
    m_nBuyCount = nBuy;
    m_nSellCount = nSell;
    long long nRow = 2;
    long long nStart = 0;
    for (int nSide = 0; nSide < 2; ++nSide) {
        CPtrArray& side = nSide == 0 ? m_arrBuyRows : m_arrSellRows;
        const long long nSideStart = nStart;
        for (INT_PTR i = 0; i < side.GetSize(); ++i, nRow += 3) {
            CHKQueueRow* pRow = RowAt(side, static_cast<int>(i));
            if (!rows.Has(nRow + 1) || !rows.Count(nRow + 2, &pRow->m_nCount))
                return FALSE;
            pRow->m_nPrice = rows.At(nRow);
            pRow->m_nValue = rows.At(nRow + 1);
            // Starts run on from the buy side into the sell side, because both share m_arrBrokers.
            pRow->m_nStart = static_cast<int>(nStart);
            nStart += pRow->m_nCount;
            if (nStart > n)
                return FALSE;
        }
        (nSide == 0 ? m_nBuyTotal : m_nSellTotal) = static_cast<int>(nStart - nSideStart);
    }
    m_nTotal = m_nBuyTotal + m_nSellTotal;
    // Testing the last broker row once covers the whole run read below.
    if (m_nTotal > 0 && !rows.Has(nRow + m_nTotal - 1))
        return FALSE;
    for (int k = 0; k < m_nTotal; ++k, ++nRow)
        m_arrBrokers.Add(static_cast<UINT>(rows.At(nRow)));
    // The tails are optional: a short array cuts them off without failing the load.
    for (CUIntArray* pTail : {&m_arrBuyTail, &m_arrSellTail})
        for (int k = 0; k < kTailLength && rows.Has(nRow); ++k, ++nRow)
            pTail->Add(static_cast<UINT>(rows.At(nRow)));
    return TRUE;
}

// Prices are not stored per row but stepped from the best price, and brokers are kept in each row
// instead of one run. With 7 buy and 2 sell rows, the best prices are in rows 3 and 4, five buy
// pairs in 5 to 14, two sell pairs in 15 to 18, the broker counts in 19 to 27, and the brokers
// start at 28.
BOOL CHKQueueData::LoadLevels(CStockKey* pKey, int nList, int n)
{
    m_nLayout = 1;
    m_arrBuyValues.RemoveAll();
    m_arrSellValues.RemoveAll();
    if (n <= 0)
        return FALSE;
    const CQueueRows rows(pKey, nList, n);
    int nBuy = 0;
    int nSell = 0;
    if (!rows.Count(1, &nBuy) || !rows.Count(2, &nSell))
        return FALSE;
    if (!AddRows(m_arrBuyRows, nBuy) || !AddRows(m_arrSellRows, nSell))
        return FALSE;
    m_nBuyCount = nBuy;
    m_nSellCount = nSell;
    const BOOL bBothSides = nBuy > 0 && nSell > 0;
    int anBest[2] = {QUOTE_NOVALUE, QUOTE_NOVALUE};
    if (nBuy > 0) {
        if (!rows.Has(3))
            return FALSE;
        anBest[0] = rows.At(3);
    }
    if (nSell > 0) {
        const int nBestRow = bBothSides ? 4 : 3;
        if (!rows.Has(nBestRow))
            return FALSE;
        anBest[1] = rows.At(nBestRow);
    }
    long long nRow = bBothSides ? 5 : 3;
    for (int nSide = 0; nSide < 2; ++nSide) {
        CPtrArray& side = nSide == 0 ? m_arrBuyRows : m_arrSellRows;
        // Without a best price above zero the whole side goes without prices, since there is
        // nothing to step from.
        int nPrice = anBest[nSide] > 0 ? anBest[nSide] : QUOTE_NOVALUE;
        for (INT_PTR i = 0; i < side.GetSize(); ++i) {
            RowAt(side, static_cast<int>(i))->m_nPrice = nPrice;
            if (nPrice != QUOTE_NOVALUE)
                nPrice = nSide == 0 ? pKey->FindLowerPrice(nPrice) : pKey->FindUpperPrice(nPrice);
        }
        CUIntArray& tail = nSide == 0 ? m_arrBuyTail : m_arrSellTail;
        CUIntArray& values = nSide == 0 ? m_arrBuyValues : m_arrSellValues;
        // Only the first five rows of a side have a value pair; deeper rows get a price and
        // brokers but no value here.
        for (int i = 0; i < std::min<INT_PTR>(kValueLevels, side.GetSize()); ++i, nRow += 2) {
            if (!rows.Has(nRow + 1))
                return FALSE;
            RowAt(side, i)->m_nValue = rows.At(nRow);
            tail.Add(static_cast<UINT>(rows.At(nRow)));
            values.Add(static_cast<UINT>(rows.At(nRow + 1)));
        }
    }
    // Marks the first row after the value pairs, where the broker counts begin.
    m_nNextIndex = static_cast<int>(nRow);
    for (CPtrArray* pSide : {&m_arrBuyRows, &m_arrSellRows})
        for (INT_PTR i = 0; i < pSide->GetSize(); ++i, ++nRow)
            if (!rows.Count(nRow, &RowAt(*pSide, static_cast<int>(i))->m_nCount))
                return FALSE;
    for (CPtrArray* pSide : {&m_arrBuyRows, &m_arrSellRows}) {
        for (INT_PTR i = 0; i < pSide->GetSize(); ++i) {
            CHKQueueRow* pRow = RowAt(*pSide, static_cast<int>(i));
            if (pRow->m_nCount > 0 && !rows.Has(nRow + pRow->m_nCount - 1))
                return FALSE;
            for (int k = 0; k < pRow->m_nCount; ++k, ++nRow)
                pRow->m_arrBrokers.Add(static_cast<UINT>(rows.At(nRow)));
        }
    }
    return TRUE;
}

void CHKQueueData::Reset()
{
    m_nBuyCount = 0;
    m_nSellCount = 0;
    m_nTotal = 0;
    m_nBuyTotal = 0;
    m_nSellTotal = 0;
    DeleteRows(m_arrBuyRows);
    DeleteRows(m_arrSellRows);
    m_arrBrokers.RemoveAll();
    m_arrBuyTail.RemoveAll();
    m_arrSellTail.RemoveAll();
}

const CHKQueueRow* CHKQueueData::GetRow(int i, int nSide) const
{
    if (nSide != 0 && nSide != 1)
        return NULL;
    const CPtrArray& rows = nSide == 0 ? m_arrBuyRows : m_arrSellRows;
    return i >= 0 && i < rows.GetSize() ? static_cast<const CHKQueueRow*>(rows[i]) : NULL;
}

int CHKQueueData::GetEntryStart(int i, int nSide) const
{
    const CHKQueueRow* pRow = GetRow(i, nSide);
    return pRow != NULL ? pRow->m_nStart : QUOTE_NOVALUE;
}

int CHKQueueData::GetEntryCount(int i, int nSide) const
{
    const CHKQueueRow* pRow = GetRow(i, nSide);
    return pRow != NULL ? pRow->m_nCount : 0;
}

// Layout 1 looks in the row's own list. Layout 0 adds k to the row's start in the shared run: a
// row with start 3 and count 1 answers k = 0 from m_arrBrokers[3] and refuses k = 1, which belongs
// to the next row.
int CHKQueueData::GetBroker(int i, int nSide, int k) const
{
    const CHKQueueRow* pRow = GetRow(i, nSide);
    if (pRow == NULL || k < 0)
        return QUOTE_NOVALUE;
    if (m_nLayout == 1)
        return k < pRow->m_arrBrokers.GetSize() ? static_cast<int>(pRow->m_arrBrokers[k]) : QUOTE_NOVALUE;
    const long long nAt = static_cast<long long>(pRow->m_nStart) + k;
    if (k >= pRow->m_nCount || nAt >= m_nTotal || nAt >= m_arrBrokers.GetSize())
        return QUOTE_NOVALUE;
    return static_cast<int>(m_arrBrokers[static_cast<INT_PTR>(nAt)]);
}

int CHKQueueData::GetRowValueText(int i, int nSide, CString* pOut) const
{
    const CHKQueueRow* pRow = GetRow(i, nSide);
    if (pRow == NULL) {
        *pOut = "--";
        return QUOTE_NOVALUE;
    }
    pOut->Format("%d", pRow->m_nValue);
    return pRow->m_nValue;
}

// Layout 1 answers with the second number of each value pair, layout 0 with the tail. A level that
// is not there gives 0, which cannot be told from a stored 0.
int CHKQueueData::GetLevelValue(int i, int nSide) const
{
    if (nSide != 0 && nSide != 1)
        return 0;
    const CUIntArray& values = m_nLayout == 1 ? (nSide == 0 ? m_arrBuyValues : m_arrSellValues)
                                              : (nSide == 0 ? m_arrBuyTail : m_arrSellTail);
    return i >= 0 && i < values.GetSize() ? static_cast<int>(values[i]) : 0;
}

// Reads the key's current fields, not the loaded rows, so it works without a Load. A price of zero
// or less leaves the text at "--" but is still returned as it is.
int CHKQueueData::GetBestPriceText(CStockKey* pKey, int nSide, CString* pOut) const
{
    *pOut = "--";
    const int nPrice = pKey == NULL           ? QUOTE_NOVALUE
                       : nSide == 0           ? pKey->GetField(kBestBidField)
                       : nSide == 1           ? pKey->GetField(kBestAskField)
                                              : QUOTE_NOVALUE;
    if (nPrice > 0)
        pKey->GetPriceString(nPrice, *pOut, 0);
    return nPrice;
}
