#include "charts/indicators/TABarSeries.h"

#include <memory>

CTABarSeries::Block::Block(size_t nCapacity)
    : m_columns(nCapacity), m_arBar(&m_columns, nCapacity)
{
}

CTABarSeries::CTABarSeries() : m_nSize(0), m_nLastVisible(0) {}

CTABarSeries::~CTABarSeries() = default;

void CTABarSeries::SetAt(int nIndex, CTABar* pBar)
{
    if (pBar == GetAt(nIndex))
        return;
    if (pBar == NULL) {
        Empty(nIndex);
        return;
    }
    std::unique_ptr<CTABar> taken(pBar);
    size_t nSlot;
    Block& block = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
    block.m_arBar[nSlot] = *taken;
    block.m_columns.m_pUsed[nSlot] = 1;
}

void CTABarSeries::Empty(int nIndex)
{
    size_t nSlot;
    Block& block = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
    block.m_columns.Clear(nSlot);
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
    if (nBy <= 0 || nBy >= m_nSize)
        return;
    m_blocks.MoveDown(0, static_cast<size_t>(nBy), static_cast<size_t>(m_nSize - nBy),
        [](Block& to, size_t nTo, Block& from, size_t nFrom, size_t n) {
            to.m_columns.MoveFrom(nTo, from.m_columns, nFrom, n);
        });
}
