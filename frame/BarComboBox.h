// A combo box of the main window's tool bars (the symbol-list and mode
// choosers); its list window is known to the popup filter.
#pragma once

#include "platform/kit.h"

class CBarComboBox : public CXTPControlComboBox {
    DECLARE_DYNCREATE(CBarComboBox)
public:
    CBarComboBox();

    // Only 13 to 16 rows replace the list; other numbers change nothing.
    void SetMaxRows(int nRows);
    BOOL IsListTracking() const;

private:
    void RegisterListWindow();
};
