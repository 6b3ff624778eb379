/*
 * Holds one row's text with its coloured runs and paints it. A row without runs is drawn whole in
 * the default colours; otherwise the runs paint their own stretches in the order they were added,
 * so a later run covers an earlier one it overlaps. Runs are found by exact start and length, and
 * overlapping ones are neither merged nor split.
 */
#include "pages/views/TextGridLine.h"

#include "outside/muUtil/ColorBk.h"
#include "outside/muUtil/ColorText.h"
#include "pages/views/TextGridCells.h"

#include <algorithm>

namespace {
const int kColorBack = 20;
const int kColorText = 21;
} // namespace

void CTextGridLine::Reset(int nColumns)
{
    m_strText = CString(' ', nColumns);
    m_nRuleHeight = 0;
    m_nRuleColor = 70;
    m_runs.clear();
}

void CTextGridLine::DrawLine(CDC* pDC, CColorSet* pColors, int nCharWidth) const
{
    int nLength = m_strText.GetLength();
    if (m_runs.empty()) {
        CColorText text(pDC, TextGridCells::ColorOf(pColors, kColorText));
        CColorBk back(pDC, TextGridCells::ColorOf(pColors, kColorBack));
        TextGridCells::Draw(pDC, m_strText.GetString(), nLength, 0, nCharWidth);
        return;
    }
    for (const auto& pRun : m_runs) {
        if (pRun->m_nStart < 0 || pRun->m_nStart >= nLength)
            continue;
        // A run at 38 of length 5 in a 40-byte row is cut to 2 bytes. If the second of them is a
        // lead byte, WholeCharacters drops it and 1 byte is drawn.
        int nBytes = std::min(pRun->m_nLength, nLength - pRun->m_nStart);
        CColorText text(pDC, TextGridCells::ColorOf(pColors, pRun->m_nTextColor));
        CColorBk back(pDC, TextGridCells::ColorOf(pColors, pRun->m_nBackColor));
        LPCSTR pRunText = m_strText.GetString() + pRun->m_nStart;
        TextGridCells::Draw(pDC, pRunText, TextGridCells::WholeCharacters(pRunText, nBytes), pRun->m_nStart, nCharWidth);
    }
}

CTextGridRun* CTextGridLine::FindRun(int nStart, int nLength) const
{
    for (const auto& pRun : m_runs)
        if (pRun->m_nStart == nStart && pRun->m_nLength == nLength)
            return pRun.get();
    return NULL;
}

CTextGridRun* CTextGridLine::AddRun(int nStart, int nLength)
{
    // Each run is its own heap object, so the returned pointer survives growth of the vector and
    // dies only when the run is removed or cleared.
    m_runs.push_back(std::make_unique<CTextGridRun>(nStart, nLength));
    return m_runs.back().get();
}

void CTextGridLine::RemoveRun(int nStart, int nLength)
{
    auto it = std::find_if(m_runs.begin(), m_runs.end(), [&](const std::unique_ptr<CTextGridRun>& pRun) {
        return pRun->m_nStart == nStart && pRun->m_nLength == nLength;
    });
    if (it != m_runs.end())
        m_runs.erase(it);
}
