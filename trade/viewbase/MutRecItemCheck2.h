// CMutRecItemCheck2: a check box its view keeps: the view refreshes it before
// each drawing (NM_ITEMPREDRAW) and toggles it on NM_ITEMBUTTONCLICK.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CMutRecItemCheck2 : public CMutBaseRecItemText {
public:
    CMutRecItemCheck2(BOOL bChecked, CString strText);

    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem) override;
};
