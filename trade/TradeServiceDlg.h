// The trade-service dialog: the identities a trade service logged in with,
// the current one marked; OK gives the one chosen.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class RUVUidInfo;

#define TRADESERVICEDLG_IDD 11090
#define TRADESERVICE_IDC_NAME 1001
#define TRADESERVICE_IDC_LIST 1002

class CTradeServiceDlg : public CDialog {
public:
    CTradeServiceDlg(const RUVUidInfo& info, CWnd* pParent);

    // Empty until OK with an identity chosen.
    const CString& GetChosenUID() const { return m_strChosen; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Copied: the list may be rebuilt while the dialog runs.
    CString m_strName;
    CString m_strCurrent;
    std::vector<CString> m_uids;
    CString m_strChosen;
    CListBox m_list;
};
