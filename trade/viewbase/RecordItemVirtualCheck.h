// CRecordItemVirtualCheck: the check box of a virtual list's template row.
// Every drawn row shares the cell, so the grid's owner sets the check for
// the drawn row (NM_ITEMPREDRAW) before the box is drawn; a click goes to
// the owner with its point (NM_ITEMBUTTONCLICK), which finds the row.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CRecordItemVirtualCheck : public CMutBaseRecItemText {
    DECLARE_DYNAMIC(CRecordItemVirtualCheck)
public:
    CRecordItemVirtualCheck(BOOL bChecked, CString strText);

    void DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
};
