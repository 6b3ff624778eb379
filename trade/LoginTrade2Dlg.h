// The trade login of one brokerage service: the broker's name and logo, the
// kind of login id, the id, the trade password, the branch when the kind
// needs one and the remember options; the login runs through the trading
// manager and every step is a timed line in the status box. It closes with
// IDOK only once the login has fully succeeded.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "outside/ZKProxy2/TSConfig.h"
#include "outside/muUI/BalloonEdit.h"
#include "platform/kit.h"
#include "platform/mfc.h"

class CTradeLoginSettings;

class CLoginTrade2Dlg : public CXTResizeDialog {
    DECLARE_DYNAMIC(CLoginTrade2Dlg)
public:
    explicit CLoginTrade2Dlg(CWnd* pParent = NULL);
    ~CLoginTrade2Dlg() override;

    void SetTradeInfo(int nServiceIndex, ITSConfig* pConfig);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The trade login itself; tests answer it in the manager's place.
    virtual BOOL RunTradeLogin();

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnDestroy();
    afx_msg void OnKindRadio(UINT nID);
    afx_msg void OnLogoClicked();
    afx_msg void OnSettings();
    afx_msg LRESULT OnLoginServerMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CRect ItemRect(UINT nID) const;
    // Without a choice of version the check boxes take the version row's
    // place and the rows under them close up.
    void HideVersionRow();
    // The dialog ends a little under its buttons, wherever they came to lie.
    void FitHeightToButtons();
    BOOL ShowService();
    // The notice window over its placeholder, with the service's login
    // notice; FALSE when the window could not be made.
    BOOL ShowLoginNotice();
    BOOL InitLoginKinds();
    void LoadFields();
    void ApplyKind(int nKind);
    int GetCheckedKind() const;
    BOOL SaveFields();
    void ReadSimulationMode();
    void AppendStatus(const CString& strText);
    void SetLoginIdle(BOOL bIdle);
    void StopLogin();
    void FinishLogin(int nStep);
    CString GetServiceID() const;
    CTradeLoginSettings& Settings() const;

    CEdit m_edtStatus;
    CBalloonEdit m_edtPassword;
    CEdit m_edtKind2;
    CEdit m_edtKind1;
    CEdit m_edtKind8;
    CEdit m_edtKind4;
    CXTFlatComboBox m_cmbBranch;
    CXTButton m_btnOK;
    CXTButton m_btnCancel;
    CXTButton m_btnSettings;
    CButton m_chkSimulation;
    int m_nSimulationMode;
    CTSPtr<ITSConfig> m_pConfig;
    int m_nServiceIndex;
    HBITMAP m_hLogo;
    CHtmlMessageWnd m_wndNotice;
    BOOL m_bStopRequested;
    BOOL m_bSingleKind;
};
