// CQTMutRepPaintMgr: the paint manager of one futures and options ladder.
#pragma once

#include "trade/quicktrade/QTLadderPaintMgr.h"

class CQTMutRepPaintMgr : public CQTLadderPaintMgr {
    DECLARE_DYNCREATE(CQTMutRepPaintMgr)
public:
    CQTMutRepPaintMgr() = default;
};
