/*
 * Feeds a scrolling display from two deques of bounded length that are filled at the front.
 * TakeNewHeadlines copies new headlines into both and moves m_last on; GetNext drains only the
 * queue and refills it when it is empty. Entries are copies, so they outlive the list they came
 * from.
 */
#include "panes/news/NewsMarqueeQueue.h"

#include "panes/news/NewsList.h"

#include <algorithm>
#include <cstring>

CNewsMarqueeQueue::CNewsMarqueeQueue()
{
    memset(&m_last, 0, sizeof(m_last));
}

void CNewsMarqueeQueue::Reset()
{
    memset(&m_last, 0, sizeof(m_last));
    m_queue.clear();
    m_history.clear();
}

void CNewsMarqueeQueue::AddHead(std::deque<NewsMarqueeEntry>& entries, const NewsMarqueeEntry& entry)
{
    // A full deque drops its back, the entry that was added first.
    if (entries.size() >= MAX_ENTRIES)
        entries.pop_back();
    entries.push_front(entry);
}

BOOL CNewsMarqueeQueue::MakeEntry(CNewsList* pList, int nIndex, NewsMarqueeEntry& entry)
{
    const CNewsItem* pItem = pList->GetItem(nIndex);
    if (pItem == NULL)
        return FALSE;
    entry.headline = pItem->m_headline;
    entry.strTime = NewsFieldText(entry.headline.m_szTime, sizeof(entry.headline.m_szTime));
    entry.strTitle = pItem->GetTitle();
    entry.strSymbols = pItem->m_strSymbols;
    return TRUE;
}

void CNewsMarqueeQueue::TakeNewHeadlines(CNewsList* pList)
{
    if (pList == NULL || pList->GetCount() == 0)
        return;
    const int nLast = pList->FindHeadline(&m_last);
    // Older ones would only pass through lists that keep the newest ten.
    const int nStart = std::min(nLast >= 0 ? nLast - 1 : pList->GetCount() - 1, static_cast<int>(MAX_ENTRIES) - 1);
    for (int i = nStart; i >= 0; --i) {
        NewsMarqueeEntry entry;
        if (!MakeEntry(pList, i, entry))
            continue;
        m_last = entry.headline;
        AddHead(m_queue, entry);
        AddHead(m_history, entry);
    }
}

BOOL CNewsMarqueeQueue::GetNext(NewsMarqueeEntry* pOut, CNewsList* pList)
{
    if (pOut == NULL)
        return FALSE;
    if (m_queue.empty()) {
        if (pList == NULL || pList->GetCount() == 0) {
            // A copy, so the history stays whole for the next repeat.
            m_queue = m_history;
        } else {
            for (int i = std::min(static_cast<int>(MAX_ENTRIES) - 1, pList->GetCount() - 1); i >= 0; --i) {
                NewsMarqueeEntry entry;
                if (MakeEntry(pList, i, entry))
                    AddHead(m_queue, entry);
            }
        }
    }
    if (m_queue.empty())
        return FALSE;
    *pOut = m_queue.front();
    m_queue.pop_front();
    return TRUE;
}
