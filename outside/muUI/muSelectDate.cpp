#include "outside/muUI/muSelectDate.h"

#include "platform/mfc.h"
#include "platform/mfc/MonthCalCtrl.h"

namespace {

const UINT kTemplate = 47198;
const int kCalendar = 1001;

class CSelectDateDlg : public CDialog {
public:
    explicit CSelectDateDlg(const CTime& time) : CDialog(kTemplate), m_time(time) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_calendar.SubclassDlgItem(kCalendar, this))
            m_calendar.SetCurSel(m_time);
        return TRUE;
    }
    void OnOK() override
    {
        CTime day;
        if (m_calendar.GetSafeHwnd() != NULL && m_calendar.GetCurSel(day))
            m_time = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), m_time.GetHour(), m_time.GetMinute(),
                m_time.GetSecond());
        CDialog::OnOK();
    }

    CTime m_time;

private:
    CMonthCalCtrl m_calendar;
};

} // namespace

BOOL muSelectDate(CTime* pTime)
{
    if (pTime == NULL)
        return FALSE;
    CSelectDateDlg dlg(pTime->GetTime() > 0 ? *pTime : CTime::GetCurrentTime());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    *pTime = dlg.m_time;
    return TRUE;
}
