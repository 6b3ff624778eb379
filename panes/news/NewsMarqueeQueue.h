// What a scrolling bar shows next of a headline list: the headlines that
// came after the last one taken, one at a time, and the latest ten for
// repeats once the queue runs dry.
#pragma once

#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

#include <deque>

class CNewsList;

struct NewsMarqueeEntry {
    CString strTime;
    CString strTitle;
    CString strSymbols;
    NewsHeadline headline;
};

class CNewsMarqueeQueue {
public:
    static constexpr size_t MAX_ENTRIES = 10;

    CNewsMarqueeQueue();
    virtual ~CNewsMarqueeQueue() = default;

    void Reset();
    // The headlines newer than the last one taken, oldest first.
    void TakeNewHeadlines(CNewsList* pList);
    // The head of the queue; an empty queue is refilled with the list's ten
    // newest, or with the history when the list has none.
    BOOL GetNext(NewsMarqueeEntry* pOut, CNewsList* pList);
    int GetQueueCount() const { return static_cast<int>(m_queue.size()); }
    int GetHistoryCount() const { return static_cast<int>(m_history.size()); }

private:
    static void AddHead(std::deque<NewsMarqueeEntry>& entries, const NewsMarqueeEntry& entry);
    static BOOL MakeEntry(CNewsList* pList, int nIndex, NewsMarqueeEntry& entry);

    std::deque<NewsMarqueeEntry> m_queue;
    std::deque<NewsMarqueeEntry> m_history;
    NewsHeadline m_last;
};
