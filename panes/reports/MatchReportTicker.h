// What the match report marquee scrolls: the 10 newest fills, handed out
// one at a time in rotation, or a placeholder line while there are none.
#pragma once

#include "panes/reports/MatchReportLine.h"
#include "platform/afx.h"

#include <deque>

class CMatchReportLineList;
class CMsgSymbol;

#define MATCHREPORT_TICKER_LINES 10

class CMatchReportTicker {
public:
    // One line a text of the last update, a two-leg fill in one; FALSE for NULL.
    BOOL AddFromMessage(CMsgSymbol* pSymbol);
    BOOL LoadFromList(const CMatchReportLineList& list);
    BOOL GetNextLine(CMatchReportLine* pLine);
    void ClearRecent() { m_recent.clear(); }
    void ClearQueue() { m_queue.clear(); }
    int GetRecentCount() const { return static_cast<int>(m_recent.size()); }

private:
    // Newest first.
    std::deque<CMatchReportLine> m_recent;
    // The next line to show first.
    std::deque<CMatchReportLine> m_queue;
};
