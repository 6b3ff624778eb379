#include "tools/AlertExamineFrame.h"

IMPLEMENT_DYNAMIC(CAlertInspectFrame, CMuDockFrame)
