// CMutRecItemButtonsEx: an icon strip whose entries may be hidden: hidden
// ones take no room and do not react; a single shown entry fills the cell.
#pragma once

#include "trade/viewbase/MutRecItemButtons.h"

class CRowCmdLinkEx : public CRowCmdLink {
public:
    CRowCmdLinkEx(UINT nCmdID, int nImage, BOOL bFramed, BOOL bShown)
        : CRowCmdLink(nCmdID, nImage, bFramed), m_bShown(bShown)
    {
    }
    BOOL IsShown() const override { return m_bShown; }

    BOOL m_bShown;
};

class CMutRecItemButtonsEx : public CMutRecItemButtons {
public:
    explicit CMutRecItemButtonsEx(CRowCmdLinkArray* pLinks, int nButtonWidth = 38);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    // Presses only a shown entry and leaves the others.
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

    CRowCmdLinkEx* GetLink(int nIndex) const { return static_cast<CRowCmdLinkEx*>(GetLinks()->GetLink(nIndex)); }
};
