// The edit part of a bar's combo box; its text changes, its focus and its
// keys reach the combo first.
#pragma once

#include "platform/kit/XTPControlEditCtrl.h"

class CXTPControlComboBox;

class CXTPControlComboBoxEditCtrl : public CXTPControlEditCtrl {
    DECLARE_DYNAMIC(CXTPControlComboBoxEditCtrl)
public:
    CXTPControlComboBox* GetComboBox() const;

protected:
    afx_msg BOOL OnEditChange();

    DECLARE_MESSAGE_MAP()
};
