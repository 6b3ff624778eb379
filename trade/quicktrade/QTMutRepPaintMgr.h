// CQTMutRepPaintMgr: the paint manager of one futures and options ladder,
// the shared look of the report grids in an object of its own, so that the
// ladder may set its footer height.
#pragma once

#include "trade/viewbase/MutRepPaintMgr.h"

class CQTMutRepPaintMgr : public CMutRepPaintMgr {
    DECLARE_DYNCREATE(CQTMutRepPaintMgr)
public:
    CQTMutRepPaintMgr() = default;
};
