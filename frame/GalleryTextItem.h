// A number gallery's item: its caption on a button face, or a label.
#pragma once

#include "platform/kit/XTPControlGalleryItems.h"

class CGalleryTextItem : public CXTPControlGalleryItem {
public:
    CGalleryTextItem(int nId, LPCTSTR lpszCaption);

    void Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled, BOOL bSelected, BOOL bPressed,
        BOOL bChecked) override;
};
