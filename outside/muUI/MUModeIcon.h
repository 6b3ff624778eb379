// CMUModeIcon: a picture button that stays pressed while it is checked, as
// the layout choices of a settings page are shown.
#pragma once

#include "platform/mfc/Button.h"
#include "platform/mfc/ImageList.h"

class CMUModeIcon : public CButton {
    DECLARE_DYNAMIC(CMUModeIcon)
public:
    CMUModeIcon() = default;

    // Always owner-drawn, whatever the caller's style.
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    // Image NINDEX of PIMAGES (the caller's), drawn CX by CY.
    void SetImage(CImageList* pImages, int nIndex, int cx, int cy);
    void SetCheck(BOOL bCheck);
    BOOL IsChecked() const { return m_bChecked; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CImageList* m_pImages = nullptr;
    int m_nImage = -1;
    CSize m_szImage;
    BOOL m_bChecked = FALSE;
};
