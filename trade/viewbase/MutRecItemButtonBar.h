// CMutRecItemButtonBar: the button strip at each edge of a ladder row. Its
// item data is the row's CQTCellButtonArray, which it owns. It draws only
// the shown buttons, 38 pixels each (a lone button centred), presses the one
// under the mouse and, on a click, sends NM_ITEMBUTTONCLICK for each pressed
// one with the point (button id, 0), up to the first the parent answers.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CQTCellButtonArray;

class CMutRecItemButtonBar : public CMutBaseRecItem {
public:
    explicit CMutRecItemButtonBar(CPtrArray* pButtons);
    ~CMutRecItemButtonBar() override;

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

    CQTCellButtonArray* GetButtons() const { return reinterpret_cast<CQTCellButtonArray*>(GetItemData()); }
};
