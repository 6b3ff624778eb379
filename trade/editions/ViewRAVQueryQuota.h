// CViewRAVQueryQuota: 帳務 → 證券帳務 → 資券配額: the margin and short-sale
// quotas of one securities account (form 25236), of every symbol or of the
// one typed, shown straight from the answer's records in virtual mode: a
// record whose symbol neither it nor the symbol table names is left out.
// Choosing another account shows nothing of the held answer until the one
// asked for is chosen again. CViewRAVWarnStock lists on the same steps.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <vector>

class CStockTradeRec;

#define RAVQUOTA_TEMPLATE_ID 25236

// Items of the quota list.
enum {
    RAVQQ_SYMBOL = 0, RAVQQ_MARGIN, RAVQQ_MARGINRATE, RAVQQ_SHORT, RAVQQ_SHORTRATE, RAVQQ_MARGINDATE, RAVQQ_SHORTDATE,
    RAVQQ_COLUMNS
};

// A typed answer held, its records read as raw bytes: -1 records without
// one, NULL for a record that could not be read.
template <class Record>
class CHeldRecords {
public:
    CTSPtr<ITSResultTyped<Record>>& Get() { return m_answer; }
    int GetCount() const { return m_answer ? m_answer->GetCount() : -1; }
    const BYTE* GetRecord(int nIndex) const
    {
        const Record* pRecord = m_answer ? m_answer->GetRecord(nIndex) : nullptr;
        return pRecord != nullptr ? pRecord->data : nullptr;
    }
    void Release() { m_answer = CTSPtr<ITSResultTyped<Record>>(); }

private:
    CTSPtr<ITSResultTyped<Record>> m_answer;
};

class CViewRAVQueryQuota : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVQueryQuota)
public:
    CViewRAVQueryQuota();
    ~CViewRAVQueryQuota() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL RebuildRows() override;
    BOOL HasAllAccountsEntry() override { return FALSE; }
    BOOL RestoreLastAccount() override { return FALSE; }
    void GetColumnStates(std::vector<std::pair<int, BOOL>>&) override { }
    BOOL GetRowOrder(int, COrder&) const override { return FALSE; }
    BOOL IsQuantityColumn(int) const override { return FALSE; }
    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    // The text of item nItem of grid row nRow, in the sorted order.
    CString GetCellText(int nRow, int nItem) override;

    int GetShownCount() const { return static_cast<int>(m_shown.size()); }
    // The symbol id the held answer was asked for; empty for every symbol.
    const CString& GetQuerySymbol() const { return m_strQuerySymbol; }

    // A quota's text: 61112 (nKind 0) or 61113 with the stop flag,
    // "999999" 61114, else the number with thousands separators.
    static CString FormatQuotaValue(const CString& strText, BOOL bFlag, int nKind);
    static CString QuotaText(const ZKP_QUOTA_REC& record, int nItem);
    static CQuickReportSortValue QuotaSortKey(const ZKP_QUOTA_REC& record, int nItem);
    // The code and the name, the symbol table's when the record has none.
    static CString SymbolText(const CString& strSymbol, const CString& strName);
    // A record with a name, or one the symbol table knows.
    static BOOL IsListedSymbol(const CString& strSymbol, const CString& strName);

protected:
    CViewRAVQueryQuota(UINT nIDTemplate, const COLUMNDESC* pColumns, int nColumns);

    // The typed answer's records, read as raw bytes, and what the list
    // reads of them.
    virtual BOOL ReadAnswer(ITSResult* pResult);
    virtual int GetAnswerCount() const;
    virtual const BYTE* GetAnswerRecord(int nIndex) const;
    virtual void ReleaseAnswer();
    virtual BOOL IsListedRecord(const BYTE* pRecord) const;
    virtual CString RecordText(const BYTE* pRecord, int nItem) const;
    virtual CQuickReportSortValue RecordSortKey(const BYTE* pRecord, int nItem) const;
    virtual CStockTradeRec* MakeTemplateRow() const;
    // Whether the held answer shows under the account chosen.
    virtual BOOL ShowsHeldAnswer() const { return IsRequestedAccountShown(); }
    // The symbol typed, resolved: FALSE, and no query, when it names none.
    BOOL ResolveQuerySymbol();
    void DropAnswer() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The query of the button: the user's, only while connected.
    virtual void QueryByUser();

    CString m_strQuerySymbol;

private:
    CHeldRecords<ZKP_QUOTA_REC> m_answer;
    int m_nItems;
    std::vector<const BYTE*> m_shown;
    CSortIndex m_sortIndex;
};
