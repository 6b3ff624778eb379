// CMuLineStyleComboBox: a list of pen styles, each entry drawn as a line in
// the style its text holds (0 solid to 4 dash-dot-dot). The owner adds the
// entries.
#pragma once

#include "platform/mfc/ComboBox.h"

class CMuLineStyleComboBox : public CComboBox {
    DECLARE_DYNAMIC(CMuLineStyleComboBox)
public:
    CMuLineStyleComboBox() = default;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};
