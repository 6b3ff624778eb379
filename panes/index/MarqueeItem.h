// One entry of a marquee row: it measures itself once when it is added,
// draws itself where the bar puts it, and answers for its parts (1 to 9; 0
// is none) in hit tests, tool tips and its context menu. The bar never looks
// inside an item.
#pragma once

#include "platform/afx.h"
#include "platform/mfc.h"

class CColorSet;
class CFontRef;
class CMarqueeWnd;

struct MarqueeDrawInfo {
    CDC* pDC;
    CColorSet* pColorSet;
    // In content coordinates; the DC's origin is already at the offset.
    CRect rcClip;
    CPoint ptOrigin;
    // The hovered part when this item is the hovered one.
    int nHoverPart;
    CFont* pTextFont;
    CFont* pDigitFont;
};

class CMarqueeItem {
public:
    CMarqueeItem();
    virtual ~CMarqueeItem();

    virtual void Draw(MarqueeDrawInfo info);
    // In the DC's current font; the base ignores the bar's two fonts.
    virtual void Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont);
    // x and y from the item's own top-left corner.
    virtual int HitTest(int x, int y);
    // The text's width and the spacing, at least 20.
    virtual int GetWidth();
    virtual CRect GetPartRect(int nPart);
    virtual int GetTextWidth();
    // The request's id holds the part.
    virtual BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult);
    virtual void CopyFrom(const CMarqueeItem& item);
    virtual int GetSpacing();
    // Holds the bar still while the menu is open.
    virtual void OnContextMenu(CMarqueeWnd* pBar, int x, int y);

    void SetText(LPCTSTR lpszText) { m_strText = lpszText; }

protected:
    // The tip's text into the request, its window raised.
    static BOOL ShowToolTip(NMHDR* pNMHDR, LRESULT* pResult, const CString& strTip);

    CString m_strText;
    CRect m_rcText;
};

typedef CArray<CMarqueeItem*, CMarqueeItem*> CMarqueeItemArray;
