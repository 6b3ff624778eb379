// CMUCustomizeComboBox: an owner-drawn drop-down list that selects by text
// and prints its closed box.
#pragma once

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/ComboBox.h"

class CMUCustomizeComboBox : public CComboBox {
    DECLARE_DYNAMIC(CMUCustomizeComboBox)
public:
    CMUCustomizeComboBox();
    ~CMUCustomizeComboBox() override;

    // The box's text area, without the drop button, in client pixels.
    CRect GetComboRect() const;
    // The item whose text is exactly LPSZTEXT becomes the selection; its
    // index, or CB_ERR, changing nothing, when there is none.
    int SetCurSelString(LPCTSTR lpszText);
    // Draws the closed box into PDC with its top left at the viewport
    // origin; BSELECTED draws the text highlighted.
    void Printing(CDC* pDC, BOOL bSelected);
    // The colours of the box and its unselected items, and of its frame;
    // the system's until set.
    void SetComboBackClr(COLORREF cr) { m_crBack = cr; }
    void SetComboForeClr(COLORREF cr) { m_crFore = cr; }
    void SetComboBorderClr(COLORREF cr) { m_crBorder = cr; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

private:
    HGDIOBJ BoxFont();
    void DrawText(CDC* pDC, const CRect& rect, const CString& strText, BOOL bSelected) const;
    static COLORREF ColorOr(COLORREF cr, int nSysColor) { return cr != CLR_NONE ? cr : ::GetSysColor(nSysColor); }

    COLORREF m_crBack = CLR_NONE;
    COLORREF m_crFore = CLR_NONE;
    COLORREF m_crBorder = CLR_NONE;
};
