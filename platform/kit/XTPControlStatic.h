// A label on a bar: a caption that is never selected or run.
#pragma once

#include "platform/kit/XTPControl.h"

class CXTPControlStatic : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlStatic)
public:
    CXTPControlStatic();

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
};
