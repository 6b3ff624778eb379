/*
 * Holds each pair's records end to end in one byte buffer, so a record's place is its index times
 * the pair's length. Set replaces the buffer and moves the sequences on, and Append extends it.
 * Read and After copy ranges out under the lock, so callers keep no pointer into the store. After
 * checks a reader's last point against the pair's sequences to choose between the newer records
 * and the whole list.
 */
#include "outside/simmarket/SimMsgRecords.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"

#include <algorithm>
#include <cstring>

// The separator keeps apart pairs whose joined texts match, such as ("AB", "C") and ("A", "BC").
CString CSimMsgRecords::Key(LPCSTR pszMsgID, LPCSTR pszMsgKey)
{
    // A pair of CStrings would compare as pointers.
    return CString(pszMsgID) + '\x01' + pszMsgKey;
}

long CSimMsgRecords::Today()
{
    // Day 0 stands for having no published clock.
    LONGLONG nNow = 0;
    return SimGetMarketNow(&nNow) ? static_cast<long>(SimLocalDate(nNow)) : 0;
}

long CSimMsgRecords::CountOf(const CPair& pair) const
{
    // A length of 0 counts as no records, which also avoids a division by zero.
    return pair.m_nLength > 0 ? static_cast<long>(pair.m_data.size() / static_cast<size_t>(pair.m_nLength)) : 0;
}

void CSimMsgRecords::Set(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nRecordLength, const CStringArray& records)
{
    if (pszMsgID == NULL || pszMsgKey == NULL)
        return;
    // Read before taking m_lock, so the clock's lock and the store's are not held together.
    const long nToday = Today();
    std::lock_guard<std::mutex> guard(m_lock);
    CPair& pair = m_pairs[Key(pszMsgID, pszMsgKey)];
    // Must come before the day, length and data change, since it needs the old count: three
    // records from sequence 1 make the next same-day Set start at 4.
    pair.m_nFirstSequence = pair.m_nDay == nToday ? pair.m_nFirstSequence + CountOf(pair) : 1;
    pair.m_nDay = nToday;
    pair.m_nLength = std::max(nRecordLength, 0L);
    const size_t nLength = static_cast<size_t>(pair.m_nLength);
    pair.m_data.assign(nLength * static_cast<size_t>(records.GetSize()), 0);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        memcpy(pair.m_data.data() + static_cast<size_t>(i) * nLength, records[i].GetString(),
            std::min(static_cast<size_t>(records[i].GetLength()), nLength));
}

void CSimMsgRecords::Append(LPCSTR pszMsgID, LPCSTR pszMsgKey, const CString& record)
{
    if (pszMsgID == NULL || pszMsgKey == NULL)
        return;
    const long nToday = Today();
    std::lock_guard<std::mutex> guard(m_lock);
    CPair& pair = m_pairs[Key(pszMsgID, pszMsgKey)];
    // A new pair, or one Set with length 0, takes the default length; otherwise the record is cut
    // or zero-padded to the pair's own.
    if (pair.m_nLength <= 0) {
        pair.m_nLength = kDefaultRecordLength;
        pair.m_nDay = nToday;
    }
    const size_t nLength = static_cast<size_t>(pair.m_nLength);
    const size_t nAt = pair.m_data.size();
    pair.m_data.resize(nAt + nLength, 0);
    memcpy(pair.m_data.data() + nAt, record.GetString(), std::min(static_cast<size_t>(record.GetLength()), nLength));
}

long CSimMsgRecords::GetCount(LPCSTR pszMsgID, LPCSTR pszMsgKey)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_pairs.find(Key(pszMsgID, pszMsgKey));
    return it != m_pairs.end() ? CountOf(it->second) : 0;
}

long CSimMsgRecords::Read(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nIndex, long nCount, std::vector<BYTE>* pData,
    long* pnRecordLength)
{
    pData->clear();
    *pnRecordLength = 0;
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_pairs.find(Key(pszMsgID, pszMsgKey));
    if (it == m_pairs.end())
        return 0;
    const CPair& pair = it->second;
    const long nHeld = CountOf(pair);
    if (nIndex < 1 || nCount < 1 || nIndex > nHeld)
        return 0;
    // With 5 held, index 3 and a count of 10 give min(10, 3) = 3 records.
    const long nGiven = std::min(nCount, nHeld - nIndex + 1);
    const size_t nLength = static_cast<size_t>(pair.m_nLength);
    const auto itFrom = pair.m_data.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(nIndex - 1) * nLength);
    pData->assign(itFrom, itFrom + static_cast<std::ptrdiff_t>(static_cast<size_t>(nGiven) * nLength));
    *pnRecordLength = pair.m_nLength;
    return nGiven;
}

SimMsgRecordRange CSimMsgRecords::After(LPCSTR pszMsgID, LPCSTR pszMsgKey, long nTaken, long nSequence, long nDay)
{
    SimMsgRecordRange range;
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_pairs.find(Key(pszMsgID, pszMsgKey));
    if (it == m_pairs.end()) {
        range.m_bFull = TRUE;
        return range;
    }
    const CPair& pair = it->second;
    const long nHeld = CountOf(pair);
    range.m_nRecordLength = pair.m_nLength;
    range.m_nTotal = nHeld;
    range.m_nDay = pair.m_nDay;
    range.m_nLastSequence = nHeld > 0 ? pair.m_nFirstSequence + nHeld - 1 : 0;
    // With sequences 4 to 6 held, the point (2, 5) matches as 4 + 2 - 1 = 5, so only record 6 is
    // returned.
    const BOOL bKnown = nTaken > 0 && nTaken <= nHeld && nDay == pair.m_nDay
        && nSequence == pair.m_nFirstSequence + nTaken - 1;
    const long nFrom = bKnown ? nTaken : 0;
    range.m_bFull = !bKnown;
    range.m_nCount = nHeld - nFrom;
    const size_t nLength = static_cast<size_t>(pair.m_nLength);
    range.m_data.assign(pair.m_data.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(nFrom) * nLength),
        pair.m_data.end());
    return range;
}

void CSimMsgRecords::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_pairs.clear();
}

CSimMsgRecords& CSimMsgRecords::Get()
{
    static CSimMsgRecords s_records;
    return s_records;
}
