/*
 * Turns alert ticks into rows of ready display text and keeps the rows in two containers that own
 * them through raw pointers. BuildItem looks up the symbol's scale, spread rule and types, then
 * formats the tick's numbers; AddTick runs it and queues the result. DetachAll makes the queue
 * forget its items without deleting them, so that a ring can own them after Add. A ring stores
 * nothing until SetCapacity or Resize gives it slots. Readers take slot numbers from
 * FillRowIndices and pass them to GetFieldText, which returns the raw number beside the text.
 */
#include "panes/index/TickAlertRecords.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/PriceText.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/SpreadRuleCache.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

const int kNoValue = ZN_NOVALUE;
const int kUnlimited = 999999999;
const UINT kUnlimitedText = 64900;

// Saturates at the int limits instead of wrapping, so the difference of two extreme prices keeps
// its sign.
int Clamp(long long v)
{
    return static_cast<int>(std::min<long long>(std::max<long long>(v, INT_MIN), INT_MAX));
}

// Type 17 is priced by its bid; BuildItem derives the price, the change and the percentage from
// this one choice.
int DealPrice(const AlertTickData* pTick, int nSymbolType)
{
    return nSymbolType == 17 ? pTick->m_nBid : pTick->m_nDeal;
}

// Takes seconds since midnight: 34200 gives "09:30:00". Zero and negative values count as no time
// and give "--".
CString TimeText(int t)
{
    CString text;
    if (t <= 0)
        text = "--";
    else
        text.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    return text;
}

// 999999999 and -999999999 stand for "no limit" either way.
CString QuoteText(int v, int nScale, int nRule)
{
    if (v == kUnlimited) {
        CString text;
        text.LoadString(kUnlimitedText);
        return text;
    }
    if (v == -kUnlimited || v == kNoValue || v == 0)
        return "--";
    return CTickAlertStore::PriceText(v, nScale, nRule);
}

} // namespace

CString CTickAlertStore::PriceText(int nValue, int nScale, int nRuleId)
{
    CString text;
    FormatPriceText(nValue, 10, nScale, GetPriceDecimals(nValue, &nScale, &nRuleId), &text);
    return text;
}

// Finds how many decimals a price needs from the tick step of the band it falls in. The result is
// the rule's decimals less the step's trailing zeros: with 3 rule decimals, a step of 10 needs 2
// decimals and a step of 5 needs all 3. Without a rule the symbol's scale is used as it is. The
// pointers are only read.
int CTickAlertStore::GetPriceDecimals(int nValue, int* pScale, int* pRuleId)
{
    const int nScale = pScale != NULL ? *pScale : 0;
    const ZNSpreadRule* pRule =
        pRuleId != NULL && *pRuleId != 0 ? GetSpreadRuleCache()->GetRule(static_cast<short>(*pRuleId & 0xFFFF)) : NULL;
    if (pRule == NULL)
        return std::max(nScale, 0);
    // The step at the price, in the rule's own decimals, read at the symbol's scale.
    const int nShift = nScale - pRule->m_nDecimals;
    // Price and band limits must be compared at the same scale. At scale 2 with 3 rule decimals,
    // price 1234 becomes 12340; at scale 4 the price stays and each limit is multiplied by 10
    // instead. The 64-bit type keeps these products from overflowing an int.
    const long long nPrice = nShift < 0 ? static_cast<long long>(nValue) * PowerOfTen(-nShift) : nValue;
    const long long nUnit = nShift > 0 ? PowerOfTen(nShift) : 1;
    long long nStep = 1;
    for (int j = 0; j < pRule->m_nBands && j < ZN_SPREAD_BANDS; ++j) {
        const ZNSpreadBand& band = pRule->m_bands[j];
        // The first match wins, so the bands must be in ascending order. An upper limit is
        // exclusive: a price equal to it belongs to the next band. INT_MAX and -1 mark a band
        // without an upper limit.
        if (band.m_nUpper == INT_MAX || band.m_nUpper == -1 || nPrice < nUnit * band.m_nUpper) {
            nStep = band.m_nTick & 0xFFFF;
            break;
        }
    }
    // A step of 0 skips the loop and counts no zeros; without the test for 0 the loop would never
    // end.
    int nZeros = 0;
    for (long long v = nStep; v != 0 && v % 10 == 0; v /= 10)
        ++nZeros;
    return std::max(nScale - nShift - nZeros, 0);
}

