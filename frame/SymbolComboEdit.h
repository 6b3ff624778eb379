// The edit part of the symbol box: it knows while an input method composes
// in it, so that Enter then finishes the composition instead of running the
// box, and it keeps the list's height when the user drags the list's edge.
#pragma once

#include "platform/kit.h"

class CSymbolComboBox;

class CSymbolComboEdit : public CXTPControlComboBoxEditCtrl {
    DECLARE_DYNAMIC(CSymbolComboEdit)
public:
    CSymbolComboEdit() : m_bComposing(FALSE) {}

    BOOL IsComposing() const { return m_bComposing; }
    CSymbolComboBox* GetSymbolBox() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnStartComposition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndComposition(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // TRUE when the focus left for the list's edge being dragged: the height
    // is kept and the focus taken back.
    BOOL KeepFocusForListDrag();
    // The box's own focus handling and the caret at the end; FALSE when it
    // has no box to serve.
    BOOL TakeFocus(CWnd* pOldWnd);
    void LoseFocus(CWnd* pNewWnd);

private:
    BOOL m_bComposing;
};
