// CQuickTradeWnd3: the variant-3 futures and options quick-trade window:
// the quick bar (6633) on top, the ladder (6632) on the left and the side
// panel (1) in the right-hand 30 per cent while the side-bar status shows
// it. Its panes reach it through its IQuickTradeOwner. Queries, notices,
// placing and cancelling are those of the futures window; its orders carry
// the source '7'.
#pragma once

#include "trade/quicktrade/QuickTradeFutOptWnd.h"
#include "trade/quicktrade/QuickTradeOwner.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <memory>

class CCustomTradeWnd3;
class CQTLadderWnd3;
class CQuickBarWnd3;
struct AccInfo;

// The hosting dialog's settings command.
#define QT_IDC_SETTINGSCMD 1101
// To the parent after the settings sheet changed the size of the parts.
#define WM_QT_RELAYOUT (WM_APP + 0x3D0)

class CQuickTradeWnd3 : public CQuickTradeFutOptWnd, public IQuickTradeOwner {
public:
    CQuickTradeWnd3();
    ~CQuickTradeWnd3() override;

    // IQuickTradeOwner.
    BOOL CancelOrders(int nSide) override;
    BOOL CancelOrdersAt(double dPrice, int nSide) override { return CQuickTradeWndBase::CancelOrdersAt(dPrice, nSide); }
    BOOL SendOrders(int nSide, int nPriceType, const CArray<double, double>& prices) override
    {
        return SendPriceOrders(nSide, nPriceType, prices);
    }
    BOOL SendOrder(int nSide, int nPriceType, double dPrice) override { return SendPriceOrder(nSide, nPriceType, dPrice); }
    BOOL Refresh(int) override { return CQuickTradeFutOptWnd::Refresh(); }
    using CQuickTradeFutOptWnd::Refresh;
    CTradeBarSetting3* GetSetting() override { return &m_setting; }
    BOOL ApplySettings(CTradeBarSetting3* pSetting, BOOL bNotify) override;
    CSideBarStatus* GetSideBarStatus() override { return m_pSideBar.get(); }
    BOOL ApplySideBarStatus(CSideBarStatus* pStatus) override;
    BOOL ChangeSymbol(const CString& strSymbol, int nKind) override;
    BOOL TrimFinished() override { return CQuickTradeFutOptWnd::TrimFinished(); }
    BOOL ResetQuery() override { return CQuickTradeFutOptWnd::ResetQuery(); }
    BOOL ToggleSidePanel(int nShow) override;
    BOOL OnNumberKey(int n) override;
    BOOL FocusByMode() override;
    BOOL FocusLadder(int nFocus) override;

    // The hosting dialog's set-up.
    void InitSettings(CTradeBarSetting3* pSetting);
    void InitSideBar(CSideBarStatus* pStatus);
    BOOL IsSidePanelShown() const;
    // The quick bar's report width for the settings' bar size; 0 without a bar.
    int GetShowReportWidth() const;
    // The quick bar's height for the settings' bar size.
    int GetBarHeight() const;

    int GetSymbolKind() const { return m_nSymbolKind; }
    CQTLadderWnd3* GetLadder() const { return m_pLadder.get(); }
    CCustomTradeWnd3* GetSidePanel() const { return m_pSidePanel.get(); }
    CQuickBarWnd3* GetQuickBar() const { return m_pQuickBar.get(); }

    // Each child but the quick bar takes the font (lParam a CFont*).
    static BOOL CALLBACK SetFontProc(HWND hWnd, LPARAM lParam);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSettingsCommand();
    DECLARE_MESSAGE_MAP()

    BOOL FillOrder(COrder* pOrder) override;
    BOOL GetAccount(AccInfo* pAccount) override;
    CQTLadderHost* GetLadderHost() const override;
    int GetSendFlag() const override { return m_setting.GetSendFlag(); }
    char GetOrderSource() const override { return '7'; }
    void ShowPanelOrders(CPtrArray& orders) override;
    void ShowPanelPositions(CPtrArray& positions) override;
    void ShowPanelMatchAlert() override;
    void ReloadPanel() override;
    CWnd* GetSidePanelWnd() const override;
    BOOL HasQuickBar() const override;
    void QuickBarAccountState(void* pData, int nState) override;

private:
    std::unique_ptr<CQTLadderWnd3> m_pLadder;
    std::unique_ptr<CCustomTradeWnd3> m_pSidePanel;
    std::unique_ptr<CQuickBarWnd3> m_pQuickBar;
    CTradeBarSetting3 m_setting;
    std::unique_ptr<CSideBarStatus> m_pSideBar;
    int m_nSymbolKind = 1;
};
