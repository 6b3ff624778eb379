// CRecordItemVirtualButtons: the button strip of a virtual list's template
// row. The grid's owner sets each button's flag for the drawn row
// (NM_ITEMPREDRAW) before the strip is drawn: a flagged button is drawn
// framed with its image, a clear one is not shown and its place takes the
// row's colour. A click goes to the owner with its point
// (NM_ITEMBUTTONCLICK), which finds the button from the point and the row.
#pragma once

#include "trade/viewbase/MutRecItemButtons.h"

class CRecordItemVirtualButtons : public CMutRecItemButtons {
    DECLARE_DYNAMIC(CRecordItemVirtualButtons)
public:
    // bRowColors: a hidden button's place takes the colour set's row
    // colours, else the button face.
    CRecordItemVirtualButtons(CRowCmdLinkArray* pLinks, int nButtonWidth, BOOL bRowColors);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

private:
    BOOL m_bRowColors;
    // The last mouse point over the strip, forgotten at a click.
    CPoint m_ptMouse {-1, -1};
};