void CTickAlertStore::FormatChangePercent(int* pSymbolType, int* pSubType, int*, int* pPrice, int* pRef, CString* pText,
    int nMode)
{
    if (pText == NULL || pPrice == NULL || pRef == NULL)
        return;
    // Only type 6 with subtype 1 may have a zero price or reference; for the others a zero means
    // missing data and the text is left alone. A zero reference that passes still gives "--",
    // because nothing can be divided by it.
    const BOOL bFree = pSymbolType != NULL && pSubType != NULL && *pSymbolType == 6 && *pSubType == 1;
    const int nRef = *pRef;
    const int nPrice = *pPrice;
    if (nRef == kNoValue || (nRef == 0 && !bFree) || nPrice == kNoValue || (nPrice == 0 && !bFree))
        return;
    const long long d = static_cast<long long>(nPrice) - nRef;
    if (nRef == 0) {
        *pText = "--";
        return;
    }
    // Rounds in hundredths of a percent: price 1050 against 1000 gives d = 50, q = 500 and 5.00.
    // The sign shown comes from d and not from q, so the magnitude can be formatted on its own.
    const double q = std::round(static_cast<double>(d) * 10000.0 / nRef);
    const double dPercent = std::fabs(q) / 100.0;
    const char* pszSuffix = nMode == 0 ? "%" : "";
    switch (nMode) {
    case 1: pText->Format("%.2f%%", dPercent); break;
    case 0:
    case 2: pText->Format(d > 0 ? "+%.2f%s" : d < 0 ? "-%.2f%s" : "%.2f%s", dPercent, pszSuffix); break;
    default: break;
    }
}

// The user value is a comma-separated list of numbers, and 7 must be one whole entry: "3,7"
// qualifies, "17" does not. An empty entry reads as 0 and is passed over. A missing application
// context gives an empty list and so FALSE.
BOOL CTickAlertStore::HasRealtimeEntitlement()
{
    IAppContext* pApp = GetAppContext();
    const CString strList = pApp != NULL ? pApp->GetUserValue("REALTIMEEXCHAUTH") : CString();
    int nStart = 0;
    while (nStart < strList.GetLength()) {
        int nEnd = strList.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strList.GetLength();
        if (atoi(strList.Mid(nStart, nEnd - nStart)) == 7)
            return TRUE;
        nStart = nEnd + 1;
    }
    return FALSE;
}

// Returns the exchange number when it is found and the no-value marker otherwise, leaving the text
// untouched in that case. The record buffer must be freed on every path after a successful fetch,
// which is why the loop breaks instead of returning.
int CTickAlertStore::GetExchangeName(int nExchange, CString* pText)
{
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetExch(&pRecords, &nCount, 1) || pRecords == NULL)
        return kNoValue;
    int nResult = kNoValue;
    const ZNExchInfo* pInfos = reinterpret_cast<const ZNExchInfo*>(pRecords);
    for (int i = 0; i < nCount; ++i) {
        if (pInfos[i].m_nExchID == nExchange) {
            // The name is a fixed-size array that may fill its whole width without a terminator,
            // so the length is bounded by the array.
            if (pText != NULL)
                *pText = CString(pInfos[i].m_szName, static_cast<int>(strnlen(pInfos[i].m_szName, sizeof(pInfos[i].m_szName))));
            nResult = nExchange;
            break;
        }
    }
    ZNFreeBuffer(pRecords);
    return nResult;
}

