// A quote notification record as the tick sub-windows read it: the symbol
// text ending at byte 20, and for kinds 4 and 5 a count at byte 20 and that
// many 16-bit list ids from byte 24 (at most 25), for kind 6 one id at byte 20.
#pragma once

#include "platform/afx.h"

class CStockKey;

class CTickNotifyRecord {
public:
    CTickNotifyRecord(int nKind, const void* pRecord);

    BOOL IsValid() const { return m_pRecord != NULL; }
    CString GetSymbol() const { return m_strSymbol; }
    // Kind 3 names the key's ID or read ID exactly, other kinds ignoring case.
    BOOL IsForKey(CStockKey* pKey) const;
    // Kinds 4 and 5: the ids; kind 6 its one id.
    int GetCount() const { return m_nCount; }
    int GetID(int i) const { return i >= 0 && i < m_nCount ? m_anIDs[i] : 0; }
    // A kind-4 or kind-5 record with no ids names every list.
    BOOL NamesList(int nList) const;

private:
    int m_nKind;
    const void* m_pRecord;
    CString m_strSymbol;
    int m_nCount = 0;
    int m_anIDs[25] = {};
};
