// The small positions dialog of the quote pane: the open futures and
// options positions of one account of the active trade service, equal
// positions merged, and a click on a position's quantity a closing order in
// the main window's trade pane. Its host gives it its window and the
// refresh and connection messages.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "platform/kit.h"
#include "platform/kit/XTResizeDialog.h"
#include "trade/viewbase/MenuDropButton.h"

#include <memory>
#include <vector>

class CMutReportCtrl;
class CStockKey;

#define MINIOI_TEMPLATE_ID 393
#define MINIOI_ACCOUNT_ID 670
#define MINIOI_QUERY_ID 743
#define MINIOI_KIND_ID 741
#define MINIOI_GRID_ID 6947
// A trade notice and a refresh: the positions are asked for again.
#define MINIOI_WM_TRADE_NOTICE 0x496
#define MINIOI_WM_REFRESH 0x605
// wParam the sending window (0 for none), lParam a kind; 2 after a query
// the user made, which the other account windows follow.
#define MINIOI_WM_ACCOUNT_CHANGED 0x563
#define MINIOI_WM_REQUEST_DONE 0x539
// wParam 8: lParam a block that starts with a service id, its connected
// flag at byte 32.
#define MINIOI_WM_CONN_NOTICE 0x46E
#define MINIOI_WM_COLORSET 0x604
// The trade pane's command for an order it is handed.
#define MINIOI_CMD_ORDER 7125
// The positions of every kind.
#define MINIOI_KIND_ALL 7

class CMiniFutOptPositionDlg : public CXTResizeDialog {
public:
    CMiniFutOptPositionDlg();
    ~CMiniFutOptPositionDlg() override;

    // bColorSet: the grid takes the main window's colour set.
    BOOL Create(CWnd* pParent, BOOL bColorSet);
    // The one account the dialog then lists, queried at once.
    BOOL ShowAccount(const TSAccountRecord* pAccount);
    // Logged in: the accounts anew and a query; else the request, the
    // accounts and the rows go.
    void RefreshByConnection();
    // The active service's futures and options accounts (kinds 0 and 2), the
    // first chosen; FALSE without any.
    BOOL FillAccounts();
    // A query of the chosen account when the dialog shows; nothing else.
    void QueryPositions();
    // The result's positions of the dialog's kind, merged, a row each;
    // FALSE without a result or account.
    BOOL BuildRows(ITSResultTFXQueryOI* pResult);

    // Whether a position of trade type nType shows under kind nKind; the
    // legs the kind's positions have go to *pLegs.
    static BOOL MatchesKind(int nKind, int nType, int* pLegs);
    // The order a click on cell nItem of a position hands the trade pane: the
    // quantity cell of a position closes it, a single leg at the price its
    // quote pKey fits when given, two legs at their spread when the first
    // leg's quote is given; any other cell the position as it is.
    static COrder MakeOrder(const COrder& position, int nItem, CStockKey* pKey, CStockKey* pKey2);
    // A combination's price from its legs' fit prices: the two raw prices
    // brought to the larger decimal count, the second leg's plus the first's
    // when their sides are equal, else less it; 0 without both keys.
    static double ScaledSpread(CStockKey* pKey1, CStockKey* pKey2, int nSide1, int nSide2);
    static double ScaledSpread(long nPrice1, int nDecimals1, long nPrice2, int nDecimals2, BOOL bSameSide);
    // The second leg's fit price less the first's; 0 unless both are above 0.
    static double FitSpread(CStockKey* pKey1, CStockKey* pKey2, int nSide1, int nSide2);

    CMutReportCtrl* GetReport() const { return m_pReport.get(); }
    CComboBox* GetAccountCombo() { return m_wndAccounts.GetSafeHwnd() != NULL ? &m_wndAccounts : nullptr; }
    CMenuDropButton* GetKindButton() { return m_wndKind.GetSafeHwnd() != NULL ? &m_wndKind : nullptr; }
    int GetKind() const { return m_nKind; }
    const TSAccountRecord* GetAccount() const { return m_pAccount; }
    BOOL IsQueryPending() const { return static_cast<bool>(m_pending); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateAccount();
    // The kind menu's five trade types, all kinds chosen.
    void SetupKindMenu();
    // The kind chosen from the menu shows the last result again under it.
    void OnKindButton();
    void ShowKindCaption();
    // The query button: a query, or the message that says why there is none.
    void OnQueryButton();
    void RunQuery(BOOL bAuto);
    BOOL StartQuery();
    void ReleasePendingRequest();
    LRESULT OnRequestDone();
    BOOL OnQueryResult();
    LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnConnectionNotice(WPARAM wParam, LPARAM lParam);
    void ApplyColorSet();
    void OnLinkClick(CXTPReportRecord* pRecord, int nItem);
    void ClearRows();
    void PlaceReport();
    void EnableQuery(BOOL bEnable);

    std::unique_ptr<CMutReportCtrl> m_pReport;
    CComboBox m_wndAccounts;
    CMenuDropButton m_wndKind;
    CTSPtr<ITSRequest> m_pending;
    CTSPtr<ITSResultTFXQueryOI> m_result;
    std::vector<TSAccountRecord> m_accounts;
    const TSAccountRecord* m_pAccount = nullptr;
    CStockkeyPoolMgr m_keys;
    DWORD m_nQuoteList = 0;
    int m_nKind = MINIOI_KIND_ALL;
    BOOL m_bAutoQuery = FALSE;
    BOOL m_bColorSet = FALSE;
};
