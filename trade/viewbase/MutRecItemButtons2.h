// CMutRecItemButtons2: a strip of icon buttons that keeps one press point
// for the cell instead of a pressed state per button; its click reports the
// click point, from which the parent finds the button by the entries'
// rectangles. Unframed entries take the row's colour when bRowColors.
#pragma once

#include "trade/viewbase/MutRecItemButtons.h"

class CMutRecItemButtons2 : public CMutRecItemButtons {
public:
    explicit CMutRecItemButtons2(CRowCmdLinkArray* pLinks, int nButtonWidth = 38, BOOL bRowColors = FALSE);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

    // (-1, -1) while no button is held.
    CPoint GetPressPoint() const { return m_ptPress; }

protected:
    // bFaceBehind: the whole cell takes the button face first and unframed
    // entries no fill of their own.
    void DrawStrip(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bFaceBehind);

private:
    CPoint m_ptPress {-1, -1};
    BOOL m_bRowColors;
};
