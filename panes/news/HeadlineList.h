// The headlines of one symbol that a tick news window shows: the news
// providers' items first, then the quote server's stock news, each as a
// fixed 176-byte record telling its source, date, time, title and kind.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

#include <cstddef>
#include <vector>

#define HEADLINE_KIND_PROVIDER 0
#define HEADLINE_KIND_STOCK 1

struct HeadlineRecord {
    char m_szSymbol[20];
    char m_szSource[5];
    char m_szDate[9];
    char m_szTime[7];
    char m_szTitle[131];
    short m_nKind;
    char m_pad[2];
};
static_assert(offsetof(HeadlineRecord, m_szSource) == 20);
static_assert(offsetof(HeadlineRecord, m_szDate) == 25);
static_assert(offsetof(HeadlineRecord, m_szTime) == 34);
static_assert(offsetof(HeadlineRecord, m_szTitle) == 41);
static_assert(offsetof(HeadlineRecord, m_nKind) == 172);
static_assert(sizeof(HeadlineRecord) == 176);

class CHeadlineList {
public:
    static HeadlineRecord FromProvider(const NewsHeadline& headline);
    static HeadlineRecord FromStockNews(const ZNStockNewsHeadline& headline);
    // A record that names its source, an eight-digit date and a time; the
    // others are outside data not to be shown.
    static BOOL IsComplete(const HeadlineRecord& record);
    // "MM/DD hh:mm" from the record's date and time digits; a missing digit
    // stays a dash.
    static CString TimeText(const HeadlineRecord& record);
    // The title without its trailing blanks.
    static CString TitleText(const HeadlineRecord& record);

    int GetCount() const { return static_cast<int>(m_records.size()); }
    // NULL out of range.
    const HeadlineRecord* GetAt(int nIndex) const;
    // Copies record nIndex; FALSE for NULL or an index out of range.
    BOOL GetRecord(int nIndex, void* pRecord) const;
    // The first record with the same source, date, time and title; -1 for
    // none or NULL.
    int FindRecord(const void* pRecord) const;
    // The first provider item (bProvider) or stock news item; -1 for none.
    int GetStockBase(BOOL bProvider) const;
    void Add(const HeadlineRecord& record) { m_records.push_back(record); }
    void InsertAt(int nIndex, const HeadlineRecord& record);
    void RemoveAll() { m_records.clear(); }

private:
    std::vector<HeadlineRecord> m_records;
};
