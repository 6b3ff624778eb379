// An edit control whose border is drawn flat: a thin line that lights up
// under the mouse and with the focus. Its messages are the edit's.
#pragma once

#include "platform/kit/XTFlatLook.h"
#include "platform/mfc/Edit.h"

class CXTFlatEdit : public CXTFlatLook<CEdit> {
    DECLARE_DYNAMIC(CXTFlatEdit)
public:
    CXTFlatEdit() = default;

protected:
    void DrawFlat() override;
};
