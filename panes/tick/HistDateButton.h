// The past-day chart's date button and the month calendar it opens right
// below itself: choosing a day closes the calendar and hands the day to the
// chart; a click anywhere else closes it and hands nothing.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/core/Time.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/MonthCalCtrl.h"

#define HIST_PICKER_TEMPLATE 26070
#define HIST_PICKER_WIDTH 280
#define HIST_PICKER_HEIGHT 160

// Losing the focus closes the picker that holds it.
class CHistMonthCalCtrl : public CMonthCalCtrl {
protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

class CHistDatePickerDlg : public CDialog {
public:
    CHistDatePickerDlg();

    void SetAnchorRect(const CRect& rc) { m_rcAnchor = rc; }
    void SetOwnerWnd(CWnd* pOwner) { m_pOwner = pOwner; }
    void SetInitialDate(const CTime& date) { m_initial = date; }
    // Dates not later than CTime(0) are unset; the two are put in order.
    void SetRange(const CTime& lowest, const CTime& highest);
    const CTime& GetChosenDate() const { return m_chosen; }
    CHistMonthCalCtrl& GetCalendar() { return m_calendar; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    void Close(int nResult);

    CHistMonthCalCtrl m_calendar;
    CTime m_initial;
    CTime m_chosen;
    CTime m_lowest;
    CTime m_highest;
    CRect m_rcAnchor;
    CWnd* m_pOwner = nullptr;
    BOOL m_bEnded = FALSE;
};

class CHistDateButton : public CMUIconButton {
public:
    explicit CHistDateButton(CWnd* pOwner) : m_pOwner(pOwner) {}

    void SetCurDate(const CTime& date) { m_current = date; }
    void SetDateRange(const CTime& lowest, const CTime& highest);
    const CTime& GetCurDate() const { return m_current; }
    const CTime& GetLowestDate() const { return m_lowest; }
    const CTime& GetHighestDate() const { return m_highest; }

protected:
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CHistDatePickerDlg m_picker;
    CTime m_current;
    CTime m_lowest;
    CTime m_highest;
    CWnd* m_pOwner;
};
