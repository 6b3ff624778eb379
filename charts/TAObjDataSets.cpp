/*
 * Keeps the list of data series behind a chart: the price bars, and indicator records laid out bar
 * for bar against them. AddTADataSet asks the stock key for records, AlignTAData matches them to
 * the bar dates with FindDateIndex, and CreateDataSet appends the result to m_arDataSet. The price
 * bars must be in the list first, since their dates and window shape the other sets.
 * UpdateDataSets later refreshes the sets from slot 1 on.
 */
#include "charts/TAObj.h"

#include "base/FrequencyIter.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <cstring>
#include <new>

namespace {

struct IDRange {
    int nFirst;
    int nLast;
    int nValue;
};

// Ids past 2008 read the price bars.
const int LAST_TABLED_ID = 2008;

// Takes the first row that holds the id. An id in a gap between rows, such as 47, gives 0 just
// like one past the last tabled id.
int LookUp(const IDRange* pTable, size_t nRows, int nID)
{
    if (nID > LAST_TABLED_ID)
        return 0;
    for (size_t i = 0; i < nRows; ++i) {
        if (nID >= pTable[i].nFirst && nID <= pTable[i].nLast)
            return pTable[i].nValue;
    }
    return 0;
}

// The record bytes of the key's data kinds 1 to 4; 0 for any other.
int KindLength(int nKind)
{
    // Kind 1 gives 16 bytes, kind 4 gives 40. The arLast buffer in AlignTAData is sized for that
    // largest record and must grow with it.
    return nKind >= 1 && nKind <= 4 ? 8 + 8 * nKind : 0;
}

int RecordDate(const BYTE* pRecord)
{
    int nDate = 0;
    std::memcpy(&nDate, pRecord, sizeof(nDate));
    return nDate;
}

} // namespace

int CTAObj::GetTADataType(int nID)
{
    static const IDRange TYPES[] = {
        {1, 4, 1},      {5, 5, 2},      {41, 41, 2},    {6, 6, 3},      {42, 42, 3},    {7, 7, 4},
        {43, 43, 4},    {8, 8, 5},      {9, 9, 6},      {10, 10, 7},    {11, 11, 8},    {12, 12, 9},
        {13, 13, 10},   {14, 15, 11},   {16, 16, 12},   {17, 18, 13},   {19, 19, 14},   {20, 20, 15},
        {21, 21, 16},   {22, 25, 17},   {101, 102, 17}, {105, 105, 17}, {107, 107, 17}, {26, 26, 18},
        {27, 27, 19},   {2008, 2008, 19}, {28, 28, 20}, {29, 30, 21},   {31, 31, 22},   {32, 32, 23},
        {214, 214, 23}, {33, 33, 24},   {34, 35, 25},   {36, 36, 26},   {37, 37, 27},   {38, 38, 41},
        {39, 39, 57},   {40, 40, 58},   {44, 44, 61},   {45, 45, 62},   {46, 46, 63},   {103, 103, 60},
        {106, 106, 60}, {2007, 2007, 59},
    };
    // These ids run in step with their types: 201 gives 28, 213 gives 40. Id 214 breaks the run
    // and has its own row.
    if (nID >= 201 && nID <= 213)
        return nID - 201 + 28;
    return LookUp(TYPES, sizeof(TYPES) / sizeof(TYPES[0]), nID);
}

int CTAObj::GetRecordKind(int nID)
{
    // The values 2 to 5 are one above the key's kinds 1 to 4, the same shift as the nKind + 1 in
    // AddTADataSet.
    static const IDRange KINDS[] = {
        {1, 4, 5},      {103, 103, 5},  {106, 106, 5},  {5, 10, 4},     {41, 43, 4},    {11, 11, 3},
        {14, 20, 3},    {22, 27, 3},    {29, 30, 3},    {34, 36, 3},    {45, 45, 3},    {101, 102, 3},
        {105, 105, 3},  {107, 107, 3},  {2008, 2008, 3}, {12, 13, 2},   {21, 21, 2},    {28, 28, 2},
        {31, 33, 2},    {37, 40, 2},    {44, 44, 2},    {46, 46, 2},    {201, 214, 2},  {2007, 2007, 2},
    };
    return LookUp(KINDS, sizeof(KINDS) / sizeof(KINDS[0]), nID);
}

