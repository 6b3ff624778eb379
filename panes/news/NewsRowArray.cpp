/*
 * Builds one array of uniform rows from two sources: packed symbol news records and the headlines
 * of a news list. Both loaders append to the rows already there, while InsertHeadlines puts new
 * headlines in front. Each row's nSource tells the two kinds apart, 1 for symbol news and 0 for
 * headlines, and FindFirstRowOfSource relies on it.
 */
#include "panes/news/NewsRowArray.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/news/NewsList.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

void CopyField(char* pDest, size_t nDest, const char* pSource, size_t nSource)
{
    // The source may fill its field without a terminator, and nDest must be at least 1. Nine
    // characters copied into a 9-byte target keep the first eight, with the terminator at index 8.
    const size_t n = std::min(strnlen(pSource, nSource), nDest - 1);
    memcpy(pDest, pSource, n);
    pDest[n] = '\0';
}

} // namespace

NewsRow CNewsRowArray::RowOfHeadline(CNewsList* pList, int nIndex)
{
    NewsRow row;
    // Zeroing leaves nSource at 0, which marks a headline row, and gives a blank row when the
    // headline cannot be read.
    memset(&row, 0, sizeof(row));
    NewsHeadline h;
    if (pList == NULL || !pList->GetHeadline(nIndex, &h))
        return row;
    CopyField(row.szProvider, sizeof(row.szProvider), h.m_szProvider, sizeof(h.m_szProvider));
    CopyField(row.szDate, sizeof(row.szDate), h.m_szDate, sizeof(h.m_szDate));
    CopyField(row.szTime, sizeof(row.szTime), h.m_szTime, sizeof(h.m_szTime));
    CopyField(row.szTitle, sizeof(row.szTitle), h.m_szTitle, sizeof(h.m_szTitle));
    row.cCode = h.m_cCode;
    CopyField(row.szText, sizeof(row.szText), h.m_szText, sizeof(h.m_szText));
    row.nSerial = h.m_nSerial;
    row.nTagCount = h.m_nTagCount;
    row.nBlockLength = h.m_nBlockLength;
    return row;
}

BOOL CNewsRowArray::LoadSymbolNews(const char* pRecords, int nCount)
{
    if (pRecords == NULL)
        return FALSE;
    try {
        for (int i = 0; i < nCount; ++i) {
            // Fields sit at fixed byte offsets, for example the date in bytes 25 to 33 and the
            // title from byte 44, so pRecords must hold nCount whole records.
            const char* p = pRecords + static_cast<size_t>(i) * NEWS_SYMBOL_RECORD_SIZE;
            NewsRow row;
            memset(&row, 0, sizeof(row));
            CopyField(row.szSymbol, sizeof(row.szSymbol), p, 20);
            CopyField(row.szProvider, sizeof(row.szProvider), p + 20, 5);
            CopyField(row.szDate, sizeof(row.szDate), p + 25, 9);
            CopyField(row.szTime, sizeof(row.szTime), p + 34, 7);
            // Copied bytewise, since the position in the buffer need not be aligned for the type.
            memcpy(&row.nSerial, p + 42, sizeof(row.nSerial));
            CopyField(row.szTitle, sizeof(row.szTitle), p + 44, 82);
            row.nSource = 1;
            m_rows.push_back(row);
        }
    } catch (const std::bad_alloc&) {
        // Rows added before memory ran out stay in the array.
        return FALSE;
    }
    return TRUE;
}

BOOL CNewsRowArray::LoadHeadlines(CNewsList* pList)
{
    if (pList == NULL)
        return FALSE;
    try {
        for (int i = 0; i < pList->GetCount(); ++i)
            m_rows.push_back(RowOfHeadline(pList, i));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CNewsRowArray::InsertHeadlines(CNewsList* pList, int n)
{
    if (pList == NULL || pList->GetCount() < n)
        return FALSE;
    try {
        // Going backwards keeps the list's order: with n = 3, headlines 2, 1 and 0 are each put in
        // front, ending as 0, 1, 2 before the old rows.
        for (int i = n - 1; i >= 0; --i)
            m_rows.insert(m_rows.begin(), RowOfHeadline(pList, i));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CNewsRowArray::GetRow(int i, NewsRow* p) const
{
    if (p == NULL || i < 0 || i >= GetCount())
        return FALSE;
    *p = m_rows[static_cast<size_t>(i)];
    return TRUE;
}

int CNewsRowArray::FindRow(const NewsRow* p) const
{
    if (p == NULL)
        return -1;
    // A match needs provider, date, time and title to be equal; serial, symbol and source are not
    // compared.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const NewsRow& r = m_rows[i];
        if (strcmp(r.szProvider, p->szProvider) == 0 && strcmp(r.szDate, p->szDate) == 0
            && strcmp(r.szTime, p->szTime) == 0 && strcmp(r.szTitle, p->szTitle) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void CNewsRowArray::Reset()
{
    ZNUpdateNews("");
    RemoveAll();
}

int CNewsRowArray::FindFirstRowOfSource(BOOL bFlag) const
{
    // TRUE looks for the first headline row, FALSE for the first symbol news row.
    const short nWanted = bFlag ? 0 : 1;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].nSource == nWanted)
            return static_cast<int>(i);
    return -1;
}
