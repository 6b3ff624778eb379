#include "trade/views/ViewBase.h"

IMPLEMENT_DYNCREATE(CViewBase, CView)

void CViewBase::OnDraw(CDC*) {}

BOOL CViewBase::OnFrameActivate(BOOL)
{
    return TRUE;
}
