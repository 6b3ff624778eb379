// CQTCellButton: one button drawn in a ladder row's button cell. The cell
// presses it and records where it drew it; the host shows it.
#pragma once

#include "platform/afx.h"

// The cancel button of every ladder row, and its image.
#define QT_IDC_CANCELBUTTON 6905
#define QT_IMAGE_CANCELBUTTON 14

class CQTCellButton {
public:
    // A new button is unpressed and has no place yet, so nothing hits it
    // before it is drawn.
    CQTCellButton(UINT nID, int nImage, BOOL bFramed, BOOL bShow);

    // Reported as the x of the button-click notification's point.
    UINT m_nID;
    // In the report's image list; -1 draws none.
    int m_nImage;
    BOOL m_bFramed;
    BOOL m_bPressed = FALSE;
    CRect m_rc;
    BOOL m_bShow;
};
