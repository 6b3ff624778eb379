// The small securities holdings dialog: one Taiwan securities account of the
// active trade service, its holdings in one of three kinds the kind button
// chooses (cash, margin and short; odd lots; emerging stocks), each linked
// quantity a sell (a buy for a short) prefilled in the trade pane. A kind
// chosen shows the last answer again at once. A query the user asks for is
// told with kind 1.
#pragma once

#include "trade/viewbase/MenuDropButton.h"
#include "trade/workspace/MiniHoldingBaseDlg.h"

#define MINIHOLD_TEMPLATE_ID 391
#define MINIHOLD_NOTICE_KIND 1

class CMiniHoldingDlg : public CMiniHoldingBaseDlg {
public:
    CMiniHoldingDlg();

    // bFollowColors: the grid takes the main window's colour set.
    BOOL Create(CWnd* pParent, BOOL bFollowColors) { return CreateDlg(pParent, bFollowColors); }
    // The rows of the last answer in kind nKind (2, 11 or 9), with no new
    // query; another value leaves the grid empty until the next query.
    void SetKind(int nKind);
    int GetKind() const { return m_model != nullptr ? m_model->nKind : 0; }
    CMenuDropButton* GetKindButton() { return m_wndKind.GetSafeHwnd() != NULL ? &m_wndKind : nullptr; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL AcceptAccount(const TSAccountRecord& account) const override;
    BOOL MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request) override;
    BOOL ReadResult(ITSResult* pResult) override;
    void InitColumns() override;
    void OnKindButton() override;

private:
    void BuildKindMenu();

    CMenuDropButton m_wndKind;
};

// The quote pane's name for the dialog of its layout 3.
using CModeViewStockHolding = CMiniHoldingDlg;
