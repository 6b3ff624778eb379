#include "quotedata/TextTable.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr COLORREF kDefaultColor = RGB(0, 0, 255);
constexpr int kDefaultAlign = DT_CENTER;
const char kWideChar[] = "\xE5\x9C\x8B";

CRect CalcRect(CDC* pDC, const CString& strText)
{
    CRect rc(0, 0, 0, 0);
    pDC->DrawText(strText, &rc, DT_CALCRECT);
    return rc;
}

template <typename T>
void FillFrom(std::vector<T>* pOut, const std::vector<T>* pSource, int nCount, T fill)
{
    pOut->clear();
    if (nCount <= 0)
        return;
    if (pSource != NULL)
        pOut->assign(pSource->begin(), pSource->begin() + std::min<size_t>(pSource->size(), nCount));
    pOut->resize(static_cast<size_t>(nCount), fill);
}

} // namespace

CTextTable::CTextTable()
{
    CreateDefaultFonts();
}

CTextTable::CTextTable(int nRows, int nCols) : m_nRows(nRows), m_nCols(nCols)
{
    CreateDefaultFonts();
    const size_t n = static_cast<size_t>(std::max(0, nRows * nCols));
    m_fonts.assign(n, m_pFontA);
    m_colors.assign(n, kDefaultColor);
    m_aligns.assign(n, kDefaultAlign);
}

CTextTable::CTextTable(const CTextTable& other)
    : CObject(), m_nRows(other.m_nRows), m_nCols(other.m_nCols), m_bColorPerColumn(other.m_bColorPerColumn),
      m_bFontPerColumn(other.m_bFontPerColumn), m_bAlignPerColumn(other.m_bAlignPerColumn),
      m_rcWideChar(other.m_rcWideChar), m_rcDigit(other.m_rcDigit), m_aligns(other.m_aligns), m_fonts(other.m_fonts),
      m_texts(other.m_texts), m_colors(other.m_colors), m_textExtents(other.m_textExtents),
      m_columnSizes(other.m_columnSizes), m_cells(other.m_cells)
{
    CreateDefaultFonts();
    auto mapFont = [&](CFont* pFont) {
        if (pFont == &other.m_fontA)
            return &m_fontA;
        return pFont == &other.m_fontB ? &m_fontB : pFont;
    };
    m_pFontA = mapFont(other.m_pFontA);
    m_pFontB = mapFont(other.m_pFontB);
    std::transform(m_fonts.begin(), m_fonts.end(), m_fonts.begin(), mapFont);
}

CTextTable& CTextTable::operator=(CTextTable other)
{
    Swap(other);
    return *this;
}

CTextTable::~CTextTable() = default;

void CTextTable::CreateDefaultFonts()
{
    for (CFont* pFont : {&m_fontA, &m_fontB})
        pFont->CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "\xE6\x96\xB0\xE7\xB4\xB0\xE6\x98\x8E\xE9\xAB\x94");
    m_pFontA = &m_fontA;
    m_pFontB = &m_fontB;
}

// The default fonts stay with their objects; pointers at them are swapped
// over to the other table's.
void CTextTable::Swap(CTextTable& other)
{
    auto remap = [&](CFont*& pFont, const CTextTable& from, CTextTable& to) {
        if (pFont == &from.m_fontA)
            pFont = &to.m_fontA;
        else if (pFont == &from.m_fontB)
            pFont = &to.m_fontB;
    };
    std::swap(m_nRows, other.m_nRows);
    std::swap(m_nCols, other.m_nCols);
    std::swap(m_bColorPerColumn, other.m_bColorPerColumn);
    std::swap(m_bFontPerColumn, other.m_bFontPerColumn);
    std::swap(m_bAlignPerColumn, other.m_bAlignPerColumn);
    std::swap(m_rcWideChar, other.m_rcWideChar);
    std::swap(m_rcDigit, other.m_rcDigit);
    std::swap(m_pFontA, other.m_pFontA);
    std::swap(m_pFontB, other.m_pFontB);
    m_aligns.swap(other.m_aligns);
    m_fonts.swap(other.m_fonts);
    m_texts.swap(other.m_texts);
    m_colors.swap(other.m_colors);
    m_textExtents.swap(other.m_textExtents);
    m_columnSizes.swap(other.m_columnSizes);
    m_cells.swap(other.m_cells);
    remap(m_pFontA, other, *this);
    remap(m_pFontB, other, *this);
    remap(other.m_pFontA, *this, other);
    remap(other.m_pFontB, *this, other);
    for (CFont*& pFont : m_fonts)
        remap(pFont, other, *this);
    for (CFont*& pFont : other.m_fonts)
        remap(pFont, *this, other);
}

