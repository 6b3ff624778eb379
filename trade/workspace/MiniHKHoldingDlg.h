// The small Hong Kong holdings dialog of the quote pane: the holdings of one
// Hong Kong securities account of the main window's trade service, each
// quantity a sell prefilled in the trade pane. A query the user asks for is
// told with kind 3.
#pragma once

#include "trade/workspace/MiniHoldingBaseDlg.h"

#define MINIHK_TEMPLATE_ID 392
#define MINIHK_NOTICE_KIND 3

class CMiniHKHoldingDlg : public CMiniHoldingBaseDlg {
public:
    CMiniHKHoldingDlg();

    BOOL Create(CWnd* pParent) { return CreateDlg(pParent, FALSE); }

protected:
    CString GetServiceTSID() override;
    BOOL AcceptAccount(const TSAccountRecord& account) const override;
    BOOL MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request) override;
    BOOL ReadResult(ITSResult* pResult) override;
    void InitColumns() override;
    void ApplyServiceInfo(COrder& holding) override;
    BOOL FocusAccountsOnMessage() const override { return TRUE; }
};

// The quote pane's name for the dialog of its layout 5.
using CModeViewHKStockHolding = CMiniHKHoldingDlg;
