#include "base/ThreadToolTip.h"

#include "platform/mfc.h"

CWnd* GetThreadToolTip()
{
    return AfxGetModuleThreadState()->m_pToolTip;
}
