#include "outside/muUI/BalloonEdit.h"

IMPLEMENT_DYNAMIC(CBalloonEdit, CEdit)

BEGIN_MESSAGE_MAP(CBalloonEdit, CEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT_PTR kHideTimer = 1;

} // namespace

CBalloonEdit::CBalloonEdit() = default;

CBalloonEdit::~CBalloonEdit() = default;

void CBalloonEdit::ShowBalloon()
{
    if (m_hWnd == nullptr || (m_strTitle.IsEmpty() && m_strContent.IsEmpty()))
        return;
    CRect rect;
    GetWindowRect(&rect);
    if (!m_tip.ShowAt(this, CPoint(rect.left, rect.bottom), m_strTitle, m_strContent))
        return;
    if (m_nTimeout > 0)
        SetTimer(kHideTimer, m_nTimeout, nullptr);
}

void CBalloonEdit::HideBalloon()
{
    if (m_hWnd != nullptr)
        KillTimer(kHideTimer);
    m_tip.Hide();
}

void CBalloonEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    ShowBalloon();
}

void CBalloonEdit::OnKillFocus(CWnd* pNewWnd)
{
    HideBalloon();
    CEdit::OnKillFocus(pNewWnd);
}

void CBalloonEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    HideBalloon();
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CBalloonEdit::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHideTimer) {
        HideBalloon();
        return;
    }
    CEdit::OnTimer(nIDEvent);
}

void CBalloonEdit::OnDestroy()
{
    HideBalloon();
    if (m_tip.m_hWnd != nullptr)
        m_tip.DestroyWindow();
    CEdit::OnDestroy();
}
