// The keep-my-own switches of a tab's settings: the user's font, symbol and
// list, the tick pane's sub-mode, the K-line pane's second symbol and the
// trade bar's sync.
#pragma once

#include "platform/mfc.h"

#define IDD_PANE_OPTIONS 222
#define IDC_PANE_USER_FONT 1181
#define IDC_PANE_USER_SYMBOL 1182
#define IDC_PANE_USER_LIST 1183
#define IDC_PANE_SUB_MODE 1184
#define IDC_PANE_DUAL_SYMBOL 1185
#define IDC_PANE_SYNC_TRADEBAR 1186

class CPaneOptionDlg : public CDialog {
public:
    CPaneOptionDlg(CWnd* pParent, int nMode);

    void SetUseUserFont(int n) { m_nUserFont = n; }
    int GetUseUserFont() const { return m_nUserFont; }
    void SetUseUserSymbol(int n) { m_nUserSymbol = n; }
    int GetUseUserSymbol() const { return m_nUserSymbol; }
    void SetUseUserList(int n) { m_nUserList = n; }
    int GetUseUserList() const { return m_nUserList; }
    // Only the tick pane (mode 1) has a sub-mode, only the K-line pane
    // (mode 10) a second symbol; elsewhere they read 0.
    void SetSubModeFlag(int n) { m_nSubMode = n; }
    int GetSubModeFlag() const { return m_nSubMode; }
    void SetDualSymbolFlag(int n) { m_nDualSymbol = n; }
    int GetDualSymbolFlag() const { return m_nDualSymbol; }
    void SetSyncTradeBar(int n) { m_nSyncTradeBar = n; }
    int GetSyncTradeBar() const { return m_nSyncTradeBar; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowSwitch(UINT nID, int nValue, BOOL bEnabled);

    int m_nMode;
    int m_nUserFont = 0;
    int m_nUserSymbol = 0;
    int m_nUserList = 0;
    int m_nSubMode = 0;
    int m_nDualSymbol = 0;
    int m_nSyncTradeBar = 0;
};
