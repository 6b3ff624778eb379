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

    // The list holds ROWS only.
    void Replace(int nList, std::initializer_list<std::initializer_list<const char*>> rows)
    {
        CStockKey::AddInfoData(nList);
        auto* pRows = const_cast<CPtrArray*>(CStockKey::GetInfoArray(nList));
        for (INT_PTR i = 0; i < pRows->GetSize(); ++i)
            delete static_cast<CStringArray*>(pRows->GetAt(i));
        pRows->RemoveAll();
        // Filled here, as asking for an empty market table reads it afresh.
        for (const auto& row : rows)
            pRows->Add(NewRow(row));
    }
    void Add(int nList, std::initializer_list<const char*> items)
    {
        CStockKey::AddInfoData(nList);
        // The library hands its lists out read-only; the server fills them.
        const_cast<CPtrArray*>(CStockKey::GetInfoArray(nList))->Add(NewRow(items));
    }

private:
    static CStringArray* NewRow(std::initializer_list<const char*> items)
    {
        auto* pRow = new CStringArray;
        for (const char* pszItem : items)
            pRow->Add(pszItem);
        return pRow;
    }
};
