/*
 * Gives the account views' hooks defaults that do nothing, apart from SetTradeType, which stores
 * its value.
 */
#include "trade/views/ViewBase.h"

IMPLEMENT_DYNCREATE(CViewBase, CView)

void CViewBase::OnDraw(CDC*) {}

BOOL CViewBase::OnFrameActivate(BOOL)
{
    return TRUE;
}

void CViewBase::SetTradeType(int nTradeType)
{
    m_nTradeType = nTradeType;
}

void CViewBase::ExchangeLayout(CXTPPropExchange*) {}

void CViewBase::OnTradeConnChanged(LPCTSTR, BOOL) {}
