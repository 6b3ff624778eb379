#include "trade/MutView.h"

IMPLEMENT_DYNCREATE(CMutView, CView)

BOOL CMutView::SetGroupDoc(int nGroup)
{
    if (nGroup < 0 || nGroup >= MUTVIEW_NO_GROUP)
        return FALSE;
    if (nGroup != m_nGroup)
        m_nTab = 0;
    m_nGroup = nGroup;
    return TRUE;
}

void CMutView::OnDraw(CDC*) {}
