// CQuickBarWnd: the quick bar on top of the futures and options quick-trade
// window, its child 6633. It completes the orders the window sends (the
// account, the quantity, the symbol) and reaches the window through the
// agents it holds (kinds 1 and 3).
#pragma once

#include "app/AgentMap.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QTSetting.h"

class COrder;

#define QT_IDC_QUICKBAR 6633
// Its entry pages: futures, options.
#define QT_PAGE_FUTURES 1000
#define QT_PAGE_OPTIONS 1001
// Asks for the order panel to be shown or hidden.
#define WM_ZUL_QT_TOGGLEPANEL 0x5CD

class CQuickBarWnd : public CWnd {
public:
    CQuickBarWnd() = default;

    BOOL Create(CWnd* pParent, const RECT& rect);
    CAgentMap& GetAgents() { return m_agents; }

    // nDeal 1 futures, 2 options.
    void SetSymbol(const CString& strSymbol, int nDeal);
    int GetPage() const { return m_nPage; }
    void SetVolumes(const std::array<int, QT_VOLUME_COUNT>& volumes) { m_volumes = volumes; }
    const std::array<int, QT_VOLUME_COUNT>& GetVolumes() const { return m_volumes; }
    // The first futures and options account of the active trade service,
    // one contract of the bar's symbol. FALSE, leaving the order, without a
    // symbol or such an account.
    BOOL FillOrder(COrder& order) const;

protected:
    afx_msg LRESULT OnTogglePanel(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CAgentMap m_agents;
    CString m_strSymbol;
    int m_nDeal = 1;
    int m_nPage = QT_PAGE_FUTURES;
    std::array<int, QT_VOLUME_COUNT> m_volumes {};
};
