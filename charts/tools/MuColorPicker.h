// The colour picker of the drawing tools' colour dialog: its drop-down offers
// the 64 palette colours of its main window's colour set.
#pragma once

#include "platform/kit/XTColorPicker.h"

class CMuColorPicker : public CXTColorPicker {
    DECLARE_DYNAMIC(CMuColorPicker)
public:
    CMuColorPicker() = default;
    ~CMuColorPicker() override = default;

    static constexpr int PALETTE_COLORS = 64;

protected:
    afx_msg LRESULT OnShowPopup(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
