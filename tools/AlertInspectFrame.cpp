/*
 * Gives the frame MFC run-time type information, without creation by class name.
 */
#include "tools/AlertInspectFrame.h"

IMPLEMENT_DYNAMIC(CAlertInspectFrame, CMuDockFrame)
