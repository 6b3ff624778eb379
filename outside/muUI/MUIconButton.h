// CMUIconButton: a push button that shows one image of a bitmap strip or an
// icon: the active icon under the mouse, the second icon while pressed.
#pragma once

#include "platform/kit/XTButton.h"
#include "platform/mfc/ImageList.h"

// The look SetStyle gives: the kit's face, the face with the button's text
// beside the picture, or flat with an edge only under the mouse and while
// pressed.
#define MUUI_ICONBUTTON_FACE 0
#define MUUI_ICONBUTTON_TEXT 1
#define MUUI_ICONBUTTON_FLAT 2

class CMUIconButton : public CXTButton {
    DECLARE_DYNAMIC(CMUIconButton)
public:
    CMUIconButton();
    ~CMUIconButton() override;

    void SetStyle(int nStyle, BOOL bRedraw = TRUE);
    // The kit's style picks the look: with BS_XT_FLAT the picture beside
    // the text, with BS_XT_SEMIFLAT flat, else the face.
    DWORD SetXButtonStyle(DWORD dwxStyle, BOOL bRedraw = TRUE);
    int GetStyle() const { return m_nStyle; }
    // Image NINDEX of bitmap NBITMAPID cut in CX by CY images, CRMASK
    // transparent. FALSE when the module has no such bitmap.
    BOOL SetBitmap(UINT nBitmapID, int cx, int cy, int nIndex, COLORREF crMask);
    // Icons are the caller's.
    void SetActiveIcon(CSize szActive, HICON hActive, CSize szNormal, HICON hNormal);
    void SetIcon2(CSize size, HICON hIcon);
    void SetUseActiveIcon(BOOL bUse) { m_bUseActiveIcon = bUse; }
    // A button without focus hands it back to the window that had it.
    void SetNoFocus(BOOL bNoFocus) { m_bNoFocus = bNoFocus; }
    BOOL GetNoFocus() const { return m_bNoFocus; }
    // Draws the button with image NINDEX of bitmap NBITMAPID (CX by CY)
    // into PDC with its top left at the viewport origin.
    void Printing(CDC* pDC, UINT nBitmapID, int cx, int cy, int nIndex);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    struct Icon {
        CSize size;
        HICON hIcon = nullptr;
    };
    void DrawFace(CDC* pDC, const CRect& rect, BOOL bDown, BOOL bHot) const;
    static void DrawIcon(CDC* pDC, const CRect& rect, const Icon& icon);
    // A disabled button's picture is washed out with the face colour.
    static void DrawImage(CDC* pDC, const CRect& rect, CImageList& images, int nIndex, CSize size,
        BOOL bDisabled = FALSE);
    // The picture and the text after it, the pair centred in RECT.
    void DrawImageAndText(CDC* pDC, const CRect& rect, BOOL bDisabled);

    int m_nStyle = MUUI_ICONBUTTON_FACE;
    CImageList m_images;
    CSize m_szImage;
    int m_nImage = -1;
    Icon m_active;
    Icon m_normal;
    Icon m_pressed;
    BOOL m_bUseActiveIcon = FALSE;
    BOOL m_bNoFocus = TRUE;
};
