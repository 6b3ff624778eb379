// CQuickTradeBodyDlg: a quick-trade dialog of one window kind TWnd, set up
// with settings of kind TSetting, and the trading notice of its kind TDlg.
#pragma once

#include "trade/quicktrade/QuickTradeHostDlg.h"

template <class TDlg, class TWnd, class TSetting>
class CQuickTradeBodyDlg : public CQuickTradeHostDlg {
public:
    // The body goes while the dialog's members are whole.
    ~CQuickTradeBodyDlg() override
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }

    TWnd& GetQuickTradeWnd() { return m_wnd; }
    virtual BOOL InitSettings(TSetting* pSetting)
    {
        if (!HasBody())
            return FALSE;
        m_wnd.InitSettings(pSetting);
        return TRUE;
    }
    BOOL SetAccountState(void* pData, int nState) override
    {
        if (!HasBody())
            return FALSE;
        m_wnd.SetAccountState(pData, nState);
        if (nState == 0)
            s_nNotice = 1;
        return TRUE;
    }

    // The notice comes back with a logout (bLoggedIn FALSE).
    static void ArmNotice(BOOL bLoggedIn)
    {
        if (!bLoggedIn)
            s_nNotice = 1;
    }
    static BOOL IsNoticePending() { return s_nNotice != 0; }
    static BOOL ConfirmNotice(CWnd* pParent) { return CQuickTradeHostDlg::ConfirmNotice(s_nNotice, pParent); }

protected:
    CQuickTradeBodyDlg(UINT nTemplate, int nWidth, int nHeight) : CQuickTradeHostDlg(nTemplate, nWidth, nHeight) { }

    CWnd& GetBody() override { return m_wnd; }
    BOOL CreateBody() override { return m_wnd.Create(this, CRect(0, 0, 0, 0), QT_IDC_QUICKTRADEWND); }

    TWnd m_wnd;

private:
    // Shown, and accepted, before quick trade of the kind opens.
    static inline int s_nNotice = 1;
};
