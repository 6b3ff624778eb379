// The drop-down list of a bar's mode combo: as many rows as it has items, at
// most its own maximum. Its window is made at the first drop, and is a popup
// the key filter lets through.
#pragma once

#include "platform/kit.h"

class CBarComboBoxList : public CXTPControlComboBoxList {
    DECLARE_DYNCREATE(CBarComboBoxList)
public:
    explicit CBarComboBoxList(int nMaxRows = 16) : m_nMaxRows(nMaxRows) {}

    int GetMaxRows() const { return m_nMaxRows; }
    BOOL Popup(CXTPControl* pControl, BOOL bSelectFirst) override;
    BOOL CreateListBox() override;

private:
    int m_nMaxRows;
};
