// CMutRecItemImageButtons2: the press-point strip over a button-face cell
// whose faces are icons of the shared image lists (the 16-pixel list for
// 16-pixel images); the query rows pass bitmap 74 with 32 by 16 images.
#pragma once

#include "trade/viewbase/MutRecItemButtons2.h"

class CMutRecItemImageButtons2 : public CMutRecItemButtons2 {
public:
    CMutRecItemImageButtons2(
        CRowCmdLinkArray* pLinks, int nBitmapID, int nImageWidth, int nImageHeight, int nButtonWidth = 38);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    // The icon 1 pixel from the left, centred vertically, when it fits; its width + 1.
    int DrawButtonFace(CXTPReportPaintManager* pPaintManager, CDC* pDC, CXTPReportControl* pControl, int nLeft, int nTop,
        int nRight, int nBottom, int nImage) override;

    int GetBitmapID() const { return m_nBitmapID; }

private:
    int m_nBitmapID;
    CSize m_szImage;
};
