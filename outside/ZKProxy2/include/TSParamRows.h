// The parameter rows of a request: each a list of texts read by position.
// Endpoints may rewrite a row's texts in place before sending.
#pragma once

#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"

class TSParamRows {
public:
    TSParamRows() = default;
    TSParamRows(const TSParamRows&) = delete;
    TSParamRows& operator=(const TSParamRows&) = delete;
    ~TSParamRows() { RemoveAll(); }

    INT_PTR GetSize() const { return m_rows.GetSize(); }
    CStringArray& GetRow(INT_PTR nIndex) const { return *static_cast<CStringArray*>(m_rows[nIndex]); }
    CStringArray& AddRow()
    {
        CStringArray* pRow = new CStringArray;
        m_rows.Add(pRow);
        return *pRow;
    }
    void RemoveAll()
    {
        for (INT_PTR i = 0; i < m_rows.GetSize(); ++i)
            delete static_cast<CStringArray*>(m_rows[i]);
        m_rows.RemoveAll();
    }

private:
    CPtrArray m_rows;
};