void CTextTable::SetSize(int nRows, int nCols)
{
    m_nRows = nRows;
    m_nCols = nCols;
}

void CTextTable::SetDefaultFonts(CFont* pFontA, CFont* pFontB)
{
    m_pFontA = pFontA;
    m_pFontB = pFontB;
}

void CTextTable::SetCellFonts(const std::vector<CFont*>* pFonts, BOOL bPerColumn)
{
    m_bFontPerColumn = static_cast<BYTE>(bPerColumn != FALSE);
    m_fonts.clear();
    if (m_pFontA != NULL)
        FillFrom(&m_fonts, pFonts, CellCount(), m_pFontA);
}

void CTextTable::SetCellColors(const std::vector<COLORREF>* pColors, BOOL bPerColumn)
{
    m_bColorPerColumn = static_cast<BYTE>(bPerColumn != FALSE);
    FillFrom(&m_colors, pColors, CellCount(), kDefaultColor);
}

void CTextTable::SetCellAligns(const std::vector<int>* pAligns, BOOL bPerColumn)
{
    m_bAlignPerColumn = static_cast<BYTE>(bPerColumn != FALSE);
    FillFrom(&m_aligns, pAligns, CellCount(), kDefaultAlign);
}

void CTextTable::SetCellTexts(const CStringArray* pTexts)
{
    m_texts.clear();
    const int n = CellCount();
    if (n <= 0 || pTexts == NULL || pTexts->GetSize() == 0)
        return;
    for (int i = 0; i < n; ++i)
        m_texts.push_back(i < pTexts->GetSize() ? pTexts->GetAt(i) : CString());
}

BOOL CTextTable::Draw(CDC* pDC, CRect rc)
{
    if (pDC == NULL || rc.IsRectEmpty() || m_texts.empty())
        return FALSE;
    CFont* pOld = pDC->SelectObject(m_pFontA);
    m_rcWideChar = CalcRect(pDC, kWideChar);
    pDC->SelectObject(m_pFontB);
    m_rcDigit = CalcRect(pDC, "0");
    MeasureColumns(pDC);
    if (m_nCols > 0 && !m_columnSizes.empty()) {
        m_cells.clear();
        LayoutColumns(rc);
    }
    DrawCells(pDC, rc);
    pDC->SelectObject(pOld);
    return TRUE;
}

void CTextTable::MeasureColumns(CDC* pDC)
{
    m_textExtents.clear();
    m_columnSizes.clear();
    int h = 0;
    const int nTexts = static_cast<int>(m_texts.size());
    for (int c = 0; c < m_nCols && c * m_nRows < nTexts; ++c) {
        int nLongest = c * m_nRows;
        for (int r = 0; r < m_nRows && c * m_nRows + r < nTexts; ++r)
            if (m_texts[static_cast<size_t>(c * m_nRows + r)].GetLength() > m_texts[static_cast<size_t>(nLongest)].GetLength())
                nLongest = c * m_nRows + r;
        const CString& strLongest = m_texts[static_cast<size_t>(nLongest)];
        CRect r(0, 0, 0, 0);
        if (m_bFontPerColumn && static_cast<int>(m_fonts.size()) >= m_nCols) {
            pDC->SelectObject(m_fonts[static_cast<size_t>(c)]);
            r = CalcRect(pDC, strLongest);
        } else {
            for (int i = 0; i < m_nRows && c * m_nRows + i < static_cast<int>(m_fonts.size()); ++i) {
                pDC->SelectObject(m_fonts[static_cast<size_t>(c * m_nRows + i)]);
                const CRect rcText = CalcRect(pDC, strLongest);
                if (rcText.Width() > r.Width())
                    r = rcText;
            }
        }
        if (r.Height() < h)
            r.bottom = r.top + h;
        else
            h = r.Height();
        r.bottom += 4;
        m_textExtents.push_back(r.Width() > 0 ? r : CRect(0, 0, 0, 0));
        r.right += m_rcWideChar.Width();
        m_columnSizes.push_back(r.Width() > m_rcWideChar.Width() ? r : CRect(0, 0, 0, 0));
    }
    for (std::vector<CRect>* pRects : {&m_textExtents, &m_columnSizes})
        for (CRect& r : *pRects)
            r.bottom = r.top + h + 4;
}

