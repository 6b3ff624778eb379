// CMutRecItemCheck: a check box, alone and centred (a row's tick, -53 when
// toggled) or before a text (a labelled switch, NM_ITEMCHOICECLICK).
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CMutRecItemCheck : public CMutBaseRecItemText {
public:
    CMutRecItemCheck(BOOL bChecked, CString strText);

    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem) override;
};

// The glyph of a check box (2 + checked + 2 when disabled) drawn centred
// when the cell has no text, else at the left with the text after it; the
// glyph's place into rcGlyph.
void DrawCellCheckGlyph(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem, BOOL bEnabled, BOOL bChecked, BOOL bHasText, CRect& rcGlyph);
