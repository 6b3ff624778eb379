/*
 * Brings headlines from two kinds of source into one fixed record layout and keeps them in the
 * order the caller gives. FromProvider and FromStockNews build a record, and IsComplete tells
 * whether it is fit to show. Add and InsertAt store without checking, so a caller that wants the
 * check makes it first. An insertion shifts the indexes behind it, and FindRecord finds a record
 * again by its content.
 */
#include "panes/news/HeadlineList.h"

#include "panes/news/NewsItem.h"

#include <algorithm>
#include <cstring>

namespace {

template <size_t N, size_t M>
void CopyField(char (&to)[N], const char (&from)[M])
{
    // A longer text is cut to N - 1 characters. The zero fill ends the text and keeps the unused
    // bytes defined.
    memset(to, 0, N);
    memcpy(to, from, std::min(N - 1, strnlen(from, M)));
}

// Stops at the terminator or after N characters, so a field without a terminator is still compared
// within its bounds.
template <size_t N>
BOOL SameField(const char (&a)[N], const char (&b)[N])
{
    return strncmp(a, b, N) == 0;
}

HeadlineRecord EmptyRecord()
{
    HeadlineRecord record;
    memset(&record, 0, sizeof(record));
    return record;
}

} // namespace

HeadlineRecord CHeadlineList::FromProvider(const NewsHeadline& headline)
{
    HeadlineRecord record = EmptyRecord();
    CopyField(record.m_szSource, headline.m_szProvider);
    CopyField(record.m_szDate, headline.m_szDate);
    CopyField(record.m_szTime, headline.m_szTime);
    CopyField(record.m_szTitle, headline.m_szTitle);
    record.m_nKind = HEADLINE_KIND_PROVIDER;
    return record;
}

BOOL CHeadlineList::IsComplete(const HeadlineRecord& record)
{
    // Counts leading digits only: a date of "2024031" gives 7 and fails, while a time of "0930" or
    // "093015" passes.
    const auto digits = [](const char* psz, size_t nSize) {
        size_t n = 0;
        while (n < nSize && psz[n] >= '0' && psz[n] <= '9')
            ++n;
        return n;
    };
    return record.m_szSource[0] != '\0' && digits(record.m_szDate, sizeof(record.m_szDate)) == 8
        && digits(record.m_szTime, sizeof(record.m_szTime)) >= 4;
}

HeadlineRecord CHeadlineList::FromStockNews(const ZNStockNewsHeadline& headline)
{
    HeadlineRecord record = EmptyRecord();
    CopyField(record.m_szSymbol, headline.m_szKey);
    CopyField(record.m_szSource, headline.m_szText1);
    CopyField(record.m_szDate, headline.m_szText2);
    CopyField(record.m_szTime, headline.m_szText3);
    CopyField(record.m_szTitle, headline.m_szTitle);
    record.m_nKind = HEADLINE_KIND_STOCK;
    return record;
}

CString CHeadlineList::TimeText(const HeadlineRecord& record)
{
    // "20240315" and "0930" give "03/15 09:30". The year, characters 0 to 3, is skipped, and only
    // digits replace a dash.
    char szText[] = "--/-- --:--";
    const size_t nDate = strnlen(record.m_szDate, sizeof(record.m_szDate));
    const size_t nTime = strnlen(record.m_szTime, sizeof(record.m_szTime));
    const auto put = [&szText](int nAt, const char* pszFrom, size_t nLength, size_t i) {
        if (i < nLength && pszFrom[i] >= '0' && pszFrom[i] <= '9')
            szText[nAt] = pszFrom[i];
    };
    put(0, record.m_szDate, nDate, 4);
    put(1, record.m_szDate, nDate, 5);
    put(3, record.m_szDate, nDate, 6);
    put(4, record.m_szDate, nDate, 7);
    put(6, record.m_szTime, nTime, 0);
    put(7, record.m_szTime, nTime, 1);
    put(9, record.m_szTime, nTime, 2);
    put(10, record.m_szTime, nTime, 3);
    return szText;
}

CString CHeadlineList::TitleText(const HeadlineRecord& record)
{
    CString strTitle = NewsFieldText(record.m_szTitle, sizeof(record.m_szTitle));
    strTitle.TrimRight();
    return strTitle;
}

const HeadlineRecord* CHeadlineList::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? &m_records[static_cast<size_t>(nIndex)] : NULL;
}

BOOL CHeadlineList::GetRecord(int nIndex, void* pRecord) const
{
    const HeadlineRecord* pFound = GetAt(nIndex);
    if (pRecord == NULL || pFound == NULL)
        return FALSE;
    memcpy(pRecord, pFound, sizeof(HeadlineRecord));
    return TRUE;
}

int CHeadlineList::FindRecord(const void* pRecord) const
{
    if (pRecord == NULL)
        return -1;
    // The pointer is untyped and must lead to a whole HeadlineRecord. Symbol and kind take no part
    // in the match.
    HeadlineRecord wanted;
    memcpy(&wanted, pRecord, sizeof(wanted));
    for (size_t i = 0; i < m_records.size(); ++i) {
        const HeadlineRecord& r = m_records[i];
        if (SameField(r.m_szSource, wanted.m_szSource) && SameField(r.m_szDate, wanted.m_szDate)
            && SameField(r.m_szTime, wanted.m_szTime) && SameField(r.m_szTitle, wanted.m_szTitle))
            return static_cast<int>(i);
    }
    return -1;
}

// The result is a list index. Subtracting it from a later record's index gives that record's place
// within its kind, provided the kind lies in one unbroken run.
int CHeadlineList::GetStockBase(BOOL bProvider) const
{
    const short nKind = bProvider ? HEADLINE_KIND_PROVIDER : HEADLINE_KIND_STOCK;
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].m_nKind == nKind)
            return static_cast<int>(i);
    }
    return -1;
}

void CHeadlineList::InsertAt(int nIndex, const HeadlineRecord& record)
{
    // A negative index inserts at the front, and one past the end appends.
    const size_t nAt = static_cast<size_t>(std::clamp(nIndex, 0, GetCount()));
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(nAt), record);
}
