// Value records stored column by column: date, time and line count, one array
// per line, made once at a fixed capacity, so that a value keeps its address
// for the columns' life. A line's array is made when a record first writes a
// value to it: until then every record reads it as empty, so an indicator
// whose records hold four lines but fill one pays for one. The times are made
// the same way, at the first one that is not 0: a daily chart has none.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <memory>
#include <vector>

// Lines 0 to 3 of value columns as plain arrays, for records that hold four
// lines already: a store is the value alone, so a loop of them has no branch
// and runs in vector registers.
struct CTAHeldLines {
    void Set(size_t nSlot, double d0, double d1, double d2, double d3) const
    {
        pLine0[nSlot] = d0;
        pLine1[nSlot] = d1;
        pLine2[nSlot] = d2;
        pLine3[nSlot] = d3;
    }

    // Only the first lines given; the others keep what the preparation left
    // them, empty, and need not exist.
    template <class... Values>
    void SetLeading(size_t nSlot, Values... values) const
    {
        static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 4);
        double* const arLine[4] = {pLine0, pLine1, pLine2, pLine3};
        UINT k = 0;
        ((arLine[k++][nSlot] = values), ...);
    }

    double* pLine0;
    double* pLine1;
    double* pLine2;
    double* pLine3;
};

// The same with the records' line counts, for the loops that write every
// record of a block: copied into a local, the pointers stay in registers.
struct CTAFirstLines : CTAHeldLines {
    // What writing lines 0 to 3 leaves: the record has at least four lines.
    void Set(size_t nSlot, double d0, double d1, double d2, double d3) const
    {
        Hold(nSlot);
        CTAHeldLines::Set(nSlot, d0, d1, d2, d3);
    }
    template <class... Values>
    void SetLeading(size_t nSlot, Values... values) const
    {
        Hold(nSlot);
        CTAHeldLines::SetLeading(nSlot, values...);
    }

    // Whether the record of slot nSlot holds fewer than four lines, as 1 or
    // 0, for loops that count them beside other columns. Compared as ints,
    // one instruction in vector registers: a line count is far below INT_MAX.
    int IsShort(size_t nSlot) const { return static_cast<int>(pCount[nSlot]) < 4; }

    // Records [nSlot, nSlot + nCount), of which nShort hold fewer than four
    // lines, made to hold four, for the loops that then store the values
    // alone. The usual count, none, leaves them as the preparation did.
    CTAHeldLines HoldRun(size_t nSlot, size_t nCount, int nShort) const
    {
        if (nShort != 0)
            for (size_t j = nSlot; j < nSlot + nCount; ++j)
                Hold(j);
        return *this;
    }

    UINT* pCount;

private:
    void Hold(size_t nSlot) const
    {
        if (pCount[nSlot] < 4)
            pCount[nSlot] = 4;
    }
};

struct CTAValueColumns {
    static constexpr UINT FIRST_LINES = 4;
    // Masks of lines 0 to 3, bit k for line k.
    static constexpr unsigned ALL_FIRST = 0xF;

    explicit CTAValueColumns(size_t nCapacity);
    CTAValueColumns(const CTAValueColumns&) = delete;
    CTAValueColumns& operator=(const CTAValueColumns&) = delete;

    // NULL while no record has written the line: all of it reads empty.
    double* Line(UINT nLine) const
    {
        if (nLine < FIRST_LINES)
            return m_apFirst[nLine];
        return nLine < m_arLine.size() ? m_arLine[nLine].get() : NULL;
    }
    // Made empty on first use.
    double* LineToWrite(UINT nLine)
    {
        double* pLine = Line(nLine);
        return pLine != NULL ? pLine : MakeLine(nLine);
    }
    // Slots [nFrom, nFrom + nCount) of from into [nTo, nTo + nCount); the
    // ranges may overlap when from is these columns.
    void MoveFrom(size_t nTo, const CTAValueColumns& from, size_t nFrom, size_t nCount);

    int Time(size_t nSlot) const { return m_pTime != NULL ? m_pTime[nSlot] : 0; }
    void SetTime(size_t nSlot, int nTime)
    {
        if (m_pTime != NULL || nTime != 0)
            TimesToWrite()[nSlot] = nTime;
    }
    // NULL while every time is 0; made all 0 on first use.
    const int* Times() const { return m_pTime; }
    int* TimesToWrite() { return m_pTime != NULL ? m_pTime : MakeTimes(); }

    // Makes lines 0 to 3 of nFilled; a line made here is left as it comes in
    // slots [nWrittenFrom, nWrittenTo), which the caller writes next.
    void MakeFirstLines(unsigned nFilled, size_t nWrittenFrom = 0, size_t nWrittenTo = 0);
    // Lines 0 to 3 for the loops that write a block, NULL for a line not made:
    // a calculation makes the lines it fills before its loop (ClipStretchEnd
    // does), so that nothing here calls out. A call in the loop, even one
    // never taken, makes the compiler keep the loop's running state in memory.
    CTAFirstLines FirstLines() const { return {{Line(0), Line(1), Line(2), Line(3)}, m_pCount}; }
    // Lines 0 to 3 of one record; a line is made only for a value.
    void SetFirstLines(size_t nSlot, double d0, double d1, double d2, double d3)
    {
        const CTAFirstLines lines = FirstLines();
        if (lines.pLine0 != NULL && lines.pLine1 != NULL && lines.pLine2 != NULL && lines.pLine3 != NULL)
            lines.Set(nSlot, d0, d1, d2, d3);
        else
            SetMissingFirstLines(nSlot, d0, d1, d2, d3);
    }

    const size_t m_nCapacity;
    int* m_pDate;
    UINT* m_pCount;
    // Whether a series' slot holds a record.
    unsigned char* m_pUsed;

private:
    double* MakeLine(UINT nLine, size_t nWrittenFrom = 0, size_t nWrittenTo = 0);
    int* MakeTimes();
    void SetMissingFirstLines(size_t nSlot, double d0, double d1, double d2, double d3);

    int* m_pTime;
    std::unique_ptr<int[]> m_arDate;
    std::unique_ptr<int[]> m_arTime;
    std::unique_ptr<UINT[]> m_arCount;
    std::unique_ptr<unsigned char[]> m_arUsed;
    // A lone record's columns are one slot: kept here, with no allocation.
    int m_arOneDateTime[2];
    UINT m_nOneCount;
    unsigned char m_bOneUsed;
    // Lines 0 to 3, the ones a record writes at once, also kept apart: one
    // load each.
    double* m_apFirst[FIRST_LINES];
    std::vector<std::unique_ptr<double[]>> m_arLine;
};
