/*
 * Opens a modal month calendar under the date button and passes the chosen day to the owner
 * window. A click copies the button's day and range into the picker, which builds its calendar in
 * OnInitDialog and ends through Close, be it by a chosen day, OK, Cancel or lost focus. Only an
 * IDOK ending changes the button's day and sends the owner its message.
 */
#include "panes/tick/HistDateButton.h"

#include "panes/tick/HistTickChartWnd.h"

#include <utility>

namespace {

BOOL IsSet(const CTime& time)
{
    return time.GetTime() > 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CHistMonthCalCtrl, CMonthCalCtrl)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CHistMonthCalCtrl::OnKillFocus(CWnd* pNewWnd)
{
    // Sent with a null window, so the dialog's OnKillFocus takes its NULL case and cancels,
    // whichever window gets the focus.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_KILLFOCUS, 0, 0);
    CMonthCalCtrl::OnKillFocus(pNewWnd);
}

BEGIN_MESSAGE_MAP(CHistDatePickerDlg, CDialog)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CHistDatePickerDlg::CHistDatePickerDlg() : CDialog(HIST_PICKER_TEMPLATE) {}

void CHistDatePickerDlg::SetRange(const CTime& lowest, const CTime& highest)
{
    m_lowest = lowest;
    m_highest = highest;
    // A server list in another order must still leave days to choose.
    if (IsSet(m_lowest) && IsSet(m_highest) && m_highest < m_lowest)
        std::swap(m_lowest, m_highest);
}

BOOL CHistDatePickerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bEnded = FALSE;
    if (!m_calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, HIST_PICKER_WIDTH, HIST_PICKER_HEIGHT), this, 0))
        return FALSE;
    if (IsSet(m_initial)) {
        m_chosen = m_initial;
    } else {
        SYSTEMTIME today = {};
        m_calendar.GetToday(&today);
        m_chosen = CTime(today);
    }
    SYSTEMTIME range[2] = {};
    const BOOL bLowest = IsSet(m_lowest) && m_lowest.GetAsSystemTime(range[0]);
    const BOOL bHighest = IsSet(m_highest) && m_highest.GetAsSystemTime(range[1]);
    m_calendar.SetRange(bLowest ? &range[0] : NULL, bHighest ? &range[1] : NULL);
    CTime selection = m_chosen;
    // A start day outside the range moves to the end it passed. Without a highest date the day is
    // left as it is.
    if (IsSet(m_highest) && (m_chosen > m_highest || m_chosen < m_lowest))
        selection = m_chosen < m_lowest ? m_lowest : m_highest;
    m_calendar.SetCurSel(selection);
    // Read back so that m_chosen holds the day the control really shows.
    m_calendar.GetCurSel(m_chosen);
    MoveWindow(m_rcAnchor.left, m_rcAnchor.bottom, HIST_PICKER_WIDTH, HIST_PICKER_HEIGHT);
    m_calendar.SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog manager move it, and a calendar
    // losing the focus closes the picker.
    return FALSE;
}

BOOL CHistDatePickerDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != NULL && pHeader->code == MCN_SELECT && pHeader->hwndFrom == m_calendar.GetSafeHwnd()) {
        m_calendar.GetCurSel(m_chosen);
        // Close comes before the focus moves to the owner: the cancel that the lost focus sends
        // then finds m_bEnded set and cannot replace IDOK.
        Close(IDOK);
        if (m_pOwner != NULL)
            m_pOwner->SetFocus();
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CHistDatePickerDlg::OnOK()
{
    m_calendar.GetCurSel(m_chosen);
    Close(IDOK);
}

void CHistDatePickerDlg::OnCancel()
{
    Close(IDCANCEL);
}

void CHistDatePickerDlg::OnKillFocus(CWnd* pNewWnd)
{
    // The focus passing from the dialog to its own calendar is no ending.
    if (pNewWnd == NULL || pNewWnd->GetSafeHwnd() != m_calendar.GetSafeHwnd())
        Close(IDCANCEL);
}

void CHistDatePickerDlg::Close(int nResult)
{
    // The focus leaves as the picker closes: the first ending stands.
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    EndDialog(nResult);
}

BEGIN_MESSAGE_MAP(CHistDateButton, CMUIconButton)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CHistDateButton::SetDateRange(const CTime& lowest, const CTime& highest)
{
    m_lowest = lowest;
    m_highest = highest;
}

void CHistDateButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CMUIconButton::OnLButtonUp(nFlags, point);
    CRect rcAnchor;
    GetWindowRect(&rcAnchor);
    m_picker.SetAnchorRect(rcAnchor);
    m_picker.SetOwnerWnd(m_pOwner);
    m_picker.SetInitialDate(m_current);
    m_picker.SetRange(m_lowest, m_highest);
    if (m_picker.DoModal() != IDOK || m_pOwner == NULL)
        return;
    // The day lives for the call only: the chart copies it.
    CTime date = m_picker.GetChosenDate();
    m_current = date;
    m_pOwner->SendMessage(WM_HISTCHART_DATESELECTED, 0, reinterpret_cast<LPARAM>(&date));
}
