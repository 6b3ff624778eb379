// A combo box drawn flat: a thin frame that lights up under the mouse and
// with the focus, and a flat drop button. Its messages are the combo box's.
#pragma once

#include "platform/kit/XTFlatLook.h"
#include "platform/mfc/ComboBox.h"

class CXTFlatComboBox : public CXTFlatLook<CComboBox> {
    DECLARE_DYNAMIC(CXTFlatComboBox)
public:
    CXTFlatComboBox() = default;

protected:
    void DrawFlat() override;
};
