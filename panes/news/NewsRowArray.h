// Flat rows of news for the tick pane's news windows: the headlines of a
// headline list, or the quote hub's news of one symbol.
#pragma once

#include "platform/afx.h"

#include <memory>
#include <vector>

class CNewsList;

struct NewsRow {
    char szSymbol[20];
    char szProvider[5];
    char szDate[9];
    char szTime[7];
    char szTitle[81];
    char cCode;
    char szText[33];
    short nSerial;
    short nTagCount;
    const void* pTags;
    short nBlockLength;
    const void* pBlock;
    // 1 the hub's news of a symbol, 0 a headline list.
    short nSource;
};

// One record of the hub's per-symbol news.
constexpr int NEWS_SYMBOL_RECORD_SIZE = 126;

class CNewsRowArray {
public:
    CNewsRowArray() = default;
    virtual ~CNewsRowArray() = default;

    // The hub's 126-byte records, appended in order.
    BOOL LoadSymbolNews(const char* pRecords, int nCount);
    BOOL LoadHeadlines(CNewsList* pList);
    // The list's first n headlines at the front, in the list's order.
    BOOL InsertHeadlines(CNewsList* pList, int n);
    void RemoveAll() { m_rows.clear(); }
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    BOOL GetRow(int i, NewsRow* p) const;
    // The first row of the same provider, date, time and title; -1.
    int FindRow(const NewsRow* p) const;
    // Tells the data server the symbol news are no longer wanted.
    void Reset();
    // The first list row with bFlag, the first symbol row without; -1.
    int FindFirstRowOfSource(BOOL bFlag) const;

    static NewsRow RowOfHeadline(CNewsList* pList, int nIndex);

private:
    std::vector<NewsRow> m_rows;
};