// Needs nKey set beforehand, since the symbol for every lookup comes from it. FALSE means the
// source, the symbol table or an argument was missing, and the item has not been changed.
BOOL CTickAlertStore::BuildItem(CTickAlertItem* pItem, const AlertTickData* pTick, int nSide)
{
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    if (m_pSource == NULL || pItem == NULL || pTick == NULL || pTable == NULL)
        return FALSE;
    CString strSymbol;
    m_pSource->GetSymbol(pItem->nKey, strSymbol);
    // A failed lookup gives the default. The two type fields pass their own current value as the
    // default, so a miss keeps what the item already held.
    auto lookUp = [&](int nKind, int nDefault) {
        int nValue = 0;
        return pTable->LookUpSymbolGetInt(nKind, strSymbol, "", nValue) ? nValue : nDefault;
    };
    auto lookUpText = [&](int nKind) {
        CString strValue;
        pTable->LookUpSymbolGetString(nKind, strSymbol, "", strValue);
        return strValue;
    };
    int nScale = lookUp(1005, 0);
    int nRule = lookUp(1006, 0);
    const int nExch = lookUp(112, 0);
    pItem->nSymbolType = lookUp(110, pItem->nSymbolType);
    pItem->nSubType = lookUp(111, pItem->nSubType);
    const int nType = pItem->nSymbolType;
    const int nSub = pItem->nSubType;
    const int nUnit = lookUp(nType == 12 ? 176 : 128, 0);
    auto price = [&](int v) { return PriceText(v, nScale, nRule); };
    auto valid = [&](int v) { return IsValidPrice(v, nType, nSub); };

    if (pItem->strSymbol.IsEmpty())
        pItem->strSymbol = strSymbol;
    pItem->strName = lookUpText(2);
    pItem->strField164 = lookUpText(164);
    pItem->strField155 = lookUpText(155);
    pItem->strField156 = lookUpText(156);
    pItem->strField157 = lookUpText(157);
    pItem->nTime = pTick->m_nTime;
    pItem->strTime = TimeText(pTick->m_nTime);
    const int p = DealPrice(pTick, nType);
    const int r = pTick->m_nRef;
    // An invalid price is stored as 0 with an empty text, and its change text is empty too. A
    // valid price without a valid reference shows "--" as its change.
    pItem->nPrice = valid(p) ? p : 0;
    pItem->strPrice = valid(p) ? price(p) : CString();
    pItem->nField82 = pTick->m_nCompareVolume;

    pItem->strChange = valid(p) ? "--" : "";
    pItem->nChange = kNoValue;
    if (valid(p) && valid(r)) {
        const CString text = price(Clamp(static_cast<long long>(p) - r));
        if (!text.IsEmpty()) {
            pItem->strChange = text;
            pItem->nChange = Clamp(static_cast<long long>(p) - r);
        }
    }
    pItem->strChangePct = "--";
    pItem->nChangePctBase = kNoValue;
    if (valid(p) && valid(r)) {
        CString text;
        int nPrice = p;
        int nRef = r;
        FormatChangePercent(&pItem->nSymbolType, &pItem->nSubType, &nScale, &nPrice, &nRef, &text, 2);
        if (!text.IsEmpty()) {
            pItem->strChangePct = text;
            // Holds the price difference, not the percentage; its sign matches the text, which is
            // what GetFieldText needs to drop a minus.
            pItem->nChangePctBase = Clamp(static_cast<long long>(p) - r);
        }
    }

    // Fills one volume's text and number by symbol type. Type 16 on exchange 7 shows "--" without
    // the entitlement, and types 7, 10, 14 and 19 stay blank. The number keeps the no-value marker
    // in these cases.
    auto volume = [&](int nLots, int nOdd, BOOL bEntitled, CString& strText, int& nValue) {
        nValue = kNoValue;
        strText.Empty();
        if (nType == 16 && nExch == 7 && !bEntitled) {
            strText = "--";
        } else if (nType == 10 || nType == 7 || nType == 14 || nType == 19) {
        } else if (nType == 12) {
            if (nLots == kNoValue || nOdd == kNoValue || nUnit == kNoValue || nUnit == 0)
                return;
            nValue = nLots;
            // Type 12 shows lots with the odd shares as a fraction: 2 lots of 1000 and 500 odd
            // shares make 2500, shown as "2.500". The unit was checked for 0 above because it is
            // the divisor here.
            const long long nTotal = static_cast<long long>(nLots) * nUnit + nOdd;
            if (nTotal == 0)
                strText = "0";
            else
                strText.Format("%.3f", static_cast<double>(nTotal) / nUnit);
        } else {
            nValue = nLots;
            if (nLots != kNoValue)
                strText.Format("%d", nLots);
        }
    };
    // The entitlement list is parsed only for type 16 on exchange 7; for other symbols the
    // conditions before it already give TRUE.
    volume(pTick->m_nVolume, pTick->m_nOddShares, nType != 16 || nExch != 7 || HasRealtimeEntitlement(), pItem->strVolume,
        pItem->nVolume);
    volume(pTick->m_nVolume2, pTick->m_nOddShares2, TRUE, pItem->strVolume2, pItem->nVolume2);

    pItem->nBid = pTick->m_nBid;
    pItem->strBid = QuoteText(pTick->m_nBid, nScale, nRule);
    pItem->nAsk = pTick->m_nAsk;
    pItem->strAsk = QuoteText(pTick->m_nAsk, nScale, nRule);
    // Side 1 takes the deal price, 49 the bid and 50 the ask; another side has no price and shows
    // "--".
    pItem->nSidePrice = nSide == 1 ? p : nSide == 49 ? pTick->m_nBid : nSide == 50 ? pTick->m_nAsk : kNoValue;
    pItem->strSidePrice =
        pItem->nSidePrice == kNoValue || pItem->nSidePrice == 0 ? CString("--") : price(pItem->nSidePrice);
    pItem->nExchange = nExch;
    GetExchangeName(nExch, &pItem->strExchange);
    pItem->nRefPrice = pTick->m_nRef;
    pItem->strField53 = CString(pTick->m_cSide, 1);
    CString strField186;
    strField186.Format("%d", lookUp(186, 0));
    if (nType == 1)
        strField186 = "--";
    pItem->strField186 = strField186;
    // The "--" of type 1 is stored as 1, since atoi would turn it into 0.
    pItem->nField186 = strField186.CompareNoCase("--") == 0 ? 1 : atoi(strField186);
    pItem->nLimitUp = pTick->m_nLimitUp;
    pItem->nLimitDown = pTick->m_nLimitDown;
    return TRUE;
}

