/*
 * Gives the class its MFC run-time record, for creation by class.
 */
#include "trade/quicktrade/QTMutRepPaintMgr.h"

IMPLEMENT_DYNCREATE(CQTMutRepPaintMgr, CQTLadderPaintMgr)
