// What the two mini holdings dialogs share over the account dialogs' frame:
// the rows of a holdings answer made by the dialog's row model, with the
// held symbols' quotes kept, and a click on a linked quantity prefilled by
// the model at the quote's price.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/workspace/MiniAccountDlg.h"
#include "trade/workspace/MiniHoldingModel.h"

class CMiniHoldingBaseDlg : public CMiniAccountDlg {
public:
    // The answer's holdings of the model's kind, a row each where the model
    // shows one; FALSE without a result, an account or a grid window.
    BOOL BuildRows(ITSResultHolding* pResult);
    CMiniHoldingModel* GetModel() const { return m_model.get(); }

protected:
    CMiniHoldingBaseDlg(UINT nTemplate, LPARAM nNoticeKind, std::shared_ptr<CMiniHoldingModel> model);

    COrder MakeClickOrder(const COrder& row, int nItem) override;
    // What the service's information adds to an imported holding.
    virtual void ApplyServiceInfo(COrder&) {}

    std::shared_ptr<CMiniHoldingModel> m_model;
};