BOOL CTextTable::LayoutColumns(CRect rc)
{
    if (m_nCols <= 0 || m_columnSizes.empty())
        return FALSE;
    int nSum = 0;
    int nFilled = 0;
    for (const CRect& r : m_columnSizes) {
        nSum += r.Width();
        if (!r.IsRectEmpty())
            ++nFilled;
    }
    if (nSum <= 0)
        return FALSE;
    const int nSpare = rc.Width() - nSum;
    const int d = nSpare >= 1 && nFilled > 0 ? nSpare / nFilled : 0;
    int x = rc.left;
    m_cells.clear();
    for (const CRect& r : m_columnSizes) {
        const int w = r.IsRectEmpty() ? r.Width() : r.Width() + d;
        m_cells.emplace_back(x, rc.top, x + w, rc.top + r.Height());
        x += w;
    }
    return TRUE;
}

BOOL CTextTable::LayoutEqualColumns(CRect rc)
{
    if (m_nCols <= 0 || m_columnSizes.empty() || rc.IsRectEmpty())
        return FALSE;
    const int w = rc.Width() / m_nCols;
    const int h = m_columnSizes.front().Height();
    m_cells.clear();
    for (int c = 0; c < m_nCols; ++c)
        m_cells.emplace_back(rc.left + c * w, rc.top, rc.left + (c + 1) * w, rc.top + h);
    return TRUE;
}

CString CTextTable::FitText(CDC* pDC, const CString& strText, const CRect& rcCell) const
{
    if (strText.IsEmpty())
        return strText;
    const int w = CalcRect(pDC, strText).Width();
    const int cw = rcCell.Width();
    const int j = m_rcWideChar.Width();
    const int g = m_rcDigit.Width();
    if (w > g) {
        if (cw > j && cw <= 3 * j / 2)
            return "..";
        if (cw <= j && cw >= g)
            return ".";
        if (cw < g)
            return CString();
        return strText;
    }
    if (cw >= g / 2 && cw <= g)
        return ".";
    return cw < g / 2 ? CString() : strText;
}

void CTextTable::DrawCells(CDC* pDC, CRect rc)
{
    const size_t n = static_cast<size_t>(std::max(0, CellCount()));
    if (rc.IsRectEmpty() || m_nRows <= 0 || m_nCols <= 0 || m_cells.empty() || m_fonts.size() < n
        || m_colors.size() < n || m_aligns.size() < n || m_texts.size() < n)
        return;
    pDC->SelectObject(m_pFontA);
    int nAlign = kDefaultAlign;
    for (int c = 0; c < m_nCols && c < static_cast<int>(m_cells.size()); ++c) {
        const size_t nColumn = static_cast<size_t>(c);
        if (m_bFontPerColumn)
            pDC->SelectObject(m_fonts[nColumn]);
        if (m_bAlignPerColumn)
            nAlign = m_aligns[nColumn];
        if (m_bColorPerColumn)
            pDC->SetTextColor(m_colors[nColumn]);
        CRect rcCell = m_cells[nColumn];
        if (rcCell.right >= rc.right) {
            rcCell.right = rc.right;
            if (rcCell.Width() < 1)
                return;
        }
        for (int r = 0; r < m_nRows && rcCell.bottom < rc.bottom; ++r) {
            const size_t i = static_cast<size_t>(c * m_nRows + r);
            if (!m_bFontPerColumn)
                pDC->SelectObject(m_fonts[i]);
            if (!m_bAlignPerColumn)
                nAlign = m_aligns[i];
            if (!m_bColorPerColumn)
                pDC->SetTextColor(m_colors[i]);
            CString strText = FitText(pDC, m_texts[i], rcCell);
            pDC->DrawText(strText, &rcCell,
                static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            rcCell.OffsetRect(0, rcCell.Height());
        }
    }
}

CRect CTextTable::GetWidestColumnSize() const
{
    CRect rcWidest(0, 0, 0, 0);
    for (const CRect& r : m_columnSizes)
        if (r.Width() > rcWidest.Width())
            rcWidest = r;
    return rcWidest;
}

BOOL CTextTable::FitsEqualColumns(CRect rc) const
{
    if (m_nCols <= 0 || m_columnSizes.empty())
        return FALSE;
    const CRect rcWidest = GetWidestColumnSize();
    return !rcWidest.IsRectEmpty() && rcWidest.Width() < rc.Width() / m_nCols;
}

void CTextTable::ShrinkColumns(CRect rc)
{
    if (m_nCols <= 0)
        return;
    int nSum = 0;
    for (const CRect& r : m_cells)
        nSum += r.Width();
    const int nLess = (nSum - rc.Width()) / m_nCols;
    for (CRect& r : m_cells)
        r.right -= nLess;
}
