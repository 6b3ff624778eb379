// CViewKORTFXQueryReport: 期權帳務 → 期權買賣報告書 of the KOR service
// (form 477): the report the service writes for one futures account, of
// a month (672: this month and the three before it) or of a day (1271,
// back to the first day of the month three months before), shown and
// asked again as every futures page view does (CFutOptPageView).
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/FutOptPageView.h"

#include <utility>
#include <vector>

#define KORTFXREPORT_TEMPLATE_ID 477
#define KORTFXREPORT_KIND_ID 671
#define KORTFXREPORT_MONTH_ID 672
#define KORTFXREPORT_LIST_ID 1203
// How many months before this one the month list and the day reach back.
#define KORTFXREPORT_MONTHS 3

class CViewKORTFXQueryReport : public CFutOptPageView {
    DECLARE_DYNCREATE(CViewKORTFXQueryReport)
public:
    CViewKORTFXQueryReport();
    ~CViewKORTFXQueryReport() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void InitDateRange() override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL ShowAnswer() override;

    // The month entries from the month of today back nBefore months, newest
    // first: the text and yyyymm.
    static std::vector<std::pair<CString, int>> MonthEntries(const COleDateTime& today, int nBefore);
    // The first day of the month nBefore months before today's.
    static COleDateTime RangeStart(const COleDateTime& today, int nBefore);
    // The report asked for by the kind and month or day chosen; FALSE when
    // neither is chosen.
    BOOL FillReportInfo(ZKP_TFX_QUERYREPORT3_INFO& info) const;

    CComboBox& GetKindCombo() { return m_cbKind; }
    CComboBox& GetMonthCombo() { return m_cbMonth; }

protected:
    void ReleaseAnswer() override { m_answer = CTSPtr<ITSResultTFXQueryReport3>(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The month list or the day shown, as the kind chosen asks.
    void ShowKindControls();

    CComboBox m_cbKind;
    CComboBox m_cbMonth;
    CDateTimeCtrl m_day;
    CTSPtr<ITSResultTFXQueryReport3> m_answer;
};
