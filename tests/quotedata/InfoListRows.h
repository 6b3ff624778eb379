// Rows of the quote library's information lists, as the quote server would
// send them, for the length of a test.
#pragma once

#include "outside/muStock/StockKey.h"

#include <initializer_list>

class CInfoListRows {
public:
    CInfoListRows() = default;
    ~CInfoListRows() { CStockKey::FreeInfoData(); }
    CInfoListRows(const CInfoListRows&) = delete;
    CInfoListRows& operator=(const CInfoListRows&) = delete;

    void Add(int nList, std::initializer_list<const char*> items)
    {
        CStockKey::AddInfoData(nList);
        auto* pRow = new CStringArray;
        for (const char* pszItem : items)
            pRow->Add(pszItem);
        // The library hands its lists out read-only; the server fills them.
        const_cast<CPtrArray*>(CStockKey::GetInfoArray(nList))->Add(pRow);
    }
};
