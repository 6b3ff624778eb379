// CColorRowsDlg: what the field and symbol colour dialogs share: rows of a
// name and six colours (one per colour style), a palette per column, and
// the colour list (1202) that shows them. Reset is button 1101.
#pragma once

#include "base/ColorCellList.h"
#include "platform/mfc.h"

#include <array>
#include <vector>

struct ColorRow {
    CString strName;
    DWORD colors[6] = {};
    DWORD dwID = 0;
};

class CColorRowsDlg : public CDialog {
public:
    CColorRowsDlg(UINT nIDTemplate, CWnd* pParent);

    // FALSE for no rows.
    BOOL SetRows(int nCount, const ColorRow* pRows);
    // Copies at most nCount of the held rows; the number copied.
    int GetRows(int nCount, ColorRow* pRows) const;
    BOOL SetPalette(int nCol, int nCount, const COLORREF* pColors, COLORREF clrDefault);
    // For list columns 1 to 6: the column's palette and default, and the
    // row's id.
    virtual BOOL GetCellPopupInfo(int nLine, int nListCol, int* pCount, const COLORREF** ppColors,
        COLORREF* pDefault, DWORD* pID);

    // Colour columns of (W - first) / 6 pixels, at most 150; the first
    // column takes the rest.
    static void SplitWidths(int nWidth, int nFirst, int* pFirstWidth, int* pColorWidth);

    CColorCellList& GetList() { return m_list; }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // The held row a list line shows; -1 for none.
    int RowOfLine(int nLine) const;

protected:
    BOOL OnInitDialog() override;
    virtual UINT GetFirstTitle() const = 0;
    virtual int MeasureFirstColumn() = 0;
    virtual void ResetRows() = 0;
    virtual COLORREF GetDefaultColor(int nCol) const = 0;
    // Lines of the given rows, in their order.
    void ShowLines(const std::vector<int>& rows);
    void SizeColumns();

    afx_msg void OnListColor();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

    std::vector<ColorRow> m_rows;

private:
    struct Palette {
        std::vector<COLORREF> colors;
        COLORREF clrDefault = 0;
    };

    CColorCellList m_list;
    std::array<Palette, 6> m_palettes;
    std::vector<int> m_lines;
};
