// The check list drawn flat: its boxes are a thin frame with a drawn mark.
#pragma once

#include "platform/mfc/CheckListBox.h"

class CXTCheckListBox : public CCheckListBox {
    DECLARE_DYNAMIC(CXTCheckListBox)
public:
    CXTCheckListBox() = default;

    void DrawCheckBox(HDC hDC, const CRect& rectBox, int nCheck, BOOL bEnabled) override;
};
