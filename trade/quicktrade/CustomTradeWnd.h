// CCustomTradeWnd: the side panel of the futures and options quick-trade
// window: the settings button, five contract buttons (the default contracts
// first, then the recent symbols), the reset button that a fill turns into
// the red match alert, the order summary, the quote table of the window's
// symbol and the lock check box. Every action goes to the window through
// the agents it was given; every figure is pushed to it or read from the
// trade side's stock keys.
#pragma once

#include "base/AgentMap.h"
#include "platform/kit/XTButton.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/mfc.h"
#include "trade/quicktrade/CustomCells.h"

#include <memory>
#include <set>
#include <vector>

class CMuAgent;
class CSymbolAgent;
class COrderAgent;

#define CTW_IDC_SETTINGS 1101
#define CTW_IDC_CONTRACT1 1102
#define CTW_IDC_RESET 1109
#define CTW_IDC_MATCHALERT 1110
#define CTW_IDC_LOCK 1111
#define CTW_IDC_SUMMARY 11062
#define CTW_IDC_QUOTES 11063
#define CTW_CONTRACTS 5

class CCustomTradeWnd : public CWnd {
public:
    struct RecentSymbol {
        CString strSymbol;
        // 1 futures, 2 options.
        int nKind;
    };

    CCustomTradeWnd();
    ~CCustomTradeWnd() override;

    BOOL Create(CWnd* pParent, UINT nID);
    BOOL AddAgent(CMuAgent* pAgent);
    CAgentMap* GetAgents() const { return m_pAgents.get(); }

    BOOL SetSymbol(const CString& strSymbol, int nKind);
    // Rows 0 to 4 of the summary from the orders of the window's symbol.
    BOOL SetOrders(CPtrArray* pOrders);
    // Row 5 from the open positions.
    BOOL SetPositions(CPtrArray* pPositions);
    void ShowMatchAlert();
    BOOL GetLockCheck() const;
    void SetLockCheck(BOOL bCheck);
    // The lock from the window's settings, and the default contracts.
    void ReloadSettings();

    void BuildDefaultContracts();
    void FillRecentFromDefaults();
    // The symbol lists came or changed: the default contracts anew.
    void TakeListedContracts();
    void AddRecentSymbol(const CString& strSymbol, int nKind);
    void RefreshQuoteTable();

    const CString& GetSymbol() const { return m_strSymbol; }
    const std::vector<RecentSymbol>& GetRecent() const { return m_recent; }
    const CStringArray& GetDefaultContracts() const { return m_defaults; }
    BOOL IsDefaultPending() const { return m_bDefaultPending; }
    CXTPReportControl& GetSummary() { return m_summary; }
    CXTPReportControl& GetQuotes() { return m_quotes; }
    CCustomButton& GetMatchAlert() { return *m_pMatchAlert; }
    CXTButton& GetResetButton() { return m_reset; }
    CXTButton& GetContractButton(int i) { return m_contracts[i]; }
    // The summary's value text at a row and side (1 buy, 2 sell).
    CString GetSummaryText(int nRow, int nColumn) const;
    const CCustomDataItem* GetQuoteItem(int nRow) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettings();
    afx_msg void OnContract(UINT nID);
    afx_msg void OnReset();
    afx_msg void OnLock();
    DECLARE_MESSAGE_MAP()

    // The panel's controls; FALSE when one cannot be made.
    virtual BOOL CreateControls();
    virtual void RecalcLayout(int cx, int cy);
    // The default contracts' futures: the group's symbols that carry the
    // continuous contracts' read ids, else those ids themselves.
    virtual BOOL ListsGroupFutures() const { return TRUE; }
    virtual CCustomRecordItem* NewSummaryItem(LPCTSTR lpszText) const;
    void CreateSummary();
    void SetSummaryRow(int nRow, int nBuy, int nSell);

private:
    void CreateQuotes();
    void RefreshContractCaptions();
    CSymbolAgent* GetSymbolAgent();
    COrderAgent* GetOrderAgent();

protected:
    // A panel whose match alert is a button of another kind.
    explicit CCustomTradeWnd(std::unique_ptr<CCustomButton> pMatchAlert);

    CString m_strSymbol;
    std::unique_ptr<CAgentMap> m_pAgents;
    CXTButton m_settings;
    CXTButton m_contracts[CTW_CONTRACTS];
    CXTButton m_reset;
    std::unique_ptr<CCustomButton> m_pMatchAlert;
    CXTPReportControl m_summary;
    CXTPReportControl m_quotes;
    CLockCheckBox m_lock;

private:
    std::vector<RecentSymbol> m_recent;
    std::set<CString> m_recentKeys;
    CStringArray m_defaults;
    // Which entry of the defaults came from the options group.
    int m_nOptionDefault = -1;
    BOOL m_bDefaultPending = TRUE;
};