CTickAlertQueue::~CTickAlertQueue()
{
    DeleteAll();
}

void CTickAlertQueue::DeleteAll()
{
    for (CTickAlertItem* pItem : m_arrItems)
        delete pItem;
    m_arrItems.clear();
}

// Changing the limit also discards everything queued; a negative limit changes nothing.
void CTickAlertQueue::SetLimit(int n)
{
    if (n < 0)
        return;
    DeleteAll();
    m_nLimit = n;
}

void CTickAlertQueue::AddTick(int nKey, const AlertTickData* pTick, int nSide)
{
    auto* pItem = new (std::nothrow) CTickAlertItem;
    if (pItem == NULL)
        return;
    // The key must be in place before BuildItem, which finds the symbol through it.
    pItem->nKey = nKey;
    if (!BuildItem(pItem, pTick, nSide)) {
        delete pItem;
        return;
    }
    // The test runs before the push: with a limit of 3 the fourth item still goes in, and the
    // fifth pushes out the first.
    if (GetCount() > m_nLimit) {
        delete m_arrItems.front();
        m_arrItems.erase(m_arrItems.begin());
    }
    m_arrItems.push_back(pItem);
}

BOOL CTickAlertQueue::GetAt(int i, CTickAlertItem*& pItem) const
{
    pItem = i >= 0 && i < GetCount() ? m_arrItems[static_cast<size_t>(i)] : NULL;
    return pItem != NULL;
}

CTickAlertRing::~CTickAlertRing()
{
    DeleteAll();
}

void CTickAlertRing::DeleteAll()
{
    for (CTickAlertItem*& pItem : m_arrSlots) {
        delete pItem;
        pItem = NULL;
    }
}

// Deletes all records and starts again at slot 0; use Resize to keep them.
int CTickAlertRing::SetCapacity(int n)
{
    if (n < 0)
        return n;
    const int nOld = m_nCapacity;
    DeleteAll();
    m_arrSlots.assign(static_cast<size_t>(n), NULL);
    m_nCapacity = n;
    m_nWrite = 0;
    m_bWrapped = FALSE;
    return nOld;
}

