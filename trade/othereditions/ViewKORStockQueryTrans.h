// CViewKORStockQueryTrans: the trade workspace's 帳務 → 對帳單 of the KOR
// service: the transactions of one securities account between the two
// dates picked (form 25267), of the symbol typed, asked for by the named
// query "eTrans_org" and shown a row each with the eleven totals. The
// trade-kind filter (671) narrows the held answer without a query.
#pragma once

#include "trade/othereditions/NamedQueryListView.h"
#include "trade/othereditions/KORStockQueryTransRec.h"

#define KORQUERYTRANS_TEMPLATE_ID 25267
#define KORQUERYTRANS_KIND_ID 671
// The trade-kind entry that lets every kind pass.
#define KORQUERYTRANS_ALL_KINDS 4

class CViewKORStockQueryTrans : public CNamedQueryListView {
    DECLARE_DYNCREATE(CViewKORStockQueryTrans)
public:
    CViewKORStockQueryTrans();
    ~CViewKORStockQueryTrans() override;

    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    int GetExportOption(int nColumn) override;

    // Whether a row of service trade kind "TT" passes the entry of item
    // data nKind (CB_ERR: none chosen).
    static BOOL PassesKind(const NamedQueryRow& fields, int nKind);
    CComboBox& GetKindCombo() { return m_cbKind; }

protected:
    void FillRows() override;
    void GetFieldNames(const char* const*& ppNames, size_t& nNames) const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillKindCombo();

    CComboBox m_cbKind;
};
