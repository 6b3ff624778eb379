// CQTMutRepPaintMgr2: the paint manager of one stock ladder.
#pragma once

#include "trade/quicktrade/QTLadderPaintMgr.h"

class CQTMutRepPaintMgr2 : public CQTLadderPaintMgr {
    DECLARE_DYNCREATE(CQTMutRepPaintMgr2)
public:
    CQTMutRepPaintMgr2() = default;
};
