// CMUTwoStateBtn: a push button drawn from a strip of two images, released
// and pressed; its check shows it pressed. The window that holds a pair
// keeps one of them checked.
#pragma once

#include "platform/kit/XTButton.h"
#include "platform/mfc/Bitmap.h"

class CMUTwoStateBtn : public CXTButton {
    DECLARE_DYNAMIC(CMUTwoStateBtn)
public:
    CMUTwoStateBtn();
    ~CMUTwoStateBtn() override;

    // The strip of bitmap NBITMAPID from image NFIRST on, each SIZE; FALSE,
    // drawing a plain face, when the module has no such bitmap.
    BOOL InitBitmap(UINT nBitmapID, CSize size, int nFirst);
    // 1 pressed, 0 released.
    void SetCheck(int nCheck);
    int GetCheck() const { return m_nCheck; }
    // Draws the button into PDC with its top left at the viewport origin.
    void Printing(CDC* pDC);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    void Draw(CDC* pDC, const CRect& rect, BOOL bDown);

    CBitmap m_strip;
    CSize m_size;
    int m_nFirst = 0;
    int m_nCheck = 0;
};
