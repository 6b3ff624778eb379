/*
 * Holds one message subscription and a local copy of its records. Open registers the pair with the
 * library and gets the handle that UpdateData needs; Close gives both back. UpdateData copies a
 * range of records into the array and notes which stored texts differ from before, for IsChanged
 * to answer. The server counts records from 1, while the array, the changed list and m_nFirst
 * count from 0.
 */
#include "servers/MsgSymbol.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKObj.h"

#include <cstring>

namespace {

const CMULog s_log;

// No server answer holds more records than this; a larger range is refused
// before the array grows for it.
const int MAX_RECORDS = 1 << 20;

} // namespace

CMsgSymbol::CMsgSymbol(int nIndex, int nAccKind, LPCTSTR pszMsgID, LPCTSTR pszMsgKey, LPCTSTR pszAccount,
    int nAddFlag)
    : m_nIndex(nIndex)
    , m_nAccKind(nAccKind)
    , m_strMsgID(pszMsgID)
    , m_strMsgKey(pszMsgKey)
    , m_strAccount(pszAccount)
    , m_nAddFlag(nAddFlag)
    , m_hSymbol(NULL)
    , m_header {}
    , m_nStateValue(0)
    , m_nReserved(0)
    , m_nRefCount(0)
    , m_nFirst(0)
    , m_nCount(0)
{
}

BOOL CMsgSymbol::Open()
{
    if (m_strMsgID.IsEmpty() || m_strMsgKey.IsEmpty())
        return FALSE;
    if (ZKAddMsg(m_strMsgID, m_strMsgKey, m_nAddFlag) == 0)
        return FALSE;
    // The handle can be asked for once the pair is added. A null handle still gives TRUE here, and
    // UpdateData then refuses to run.
    m_hSymbol = ZKGetMsgSymbol(m_strMsgID, m_strMsgKey);
    return TRUE;
}

BOOL CMsgSymbol::Close()
{
    if (m_hSymbol != NULL) {
        ZKReleaseMsgSymbol(m_hSymbol);
        m_hSymbol = NULL;
    }
    if (!m_strMsgID.IsEmpty() && !m_strMsgKey.IsEmpty())
        ZKRemoveMsg(m_strMsgID, m_strMsgKey);
    return TRUE;
}

void CMsgSymbol::Release()
{
    // The count stops at 0, and reaching it neither closes the subscription nor deletes the
    // object.
    if (m_nRefCount > 0)
        --m_nRefCount;
}

BOOL CMsgSymbol::UpdateData(int nIndex, int nCount)
{
    // Record -1 and ranges past any answer would index outside the array.
    if (m_hSymbol == NULL || nIndex < 1 || nCount < 1 || nCount > MAX_RECORDS || nIndex > MAX_RECORDS - nCount)
        return FALSE;
    // The whole range must be there: records 5 to 7 (nIndex 5, nCount 3) need a count of at least
    // 7. They go to slots 4 to 6.
    if (ZKGetMsgSymbolCount(m_hSymbol) < nIndex + nCount - 1)
        return FALSE;
    ZKGetMsgSymbolHeader(m_hSymbol, &m_header);
    BYTE* pBlock = NULL;
    long nLen = 0;
    long nGot = ZKGetMsgSymbolData(m_hSymbol, &pBlock, &nLen, nIndex, nCount);
    // The block is released with delete[] on this path as well as after the copy.
    if (nLen <= 0 || pBlock == NULL) {
        delete[] pBlock;
        return FALSE;
    }
    // A library that delivers more than was asked stays within the range.
    int n = nGot < 0 ? 0 : (nGot > nCount ? nCount : static_cast<int>(nGot));
    int nFirst = nIndex - 1;
    if (m_arRecords.GetSize() < nFirst + n)
        m_arRecords.SetSize(nFirst + n);
    // The changed list describes the latest copied range alone; the refusals above leave the
    // former list in place.
    m_arChanged.RemoveAll();
    BOOL bResult = FALSE;
    for (int j = nFirst; j < nFirst + n; ++j) {
        const char* pText =
            reinterpret_cast<const char*>(pBlock) + static_cast<size_t>(j - nFirst) * static_cast<size_t>(nLen);
        // nLen is the distance between records in the block. A text that fills its whole slot has
        // no terminator, so the search for one stops at nLen.
        CString strText(pText, static_cast<int>(strnlen(pText, static_cast<size_t>(nLen))));
        // An empty slot is filled without being marked, an equal text is skipped, and a different
        // text is marked and replaced.
        if (!m_arRecords[j].IsEmpty()) {
            if (m_arRecords[j] == strText)
                continue;
            m_arChanged.Add(static_cast<UINT>(j));
        }
        m_arRecords[j] = strText;
        bResult = TRUE;
    }
    delete[] pBlock;
    m_nFirst = nFirst;
    m_nCount = n;
    s_log(MULOG_LEVEL_SUMMARY).Write("CMsgSymbol::UpdateData(Index, Count)%d %d\n", nFirst, n);
    return bResult;
}

void CMsgSymbol::Clear()
{
    m_arRecords.RemoveAll();
    m_arChanged.RemoveAll();
    m_nFirst = 0;
    m_nCount = 0;
}

void CMsgSymbol::MarkAllChanged()
{
    // Makes the whole array count as the last updated range, so IsChanged answers TRUE for each
    // stored record.
    int n = static_cast<int>(m_arRecords.GetSize());
    m_arChanged.SetSize(n);
    for (int i = 0; i < n; ++i)
        m_arChanged[i] = static_cast<UINT>(i);
    m_nFirst = 0;
    m_nCount = n;
}

BOOL CMsgSymbol::IsChanged(int n) const
{
    // n is the array position from 0, not the server's record number.
    for (INT_PTR i = 0; i < m_arChanged.GetSize(); ++i) {
        if (static_cast<int>(m_arChanged[i]) == n)
            return TRUE;
    }
    return FALSE;
}

BOOL CMsgSymbol::SetInstData(LPCTSTR psz)
{
    m_strInstData = psz;
    s_log(MULOG_LEVEL_SUMMARY).Write("CMsgSymbol::SetInstData(sData) %s\n", m_strInstData);
    return 1;
}

BOOL CMsgSymbol::SetDynamicInstData(CString str)
{
    m_strInstData = std::move(str);
    s_log(MULOG_LEVEL_SUMMARY).Write("CMsgSymbol::SetDynamicInstData(strData) %s\n", m_strInstData);
    return 1;
}
