// CRowRecordIndex: the mirror record each reply row made, by the row's
// index, so that the row's detail lines hang under their own record: rows
// are sorted, and the proxy's list may hold records from before.
#pragma once

#include "platform/core/PtrArray.h"

class CRowRecordIndex {
public:
    void Clear() { m_records.RemoveAll(); }
    void Set(int nRow, void* pRecord) { m_records.SetAtGrow(nRow, pRecord); }
    // NULL for a row that made no record.
    template <class TRecord>
    TRecord* At(int nRow) const
    {
        return nRow >= 0 && nRow < m_records.GetSize() ? static_cast<TRecord*>(m_records[nRow]) : NULL;
    }

private:
    CPtrArray m_records;
};
