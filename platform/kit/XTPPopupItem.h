// One item of a popup control: a rectangle in the popup's client area with
// a caption, colours, a font, an icon, and whether it is a hyperlink or a
// button. The control owns its items.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/Text.h"
#include "platform/kit/XTDefines.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/Font.h"

class CDC;
class CXTPPopupControl;

class CXTPPopupItem : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPPopupItem)
public:
    // A colour of (COLORREF)-1 is not drawn.
    explicit CXTPPopupItem(LPRECT rcItem = nullptr, LPCTSTR lpszCaption = nullptr,
        COLORREF clrBackground = static_cast<COLORREF>(-1), COLORREF clrBorder = static_cast<COLORREF>(-1));
    ~CXTPPopupItem() override;

    CXTPPopupControl* GetPopupControl() const { return m_pControl; }

    CRect GetRect() const { return m_rcItem; }
    void SetRect(const CRect& rect);
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(LPCTSTR lpszCaption);
    int GetID() const { return m_nID; }
    void SetID(int nID) { m_nID = nID; }

    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clrText);
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    COLORREF GetBorderColor() const { return m_clrBorder; }
    // DT_* flags for the caption.
    int GetTextAlignment() const { return m_nAlign; }
    void SetTextAlignment(int nAlign);
    BOOL IsBold() const { return m_bBold; }
    void SetBold(BOOL bBold);
    BOOL IsHyperLink() const { return m_bHyperLink; }
    void SetHyperLink(BOOL bHyperLink) { m_bHyperLink = bHyperLink; }
    BOOL IsButton() const { return m_bButton; }
    void SetButton(BOOL bButton) { m_bButton = bButton; }
    // The caption's font, the paint manager's when none is set.
    void SetTextFont(PLOGFONT pLogFont);
    void SetTextFont(CFont* pFont);
    CFont* GetTextFont();

    // The item keeps a copy of the icon, drawn at its rectangle's top-left corner.
    void SetIcon(HICON hIcon, XTPPopupItemIcon itemIcon = xtpPopupItemIconNormal);
    HICON GetIcon() const { return m_hIcon; }

    // The rectangle's height (or width) becomes the caption's, wrapped as aligned.
    void CalculateHeight();
    void CalculateWidth();

    BOOL IsSelected() const;
    BOOL IsPressed() const;

    virtual void Draw(CDC* pDC);

protected:
    friend class CXTPPopupControl;

    void Redraw();
    // The caption's size in this item's font, wrapped to nWidth when it wraps.
    CSize MeasureCaption(int nWidth);

    CXTPPopupControl* m_pControl;
    CRect m_rcItem;
    CString m_strCaption;
    int m_nID;
    COLORREF m_clrText;
    COLORREF m_clrBackground;
    COLORREF m_clrBorder;
    int m_nAlign;
    BOOL m_bBold;
    BOOL m_bHyperLink;
    BOOL m_bButton;
    LOGFONT m_lfFont;
    BOOL m_bHasFont;
    CFont m_font;
    HICON m_hIcon;
};
