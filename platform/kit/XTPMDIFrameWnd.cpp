#include "platform/kit/XTPMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CXTPMDIFrameWnd, CMDIFrameWnd)

CXTPMDIFrameWnd::CXTPMDIFrameWnd() : m_pCommandBars(nullptr) {}
