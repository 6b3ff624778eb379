/*
 * Gives the class its MFC run-time record, for creation by class.
 */
#include "trade/quicktrade/QTMutRepPaintMgr3.h"

IMPLEMENT_DYNCREATE(CQTMutRepPaintMgr3, CQTLadderPaintMgr)
