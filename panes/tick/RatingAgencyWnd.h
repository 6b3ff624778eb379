// Kind 34 of the tick pane's sub-windows: the rating agency page. Until it is drawn in
// full it shows its name.
#pragma once

#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_RATINGAGENCYWND 34

class CRatingAgencyWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CRatingAgencyWnd)
public:
    void DrawContent(CDC* pDC) override;
};
