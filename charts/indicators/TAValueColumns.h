// Value records stored column by column: date, time and line count, one array
// per line, made once at a fixed capacity, so that a value keeps its address
// for the columns' life. Lines 0 to 3, which most indicators write, are made
// with the columns; higher lines when a record first writes them.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <memory>
#include <vector>

// Lines 0 to 3 of value columns and their line counts as plain arrays, for
// the loops that write every record of a block: copied into a local, the
// pointers stay in registers.
struct CTAFirstLines {
    // What writing lines 0 to 3 leaves: the record has at least four lines.
    void Set(size_t nSlot, double d0, double d1, double d2, double d3) const
    {
        if (pCount[nSlot] < 4)
            pCount[nSlot] = 4;
        pLine0[nSlot] = d0;
        pLine1[nSlot] = d1;
        pLine2[nSlot] = d2;
        pLine3[nSlot] = d3;
    }

    UINT* pCount;
    double* pLine0;
    double* pLine1;
    double* pLine2;
    double* pLine3;
};

struct CTAValueColumns {
    static constexpr UINT FIRST_LINES = 4;

    explicit CTAValueColumns(size_t nCapacity);
    CTAValueColumns(const CTAValueColumns&) = delete;
    CTAValueColumns& operator=(const CTAValueColumns&) = delete;

    double& First(UINT nLine, size_t nSlot) const { return m_pFirst[nLine * m_nCapacity + nSlot]; }
    // A line past the first ones; NULL while no record has written it.
    double* MoreLine(UINT nLine) const
    {
        const size_t nMore = nLine - FIRST_LINES;
        return nMore < m_arMore.size() ? m_arMore[nMore].get() : NULL;
    }
    double* MoreLineToWrite(UINT nLine);
    // Slots [nFrom, nFrom + nCount) of from into [nTo, nTo + nCount); the
    // ranges may overlap when from is these columns.
    void MoveFrom(size_t nTo, const CTAValueColumns& from, size_t nFrom, size_t nCount);

    CTAFirstLines FirstLines() const
    {
        return {m_pCount, m_pFirst, m_pFirst + m_nCapacity, m_pFirst + 2 * m_nCapacity, m_pFirst + 3 * m_nCapacity};
    }
    void SetFirstLines(size_t nSlot, double d0, double d1, double d2, double d3) const
    {
        FirstLines().Set(nSlot, d0, d1, d2, d3);
    }

    const size_t m_nCapacity;
    int* m_pDate;
    int* m_pTime;
    UINT* m_pCount;
    double* m_pFirst;
    // Whether a series' slot holds a record.
    unsigned char* m_pUsed;

private:
    std::unique_ptr<int[]> m_arDateTime;
    std::unique_ptr<UINT[]> m_arCount;
    std::unique_ptr<double[]> m_arFirst;
    std::unique_ptr<unsigned char[]> m_arUsed;
    // A lone record's columns are one slot: kept here, with no allocation.
    int m_arOneDateTime[2];
    UINT m_nOneCount;
    double m_arOneFirst[FIRST_LINES];
    unsigned char m_bOneUsed;
    std::vector<std::unique_ptr<double[]>> m_arMore;
};
