/*
 * Remembers indicator parameters by id and falls back to a default table shared by all maps. Both
 * setters pass through Store, and Lookup asks the map first and the defaults only when the id was
 * never stored. The default text of some indicators comes from a callback kept in a file-wide
 * pointer, so setting it affects every map at once.
 */
#include "charts/indicators/IndicatorInfoMap.h"

#include "base/TAIndicatorDefaults.h"

#include <utility>

namespace {

CIndicatorInfoMap::FirstInfoCodeSource g_pfnFirstInfoCode = NULL;

// Lets a caller pass NULL for an output it does not want.
void Write(int* pOut, int nValue)
{
    if (pOut != NULL)
        *pOut = nValue;
}

} // namespace

CIndicatorInfoMap::CIndicatorInfoMap() = default;

CIndicatorInfoMap::CIndicatorInfoMap(const CIndicatorInfoMap& other) : m_entries(other.m_entries) {}

CIndicatorInfoMap& CIndicatorInfoMap::operator=(const CIndicatorInfoMap& other)
{
    CIndicatorInfoMap copy(other);
    Swap(copy);
    return *this;
}

CIndicatorInfoMap::~CIndicatorInfoMap() = default;

void CIndicatorInfoMap::Swap(CIndicatorInfoMap& other)
{
    m_entries.swap(other.m_entries);
}

void CIndicatorInfoMap::SetAt(UINT nID, int p0, int p1, int p2, const CString& strText, int nOption)
{
    const int params[] = {p0, p1, p2};
    Store(nID, params, 3, strText, nOption);
}

// The fourth parameter is kept in the entry, but Lookup has outputs for the first three only.
void CIndicatorInfoMap::SetAt4(UINT nID, int p0, int p1, int p2, int p3, const CString& strText, int nOption)
{
    const int params[] = {p0, p1, p2, p3};
    Store(nID, params, 4, strText, nOption);
}

void CIndicatorInfoMap::Store(UINT nID, const int* pParams, int nCount, const CString& strText, int nOption)
{
    CArray<int, int> arParam;
    for (int i = 0; i < nCount; ++i)
        arParam.Add(pParams[i]);
    // Storing an id again replaces its whole entry; nothing of the earlier parameters, text or
    // option is merged in.
    m_entries.insert_or_assign(nID, IndicatorParamEntry(static_cast<int>(nID), strText, nOption, arParam));
}

BOOL CIndicatorInfoMap::Lookup(UINT nID, int* p0, int* p1, int* p2, CString* pText, int* pOption) const
{
    auto it = m_entries.find(nID);
    if (it == m_entries.end())
        return GetDefaultIndicatorParams(nID, p0, p1, p2, pText, pOption);
    const IndicatorParamEntry& entry = it->second;
    Write(p0, entry.GetParam(0));
    Write(p1, entry.GetParam(1));
    Write(p2, entry.GetParam(2));
    if (pText != NULL)
        *pText = entry.GetText();
    Write(pOption, entry.GetOption());
    return TRUE;
}

BOOL CIndicatorInfoMap::GetDefaultIndicatorParams(UINT nID, int* p0, int* p1, int* p2, CString* pText, int* pOption)
{
    // The table holds rows for these, but their defaults depend on the chart's
    // period and come from its settings.
    if (nID == 1002 || nID == 1004 || nID == 1030 || nID == 2001)
        return FALSE;
    // The first row with the id wins and ends the search. Outputs are written only after a match,
    // which is what leaves them untouched on FALSE.
    for (const TA_INDICATOR_DEFAULT& row : TAIndicatorDefaults) {
        if (row.nID != nID)
            continue;
        Write(p0, row.nParam[0]);
        Write(p1, row.nParam[1]);
        Write(p2, row.nParam[2]);
        if (pText != NULL) {
            // An id with a list ignores its row's own text, even while no source is set.
            const int nList = GetInfoListOf(nID);
            if (nList != 0)
                *pText = g_pfnFirstInfoCode != NULL ? g_pfnFirstInfoCode(nList) : CString();
            else
                *pText = row.pszText != NULL ? CString(row.pszText) : CString();
        }
        Write(pOption, row.nOption);
        return TRUE;
    }
    return FALSE;
}

void CIndicatorInfoMap::SetFirstInfoCodeSource(FirstInfoCodeSource pfnSource)
{
    // A plain store without a lock. The pointer is read at each default lookup, so a new source
    // counts from the next call on and entries already stored keep their text.
    g_pfnFirstInfoCode = pfnSource;
}

int CIndicatorInfoMap::GetInfoListOf(UINT nID)
{
    // These ids are the only ones whose default text is asked of the source: id 46, for example,
    // asks for the first code of list 24.
    switch (nID) {
    case 38:
        return 8;
    case 39:
        return 10;
    case 40:
        return 11;
    case 46:
        return 24;
    default:
        return 0;
    }
}
