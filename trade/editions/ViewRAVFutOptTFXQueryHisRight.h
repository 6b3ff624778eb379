// CViewRAVFutOptTFXQueryHisRight: 期權帳務 → 歷史權益: the equity of one
// futures account day by day between the two dates picked (form 484), a
// row per day and currency (CFutOptFXHisRightRec), exported to a CSV file
// from the button at the title's right.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/editions/FutOptHistoryView.h"

#define FUTHISRIGHT_TEMPLATE_ID 484

class CViewRAVFutOptTFXQueryHisRight : public CFutOptHistoryView {
    DECLARE_DYNCREATE(CViewRAVFutOptTFXQueryHisRight)
public:
    CViewRAVFutOptTFXQueryHisRight();
    ~CViewRAVFutOptTFXQueryHisRight() override;

    BOOL MakeRequest() override;

protected:
    BOOL ReadAnswer(ITSResult* pResult) override;
    BOOL HoldsAnswer() const override { return m_answer.Get() != nullptr; }
    void ReleaseAnswer() override { m_answer = CTSPtr<ITSResultTFXHisPrivilege>(); }
    int AddRows(BOOL bShown) override;

private:
    CTSPtr<ITSResultTFXHisPrivilege> m_answer;
};
