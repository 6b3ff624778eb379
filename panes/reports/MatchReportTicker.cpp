/*
 * Feeds the marquee from two deques: one remembers recent lines, the other holds those still to be
 * shown and is used up line by line. New fills go to the front of both, so they are shown next,
 * and an emptied queue is filled again from the remembered lines.
 */
#include "panes/reports/MatchReportTicker.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "panes/reports/MatchReportLineList.h"
#include "servers/MsgSymbol.h"

#include <cstdlib>

namespace {

// The note of the placeholder line.
const UINT IDS_MATCH_NOREPORT = 47460;

void AddNewest(std::deque<CMatchReportLine>& lines, const CMatchReportLine& line)
{
    if (lines.size() >= MATCHREPORT_TICKER_LINES)
        lines.pop_back();
    lines.push_front(line);
}

}

BOOL CMatchReportTicker::AddFromMessage(CMsgSymbol* pSymbol)
{
    if (pSymbol == NULL)
        return FALSE;
    const int nTexts = static_cast<int>(pSymbol->m_arRecords.GetSize());
    for (int i = pSymbol->m_nFirst; i < pSymbol->m_nFirst + pSymbol->m_nCount; ++i) {
        if (i < 0 || i >= nTexts)
            continue;
        const CString& strText = pSymbol->m_arRecords[i];
        CMatchReportLine lines[2];
        if (CMatchReportLineList::ParseText(strText, i, pSymbol->m_strMsgID, lines) == 0)
            continue;
        CMatchReportLine line = lines[0];
        // A text starting with 11 and with a non-blank character at index 42 is parsed into a
        // fresh line, so nothing of the first parse is left in it. The length test must precede
        // the index.
        if (atoi(strText.Left(2)) == 11 && strText.GetLength() > 42 && strText[42] != ' ') {
            line = CMatchReportLine();
            line.ParseSpreadReport(strText, i, pSymbol->m_strMsgID);
        }
        AddNewest(m_recent, line);
        AddNewest(m_queue, line);
    }
    return TRUE;
}

BOOL CMatchReportTicker::LoadFromList(const CMatchReportLineList& list)
{
    m_recent.clear();
    m_queue.clear();
    CMatchReportLine line;
    for (int i = 0; list.GetLine(i, &line); ++i) {
        m_recent.push_back(line);
        m_queue.push_back(line);
    }
    return TRUE;
}

BOOL CMatchReportTicker::GetNextLine(CMatchReportLine* pLine)
{
    if (pLine == NULL)
        return FALSE;
    if (m_queue.empty()) {
        // With A, B and C remembered, calls return A, B, C, A and so on. The placeholder enters
        // the queue only, so it is gone once handed out.
        m_queue.assign(m_recent.begin(), m_recent.end());
        if (m_queue.empty()) {
            CMatchReportLine placeholder;
            placeholder.SetNote(LoadResString(IDS_MATCH_NOREPORT));
            m_queue.push_front(placeholder);
        }
    }
    *pLine = m_queue.front();
    m_queue.pop_front();
    return TRUE;
}
