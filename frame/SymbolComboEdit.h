// The edit part of the symbol search box: it knows while an input method
// composes in it, so that Enter then finishes the composition instead of
// running the box.
#pragma once

#include "platform/kit.h"

class CSymbolComboEdit : public CXTPControlComboBoxEditCtrl {
    DECLARE_DYNAMIC(CSymbolComboEdit)
public:
    CSymbolComboEdit() : m_bComposing(FALSE) {}

    BOOL IsComposing() const { return m_bComposing; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnStartComposition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndComposition(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bComposing;
};
