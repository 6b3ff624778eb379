#include "tools/ExamineFrame.h"

IMPLEMENT_DYNAMIC(CInspectFrame, CMuDockFrame)
