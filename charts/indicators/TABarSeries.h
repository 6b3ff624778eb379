// The bars an indicator computes from, oldest first; owns its bars. The bars
// are stored as columns, one array per price field, in blocks that never
// move, and nothing else: a bar is a view of its slot made on demand.
#pragma once

#include "charts/indicators/TABar.h"
#include "charts/indicators/TABlocks.h"

class CTABarSeries {
public:
    CTABarSeries();
    ~CTABarSeries();
    CTABarSeries(const CTABarSeries&) = delete;
    CTABarSeries& operator=(const CTABarSeries&) = delete;

    int GetSize() const { return m_nSize; }
    // Null outside the series and for an empty slot.
    CTABarRef GetAt(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            return CTABarRef();
        size_t nSlot;
        CTABarColumns& columns = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
        return columns.m_pUsed[nSlot] ? CTABarRef(&columns, nSlot) : CTABarRef();
    }
    // Takes pBar, made by new: its value moves into the slot and pBar is
    // deleted, so the bar is read back through GetAt. A series' bar is only
    // copied. NULL empties the slot.
    void SetAt(int nIndex, CTABar* pBar);
    void SetSize(int nSize);
    void RemoveAll();
    // Bar i takes bar i + nBy's place, as a window moves right; the last nBy
    // slots keep the bars they held, to be written over.
    void ShiftLeft(int nBy);

    int GetLastVisible() const { return m_nLastVisible; }
    void SetLastVisible(int nLastVisible) { m_nLastVisible = nLastVisible; }

    // The columns of slot nIndex (below GetSize()), for loops that read many
    // bars; an empty slot reads as a bar of zeros.
    const CTABarColumns& ColumnsAt(int nIndex, size_t& nSlot) const
    {
        return m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
    }

private:
    void Empty(int nIndex);

    CTABlocks<CTABarColumns> m_blocks;
    int m_nSize;
    int m_nLastVisible;
};
