/*
 * Gives the class its MFC run-time record, for creation by class.
 */
#include "trade/quicktrade/QTMutRepPaintMgr2.h"

IMPLEMENT_DYNCREATE(CQTMutRepPaintMgr2, CQTLadderPaintMgr)
