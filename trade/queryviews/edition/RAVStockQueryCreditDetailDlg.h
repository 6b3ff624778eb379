// CRAVStockQueryCreditDetailDlg: the entries behind one symbol's credit
// position (form 25243), a row each with its trade date, asked of the
// service once while the dialog opens: the caller waits for the answer,
// bounded by the service's time-out, and the dialog opens with its title
// whatever the answer was. It owns its entries.
#pragma once

#include "outside/muTrade/TradeServiceMut.h"
#include "platform/mfc.h"
#include "trade/queryviews/edition/CreditPosition.h"

#include <memory>
#include <vector>

class CMutReportCtrl;

#define RAVCREDITDETAIL_TEMPLATE_ID 25243
#define RAVCREDITDETAIL_GRID_ID 1142
#define RAVCREDITDETAIL_PLACE_ID 651

class CRAVStockQueryCreditDetailDlg : public CDialog {
public:
    explicit CRAVStockQueryCreditDetailDlg(CWnd* pParent);
    ~CRAVStockQueryCreditDetailDlg() override;

    // The symbol, its name and the account the entries are asked for; the
    // account outlives the dialog.
    void SetPosition(const CString& strSymbol, const CString& strName, const TSAccountRecord* pAccount);
    // The entries of the answer text, shown; FALSE when it does not parse.
    BOOL FillRows(const CString& strAnswer);

    CMutReportCtrl* GetReport() { return m_pReport.get(); }
    const std::vector<CREDIT_POSITION>& GetEntries() const { return m_entries; }
    // The title: "明細 : symbol(name)".
    CString TitleText() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void PlaceReport();
    void InitColumns();
    BOOL QueryPositions();
    void ClearRows();

    std::unique_ptr<CMutReportCtrl> m_pReport;
    const TSAccountRecord* m_pAccount = nullptr;
    CString m_strSymbol;
    CString m_strName;
    std::vector<CREDIT_POSITION> m_entries;
};
