/*
 * Lets the user narrow one group's window within its configured one. The constructor and
 * OnInitDialog show the current values, and OnOK checks the choice with FitRange and stores it
 * through the group. Times are compared as hour x 100 + minute, with 2400 added past midnight, so
 * that an overnight window is one rising range.
 */
#include "tools/HistGroupTimeDlg.h"

#include "base/TextUtil.h"
#include "frame/FrameMgr.h"
#include "tools/HistSchGroup.h"
#include "tools/HistTimeRange.h"

namespace {

const UINT kTitleID = 6665;
const UINT kConfiguredID = 6666;
const UINT kCurrentID = 6667;
const UINT kStartPickerID = 6668;
const UINT kEndPickerID = 6669;
const UINT kRangeMessage = 37121;

// A node without a name is shown by its number; a missing node gives empty text.
CString NameOrID(const CHistNode* pNode)
{
    if (pNode == NULL)
        return CString();
    if (!pNode->m_strName.IsEmpty())
        return pNode->m_strName;
    CString strID;
    strID.Format("%d", pNode->m_nID);
    return strID;
}

CString WindowText(const CString& strFormat, time_t tStart, int nDuration)
{
    CString strText;
    strText.Format(strFormat, static_cast<LPCTSTR>(CTime(tStart).Format("%H:%M")),
        static_cast<LPCTSTR>(CTime(tStart + nDuration).Format("%H:%M")));
    return strText;
}

// The time is tried as it is and then as a time of the next day. In a window of 2200 to 3000,
// 01:30 fails as 130 but fits as 2530.
BOOL WithinWindow(int nTime, int nWindowStart, int nWindowEnd, int* pFitted)
{
    for (int nTry : {nTime, nTime + 2400}) {
        if (nTry >= nWindowStart && nTry <= nWindowEnd) {
            *pFitted = nTry;
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

CHistGroupTimeDlg::CHistGroupTimeDlg(CHistSchGroup* pGroup, BOOL bEnable, CWnd* pParent)
    : CDialog(IDD, pParent), m_pGroup(pGroup), m_bEnable(bEnable)
{
    // Without a configured start the two times are not taken from the group.
    if (pGroup != NULL && pGroup->m_tDefaultStart != -1) {
        m_tStart = CTime(pGroup->m_tNextDutyStart);
        m_tEnd = CTime(pGroup->m_tNextDutyStart + pGroup->m_nDuration);
    }
}

// In a window of 2200 to 3000, 23:00 to 01:30 becomes 2300 and 2530 and passes. 01:00 to 23:00
// becomes 2500 and 2300 and is refused, as is a start equal to the end.
BOOL CHistGroupTimeDlg::FitRange(int nStart, int nEnd, int nWindowStart, int nWindowEnd, int* pStart, int* pEnd)
{
    return WithinWindow(nStart, nWindowStart, nWindowEnd, pStart) && WithinWindow(nEnd, nWindowStart, nWindowEnd, pEnd)
        && *pStart < *pEnd;
}

void CHistGroupTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kStartPickerID, m_pickers[0]);
    DDX_Control(pDX, kEndPickerID, m_pickers[1]);
}

BOOL CHistGroupTimeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pGroup == NULL) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CString strTitle;
    strTitle.Format("%s %s\n%s", static_cast<LPCTSTR>(NameOrID(m_pGroup->GetExch())),
        static_cast<LPCTSTR>(NameOrID(m_pGroup->m_pType)), static_cast<LPCTSTR>(NameOrID(m_pGroup)));
    SetDlgItemText(kTitleID, strTitle);
    for (CDateTimeCtrl& picker : m_pickers)
        picker.SetFormat("HH:mm");
    m_pickers[0].SetTime(&m_tStart);
    m_pickers[1].SetTime(&m_tEnd);
    CString strFormat;
    // The control's own text is the format with the places for both times, so it must be read
    // before it is overwritten.
    GetDlgItemText(kCurrentID, strFormat);
    SetDlgItemText(kCurrentID, WindowText(strFormat, m_pGroup->m_tNextDutyStart, m_pGroup->m_nDuration));
    GetDlgItemText(kConfiguredID, strFormat);
    SetDlgItemText(kConfiguredID, WindowText(strFormat, m_pGroup->m_tDefaultStart, m_pGroup->m_nDefaultDuration));
    return TRUE;
}

void CHistGroupTimeDlg::OnOK()
{
    m_pickers[0].GetTime(m_tStart);
    m_pickers[1].GetTime(m_tEnd);
    const int nWindowStart = HistClockOf(CTime(m_pGroup->m_tDefaultStart));
    const int nWindowEnd =
        HistRangeEnd(nWindowStart, HistClockOf(CTime(m_pGroup->m_tDefaultStart + m_pGroup->m_nDefaultDuration)));
    int nStart = 0, nEnd = 0;
    // A refusal leaves the dialog open with the group unchanged.
    if (!FitRange(HistClockOf(m_tStart), HistClockOf(m_tEnd), nWindowStart, nWindowEnd, &nStart, &nEnd)
        || m_pGroup->GetExch() == NULL) {
        ShowTopMessageStr(LoadResString(kRangeMessage), this, MB_OK);
        return;
    }
    if (m_bEnable)
        m_pGroup->SavePolicy(1);
    CString strWindow;
    // Plain clock times are written here, not the fitted values: ParseTime itself moves an end
    // before the start to the next day.
    strWindow.Format("%02d:%02d-%02d:%02d", m_tStart.GetHour(), m_tStart.GetMinute(), m_tEnd.GetHour(), m_tEnd.GetMinute());
    time_t tStart = 0;
    int nDuration = 0;
    if (m_pGroup->ParseTime(strWindow, &tStart, &nDuration)) {
        m_pGroup->SaveSchTime(tStart, nDuration);
        // The new start must be stored first, because GetState compares it with today. If today's
        // download is already complete and the new window is also today, the group moves on to its
        // next open day.
        if (m_pGroup->GetState() == CHistSchGroup::StateDoneToday)
            m_pGroup->NextDutyUpdate();
    }
    EndDialog(IDOK);
}
