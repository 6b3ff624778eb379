#include "html/ActReportPaintManager.h"

IMPLEMENT_DYNCREATE(ActReportPaintManager, CMutRepPaintMgr)
