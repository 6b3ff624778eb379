// One tab of the refresh dialog: the setting tables, the exchanges' symbols
// or the symbol groups, each a check list of what to refresh.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

#include <mutex>

#define IDD_REFRESH_PAGE 382
#define IDC_REFRESH_SELECTALL 6674
#define IDC_REFRESH_LIST 6675

// Refresh item bits, also the login refresh's progress codes.
#define REFRESH_SETTING_A 0x10000
#define REFRESH_SETTING_B 0x20000
#define REFRESH_SETTING_C 0x80000
#define REFRESH_GROUPS 0x800000
#define REFRESH_EXCHANGE 0x400000

class CRefreshPageDlg : public CDialog {
public:
    enum Kind { kSettings = 0, kExchanges = 1, kGroups = 2 };

    explicit CRefreshPageDlg(int nKind, CWnd* pParent = NULL);
    ~CRefreshPageDlg() override;

    int GetKind() const { return m_nKind; }
    // The checked items; FALSE with message 37126 when none is.
    BOOL CollectSelection();
    // On the worker: TRUE when the server confirmed everything selected.
    BOOL DoRefresh();
    CString BuildResultText() const;

    // The name of an exchange of ZNGetExch's records; its number when not listed.
    static CString ExchangeNameOf(const char* pExchanges, int nCount, UINT nExch);

    void SetStopFlag(BOOL bStop);
    BOOL IsStopRequested();

    const CUIntArray& GetSelectedExchanges() const { return m_arSelected; }
    DWORD GetSelectedMask() const { return m_dwSelected; }

protected:
    // The server's symbol refresh of one exchange; arDone holds what it confirmed.
    virtual BOOL RefreshSymbols(const CUIntArray& arExch, CUIntArray& arDone);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSelectAll();
    DECLARE_MESSAGE_MAP()

private:
    BOOL FillList();

    int m_nKind;
    CXTCheckListBox m_list;
    CUIntArray m_arSelected;
    CUIntArray m_arRefreshed;
    DWORD m_dwSelected;
    DWORD m_dwDone;
    char* m_pExchanges;
    int m_nExchanges;
    std::mutex m_lock;
    int m_bStop;
};
