// The quote library's money-flow table replaced by one group of a given
// number of members, taken round the members the market lists.
#pragma once

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"

#include <vector>

namespace zultest {

inline bool UseOneMoneyFlowGroup(int nCount)
{
    auto* pRows = const_cast<CPtrArray*>(CStockKey::GetInfoArray(MU_INFO_MONEYFLOW));
    if (pRows == nullptr || pRows->IsEmpty())
        return false;
    std::vector<CString> codes;
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i)
        codes.push_back(static_cast<CStringArray*>(pRows->GetAt(i))->GetAt(5));
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i)
        delete static_cast<CStringArray*>(pRows->GetAt(i));
    pRows->RemoveAll();
    for (int i = 0; i < nCount; ++i) {
        auto* pRow = new CStringArray;
        for (LPCTSTR pszText : {"台股", "1", "1", "上市類股", "1"})
            pRow->Add(pszText);
        pRow->Add(codes[static_cast<size_t>(i) % codes.size()]);
        pRow->Add("M");
        pRows->Add(pRow);
    }
    return true;
}

} // namespace zultest
