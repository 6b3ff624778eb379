// A combo box of the main window's tool bars (the symbol-list and mode
// choosers); the list that SetMaxRows gives it is known to the popup filter.
#pragma once

#include "platform/kit.h"

class CBarComboBox : public CXTPControlComboBox {
    DECLARE_DYNCREATE(CBarComboBox)
public:
    CBarComboBox();

    // Only 13 to 16 rows replace the list; other numbers change nothing.
    void SetMaxRows(int nRows);
    BOOL IsListTracking() const;
    // Widens the combo to its longest item as its bar next measures it,
    // in that bar's window font: a bar that stays hidden never loads the
    // faces its items' texts need.
    void FitWidthAtMeasure();

    CSize GetSize(CDC* pDC) override;

private:
    BOOL m_bFitPending = FALSE;
};
