// CQTMutRepPaintMgr3: the paint manager of one variant-3 ladder.
#pragma once

#include "trade/quicktrade/QTLadderPaintMgr.h"

class CQTMutRepPaintMgr3 : public CQTLadderPaintMgr {
    DECLARE_DYNCREATE(CQTMutRepPaintMgr3)
public:
    CQTMutRepPaintMgr3() = default;
};
