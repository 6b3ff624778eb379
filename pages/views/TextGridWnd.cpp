/*
 * Stores rows of Big5 bytes, sizes the window to them and paints them without flicker. SetGridFont
 * has to come before SetGridSize, because the window's size is computed from the font's cell
 * measures, and SetGridSize has to succeed before text can be written. The writers then change a
 * row's bytes, its runs or its rule, and OnPaint draws the rows through DrawLines into a memory
 * DC. SetLineRule, ClearLine and ClearRange do not invalidate the window, so their callers trigger
 * the repaint.
 */
#include "pages/views/TextGridWnd.h"

#include "base/AppContext.h"
#include "base/FontSelectGuard.h"
#include "outside/muUtil/ColorBk.h"
#include "pages/views/TextGridCells.h"
#include "platform/kit/XTMemDC.h"

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CTextGridWnd, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
const int kColorBack = 20;
} // namespace

CTextGridWnd::~CTextGridWnd() = default;

BOOL CTextGridWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // SetGridSize sets the outer size of the window, so a border would take pixels away from the
    // last row and column.
    cs.style &= ~(WS_BORDER | WS_TABSTOP);
    return CStatic::PreCreateWindow(cs);
}

BOOL CTextGridWnd::SetGridFont(LPCSTR pszFaceName)
{
    if (m_hWnd == NULL)
        return FALSE;
    // The old font goes first: if creation fails, the grid has no font but keeps the former cell
    // measures.
    m_pFont.reset();
    LOGFONT lf = {};
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    size_t nFace = pszFaceName != NULL ? strlen(pszFaceName) : 0;
    // The copy stops one short of the array, so the zero from the initializer still ends a name
    // that is too long.
    if (nFace > 0)
        memcpy(lf.lfFaceName, pszFaceName, std::min(nFace, sizeof(lf.lfFaceName) - 1));
    auto pFont = std::make_unique<CFont>();
    if (!pFont->CreateFontIndirect(&lf))
        return FALSE;
    m_pFont = std::move(pFont);
    CClientDC dc(this);
    CFontSelectGuard guard(&dc, m_pFont.get());
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    m_nCharWidth = tm.tmAveCharWidth;
    m_nLineHeight = tm.tmHeight + tm.tmExternalLeading;
    return TRUE;
}

BOOL CTextGridWnd::SetGridSize(int nRows, int nColumns)
{
    if (m_hWnd == NULL || nRows < 0 || nColumns < 0)
        return FALSE;
    // With cells 8 wide and 16 high, 25 rows of 40 columns make a window of 320 by 400.
    if (!SetWindowPos(NULL, 0, 0, nColumns * m_nCharWidth, nRows * m_nLineHeight,
            SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER))
        return FALSE;
    m_nRows = nRows;
    m_nColumns = nColumns;
    // An empty size is already stored at this point, so IsValidCell refuses any cell from now on,
    // although the result is FALSE and the old line objects remain.
    if (nRows <= 0 || nColumns <= 0)
        return FALSE;
    // Line objects are reused while the row count stays the same; a new count destroys them, and
    // with them the pointers GetLine gave out.
    if (static_cast<int>(m_lines.size()) != nRows) {
        m_lines.clear();
        for (int i = 0; i < nRows; ++i)
            m_lines.push_back(std::make_unique<CTextGridLine>());
    }
    for (const auto& pLine : m_lines)
        pLine->Reset(nColumns);
    return TRUE;
}

BOOL CTextGridWnd::IsValidCell(int nRow, int nColumn) const
{
    return nRow >= 0 && nRow < m_nRows && nColumn >= 0 && nColumn < m_nColumns;
}

CTextGridLine* CTextGridWnd::LineAt(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_lines.size()) ? m_lines[nRow].get() : NULL;
}

const CTextGridLine* CTextGridWnd::GetLine(int nRow) const
{
    return LineAt(nRow);
}

// The halves of a full-width character cut by the write become blanks, so a
// lone lead or trail byte never pairs with its new neighbour.
BOOL CTextGridWnd::SetText(int nRow, int nColumn, LPCSTR pData, int nLength, BOOL bRedraw)
{
    CTextGridLine* pLine = LineAt(nRow);
    if (!IsValidCell(nRow, nColumn) || pLine == NULL || pData == NULL)
        return FALSE;
    int n = std::min(std::max(nLength, 0), m_nColumns - nColumn);
    CString& strText = pLine->m_strText;
    if (strText.GetLength() < m_nColumns)
        strText += CString(' ', m_nColumns - strText.GetLength());
    std::string row(strText.GetString(), strText.GetLength());
    int nEnd = nColumn + n;
    int nSize = static_cast<int>(row.size());
    // Both cuts are judged on the untouched row, since blanking a lead byte would shift the walk
    // for the second test. With two full-width characters in cells 0 to 3, writing 2 bytes at
    // column 1 cuts both: cells 0 and 3 become blanks and cells 1 and 2 take the new text.
    BOOL bCutStart = n > 0 && TextGridCells::IsTrailCell(row.data(), nSize, nColumn);
    BOOL bCutEnd = n > 0 && nEnd < nSize && TextGridCells::IsTrailCell(row.data(), nSize, nEnd);
    if (bCutStart)
        row[nColumn - 1] = ' ';
    if (bCutEnd)
        row[nEnd] = ' ';
    int i = 0;
    while (i < n) {
        BYTE c = static_cast<BYTE>(pData[i]);
        if (TextGridCells::IsLeadByte(c)) {
            // A lead byte whose trail was cut off or is zero becomes a single blank. Only one byte
            // is consumed, so the bytes after it still land in their own cells.
            if (i + 1 >= n || pData[i + 1] == '\0') {
                row[nColumn + i] = ' ';
                ++i;
                continue;
            }
            row[nColumn + i] = pData[i];
            row[nColumn + i + 1] = pData[i + 1];
            i += 2;
            continue;
        }
        row[nColumn + i] = c == 0 ? ' ' : pData[i];
        ++i;
    }
    strText = CString(row.data(), static_cast<int>(row.size()));
    if (bRedraw)
        Invalidate(TRUE);
    return TRUE;
}

