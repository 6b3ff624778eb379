// The dialog that asks for one value from a numbered list; the provider
// fills it and takes the choice. It shrinks to its items.
#pragma once

#include "charts/settings/NumberedListBox.h"

class CChoiceProvider;

class CChoiceListDlg : public CDialog {
public:
    explicit CChoiceListDlg(CWnd* pParent = NULL);

    void SetProvider(CChoiceProvider* pProvider) { m_pProvider = pProvider; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnListSelChange();

    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void FitToItems();

    CNumberedListBox m_wndList;
    CChoiceProvider* m_pProvider;
};
