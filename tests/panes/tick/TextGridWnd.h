// A window that paints rows of coloured text cells, for pictures of data a
// later window will draw.
#pragma once

#include "platform/mfc.h"

#include <vector>

struct CTextCell {
    CString m_strText;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(255, 255, 255);
};

class CTextGridWnd : public CWnd {
public:
    // Rows may differ in length, as each is walked by its own size. They are read at paint time,
    // so fill them before Show; a later change needs a new paint to appear.
    std::vector<std::vector<CTextCell>> m_rows;
    int m_nCellWidth = 96;
    int m_nRowHeight = 22;

    // A window of its own, so that its picture holds nothing else; painted.
    BOOL Show(int cx, int cy)
    {
        if (!CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, NULL, NULL))
            return FALSE;
        // Paints at once instead of waiting for the message loop, so a picture can be taken as
        // soon as Show returns.
        UpdateWindow();
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        // Creating the paint DC validates the window; without it WM_PAINT would keep coming.
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, RGB(0, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        CFont* pOldFont = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        for (size_t r = 0; r < m_rows.size(); ++r) {
            for (size_t c = 0; c < m_rows[r].size(); ++c) {
                const CTextCell& cell = m_rows[r][c];
                // Each cell stops one pixel short of the next, so the black fill shows through as
                // grid lines. With the default sizes, row 1 column 2 spans x 192 to 287 and y 22
                // to 43.
                CRect rcCell(static_cast<int>(c) * m_nCellWidth, static_cast<int>(r) * m_nRowHeight,
                    static_cast<int>(c + 1) * m_nCellWidth - 1, static_cast<int>(r + 1) * m_nRowHeight - 1);
                dc.FillSolidRect(&rcCell, cell.m_crBack);
                dc.SetTextColor(cell.m_crText);
                // Shrunk only after the fill, so the text is inset and the background is not.
                rcCell.DeflateRect(4, 0);
                dc.DrawText(cell.m_strText, &rcCell, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
            }
        }
        dc.SelectObject(pOldFont);
        return 0;
    }
};
