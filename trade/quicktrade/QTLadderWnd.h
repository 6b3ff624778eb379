// CQTLadderWnd: the price-ladder pane of the futures and options quick-trade
// window, its child 6632. It reaches the window through the agents it holds
// (kinds 1 and 3). Until its grid comes it shows the symbol and the last
// price of the symbol's key.
#pragma once

#include "app/AgentMap.h"
#include "platform/mfc.h"
#include "trade/quicktrade/QTSetting.h"

class CStockkeyPoolMgr;

#define QT_IDC_LADDER 6632

class CQTLadderWnd : public CWnd {
public:
    CQTLadderWnd() = default;

    BOOL Create(CWnd* pParent, const RECT& rect);
    CAgentMap& GetAgents() { return m_agents; }

    // The pool holds the symbol's key; neither is owned.
    void SetSymbol(CStockkeyPoolMgr* pPool, const CString& strSymbol);
    void ApplySettings(const CQTSetting* pSetting);
    const CQTSetting& GetSettings() const { return m_setting; }
    // After a quote of the symbol: the key's last price is read again.
    void Refresh();
    const CString& GetSymbol() const { return m_strSymbol; }
    // Empty before the key has a quote.
    const CString& GetLastPrice() const { return m_strLastPrice; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CAgentMap m_agents;
    CStockkeyPoolMgr* m_pPool = NULL;
    CString m_strSymbol;
    CString m_strLastPrice;
    CQTSetting m_setting;
};
