// An indicator's output: one record per bar, at the bar's index. Owns its
// records, stored as columns, one array per line, in blocks that never move,
// and nothing else: a record is a view of its slot made on demand.
#pragma once

#include "charts/indicators/TABlocks.h"
#include "charts/indicators/TAValueRecord.h"

#include <algorithm>
#include <climits>

class CTABarSeries;

class CTAValueSeries {
public:
    CTAValueSeries();
    ~CTAValueSeries();
    CTAValueSeries(const CTAValueSeries&) = delete;
    CTAValueSeries& operator=(const CTAValueSeries&) = delete;

    // Takes pRecord, made by new: its value moves into the series and
    // pRecord is deleted, so the record is read back through GetAt. NULL adds
    // an empty slot. Returns the record's index.
    int Add(CTAValueRecord* pRecord);
    // Null outside the series and for an empty slot.
    CTAValueRecordRef GetAt(int nIndex) const
    {
        return nIndex >= 0 && nIndex < m_nSize ? ElementAt(nIndex) : CTAValueRecordRef();
    }
    // Unchecked: the callers stay below GetSize(). Null for an empty slot.
    CTAValueRecordRef ElementAt(int nIndex) const
    {
        size_t nSlot;
        CTAValueColumns& columns = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
        return columns.m_pUsed[nSlot] ? CTAValueRecordRef(&columns, nSlot) : CTAValueRecordRef();
    }
    int GetSize() const { return m_nSize; }
    void RemoveAll();
    // Record i takes record i + nBy's place, as the bars' window moves right;
    // the last nBy slots are left empty for Prepare to fill.
    void ShiftLeft(int nBy);

    void SetDateTime(int nIndex, int nDate, int nTime);
    void SetValues(int nIndex, double d0, double d1, double d2, double d3)
    {
        size_t nSlot;
        m_blocks.Locate(static_cast<size_t>(nIndex), nSlot).SetFirstLines(nSlot, d0, d1, d2, d3);
    }
    void SetValues(int nIndex, const CArray<double, double>& arValues);

    // The columns of slot nIndex (below GetSize()), for loops that write many
    // records. Record n sits in the slot bar n has in its series: both grow
    // in the same blocks.
    CTAValueColumns& ColumnsAt(int nIndex, size_t& nSlot) const
    {
        return m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
    }

    // Makes lines 0 to 3 of nFilled (bit k for line k) for records below
    // nEnd, before a loop writes them: until then they read empty, and an
    // indicator pays only for the lines it fills. A loop that writes every
    // record of [nWrittenFrom, nEnd) gives nWrittenFrom: a line made there is
    // touched first by that loop, not emptied before it.
    void MakeFirstLines(int nEnd, unsigned nFilled, int nWrittenFrom = INT_MAX) const
    {
        const size_t nTo = static_cast<size_t>(std::max(nEnd, 0));
        const size_t nFrom = static_cast<size_t>(std::clamp(nWrittenFrom, 0, std::max(nEnd, 0)));
        m_blocks.ForEachBlock(nTo, [=](CTAValueColumns& columns, size_t nStart) {
            const size_t nBlockEnd = nStart + columns.m_nCapacity;
            columns.MakeFirstLines(nFilled, std::clamp(nFrom, nStart, nBlockEnd) - nStart,
                                   std::clamp(nTo, nStart, nBlockEnd) - nStart);
        });
    }

    // Makes the records of bars [nFirst, nEnd) match the bars with empty lines
    // 0 to 3, appending records for new bars. FALSE for bad bounds, or when a
    // kept record's date no longer matches its bar; nothing changes then.
    BOOL Prepare(CTABarSeries* pBars, int nFirst, int nEnd);

private:
    void SetSize(int nSize);

    CTABlocks<CTAValueColumns> m_blocks;
    int m_nSize;
};
