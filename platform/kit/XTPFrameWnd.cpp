/*
 * Lets the frame be created through its run-time class.
 */
#include "platform/kit/XTPFrameWnd.h"

IMPLEMENT_DYNCREATE(CXTPFrameWnd, CFrameWnd)
