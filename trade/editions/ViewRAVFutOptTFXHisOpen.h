// CViewRAVFutOptTFXHisOpen: 期權帳務 → 期權平倉記錄: the positions of one
// futures account closed between the two dates picked (form 476), of one
// product kind (671), a row per record of the proxy's answer
// (CRAVFutOptFXHisOpenRec) and a child row for a spread's or
// combination's second leg; exported to a CSV file without the row
// numbers.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/editions/FutOptHistoryView.h"

#define FUTHISOPEN_TEMPLATE_ID 476

class CViewRAVFutOptTFXHisOpen : public CFutOptHistoryView {
    DECLARE_DYNCREATE(CViewRAVFutOptTFXHisOpen)
public:
    CViewRAVFutOptTFXHisOpen();
    ~CViewRAVFutOptTFXHisOpen() override;

    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    // The rows numbered from 1 in the hidden first column.
    BOOL RebuildRows() override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    void GetExportColumns(std::vector<int>& columns) override;
    // The product kind is kept with the answer.
    BOOL SaveResultCache(ITSResult* pResult) override;
    BOOL RestoreResultCache() override;

    CComboBox& GetProductCombo() { return m_cbProduct; }

protected:
    BOOL ReadAnswer(ITSResult* pResult) override;
    BOOL HoldsAnswer() const override { return m_answer.Get() != nullptr; }
    void ReleaseAnswer() override { m_answer = CTSPtr<ITSResultTFXQueryClosedOI>(); }
    int AddRows(BOOL bShown) override;

private:
    CTSPtr<ITSResultTFXQueryClosedOI> m_answer;
    CComboBox m_cbProduct;
};
