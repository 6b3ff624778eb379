// CFutOptHistoryView: what the futures and options account lists of
// 期權帳務 over a span of days share: futures accounts only (type words 0
// and 2), never all accounts at once, the answer held as it came and its
// records shown a row each while the account it was asked for is the one
// chosen, and the last good answer shown again when the view is made anew.
#pragma once

#include "trade/queryviews/StockHistoryListView.h"

class CFutOptHistoryView : public CStockHistoryListView {
    DECLARE_DYNAMIC(CFutOptHistoryView)
public:
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL HasAllAccountsEntry() override { return FALSE; }
    BOOL RestoreLastAccount() override { return FALSE; }
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL RebuildRows() override;
    // The grid holds a row per record: nothing reads virtual rows.
    BOOL GetRowOrder(int, COrder&) const override { return FALSE; }
    BOOL IsQuantityColumn(int) const override { return FALSE; }

protected:
    CFutOptHistoryView(UINT nIDTemplate, UINT nTitle, const COLUMNDESC* pColumns, int nColumns, int nFitColumn);

    // The answer read and held as the view's typed result; FALSE for an
    // answer of another kind, nothing then held.
    virtual BOOL ReadAnswer(ITSResult* pResult) = 0;
    virtual BOOL HoldsAnswer() const = 0;
    virtual void ReleaseAnswer() = 0;
    // The held answer's rows added, when bShown; the count the no-data
    // message goes by.
    virtual int AddRows(BOOL bShown) = 0;
    // The row's order takes the active service and the chosen account.
    void CompleteRowOrder(COrder& order) const;
    void DropAnswer() override;
};
