// A small table of texts drawn inside a rectangle: each cell has a font, a
// colour and an alignment (per cell or per column), the columns follow their
// widest texts, and a text too wide for a narrow cell becomes "." or "..".
#pragma once

#include "platform/mfc.h"

#include <vector>

class CTextTable : public CObject {
public:
    CTextTable();
    CTextTable(int nRows, int nCols);
    // A copy owns default fonts of its own; cells in the source's default
    // fonts take the copy's.
    CTextTable(const CTextTable& other);
    CTextTable& operator=(CTextTable other);
    ~CTextTable() override;

    virtual BOOL LayoutEqualColumns(CRect rc);
    virtual BOOL LayoutColumns(CRect rc);

    void SetSize(int nRows, int nCols);
    // Fonts the caller owns in place of the table's own.
    void SetDefaultFonts(CFont* pFontA, CFont* pFontB);
    // Each takes the first rows x columns entries, defaults after a short one.
    void SetCellFonts(const std::vector<CFont*>* pFonts, BOOL bPerColumn);
    void SetCellColors(const std::vector<COLORREF>* pColors, BOOL bPerColumn);
    void SetCellAligns(const std::vector<int>* pAligns, BOOL bPerColumn);
    // Column by column: cell (r, c) is text c x rows + r.
    void SetCellTexts(const CStringArray* pTexts);
    // FALSE without a DC, with an empty rc or without texts.
    BOOL Draw(CDC* pDC, CRect rc);

    CRect GetWidestColumnSize() const;
    BOOL FitsEqualColumns(CRect rc) const;
    void ShrinkColumns(CRect rc);
    const std::vector<CRect>& GetCells() const { return m_cells; }

protected:
    int m_nRows = 0;
    int m_nCols = 0;
    BYTE m_bColorPerColumn = FALSE;
    BYTE m_bFontPerColumn = FALSE;
    BYTE m_bAlignPerColumn = FALSE;
    CRect m_rcWideChar;
    CRect m_rcDigit;
    CFont* m_pFontA = NULL;
    CFont* m_pFontB = NULL;
    std::vector<int> m_aligns;
    std::vector<CFont*> m_fonts;
    std::vector<CString> m_texts;
    std::vector<COLORREF> m_colors;
    std::vector<CRect> m_textExtents;
    std::vector<CRect> m_columnSizes;
    std::vector<CRect> m_cells;

    // The text, "..", "." or nothing, by the cell's width against those of
    // the wide character and the digit Draw measured.
    CString FitText(CDC* pDC, const CString& strText, const CRect& rcCell) const;

private:
    void CreateDefaultFonts();
    void Swap(CTextTable& other);
    int CellCount() const { return m_nRows * m_nCols; }
    void MeasureColumns(CDC* pDC);
    void DrawCells(CDC* pDC, CRect rc);

    CFont m_fontA;
    CFont m_fontB;
};
