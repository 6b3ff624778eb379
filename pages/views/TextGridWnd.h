// A fixed grid of 8-bit text rows in one font, always the size of its grid.
// Rows keep the server's Big5 bytes so that offsets stay cells; a run turns
// into UTF-8 only to be drawn.
#pragma once

#include "pages/views/TextGridLine.h"

class CTextGridWnd : public CStatic {
public:
    CTextGridWnd() = default;
    ~CTextGridWnd() override;
    CTextGridWnd(const CTextGridWnd&) = delete;
    CTextGridWnd& operator=(const CTextGridWnd&) = delete;

    BOOL SetGridFont(LPCSTR pszFaceName);
    // Resizes the window to the grid and blanks every row.
    BOOL SetGridSize(int nRows, int nColumns);
    BOOL IsValidCell(int nRow, int nColumn) const;
    // nLength bytes from the column on, cut at the row's end; a zero byte is
    // stored as a blank and a full-width character never straddles the end.
    BOOL SetText(int nRow, int nColumn, LPCSTR pData, int nLength, BOOL bRedraw);
    BOOL SetText(int nRow, int nColumn, LPCSTR pszText, BOOL bRedraw);
    BOOL SetTextColored(int nRow, int nColumn, LPCSTR pszText, int nTextColor, int nBackColor);
    BOOL SetLineRule(int nRow, int nColor, int nHeight);
    BOOL ClearLine(int nRow);
    BOOL ClearRange(int nRow, int nColumn, int nLength);
    virtual void DrawLines(CDC* pDC);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }
    int GetCharWidth() const { return m_nCharWidth; }
    int GetLineHeight() const { return m_nLineHeight; }
    CFont* GetGridFont() const { return m_pFont.get(); }
    const CTextGridLine* GetLine(int nRow) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CTextGridLine* LineAt(int nRow) const;

    std::unique_ptr<CFont> m_pFont;
    int m_nCharWidth = 0;
    int m_nLineHeight = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
    std::vector<std::unique_ptr<CTextGridLine>> m_lines;
};
