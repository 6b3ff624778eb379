#include "trade/viewbase/ViewTitleBase.h"

#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/muTrade/Order.h"

IMPLEMENT_DYNCREATE(CViewTitleBase, CViewBase)

namespace {
const CMULog s_log;
const int kLogInfo = 64;
}

void CViewTitleBase::SetQuerySymbol(LPCSTR pszSymbol, BOOL bRun)
{
    m_strQuerySymbol = pszSymbol != nullptr ? pszSymbol : "";
    if (bRun && m_hWnd != nullptr)
        PostMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

void CViewTitleBase::SetQueryOrder(COrder* pOrder)
{
    if (pOrder != nullptr)
        SetQuerySymbol(pOrder->GetSymbol(), TRUE);
}

BOOL CViewTitleBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0 || static_cast<int>(LOWORD(wParam)) != GetDlgCtrlID())
        return CViewBase::OnCommand(wParam, lParam);
    m_strQueriedSymbol = m_strQuerySymbol;
    s_log(kLogInfo).Write("CViewTitleBase::OnCommand() - query %s", MULogTyped(m_strQueriedSymbol));
    return TRUE;
}
