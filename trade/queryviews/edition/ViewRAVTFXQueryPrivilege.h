// CViewRAVTFXQueryPrivilege: 期貨選擇權 → 帳戶權益: the equity page the
// service writes for one futures account in one currency (form 474), shown
// and asked again as every futures page view does (CFutOptPageView).
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/FutOptPageView.h"

#include <utility>
#include <vector>

#define TFXPRIVILEGE_TEMPLATE_ID 474
#define TFXPRIVILEGE_CURRENCY_ID 671
#define TFXPRIVILEGE_TIMER FUTOPTPAGE_TIMER

class CViewRAVTFXQueryPrivilege : public CFutOptPageView {
    DECLARE_DYNCREATE(CViewRAVTFXQueryPrivilege)
public:
    CViewRAVTFXQueryPrivilege();
    ~CViewRAVTFXQueryPrivilege() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL ShowAnswer() override;

    // The currencies of the view's setting text 4 ("NTD,UST"), a code with
    // no name left out; FALSE for none.
    BOOL FillCurrencyCombo();
    // The request's currency field: the code's first five bytes, cut where
    // a character starts, NUL-padded.
    static void PutCurrency(char (&szField)[5], const CString& strCode);

    const std::vector<std::pair<CString, CString>>& GetCurrencies() const { return m_currencies; }
    CComboBox& GetCurrencyCombo() { return m_cbCurrency; }

protected:
    void ReleaseAnswer() override { m_answer = CTSPtr<ITSResultTFXQueryPrivilege>(); }

private:
    CComboBox m_cbCurrency;
    CTSPtr<ITSResultTFXQueryPrivilege> m_answer;
    std::vector<std::pair<CString, CString>> m_currencies;
};
