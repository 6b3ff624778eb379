// The image-only popup of the menu bar's trade login entry: an icon of its
// own in place of a caption.
#pragma once

#include "platform/kit/XTPControlPopup.h"

#include <memory>

class CXTPImageManagerIcon;

class CIconPopup : public CXTPControlPopup {
    DECLARE_DYNCREATE(CIconPopup)
public:
    CIconPopup();
    ~CIconPopup() override;

    // An alpha bitmap keeps its own size; any other is drawn cx by cy.
    BOOL SetIconFromBitmap(int cx, int cy, UINT nIDBitmap);
    CXTPImageManagerIcon* GetIcon() const { return m_pIcon.get(); }

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;

private:
    std::unique_ptr<CXTPImageManagerIcon> m_pIcon;
};
