/*
 * Wraps the trackbar window class, turning each call into a TBM message to the control. The
 * position, range, selection and tick marks live in the control and no copy is kept here, so a
 * window has to exist before the accessors are used. GetRange and SetRange are built from the
 * single-limit methods.
 */
#include "platform/mfc/SliderCtrl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(TRACKBAR_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CSliderCtrl::GetLineSize() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETLINESIZE, 0, 0));
}

// Returns the previous line size, so a caller can put it back later.
int CSliderCtrl::SetLineSize(int nSize)
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_SETLINESIZE, 0, static_cast<LPARAM>(nSize)));
}

int CSliderCtrl::GetPageSize() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETPAGESIZE, 0, 0));
}

// Like SetLineSize, it returns the value that was replaced.
int CSliderCtrl::SetPageSize(int nSize)
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_SETPAGESIZE, 0, static_cast<LPARAM>(nSize)));
}

int CSliderCtrl::GetRangeMax() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETRANGEMAX, 0, 0));
}

int CSliderCtrl::GetRangeMin() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETRANGEMIN, 0, 0));
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), static_cast<LPARAM>(nMin));
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), static_cast<LPARAM>(nMax));
}

// Two messages are sent instead of one TBM_SETRANGE, which packs both limits into 16-bit halves;
// this way each limit keeps its full int. The minimum goes first without a redraw, so the control
// is drawn at most once, after both are in place.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}

void CSliderCtrl::GetSelection(int& nMin, int& nMax) const
{
    nMin = static_cast<int>(::SendMessage(m_hWnd, TBM_GETSELSTART, 0, 0));
    nMax = static_cast<int>(::SendMessage(m_hWnd, TBM_GETSELEND, 0, 0));
}

// The start is set without a redraw and the end with one, so the half-changed selection is not
// painted.
void CSliderCtrl::SetSelection(int nMin, int nMax)
{
    ::SendMessage(m_hWnd, TBM_SETSELSTART, FALSE, static_cast<LPARAM>(nMin));
    ::SendMessage(m_hWnd, TBM_SETSELEND, TRUE, static_cast<LPARAM>(nMax));
}

void CSliderCtrl::GetChannelRect(LPRECT lprc) const
{
    ::SendMessage(m_hWnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(lprc));
}

void CSliderCtrl::GetThumbRect(LPRECT lprc) const
{
    ::SendMessage(m_hWnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(lprc));
}

int CSliderCtrl::GetPos() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETPOS, 0, 0));
}

// The thumb is redrawn at its new place at once, whereas the range setters leave that to their
// bRedraw argument.
void CSliderCtrl::SetPos(int nPos)
{
    ::SendMessage(m_hWnd, TBM_SETPOS, TRUE, static_cast<LPARAM>(nPos));
}

UINT CSliderCtrl::GetNumTics() const
{
    return static_cast<UINT>(::SendMessage(m_hWnd, TBM_GETNUMTICS, 0, 0));
}

int CSliderCtrl::GetTic(int nTic) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETTIC, static_cast<WPARAM>(nTic), 0));
}

// The result is a pixel position in the control; GetTic gives the tick's value in range units
// instead.
int CSliderCtrl::GetTicPos(int nTic) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TBM_GETTICPOS, static_cast<WPARAM>(nTic), 0));
}

BOOL CSliderCtrl::SetTic(int nTic)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TBM_SETTIC, 0, static_cast<LPARAM>(nTic)));
}

void CSliderCtrl::SetTicFreq(int nFreq)
{
    ::SendMessage(m_hWnd, TBM_SETTICFREQ, static_cast<WPARAM>(nFreq), 0);
}

void CSliderCtrl::ClearSel(BOOL bRedraw)
{
    ::SendMessage(m_hWnd, TBM_CLEARSEL, static_cast<WPARAM>(bRedraw), 0);
}

void CSliderCtrl::ClearTics(BOOL bRedraw)
{
    ::SendMessage(m_hWnd, TBM_CLEARTICS, static_cast<WPARAM>(bRedraw), 0);
}
