// One row of a text grid: Big5 bytes, one byte a cell, a full-width
// character two; a rule instead of text when its rule height is positive.
#pragma once

#include "platform/mfc.h"

#include <memory>
#include <vector>

class CColorSet;

// A coloured span of a row; colours are slots of the main window's colour set.
class CTextGridRun {
public:
    CTextGridRun(int nStart, int nLength) : m_nStart(nStart), m_nLength(nLength) {}

    int m_nStart;
    int m_nLength;
    int m_nTextColor = 21;
    int m_nBackColor = 20;
};

class CTextGridLine {
public:
    // Blanks: as many spaces as columns, no rule, no runs.
    void Reset(int nColumns);
    // Only the runs' text is drawn when the line has runs.
    void DrawLine(CDC* pDC, CColorSet* pColors, int nCharWidth) const;
    void ClearRuns() { m_runs.clear(); }
    CTextGridRun* FindRun(int nStart, int nLength) const;
    CTextGridRun* AddRun(int nStart, int nLength);
    // Only the first run with exactly this start and length.
    void RemoveRun(int nStart, int nLength);
    const std::vector<std::unique_ptr<CTextGridRun>>& GetRuns() const { return m_runs; }

    CString m_strText;
    int m_nRuleHeight = 0;
    int m_nRuleColor = 70;

private:
    std::vector<std::unique_ptr<CTextGridRun>> m_runs;
};
