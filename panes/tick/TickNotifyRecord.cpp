/*
 * Decodes a raw quote notification once, in the constructor, into a symbol and a bounded list of
 * ids, which the other methods test without reading the record again.
 */
#include "panes/tick/TickNotifyRecord.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstring>

namespace {

const int kSymbolSize = 20;
const int kCountOffset = 20;
const int kIDsOffset = 24;
const int kMaxIDs = 25;

} // namespace

CTickNotifyRecord::CTickNotifyRecord(int nKind, const void* pRecord) : m_nKind(nKind), m_pRecord(pRecord)
{
    if (pRecord == NULL)
        return;
    const char* p = static_cast<const char*>(pRecord);
    // A symbol that fills all 20 bytes has no terminator, so the length is bounded here.
    m_strSymbol = CString(p, static_cast<int>(strnlen(p, kSymbolSize)));
    if (nKind == 4 || nKind == 5) {
        int nCount = 0;
        memcpy(&nCount, p + kCountOffset, sizeof(nCount));
        // Clamping keeps the loop inside m_anIDs: a count of 40 reads 25 ids, the last at byte 24
        // + 2 * 24 = 72, and a negative count reads none.
        m_nCount = std::clamp(nCount, 0, kMaxIDs);
        for (int i = 0; i < m_nCount; ++i) {
            short nID = 0;
            memcpy(&nID, p + kIDsOffset + 2 * i, sizeof(nID));
            m_anIDs[i] = nID;
        }
    } else if (nKind == 6) {
        short nID = 0;
        memcpy(&nID, p + kCountOffset, sizeof(nID));
        m_anIDs[0] = nID;
        m_nCount = 1;
    }
}

BOOL CTickNotifyRecord::IsForKey(CStockKey* pKey) const
{
    if (m_pRecord == NULL || pKey == NULL)
        return FALSE;
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    if (m_nKind == 3)
        return m_strSymbol == strID || m_strSymbol == strReadID;
    return m_strSymbol.CompareNoCase(strID) == 0 || m_strSymbol.CompareNoCase(strReadID) == 0;
}

BOOL CTickNotifyRecord::NamesList(int nList) const
{
    // A negative count was clamped to 0, so it names every list as well.
    if ((m_nKind == 4 || m_nKind == 5) && m_nCount == 0)
        return TRUE;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_anIDs[i] == nList)
            return TRUE;
    }
    return FALSE;
}
