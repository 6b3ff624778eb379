// The lines of one match report list window: the fills of its subscribed
// accounts, newest first, at most 300, without repeated reports.
#pragma once

#include "panes/reports/MatchReportLine.h"
#include "platform/afx.h"

#include <vector>

class CMsgSymbol;

#define MATCHREPORT_MAX_LINES 300

class CMatchReportLineList {
public:
    // The lines of the message's last update, after the lines of its
    // changed entries went; FALSE for NULL.
    BOOL AddFromMessage(CMsgSymbol* pSymbol);
    void Insert(const CMatchReportLine& line);
    // bRemove: the lines of the given IDs and accounts go; else only they stay.
    void Filter(const CStringArray& arIDs, const CStringArray& arAccounts, BOOL bRemove);
    void RemoveChanged(CMsgSymbol* pSymbol);
    // Appends the first nCount lines to target, in order; how many.
    int CopyFirst(int nCount, CMatchReportLineList& target) const;
    void RemoveAll() { m_lines.clear(); }
    int GetCount() const { return static_cast<int>(m_lines.size()); }
    BOOL GetLine(int nIndex, CMatchReportLine* pLine) const;

    // The lines a report text gives a list window: two for a two-leg
    // futures fill; none for a text of another type or too long.
    static int ParseText(const CString& strText, int nIndex, const CString& strID, CMatchReportLine lines[2]);

private:
    // Each line with its duplicate key, made once.
    struct CEntry {
        CMatchReportLine line;
        CString strKey;
    };
    std::vector<CEntry> m_lines;
};
