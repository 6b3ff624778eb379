// A key whose numbered lists the index-pane benchmarks write row by row.
#pragma once

#include "outside/muStock/StockKey.h"

#include <map>
#include <vector>

// Answers the stock key's reads from two in-memory maps: tick rows by list number and quote fields
// by field number. Benchmarks append rows through List, which creates an absent list, and the
// overrides look them up without creating entries. An absent list, row or field reads as
// MU_NOVALUE.
class CIndexBenchKey : public CStockKey {
public:
    using Row = std::map<int, int>;

    std::vector<Row>& List(int nList) { return m_lists[nList]; }
    void SetQuoteField(int nField, int nValue) { m_quote[nField] = nValue; }

    int GetTickCurrentIndex(int nList) const override
    {
        // Returns the row count, not the last index: 270 rows give 270, and the valid indexes are
        // 0 to 269.
        auto it = m_lists.find(nList);
        return it != m_lists.end() ? static_cast<int>(it->second.size()) : 0;
    }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        auto it = m_lists.find(nList);
        if (it == m_lists.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size()))
            return MU_NOVALUE;
        const Row& row = it->second[static_cast<size_t>(nIndex)];
        auto field = row.find(nFieldID);
        return field != row.end() ? field->second : MU_NOVALUE;
    }
    int GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int = 0) const override
    {
        const int nValue = GetTickField(nList, nIndex, nFieldID);
        // An absent value is formatted too, as the number MU_NOVALUE.
        strText.Format("%d", nValue);
        return nValue;
    }
    int GetField(int nFieldID) const override
    {
        auto it = m_quote.find(nFieldID);
        return it != m_quote.end() ? it->second : MU_NOVALUE;
    }

private:
    std::map<int, std::vector<Row>> m_lists;
    std::map<int, int> m_quote;
};
