/*
 * Stores bars in blocks of columns and keeps the slots in step with the series' size. SetSize must
 * come before SetAt, since it makes the blocks and SetAt does not check its index.
 */
#include "charts/indicators/TABarSeries.h"

#include <memory>

CTABarSeries::CTABarSeries() : m_nSize(0), m_nLastVisible(0) {}

CTABarSeries::~CTABarSeries() = default;

void CTABarSeries::SetAt(int nIndex, CTABar* pBar)
{
    if (pBar == NULL) {
        Empty(nIndex);
        return;
    }
    // Only a bar with its own columns is taken over and deleted on return; a view is left alone.
    std::unique_ptr<CTABar> taken(pBar->m_pOwn != NULL ? pBar : NULL);
    size_t nSlot;
    CTABarColumns& columns = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
    // The temporary view makes the assignment write into the slot.
    CTABar(&columns, nSlot) = *pBar;
    columns.m_pUsed[nSlot] = 1;
}

void CTABarSeries::Empty(int nIndex)
{
    size_t nSlot;
    m_blocks.Locate(static_cast<size_t>(nIndex), nSlot).Clear(nSlot);
}

void CTABarSeries::SetSize(int nSize)
{
    if (nSize < 0)
        nSize = 0;
    // Slots past the end are always empty, so slots grown again start empty.
    for (int i = nSize; i < m_nSize; ++i)
        Empty(i);
    m_blocks.Reserve(static_cast<size_t>(nSize));
    m_nSize = nSize;
}

void CTABarSeries::RemoveAll()
{
    SetSize(0);
}

void CTABarSeries::ShiftLeft(int nBy)
{
    // A shift by the whole size or more changes nothing; it does not empty the series.
    if (nBy <= 0 || nBy >= m_nSize)
        return;
    // With 5 bars and nBy 2, bars 2 to 4 move to slots 0 to 2, and slots 3 and 4 stay as they
    // were.
    m_blocks.MoveDown(0, static_cast<size_t>(nBy), static_cast<size_t>(m_nSize - nBy),
        [](CTABarColumns& to, size_t nTo, CTABarColumns& from, size_t nFrom, size_t n) {
            to.MoveFrom(nTo, from, nFrom, n);
        });
}
