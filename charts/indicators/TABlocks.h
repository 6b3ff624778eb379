// The blocks a series' columns are grown in. Block b holds FIRST_SLOTS << b
// slots: a short series stays small, a long one has few blocks, and a block
// once made never moves or grows, so what points into it stays valid.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

template <class Block>
class CTABlocks {
public:
    static constexpr size_t FIRST_SHIFT = 8;

    static size_t BlockOf(size_t nIndex) { return std::bit_width((nIndex >> FIRST_SHIFT) + 1) - 1; }
    static size_t StartOf(size_t nBlock) { return ((static_cast<size_t>(1) << nBlock) - 1) << FIRST_SHIFT; }
    static size_t CapacityOf(size_t nBlock) { return static_cast<size_t>(1) << (nBlock + FIRST_SHIFT); }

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

    // Makes the blocks that hold slots [0, nSize); blocks are never freed.
    void Reserve(size_t nSize)
    {
        while (StartOf(m_arBlock.size()) < nSize)
            m_arBlock.push_back(std::make_unique<Block>(CapacityOf(m_arBlock.size())));
    }

private:
    std::vector<std::unique_ptr<Block>> m_arBlock;
};

// The objects a block hands out, one per slot, each made from the block's
// columns and its slot when the block is made, and never moved.
template <class T, class Columns>
class CTASlotObjects {
public:
    CTASlotObjects(Columns* pColumns, size_t nCapacity)
        : m_pObject(std::allocator<T>().allocate(nCapacity)), m_nCapacity(nCapacity)
    {
        for (size_t i = 0; i < nCapacity; ++i)
            ::new (static_cast<void*>(m_pObject + i)) T(pColumns, i);
    }
    ~CTASlotObjects()
    {
        for (size_t i = 0; i < m_nCapacity; ++i)
            m_pObject[i].~T();
        std::allocator<T>().deallocate(m_pObject, m_nCapacity);
    }
    CTASlotObjects(const CTASlotObjects&) = delete;
    CTASlotObjects& operator=(const CTASlotObjects&) = delete;

    T& operator[](size_t nSlot) const { return m_pObject[nSlot]; }

private:
    T* m_pObject;
    size_t m_nCapacity;
};
