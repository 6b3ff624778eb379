#include "panes/tick/PriceVolumeArray.h"

#include <algorithm>
#include <vector>

void CPriceVolumeArray::Clear(BOOL bAll)
{
    if (m_nLast < 0)
        return;
    const INT_PTR nEnd = bAll ? GetSize() : std::min<INT_PTR>(m_nLast + 1, GetSize());
    for (INT_PTR i = 0; i < nEnd; ++i)
        ElementAt(i).Set(0, 0);
}

void CPriceVolumeArray::Sort(int (*pfnCompare)(const void*, const void*))
{
    const INT_PTR nCount = std::min<INT_PTR>(m_nLast + 1, GetSize());
    if (nCount <= 1)
        return;
    // The entries have a virtual destructor: sorted as objects, not as bytes.
    std::vector<CPriceVolumeItem> items(static_cast<size_t>(nCount));
    for (INT_PTR i = 0; i < nCount; ++i)
        items[static_cast<size_t>(i)] = GetAt(i);
    std::sort(items.begin(), items.end(), [pfnCompare](const CPriceVolumeItem& a, const CPriceVolumeItem& b) {
        return pfnCompare(&a, &b) < 0;
    });
    for (INT_PTR i = 0; i < nCount; ++i)
        ElementAt(i) = items[static_cast<size_t>(i)];
}

int CPriceVolumeArray::ComparePrice(const void* a, const void* b)
{
    const int nA = static_cast<const CPriceVolumeItem*>(a)->GetPrice();
    const int nB = static_cast<const CPriceVolumeItem*>(b)->GetPrice();
    return nA < nB ? -1 : nA > nB ? 1 : 0;
}
