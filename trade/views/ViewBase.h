// The base of the account views a trade view shows in its tabs.
#pragma once

#include "platform/mfc.h"

class CViewBase : public CView {
    DECLARE_DYNCREATE(CViewBase)
public:
    CViewBase() = default;

protected:
    void OnDraw(CDC* pDC) override;
};