// A NULL name accepts a set of any name. *pIndex is written only on a hit, so it must be preset.
std::shared_ptr<CTADataSeries> CTAObj::FindDataSet(int nDataType, LPCTSTR pszName, int* pIndex) const
{
    for (size_t i = 0; i < m_arDataSet.size(); ++i) {
        const std::shared_ptr<CTADataSeries>& pSet = m_arDataSet[i];
        if (pSet->GetDataKind() != nDataType)
            continue;
        if (pszName != NULL && pSet->GetParam() != pszName)
            continue;
        if (pIndex != NULL)
            *pIndex = static_cast<int>(i);
        return pSet;
    }
    return {};
}

std::shared_ptr<CTADataSeries> CTAObj::GetMainDataSet() const
{
    // Data type 0, the price bars.
    return FindDataSet(0, NULL, NULL);
}

std::shared_ptr<CTADataSeries> CTAObj::GetDataSet(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetDataSetCount())
        return {};
    return m_arDataSet[static_cast<size_t>(nIndex)];
}

// Replaces the set that matches type and name. The new one goes to the end, so indexes taken
// earlier may shift; on FALSE the replaced set is already gone.
BOOL CTAObj::CreateDataSet(CStockKey*, int nID, LPCTSTR pszName, void* pRecords, int, int nKind, int nScreen,
    int nShown, int nLookBack)
{
    const int nType = DataTypeOf(nID);
    int nIndex = -1;
    if (FindDataSet(nType, pszName, &nIndex))
        m_arDataSet.erase(m_arDataSet.begin() + nIndex);
    try {
        m_arDataSet.push_back(std::make_shared<CTADataSeries>(nType, CString(pszName != NULL ? pszName : ""), nKind,
            nScreen, nShown, nLookBack, pRecords));
    } catch (CException* pException) {
        pException->Delete();
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CTAObj::RemoveDataSet(CStockKey* pKey, int nIndex)
{
    if (nIndex < 0 || nIndex >= GetDataSetCount())
        return FALSE;
    // Unregister reads the set, so it has to run before the erase.
    if (pKey != NULL)
        Unregister(pKey, *m_arDataSet[static_cast<size_t>(nIndex)]);
    m_arDataSet.erase(m_arDataSet.begin() + nIndex);
    return TRUE;
}

BOOL CTAObj::AddTADataSet(CStockKey* pKey, int nID, LPCTSTR pszName)
{
    if (pKey == NULL)
        return FALSE;
    int nFreq = GetFrequency(pKey);
    if (CFrequencyUtility::IsAdjustDWM(nFreq))
        nFreq -= 3;
    const int nType = DataTypeOf(nID);
    int nKind = 0;
    // An unsupported type counts as done: TRUE, with no set added.
    if (!pKey->IsTADataTypeSupported(nType, nFreq, &nKind))
        return TRUE;
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain)
        return FALSE;
    int nIndex = -1;
    // Removed here and not left to CreateDataSet, which erases without unregistering from the key.
    if (FindDataSet(nType, pszName, &nIndex))
        RemoveDataSet(pKey, nIndex);
    const int nSize = pMain->GetCapacity();
    void* pRecords = NULL;
    const int nCount = pKey->GetNewTAData(nType, nFreq, pszName, m_nLastBarDate, nSize, &pRecords, &nKind, 1);
    void* pAligned = NULL;
    AlignTAData(pKey, nType, static_cast<const BYTE*>(pRecords), &pAligned, pMain.get(), nCount, nKind);
    FreeLibraryData(pRecords);
    // For an unknown kind AlignTAData returns before it allocates, so pAligned is still NULL and
    // deleting it does nothing.
    if (KindLength(nKind) == 0) {
        ::operator delete(pAligned);
        return FALSE;
    }
    // The new set takes the window of the price bars, so one index means the same bar in both.
    // pAligned is freed right after, so the series may rely on it only during this call.
    const BOOL bDone = CreateDataSet(pKey, nID, pszName, pAligned, nSize, nKind + 1, pMain->GetStart(),
        pMain->GetExtra(), pMain->GetCount());
    ::operator delete(pAligned);
    return bDone;
}

// Builds one record per price bar in a new buffer, which the caller frees with ::operator delete.
// Returns the source index of the first match, or 0 without one.
int CTAObj::AlignTAData(CStockKey* pKey, int, const BYTE* pSrc, void** ppOut, CTADataSeries* pMain, int nSrcCount,
    int nKind)
{
    const int nLength = KindLength(nKind);
    if (nLength == 0 || ppOut == NULL || pMain == NULL)
        return 0;
    const int n = pMain->GetCapacity();
    const size_t nBytes = static_cast<size_t>(n) * static_cast<size_t>(nLength);
    BYTE* pOut = static_cast<BYTE*>(::operator new(nBytes > 0 ? nBytes : 1));
    std::memset(pOut, 0, nBytes);
    BYTE arLast[40] = {};
    if (pSrc == NULL)
        nSrcCount = 0;
    const MUHistData* pBars = pMain->GetBars();
    int nPos = 0;
    int nFirst = 0;
    bool bFound = false;
    // A matched bar gets the whole record. An unmatched one gets the last values without a date
    // under the line break rules; otherwise it gets the last date with zero values while source
    // records remain, and after that stays all zero.
    for (int i = 0; i < n && pBars != NULL; ++i) {
        BYTE* pRecord = pOut + static_cast<size_t>(i) * static_cast<size_t>(nLength);
        const int c = nPos < nSrcCount ? FindDateIndex(pKey, pBars[i].lDate, pSrc, nSrcCount, nLength, &nPos) : -1;
        if (c >= 0) {
            nPos = c + 1;
            if (!bFound)
                nFirst = c;
            bFound = true;
            std::memcpy(pRecord, pSrc + static_cast<size_t>(c) * static_cast<size_t>(nLength),
                static_cast<size_t>(nLength));
            std::memcpy(arLast, pRecord, static_cast<size_t>(nLength));
        } else if (m_bLineBreakRules) {
            // Undated, with the last record's values.
            std::memcpy(pRecord + sizeof(int), arLast + sizeof(int), static_cast<size_t>(nLength) - sizeof(int));
        } else if (nPos < nSrcCount) {
            // A bar without a record of its period keeps the last date seen.
            std::memcpy(pRecord, arLast, sizeof(int));
        }
    }
    *ppOut = pOut;
    return nFirst;
}

// Returns the record in the bar's period or -1, and leaves *pPos where the next bar's search
// starts. Records must ascend by date. It first steps through a few records, then halves the rest:
// from 10 with 100 records it tests 10 to 14, then searches 15 to 99.
int CTAObj::FindDateIndex(CStockKey* pKey, int nBarDate, const BYTE* pSrc, int n, int nLength, int* pPos) const
{
    const auto DateAt = [&](int i) { return RecordDate(pSrc + static_cast<size_t>(i) * static_cast<size_t>(nLength)); };
    const int b = *pPos;
    int c = DateAt(b);
    if (c <= 0) {
        *pPos = b + 1;
    } else {
        BOOL d = IsDateNotBefore(pKey, nBarDate, c);
        const int nLast = n - 1;
        const int nScanEnd = b + 5 < nLast ? b + 5 : nLast;
        while (d && *pPos < nScanEnd) {
            if (IsSamePeriod(pKey, c, nBarDate, FALSE))
                return *pPos;
            *pPos += 1;
            c = DateAt(*pPos);
            if (c > 0)
                d = IsDateNotBefore(pKey, nBarDate, c);
        }
        if (d) {
            int lo = *pPos;
            int hi = nLast;
            for (;;) {
                // Nothing matched: hi is now the last record dated not after the bar.
                if (hi < lo) {
                    *pPos = hi;
                    break;
                }
                *pPos = lo + (hi - lo) / 2;
                int nDate = DateAt(*pPos);
                // An undated record gives no direction to search in, so step right to a dated one.
                while (nDate <= 0 && *pPos < hi)
                    nDate = DateAt(++*pPos);
                if (nDate <= 0)
                    break;
                if (IsSamePeriod(pKey, nDate, nBarDate, FALSE))
                    return *pPos;
                if (IsDateNotBefore(pKey, nBarDate, nDate))
                    lo = *pPos + 1;
                else
                    hi = *pPos - 1;
            }
        } else {
            *pPos -= 1;
        }
    }
    // If record 0 is already later than the bar, the step back gives -1, which the next call would
    // use as an index.
    if (*pPos < 0)
        *pPos = 0;
    return -1;
}

BOOL CTAObj::UpdateDataSets(CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const int nFreq = GetFrequency(pKey);
    const bool bDaily = CFrequencyUtility::IsDWM(nFreq) || CFrequencyUtility::IsAdjustDWM(nFreq) ||
        CFrequencyUtility::IsQHY(nFreq);
    // Slot 0, the price bars, is skipped. The first failure ends the loop and leaves the later
    // sets as they were.
    for (size_t i = 1; i < m_arDataSet.size(); ++i) {
        CTADataSeries& set = *m_arDataSet[i];
        if (bDaily) {
            if (!pKey->IsQuoteValid() || !set.UpdateInstant(pKey))
                return FALSE;
        } else if (!set.RequestMinuteData(pKey, static_cast<FrequencyType>(nFreq))) {
            return FALSE;
        }
    }
    return TRUE;
}
