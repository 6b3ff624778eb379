// The edit part of a bar's combo box; its text changes, its focus and its
// keys reach the combo first.
#pragma once

#include "platform/kit/XTPControlEditCtrl.h"

class CXTPControlComboBox;

class CXTPControlComboBoxEditCtrl : public CXTPControlEditCtrl {
    DECLARE_DYNAMIC(CXTPControlComboBoxEditCtrl)
public:
    CXTPControlComboBox* GetComboBox() const;
    // The combo's own text, given to a newly made edit: not a change the
    // combo reacts to.
    void SetInitialText(LPCTSTR lpszText);

protected:
    afx_msg BOOL OnEditChange();

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bSettingInitialText = FALSE;
};
