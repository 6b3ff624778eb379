#include "frame/WarningIndicator.h"

namespace {
const UINT_PTR kBlinkTimer = 1;
const UINT kBlinkMs = 500;
const COLORREF kLitColor = RGB(230, 40, 40);
}

BEGIN_MESSAGE_MAP(CWarningIndicator, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CWarningIndicator::CWarningIndicator() : m_bLit(FALSE) {}

BOOL CWarningIndicator::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    return CWnd::Create(NULL, "", WS_CHILD, rect, pParent, nID);
}

void CWarningIndicator::SetWarning(int nType, int nFlag)
{
    if (nFlag != 0)
        m_types.insert(nType);
    else
        m_types.erase(nType);
    if (GetSafeHwnd() == NULL)
        return;
    if (m_types.empty()) {
        KillTimer(kBlinkTimer);
        m_bLit = FALSE;
        ShowWindow(SW_HIDE);
        return;
    }
    m_bLit = TRUE;
    SetTimer(kBlinkTimer, kBlinkMs, NULL);
    ShowWindow(SW_SHOWNA);
    Invalidate();
}

void CWarningIndicator::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kBlinkTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    m_bLit = !m_bLit;
    Invalidate();
}

void CWarningIndicator::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(rc);
    dc.FillSolidRect(rc, m_bLit ? kLitColor : ::GetSysColor(COLOR_BTNFACE));
}
