#include "trade/workspace/MutViewWnd.h"

IMPLEMENT_DYNCREATE(CMutViewWnd, CMutView)

void CMutViewWnd::SelectViewSet(int nSet)
{
    if (nSet < 0 || nSet >= MUTVIEW_NO_GROUP || !GroupDoc(nSet))
        return;
    if (!m_bBarReady) {
        m_bBarReady = TRUE;
        OnInitialUpdate();
    }
    SwitchGroup(nSet);
}