BOOL CTextGridWnd::SetText(int nRow, int nColumn, LPCSTR pszText, BOOL bRedraw)
{
    return SetText(nRow, nColumn, pszText, pszText != NULL ? static_cast<int>(strlen(pszText)) : 0, bRedraw);
}

BOOL CTextGridWnd::SetTextColored(int nRow, int nColumn, LPCSTR pszText, int nTextColor, int nBackColor)
{
    if (!SetText(nRow, nColumn, pszText, FALSE))
        return FALSE;
    // The run gets the length after the cut at the row's end, so writing the same text at the same
    // place finds the earlier run and recolours it instead of adding another.
    int n = std::min(static_cast<int>(strlen(pszText)), m_nColumns - nColumn);
    CTextGridLine* pLine = LineAt(nRow);
    CTextGridRun* pRun = pLine->FindRun(nColumn, n);
    if (pRun == NULL)
        pRun = pLine->AddRun(nColumn, n);
    pRun->m_nTextColor = nTextColor;
    pRun->m_nBackColor = nBackColor;
    Invalidate(TRUE);
    return TRUE;
}

BOOL CTextGridWnd::SetLineRule(int nRow, int nColor, int nHeight)
{
    CTextGridLine* pLine = nRow >= 0 && nRow < m_nRows ? LineAt(nRow) : NULL;
    if (pLine == NULL)
        return FALSE;
    // The row's text is kept but not drawn while the height is positive; a later call with height
    // 0 shows it again. ClearLine does not remove a rule.
    pLine->ClearRuns();
    pLine->m_nRuleHeight = nHeight;
    pLine->m_nRuleColor = nColor;
    return TRUE;
}

BOOL CTextGridWnd::ClearLine(int nRow)
{
    CTextGridLine* pLine = nRow >= 0 && nRow < m_nRows ? LineAt(nRow) : NULL;
    if (pLine == NULL)
        return FALSE;
    pLine->m_strText = CString(' ', pLine->m_strText.GetLength());
    pLine->ClearRuns();
    return TRUE;
}

BOOL CTextGridWnd::ClearRange(int nRow, int nColumn, int nLength)
{
    CTextGridLine* pLine = LineAt(nRow);
    if (!IsValidCell(nRow, nColumn) || pLine == NULL)
        return FALSE;
    int n = std::min(std::max(nLength, 0), m_nColumns - nColumn);
    std::string blanks(static_cast<size_t>(n), ' ');
    SetText(nRow, nColumn, blanks.c_str(), n, FALSE);
    pLine->RemoveRun(nColumn, nLength);
    return TRUE;
}

BOOL CTextGridWnd::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the background is done; OnPaint covers the whole client area, and
    // erasing first would flicker.
    return TRUE;
}

void CTextGridWnd::OnPaint()
{
    CPaintDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    CRect rc;
    GetClientRect(&rc);
    CXTMemDC memDC(&dc, rc, TextGridCells::ColorOf(pColors, kColorBack));
    // Declared after memDC so that it is destroyed before it, while the DC still exists.
    CFontSelectGuard guard(&memDC, m_pFont.get());
    DrawLines(&memDC);
}

void CTextGridWnd::DrawLines(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CRect rc;
    GetClientRect(&rc);
    // SetViewportOrg returns the previous origin, so setting and restoring it reads the start
    // position. Rows are drawn at y 0 of an origin that moves down: with a line height of 16, row
    // 2 starts 32 below the start.
    CPoint ptOrigin = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
    int y = ptOrigin.y;
    for (const auto& pLine : m_lines) {
        if (pLine->m_nRuleHeight > 0) {
            COLORREF crRule = TextGridCells::ColorOf(pColors, pLine->m_nRuleColor);
            CColorBk back(pDC, crRule);
            // The rule starts at the rounded-up middle of the row: a line height of 16 and a rule
            // height of 2 give y from 8 to 10.
            CRect rcRule(0, (m_nLineHeight + 1) / 2, rc.Width(), (m_nLineHeight + 1) / 2 + pLine->m_nRuleHeight);
            pDC->Draw3dRect(&rcRule, crRule, crRule);
        } else {
            pLine->DrawLine(pDC, pColors, m_nCharWidth);
        }
        y += m_nLineHeight;
        pDC->SetViewportOrg(ptOrigin.x, y);
    }
    pDC->SetViewportOrg(ptOrigin.x, ptOrigin.y);
}
