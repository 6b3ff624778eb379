// CMuLineWidthComboBox: a list of line widths, each entry drawn as a line as
// thick as the number its text holds. The owner adds the entries.
#pragma once

#include "platform/mfc/ComboBox.h"

class CMuLineWidthComboBox : public CComboBox {
    DECLARE_DYNAMIC(CMuLineWidthComboBox)
public:
    CMuLineWidthComboBox() = default;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};
