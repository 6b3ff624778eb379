/*
 * Defines the runtime class record by which MFC's IsKindOf knows a CInspectFrame as a
 * CMuDockFrame.
 */
#include "tools/InspectFrame.h"

IMPLEMENT_DYNAMIC(CInspectFrame, CMuDockFrame)
