// A column of large items, each an icon over its text (or beside it), as in
// an outlook bar. A choice by the user sends XTWM_MENULISTBOX_ITEM to the
// owner with the item's index (-1 for none) and the list's id.
#pragma once

#include "platform/mfc/ListBox.h"

#include <vector>

#define XTWM_MENULISTBOX_ITEM 10043

// The icon left of the text, which keeps its line breaks.
#define XTMLB_ICONLEFT 0x0001
// The item's height is measured from its text's lines.
#define XTMLB_TEXTHEIGHT 0x0002

class CXTMenuListBox : public CListBox {
    DECLARE_DYNAMIC(CXTMenuListBox)
public:
    CXTMenuListBox() = default;
    ~CXTMenuListBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

    // The kit's colour theme (0 to 2): 2 a light face, the others the button face.
    void SetListBoxTheme(int nTheme);
    int GetListBoxTheme() const { return m_nTheme; }
    void ModifyDisplay(DWORD dwRemove, DWORD dwAdd);
    DWORD GetDisplay() const { return m_dwDisplay; }

    // nIconID 0 for no icon; the item's index.
    int AddMenuItem(UINT nIconID, LPCTSTR lpszText);
    // hIcon is owned by the list from now on.
    void SetItemIcon(int nIndex, HICON hIcon);
    HICON GetItemIcon(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    afx_msg BOOL OnSelChange();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    COLORREF FaceColor() const;
    int m_nHot = -1;

private:
    std::vector<HICON> m_icons;
    int m_nTheme = 0;
    DWORD m_dwDisplay = 0;
};
