#include "charts/indicators/TATableRows.h"

#include <cstring>

namespace {

constexpr int SLOT_SIZE = 8;

// The chart's tables are two to five slots wide; any other width strides as six.
int RowStride(int nWidth)
{
    return nWidth >= 2 && nWidth <= 5 ? nWidth : 6;
}

const unsigned char* SlotAt(const void* pRows, int nRow, int nWidth, int nSlot)
{
    size_t offset = (static_cast<size_t>(nRow) * static_cast<size_t>(RowStride(nWidth)) + static_cast<size_t>(nSlot)) *
                    SLOT_SIZE;
    return static_cast<const unsigned char*>(pRows) + offset;
}

} // namespace

LONG GetTableDate(const void* pRows, int nRow, int nRows, int nWidth)
{
    if (pRows == NULL || nRow < 0 || nRow >= nRows)
        return 0;
    LONG lDate;
    std::memcpy(&lDate, SlotAt(pRows, nRow, nWidth, 0), sizeof(lDate));
    return lDate;
}

double GetTableValue(const void* pRows, int nRow, int nRows, int nWidth, int nValue)
{
    if (pRows == NULL || nRow < 0 || nRow >= nRows || nValue < 0 || nValue > 3)
        return 0.0;
    if (nWidth < 2 || nWidth > 5 || nValue >= nWidth - 1)
        return 0.0;
    double dValue;
    std::memcpy(&dValue, SlotAt(pRows, nRow, nWidth, nValue + 1), sizeof(dValue));
    return dValue;
}
