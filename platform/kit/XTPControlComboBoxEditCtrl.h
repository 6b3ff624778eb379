// The edit part of a bar's combo box; its text changes reach the combo.
#pragma once

#include "platform/kit/XTPEdit.h"

class CXTPControlComboBox;

class CXTPControlComboBoxEditCtrl : public CXTPEdit {
    DECLARE_DYNAMIC(CXTPControlComboBoxEditCtrl)
public:
    CXTPControlComboBoxEditCtrl() : m_pControl(nullptr) {}

    CXTPControlComboBox* m_pControl;

protected:
    afx_msg BOOL OnEditChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};
