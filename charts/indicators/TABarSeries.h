// The bars an indicator computes from, oldest first; owns its bars. The bars
// are stored as columns, one array per price field, in blocks that never
// move: the bar of a slot keeps its address while the series lives.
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
    // NULL outside the series and for an empty slot.
    CTABar* GetAt(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            return NULL;
        size_t nSlot;
        Block& block = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
        return block.m_columns.m_pUsed[nSlot] ? &block.m_arBar[nSlot] : NULL;
    }
    // Takes pBar, made by new: its value moves into the slot and pBar is
    // deleted, so the bar is read back through GetAt. NULL empties the slot.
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
        return m_blocks.Locate(static_cast<size_t>(nIndex), nSlot).m_columns;
    }

private:
    struct Block {
        explicit Block(size_t nCapacity);
        CTABarColumns m_columns;
        CTASlotObjects<CTABar, CTABarColumns> m_arBar;
    };

    void Empty(int nIndex);

    CTABlocks<Block> m_blocks;
    int m_nSize;
    int m_nLastVisible;
};