int CTickAlertRing::Add(CTickAlertItem* pItem)
{
    if (m_nCapacity <= 0 || pItem == NULL)
        return 0;
    const int nSlot = m_nWrite;
    // The slot to be written holds the oldest record once the ring is full, and NULL before that,
    // which delete ignores.
    delete m_arrSlots[static_cast<size_t>(nSlot)];
    m_arrSlots[static_cast<size_t>(nSlot)] = pItem;
    m_nWrite = (m_nWrite + 1) % m_nCapacity;
    // The flag is set as soon as the last slot is filled. With 4 slots the fourth Add returns
    // m_nWrite to 0, and without the flag GetCount would report an empty ring.
    if (m_nWrite == 0)
        m_bWrapped = TRUE;
    return nSlot;
}

CTickAlertItem* CTickAlertRing::RecordAt(int nSlot) const
{
    return nSlot >= 0 && nSlot < m_nCapacity ? m_arrSlots[static_cast<size_t>(nSlot)] : NULL;
}

int CTickAlertRing::GetOldest() const
{
    if (GetCount() == 0)
        return -1;
    // In a full ring the next slot to overwrite is also the oldest; before that, records start at
    // slot 0.
    return m_bWrapped ? m_nWrite : 0;
}

int CTickAlertRing::NextSlot(int nSlot) const
{
    return nSlot < 0 || m_nCapacity <= 0 ? -1 : (nSlot + 1) % m_nCapacity;
}

int CTickAlertRing::GetKey(int nSlot) const
{
    const CTickAlertItem* pItem = RecordAt(nSlot);
    return pItem != NULL ? pItem->nKey : -1;
}

int CTickAlertRing::GetSymbolType(int nSlot) const
{
    const CTickAlertItem* pItem = RecordAt(nSlot);
    return pItem != NULL ? pItem->nSymbolType : -1;
}

// Fields without a number return the no-value marker, and fields without a text leave it empty, so
// callers must know which one a field supplies. An empty slot or an unknown field gives both. A
// null pText is allowed when only the number is wanted.
int CTickAlertRing::GetFieldText(int nSlot, int nFieldId, CString* pText, int nMode) const
{
    CString strIgnored;
    CString& text = pText != NULL ? *pText : strIgnored;
    text.Empty();
    const CTickAlertItem* pItem = RecordAt(nSlot);
    if (pItem == NULL)
        return kNoValue;
    int nValue = kNoValue;
    switch (nFieldId) {
    case 1: text = pItem->strSymbol; break;
    case 2: text = pItem->strName; break;
    case 6: nValue = pItem->nRefPrice; break;
    case 10: nValue = pItem->nLimitUp; break;
    case 11: nValue = pItem->nLimitDown; break;
    case 82: nValue = pItem->nField82; break;
    case 47: nValue = pItem->nTime, text = pItem->strTime; break;
    case 48: nValue = pItem->nPrice, text = pItem->strPrice; break;
    case 51: nValue = pItem->nVolume, text = pItem->strVolume; break;
    case 52: nValue = pItem->nVolume2, text = pItem->strVolume2; break;
    case 78: nValue = pItem->nChange, text = pItem->strChange; break;
    case 79: nValue = pItem->nChangePctBase, text = pItem->strChangePct; break;
    case 112: nValue = pItem->nExchange, text = pItem->strExchange; break;
    case 150: nValue = pItem->nSidePrice, text = pItem->strSidePrice; break;
    case 186: nValue = pItem->nField186, text = pItem->strField186; break;
    case 49:
    case 50:
        nValue = nFieldId == 49 ? pItem->nBid : pItem->nAsk;
        if (nValue == kUnlimited)
            text.LoadString(kUnlimitedText);
        else if (nValue == -kUnlimited)
            text = "--";
        else
            text = nFieldId == 49 ? pItem->strBid : pItem->strAsk;
        break;
    case 53: text = pItem->strField53; break;
    case 109: nValue = pItem->nSubType; break;
    case 155: text = pItem->strField155; break;
    case 156: text = pItem->strField156; break;
    case 157: text = pItem->strField157; break;
    case 164: text = pItem->strField164; break;
    default: break;
    }
    if (nFieldId == 1 && nMode == 0)
        text = SymbolWithoutExchange(text);
    // The no-value marker is excluded so that the "--" of a missing value keeps its dashes.
    if (nMode == 1 && nValue < 0 && nValue != kNoValue)
        text.TrimLeft('-');
    return nValue;
}

