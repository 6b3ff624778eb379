// CRecordItemVirtualImageButtons: a virtual list's button strip whose faces
// are icons of the shared image lists (the 16-pixel list for 16-pixel
// images), centred in each button; shown, hidden and clicked as the
// virtual strip's buttons are.
#pragma once

#include "trade/viewbase/RecordItemVirtualButtons.h"

class CRecordItemVirtualImageButtons : public CRecordItemVirtualButtons {
    DECLARE_DYNAMIC(CRecordItemVirtualImageButtons)
public:
    CRecordItemVirtualImageButtons(CRowCmdLinkArray* pLinks, int nValue, CSize szImage, int nButtonWidth);

    int DrawButtonFace(CXTPReportPaintManager* pPaintManager, CDC* pDC, CXTPReportControl* pControl, int nLeft, int nTop,
        int nRight, int nBottom, int nImage) override;

    int GetValue() const { return m_nValue; }

private:
    int m_nValue;
    CSize m_szImage;
};
