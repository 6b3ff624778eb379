// (price, volume) pairs with the index of the last one used: the bid/ask
// table keeps one per trade side, sized to the ticks, filled, then sorted.
#pragma once

#include "platform/afx.h"

class CPriceVolumeItem {
public:
    CPriceVolumeItem() = default;
    virtual ~CPriceVolumeItem() = default;
    CPriceVolumeItem(const CPriceVolumeItem&) = default;
    CPriceVolumeItem& operator=(const CPriceVolumeItem&) = default;

    void Set(int nPrice, int nVolume)
    {
        m_nPrice = nPrice;
        m_nVolume = nVolume;
    }
    int GetPrice() const { return m_nPrice; }
    int GetVolume() const { return m_nVolume; }

private:
    int m_nPrice = static_cast<int>(0x80000000);
    int m_nVolume = 0;
};

class CPriceVolumeArray : public CArray<CPriceVolumeItem, const CPriceVolumeItem&> {
public:
    void SetLast(int nLast) { m_nLast = nLast; }
    int GetLast() const { return m_nLast; }
    // Entries up to the last used (all of them with bAll) become price 0, volume 0.
    void Clear(BOOL bAll);
    void Sort(int (*pfnCompare)(const void*, const void*));
    // Lower prices first; equal prices compare equal, their order left open.
    static int ComparePrice(const void* a, const void* b);

private:
    int m_nLast = -1;
};
