// A stock key whose tick arrays are the test's own integers, element 0 read
// as text too, for the order-queue and single-price readers.
#pragma once

#include "outside/muStock/StockKey.h"

#include <map>
#include <vector>

class CQueueArrayKey : public CStockKey {
public:
    void SetArray(int nKind, std::vector<int> values) { m_arrays[nKind] = std::move(values); }

    int GetTickCurrentIndex(int nList) const override
    {
        const auto it = m_arrays.find(nList);
        return it != m_arrays.end() ? static_cast<int>(it->second.size()) : 0;
    }
    int GetTickField(int nList, int nIndex, int) const override
    {
        const auto it = m_arrays.find(nList);
        if (it == m_arrays.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size()))
            return static_cast<int>(0x80000000);
        return it->second[static_cast<size_t>(nIndex)];
    }
    int GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int) const override
    {
        const int value = GetTickField(nList, nIndex, nFieldID);
        strText.Format("%d.%02d", value / 100, value % 100);
        return value;
    }

private:
    std::map<int, std::vector<int>> m_arrays;
};
