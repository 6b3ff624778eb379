// A key whose quote fields the test sets; the others are the symbol's own.
#pragma once

#include "outside/muStock/StockKey.h"

#include <map>

class CValueKey : public CStockKey {
public:
    using CStockKey::GetFieldString;
    void SetField(int nFieldID, int nValue) { m_fields[nFieldID] = nValue; }
    int GetField(int nFieldID) const override
    {
        auto it = m_fields.find(nFieldID);
        return it != m_fields.end() ? it->second : CStockKey::GetField(nFieldID);
    }
    int GetFieldString(int nFieldID, CString& strText, int nMode = 0) const override
    {
        auto it = m_fields.find(nFieldID);
        if (it == m_fields.end())
            return CStockKey::GetFieldString(nFieldID, strText, nMode);
        if (it->second == MU_NOVALUE)
            strText.Empty();
        else
            strText.Format("%d", it->second);
        return it->second;
    }
    std::map<int, int> m_fields;
};
