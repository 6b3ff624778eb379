// CViewRAVFutOptTFXQueryWithdraw: 期權帳務 → 出入金查詢: the withdrawal
// applications of one futures account between the two dates picked (form
// 481), a row each (CFutOptTFXQueryWithdrawRec). The end date may lie up to
// three days ahead, as applications are dated by the day they pay out.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/editions/FutOptHistoryView.h"

#define FUTWITHDRAW_TEMPLATE_ID 481
#define FUTWITHDRAW_DAYS_AHEAD 3

class CViewRAVFutOptTFXQueryWithdraw : public CFutOptHistoryView {
    DECLARE_DYNCREATE(CViewRAVFutOptTFXQueryWithdraw)
public:
    CViewRAVFutOptTFXQueryWithdraw();
    ~CViewRAVFutOptTFXQueryWithdraw() override;

    BOOL MakeRequest() override;
    void InitDateRange() override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;

protected:
    BOOL ReadAnswer(ITSResult* pResult) override;
    BOOL HoldsAnswer() const override { return m_answer.Get() != nullptr; }
    void ReleaseAnswer() override { m_answer = CTSPtr<ITSResultTFXQueryHisWithdraw>(); }
    // The no-data message only for an answer without any record: another
    // account's rows are there, only not shown.
    int AddRows(BOOL bShown) override;

private:
    CTSPtr<ITSResultTFXQueryHisWithdraw> m_answer;
};
