#include "charts/tools/ToolMgr.h"

namespace {
const int kInspectorTool = 13;
}

BOOL CToolMgr::Init(CWnd* pFrame)
{
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd()))
        return FALSE;
    m_pFrame = pFrame;
    m_nCurrentTool = 0;
    return TRUE;
}

void CToolMgr::SelectTool(int nToolID)
{
    m_nCurrentTool = nToolID == kInspectorTool ? kInspectorTool : 0;
}

// A tool whose window went is no longer in use.
void CToolMgr::IdleStep()
{
    if (m_pFrame != NULL && !::IsWindow(m_pFrame->GetSafeHwnd()))
        m_nCurrentTool = 0;
}
