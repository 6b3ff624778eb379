// The blocks a series' columns are grown in. The first blocks double from
// 256 slots, so a short series stays small; past DOUBLINGS they keep the
// largest size, so a long series has less than one block of slots unused.
// A block once made never moves or grows, so what points into it stays valid.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

template <class Block>
class CTABlocks {
public:
    static constexpr size_t FIRST_SHIFT = 8;
    static constexpr size_t DOUBLINGS = 6;
    static constexpr size_t LAST_SHIFT = FIRST_SHIFT + DOUBLINGS;
    // The first slot of the first block of the largest size.
    static constexpr size_t EVEN_START = ((static_cast<size_t>(2) << DOUBLINGS) - 1) << FIRST_SHIFT;

    static constexpr size_t BlockOf(size_t nIndex)
    {
        if (nIndex < EVEN_START)
            return std::bit_width((nIndex >> FIRST_SHIFT) + 1) - 1;
        return DOUBLINGS + 1 + ((nIndex - EVEN_START) >> LAST_SHIFT);
    }
    static constexpr size_t StartOf(size_t nBlock)
    {
        if (nBlock <= DOUBLINGS)
            return ((static_cast<size_t>(1) << nBlock) - 1) << FIRST_SHIFT;
        return EVEN_START + ((nBlock - DOUBLINGS - 1) << LAST_SHIFT);
    }
    static constexpr size_t CapacityOf(size_t nBlock)
    {
        return static_cast<size_t>(1) << (std::min(nBlock, DOUBLINGS) + FIRST_SHIFT);
    }

    // Unchecked: nIndex lies in a block made by Reserve.
    Block& Locate(size_t nIndex, size_t& nSlot) const
    {
        const size_t nBlock = BlockOf(nIndex);
        nSlot = nIndex - StartOf(nBlock);
        return *m_arBlock[nBlock];
    }

    // Slots [nFrom, nFrom + nCount) to [nTo, nTo + nCount), nTo below nFrom,
    // oldest first: move(to block, to slot, from block, from slot, n) gets
    // runs that stay inside one block on both sides.
    template <class Move>
    void MoveDown(size_t nTo, size_t nFrom, size_t nCount, Move move) const
    {
        while (nCount > 0) {
            size_t nToSlot;
            size_t nFromSlot;
            Block& to = Locate(nTo, nToSlot);
            Block& from = Locate(nFrom, nFromSlot);
            const size_t n = std::min({nCount, CapacityOf(BlockOf(nTo)) - nToSlot,
                CapacityOf(BlockOf(nFrom)) - nFromSlot});
            move(to, nToSlot, from, nFromSlot, n);
            nTo += n;
            nFrom += n;
            nCount -= n;
        }
    }

    // f(block, nStart) for each block that holds slots below nEnd, nStart the
    // index of its first slot.
    template <class F>
    void ForEachBlock(size_t nEnd, F f) const
    {
        for (size_t nBlock = 0; nBlock < m_arBlock.size() && StartOf(nBlock) < nEnd; ++nBlock)
            f(*m_arBlock[nBlock], StartOf(nBlock));
    }

    // Makes the blocks that hold slots [0, nSize); blocks are never freed.
    void Reserve(size_t nSize)
    {
        while (StartOf(m_arBlock.size()) < nSize)
            m_arBlock.push_back(std::make_unique<Block>(CapacityOf(m_arBlock.size())));
    }

private:
    std::vector<std::unique_ptr<Block>> m_arBlock;
};

// A slot of a series' columns as the series hands it out: a view of the
// slot made on demand, so that nothing is kept a slot beside the columns. It
// reads as a pointer to T, null for an empty slot; only a named view turns
// into a T*, which stays valid while the view does.
template <class T, class Columns>
class CTASlotRef {
public:
    CTASlotRef() : m_view(static_cast<Columns*>(NULL), 0) {}
    CTASlotRef(Columns* pColumns, size_t nSlot) : m_view(pColumns, nSlot) {}
    CTASlotRef(const CTASlotRef& other) : m_view(other.m_view.m_pColumns, other.m_view.m_nSlot) {}
    CTASlotRef& operator=(const CTASlotRef& other)
    {
        m_view.m_pColumns = other.m_view.m_pColumns;
        m_view.m_nSlot = other.m_view.m_nSlot;
        return *this;
    }

    explicit operator bool() const { return m_view.m_pColumns != NULL; }
    bool operator==(std::nullptr_t) const { return m_view.m_pColumns == NULL; }
    T* operator->() const { return &m_view; }
    T& operator*() const { return m_view; }
    operator T*() const& { return m_view.m_pColumns != NULL ? &m_view : NULL; }
    operator T*() const&& = delete;

private:
    mutable T m_view;
};
