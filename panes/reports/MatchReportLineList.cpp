/*
 * Keeps match report lines ordered by time and free of repeats. AddFromMessage first drops the
 * lines of the message's changed records, then parses each record of the update into up to two
 * lines and passes them to Insert, which finds the place, rejects repeats and holds the size
 * limit. Each line remembers its record index, and that index is how a later message finds the
 * lines it replaces.
 */
#include "panes/reports/MatchReportLineList.h"

#include "servers/MsgSymbol.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

const int kStockTextLength = 77;
const int kFutOptTextLength = 94;
// Where a futures text's second leg begins; a blank there: one leg.
const int kSecondLegAt = 42;

}

int CMatchReportLineList::ParseText(const CString& strText, int nIndex, const CString& strID, CMatchReportLine lines[2])
{
    if (strText.IsEmpty())
        return 0;
    const int nType = atoi(strText.Left(2));
    if (nType == 10 && strText.GetLength() <= kStockTextLength) {
        // The extra byte keeps a text of the full 77 characters zero-terminated, and a shorter one
        // is padded with zeros.
        char buffer[kStockTextLength + 1] = {};
        memcpy(buffer, strText.GetString(), static_cast<size_t>(strText.GetLength()));
        lines[0].ParseStockReport(buffer, nIndex, strID);
        return 1;
    }
    if (nType != 11 || strText.GetLength() > kFutOptTextLength)
        return 0;
    lines[0].ParseFutOptReport(strText, 0, nIndex, strID);
    // The length is tested first so that the character at offset 42 is read only when it exists.
    if (strText.GetLength() <= kSecondLegAt || strText[kSecondLegAt] == ' ')
        return 1;
    lines[1].ParseFutOptReport(strText, 1, nIndex, strID);
    return 2;
}

BOOL CMatchReportLineList::AddFromMessage(CMsgSymbol* pSymbol)
{
    if (pSymbol == NULL)
        return FALSE;
    // The old lines have to go before the new ones are parsed, or a corrected record with an
    // unchanged key could be rejected as a repeat of its own earlier version.
    if (pSymbol->m_arChanged.GetSize() > 0)
        RemoveChanged(pSymbol);
    const int nTexts = static_cast<int>(pSymbol->m_arRecords.GetSize());
    for (int i = pSymbol->m_nFirst; i < pSymbol->m_nFirst + pSymbol->m_nCount; ++i) {
        // An update past the texts it holds names nothing there.
        if (i < 0 || i >= nTexts)
            continue;
        CMatchReportLine lines[2];
        const int nLines = ParseText(pSymbol->m_arRecords[i], i, pSymbol->m_strMsgID, lines);
        for (int j = 0; j < nLines; ++j)
            Insert(lines[j]);
    }
    return TRUE;
}

void CMatchReportLineList::Insert(const CMatchReportLine& line)
{
    CString strTime;
    const int nTime = line.GetTime(strTime);
    CEntry entry { line, line.GetDedupKey() };
    // The place is the first line that is not newer than the new one, so a line goes above those
    // already held for the same second. If all held lines are newer, the place stays at the end.
    size_t nPlace = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const int nAt = m_lines[i].line.GetTime(strTime);
        if (nAt < nTime) {
            nPlace = i;
            break;
        }
        if (nAt == nTime) {
            // Keys are compared once a line of the same time is met, and then against the whole
            // list.
            for (const CEntry& held : m_lines)
                if (held.strKey == entry.strKey)
                    return;
            nPlace = i;
            break;
        }
    }
    if (nPlace < m_lines.size()) {
        // In a full list the oldest line makes room. The place was below the old size, so it is
        // still a valid position after the last line is gone; a line older than all 300 is dropped
        // instead.
        if (m_lines.size() >= MATCHREPORT_MAX_LINES)
            m_lines.pop_back();
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(nPlace), std::move(entry));
    } else if (m_lines.size() < MATCHREPORT_MAX_LINES) {
        m_lines.push_back(std::move(entry));
    }
}

void CMatchReportLineList::Filter(const CStringArray& arIDs, const CStringArray& arAccounts, BOOL bRemove)
{
    std::set<std::string> ids;
    std::set<std::string> accounts;
    for (INT_PTR i = 0; i < arIDs.GetSize(); ++i)
        ids.insert(arIDs[i].GetString());
    for (INT_PTR i = 0; i < arAccounts.GetSize(); ++i)
        accounts.insert(arAccounts[i].GetString());
    std::vector<CEntry> kept;
    for (const CEntry& entry : m_lines) {
        CString strAccount;
        const CMatchReportLine& line = entry.line;
        line.GetAccount(strAccount);
        // ID and account are looked up separately, so any listed ID matches together with any
        // listed account. Accounts are compared as seven-digit text: 12345 is held as 0012345.
        const bool bMatch = ids.count(line.GetMsgID().GetString()) != 0 && accounts.count(strAccount.GetString()) != 0;
        // When removing, the lines that do not match are kept; otherwise the matching ones are, so
        // empty arrays then clear the list.
        if (bMatch != (bRemove != FALSE))
            kept.push_back(entry);
    }
    m_lines.swap(kept);
}

void CMatchReportLineList::RemoveChanged(CMsgSymbol* pSymbol)
{
    if (pSymbol == NULL)
        return;
    std::vector<CEntry> kept;
    for (const CEntry& entry : m_lines) {
        CString strAccount;
        const CMatchReportLine& line = entry.line;
        line.GetAccount(strAccount);
        if (line.GetMsgID() == pSymbol->m_strMsgID && strAccount == pSymbol->m_strMsgKey
            && pSymbol->IsChanged(line.GetIndex()))
            continue;
        kept.push_back(entry);
    }
    m_lines.swap(kept);
}

int CMatchReportLineList::CopyFirst(int nCount, CMatchReportLineList& target) const
{
    // The count is held between 0 and the list's size. Lines are appended without the order,
    // repeat and size checks of Insert, and target must be another list, since a vector cannot
    // insert a range of itself.
    const int nCopied = std::max(0, std::min(nCount, GetCount()));
    target.m_lines.insert(target.m_lines.end(), m_lines.begin(), m_lines.begin() + nCopied);
    return nCopied;
}

BOOL CMatchReportLineList::GetLine(int nIndex, CMatchReportLine* pLine) const
{
    // On FALSE the caller's line is untouched, so drawing code that passes a fresh line gets blank
    // texts.
    if (pLine == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    *pLine = m_lines[static_cast<size_t>(nIndex)].line;
    return TRUE;
}