// Hands the items to the caller and clears their slots, so no record has two owners. m_nWrite and
// m_bWrapped are left stale; Resize sets them afterwards.
std::vector<CTickAlertItem*> CTickAlertRing::TakeInAgeOrder()
{
    std::vector<CTickAlertItem*> items;
    const int nCount = GetCount();
    for (int i = 0, nSlot = GetOldest(); i < nCount; ++i, nSlot = NextSlot(nSlot)) {
        items.push_back(m_arrSlots[static_cast<size_t>(nSlot)]);
        m_arrSlots[static_cast<size_t>(nSlot)] = NULL;
    }
    return items;
}

// The array's size is the number of rows. The result is the row after the newest record, wrapping
// to 0, which is where the next record would appear.
int CTickAlertRing::FillRowIndices(CArray<int, int>* pRows, int nRotate) const
{
    if (pRows == NULL)
        return 0;
    const int R = static_cast<int>(pRows->GetSize());
    const int n = GetCount();
    if (R <= 0)
        return 0;
    int nSlot = GetOldest();
    if (R < n) {
        for (int i = 0; i < n - R; ++i)
            nSlot = NextSlot(nSlot);
        std::vector<int> slots;
        for (int i = 0; i < R; ++i, nSlot = NextSlot(nSlot))
            slots.push_back(nSlot);
        // Brings any rotation, negative ones included, into 0 to R - 1: with R = 3, -1 becomes 2.
        // Showing slots 2, 3 and 4 with a shift of 1 gives rows 4, 2, 3.
        const int nShift = ((nRotate % R) + R) % R;
        for (int i = 0; i < R; ++i)
            pRows->SetAt((i + nShift) % R, slots[static_cast<size_t>(i)]);
        return nShift;
    }
    for (int i = 0; i < R; ++i) {
        pRows->SetAt(i, i < n ? nSlot : -1);
        if (i < n)
            nSlot = NextSlot(nSlot);
    }
    return R > n ? n : 0;
}

// Packs the kept records from slot 0, oldest first, so slot numbers taken earlier are no longer
// valid and row indices must be filled again.
void CTickAlertRing::Resize(int n)
{
    if (n < 0)
        return;
    std::vector<CTickAlertItem*> items = TakeInAgeOrder();
    while (static_cast<int>(items.size()) > n) {
        delete items.front();
        items.erase(items.begin());
    }
    const int k = static_cast<int>(items.size());
    m_arrSlots.assign(static_cast<size_t>(n), NULL);
    std::copy(items.begin(), items.end(), m_arrSlots.begin());
    m_nCapacity = n;
    // Shrinking 5 records to 3 leaves a full ring that writes next at slot 0; growing 3 to 5
    // leaves it unwrapped, writing at slot 3. Capacity 0 must not count as wrapped.
    m_bWrapped = k == n && n > 0;
    m_nWrite = k == n ? 0 : k;
}

void CTickAlertRing::Clear()
{
    DeleteAll();
    m_arrSlots.clear();
    m_nCapacity = 0;
    m_nWrite = 0;
    m_bWrapped = FALSE;
}

CString SymbolWithoutExchange(const CString& strSymbol)
{
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    if (pTable != NULL)
        return pTable->GetSymbolAndExchID(strSymbol).first;
    // Without a symbol table the part after the last dot is cut: "A.B.C" gives "A.B". A symbol
    // without a dot is returned whole.
    const int nDot = strSymbol.ReverseFind('.');
    return nDot >= 0 ? strSymbol.Left(nDot) : strSymbol;
}

// With base 32 and n = 2, 11016 means 110 and 16/32 and gives 32 x 110 + 16 = 3536. Division
// truncates toward zero, so both parts of a negative value keep its sign.
int FractionToUnits(int v, int nBase, int n)
{
    if (nBase == 0 || nBase == 10)
        return v;
    const int nPower = PowerOfTen(n);
    return Clamp(static_cast<long long>(nBase) * (v / nPower) + v % nPower);
}

// The inverse of FractionToUnits: 3536 in base 32 is 110 remainder 16, which gives 11016 for n =
// 2.
int UnitsToFraction(int v, int nBase, int n)
{
    if (nBase == 0 || nBase == 10)
        return v;
    return Clamp(static_cast<long long>(PowerOfTen(n)) * (v / nBase) + v % nBase);
}
