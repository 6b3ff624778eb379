// A dialog bar that floats in a CMuDockFrame: the frame reads the bar's
// floating size when a border drag starts, gives it the size the drag ends
// with, and asks it before it hides the bar on close.
#pragma once

#include "platform/mfc.h"

class CDockDialogBar : public CDialogBar {
    DECLARE_DYNAMIC(CDockDialogBar)
public:
    CDockDialogBar();
    ~CDockDialogBar() override;

    virtual CSize GetFloatSize() const = 0;
    virtual void SetFloatSize(CSize size) = 0;
    // The frame hides the bar whatever the answer.
    virtual BOOL OnCloseFloat() = 0;
};
