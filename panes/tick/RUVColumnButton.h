// RUVColumnButton: the time-and-sales pane's column-scroll buttons beside
// the table's header, 8068 one column back and 8069 one column on.
#pragma once

#include "panes/signal/SignalArrowButton.h"
#include "panes/tick/RUVPaneWnd.h"

class RUVColumnButton : public CSignalArrowButton {
public:
    RUVColumnButton() : CSignalArrowButton(RUV_COLUMN_NEXT_ID) {}

    // At rc in pDC, as the button stands; the pane's printing uses it too.
    void DrawButton(CDC* pDC, const CRect& rc);
};
