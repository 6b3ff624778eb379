// ActReportPaintManager: the activity report's own paint manager, so that
// its row height and fonts do not change the shared look of the grids.
#pragma once

#include "trade/viewbase/MutRepPaintMgr.h"

class ActReportPaintManager : public CMutRepPaintMgr {
    DECLARE_DYNCREATE(ActReportPaintManager)
};
