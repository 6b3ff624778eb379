// The base of the account views a trade view shows in its tabs.
#pragma once

#include "platform/mfc.h"

class CViewBase : public CView {
    DECLARE_DYNCREATE(CViewBase)
public:
    CViewBase() = default;

    // The page frame of the view was activated or left after a slot switch.
    virtual BOOL OnFrameActivate(BOOL bActive);

protected:
    void OnDraw(CDC* pDC) override;
};
