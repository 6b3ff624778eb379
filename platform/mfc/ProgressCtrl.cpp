/*
 * Wraps the progress bar's window class: Create makes the window, and each of the other methods
 * turns one call into one PBM_ message to m_hWnd. Range, position, step and colours are held by
 * that window, so it must exist before the rest is called.
 */
#include "platform/mfc/ProgressCtrl.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Packs both limits into one LPARAM, nLower in the low word and nUpper in the high one, so they
// are 16-bit values: 0 and 100 travel as 0x00640000. SetRange32 gives each limit a parameter of
// its own.
void CProgressCtrl::SetRange(short nLower, short nUpper)
{
    ::SendMessage(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    ::SendMessage(m_hWnd, PBM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    // Starts at zero, so both limits read 0 if the message leaves it unfilled. The FALSE only
    // picks which limit the message returns, and that result is dropped.
    PBRANGE range = {};
    ::SendMessage(m_hWnd, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}

int CProgressCtrl::GetPos() const
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS, 0, 0));
}

int CProgressCtrl::SetPos(int nPos)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(nPos), 0));
}

// nPos is a distance here, added to the current position, while SetPos takes the position itself.
int CProgressCtrl::OffsetPos(int nPos)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_DELTAPOS, static_cast<WPARAM>(nPos), 0));
}

int CProgressCtrl::SetStep(int nStep)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_SETSTEP, static_cast<WPARAM>(nStep), 0));
}

int CProgressCtrl::GetStep() const
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETSTEP, 0, 0));
}

int CProgressCtrl::StepIt()
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_STEPIT, 0, 0));
}

COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar)
{
    return static_cast<COLORREF>(::SendMessage(m_hWnd, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(clrBar)));
}

COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew)
{
    return static_cast<COLORREF>(::SendMessage(m_hWnd, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(clrNew)));
}

COLORREF CProgressCtrl::GetBarColor() const
{
    return static_cast<COLORREF>(::SendMessage(m_hWnd, PBM_GETBARCOLOR, 0, 0));
}

COLORREF CProgressCtrl::GetBkColor() const
{
    return static_cast<COLORREF>(::SendMessage(m_hWnd, PBM_GETBKCOLOR, 0, 0));
}

BOOL CProgressCtrl::SetMarquee(BOOL fMarqueeMode, int nInterval)
{
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, PBM_SETMARQUEE, static_cast<WPARAM>(fMarqueeMode), static_cast<LPARAM>(nInterval)));
}

int CProgressCtrl::SetState(int iState)
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_SETSTATE, static_cast<WPARAM>(iState), 0));
}

int CProgressCtrl::GetState() const
{
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETSTATE, 0, 0));
}
