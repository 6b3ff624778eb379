// A Hong Kong queue array as the quote server sends it: one value a row.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"

#include <vector>

inline std::vector<ZNListRow> HKQueueRows(const std::vector<int>& values)
{
    std::vector<ZNListRow> rows;
    for (int nValue : values) {
        ZNListRow row = {};
        row.m_nCount = 1;
        row.m_nFields[0] = 48;
        row.m_nValues[0] = nValue;
        rows.push_back(row);
    }
    return rows;
}
