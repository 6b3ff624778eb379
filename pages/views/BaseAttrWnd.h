// The one-line strip at the top of the attribute view: the symbol's name
// (a click puts it into the symbol box, a right click opens its menu with
// "add to list") followed by six quote values, five with a caption.
#pragma once

#include "base/MemDCCache.h"
#include "platform/mfc.h"

class CColorSet;
class CFontRef;
class CStockKey;

#define BASEATTR_ITEM_COUNT 12

class CBaseAttrWnd : public CWnd {
    DECLARE_DYNCREATE(CBaseAttrWnd)
public:
    CBaseAttrWnd() = default;

    virtual void CalcItemRects(CDC* pDC, CRect* pRects);
    virtual CString GetDisplayName();
    virtual CStockKey* GetStockKey();
    virtual CRect GetNameRect(CDC* pDC);

    // Item a's text: the name, a value or a caption.
    CString GetItemText(int nItem);
    // Item a's text and background colours.
    void GetItemColors(int nItem, CColorSet* pColors, COLORREF& crText, COLORREF& crBack);
    // The quote field of an odd item; 2 marks the name, 0 a caption.
    static int GetItemField(int nItem);
    void Draw(CDC* pDC);
    // The strip drawn into pDC at its viewport origin.
    void PrintTo(CDC* pDC);
    // Command 6118: the add-to-list dialog over the symbol.
    void AddToSymbolList();
    BOOL IsHover() const { return m_bHover; }

protected:
    // The items side by side in one row of pFont, which stays selected.
    void LayoutItems(CDC* pDC, CFontRef* pFont, CRect* pRects);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The client size drawn through the class's memory DC into pDC;
    // bDirect copies it in one piece.
    void DrawBuffered(CDC* pDC, BOOL bDirect);
    void InvalidateName();
    BOOL IsPreviewing();

    BOOL m_bHover = FALSE;

    static CMemDCCache s_cache;
};
