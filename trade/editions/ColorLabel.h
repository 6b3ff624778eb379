// CColorLabel: the title and clock label of the edition's views: a view
// title label whose disabled state paints in a colour pair of its own.
#pragma once

#include "trade/viewbase/ViewTitleLabel.h"

#include <utility>

class CColorLabel : public CViewTitleLabel {
public:
    void SetNormalColors(COLORREF clrText, COLORREF clrBack) { SetColors(clrText, clrBack); }
    // The pair (text, background) the label paints in its present state.
    std::pair<COLORREF, COLORREF> GetStateColors() const;

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
