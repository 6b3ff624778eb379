// What the two mini trade containers share: a tab per mini trade form of
// the active service's trade types, in the service's tab order, the black
// symbol panel beside them, and the trade messages (0x537) its forms and
// other windows send: -11 an order to show, -3 a symbol for the panel, -1 a
// form's request for the main window.
#pragma once

#include "outside/muTrade/MiniTradeBase.h"
#include "platform/kit.h"
#include "platform/kit/XTPTabControl.h"
#include "platform/kit/XTResizeDialog.h"
#include "trade/workspace/MiniSymbolWnd.h"

#include <memory>
#include <vector>

#define MINITRADE_TAB_ID 6945
#define MINITRADE_SYMBOL_ID 25171
#define MINITRADE_SYMBOL_WIDTH 150
#define MINITRADE_CODE_ORDER (-11)
#define MINITRADE_CODE_SYMBOL (-3)
#define MINITRADE_CODE_CLOSE (-12)
// Shows or hides the popup's symbol panel; the pane has it hidden.
#define MINITRADE_WM_TOGGLE_SYMBOLS 0x57C

class CMiniTradeContainer : public CXTResizeDialog {
public:
    ~CMiniTradeContainer() override;

    // The forms of the active service's trade types, in its tab order.
    void BuildTradeDialogs();
    // A tab for every form (nType -1) or for those of trade type nType; the
    // tab selected.
    int ShowTabs(int nType);
    void HideAll();
    virtual void RefreshService(LPCTSTR pszTSID, BOOL bConnected);
    // The order in the form of its trade type, that form's tab selected;
    // FALSE for NULL.
    BOOL HandOrder(const COrder* pOrder, BOOL bAskPrice);
    void SetOrderTarget(CWnd* pTarget) { m_pOrderTarget = pTarget; }
    CWnd* GetOrderTarget() const { return m_pOrderTarget; }

    CXTPTabControl& GetTabs() { return m_wndTabs; }
    const std::vector<std::unique_ptr<CMiniTradeBase>>& GetTradeDlgs() const { return m_dlgs; }
    // The form of the selected tab; NULL without tabs.
    CMiniTradeBase* GetSelectedDlg() const;
    CMiniSymbolWnd* GetSymbolPanel() const { return m_pSymbolPanel.get(); }

    // The support bit and the tab caption of a trade type; 0 for others.
    static int GetSupportBit(int nType);
    static UINT GetCaptionID(int nType);
    // The tab order when the service names none.
    static std::vector<int> GetDefaultOrder();

protected:
    CMiniTradeContainer(UINT nTemplate, BOOL bPane);

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A form's request for the main window (code -1).
    virtual LRESULT OnFormRequest(LPARAM lParam) = 0;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CXTPTabControl m_wndTabs;
    std::unique_ptr<CMiniSymbolWnd> m_pSymbolPanel;
    std::vector<std::unique_ptr<CMiniTradeBase>> m_dlgs;
    CWnd* m_pOrderTarget = nullptr;
    int m_nMaxDlgWidth = 0;
    int m_nMaxDlgHeight = 0;

private:
    LRESULT OnTradeMessage(WPARAM wParam, LPARAM lParam);
    void DestroyDialogs();

    BOOL m_bPane;
};
