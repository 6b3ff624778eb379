/*
 * Lets the MDI frame be created through its run-time class.
 */
#include "platform/kit/XTPMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CXTPMDIFrameWnd, CMDIFrameWnd)
