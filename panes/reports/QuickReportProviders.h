// The six query providers of the quick report's lists: stock orders and
// fills (virtual lists over the held answer), futures and options orders
// and fills, Hong Kong orders and fills (a record per row).
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "panes/reports/QuickReportProvider.h"

#include <functional>
#include <memory>
#include <vector>

class CQuickReportPaneImpl;

// A sort key part: nothing, a text, or a number; nothing sorts first.
struct CQuickReportSortValue {
    int nKind = 0;
    CString strText;
    double dValue = 0;
    bool operator<(const CQuickReportSortValue& other) const;
};
typedef std::pair<CQuickReportSortValue, CQuickReportSortValue> CQuickReportSortKey;

// Sorts the entries {key, data row} by key, equal keys kept in data order;
// nDirection -1 decreasing, 1 increasing.
void SortQuickReportEntries(std::vector<std::pair<CQuickReportSortKey, int>>& entries, int nDirection);

std::shared_ptr<CQuickReportProvider> CreateQuickReportProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane);
std::shared_ptr<CTradeReportProvider> CreateTradeReportProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane);

// The virtual lists' common part: the held rows, the display order, the
// sort column.
class CQuickStockListProvider : public CQuickReportProvider {
public:
    using CQuickReportProvider::CQuickReportProvider;

    int SetSortItem(CXTPReportColumn* pColumn, LPARAM) override;
    void SortRows(NMHDR* pNotify, LRESULT* pResult) override;
    COrder GetOrder(int nRow) override;
    const COrder& HeldOrder(int nRow, unsigned long long& nStamp) override;

    // The data row display row nRow shows; -1 past the rows.
    int DataRowOf(int nRow) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetSortItem() const { return m_nSortItem; }

    // The sort value of one column of an order.
    virtual CQuickReportSortValue GetSortKey(const COrder& order, int nItem) const = 0;
    // The item of the buy-sell column, which sorts by trade kind, then side.
    virtual int GetSideItem() const = 0;
    // The key of a column the record holds as the order shows it, read
    // without importing the record; FALSE for the other columns.
    virtual BOOL GetRecordSortKey(const BYTE*, int, CQuickReportSortKey&) const { return FALSE; }
    // The mark sequence of a record (QuickRowSequence of its order), read
    // without importing it; FALSE when the record does not say.
    virtual BOOL GetRecordSequence(const BYTE*, int&) const { return FALSE; }
    // The mark sequence of display row nRow's order.
    int RowSequence(int nRow) const;

protected:
    // A data row: its check, where its record is (RecordAt) and its mark
    // sequence once asked for: marking a pushed order reads every row's.
    struct Row {
        int nChecked;
        int nRecord;
        mutable int nSeq = kUnknownSequence;
    };
    static const int kUnknownSequence = -1;
    virtual const BYTE* RecordAt(int nRecord) const = 0;
    // The size of the records RecordAt gives.
    virtual size_t RecordSize() const = 0;
    // The order of a raw record as the proxy gives it; FALSE when it does
    // not import.
    virtual BOOL ImportRaw(const BYTE* pRecord, COrder& order) const = 0;
    // The same completed by the pane: service, market and account name.
    BOOL ImportRecord(const BYTE* pRecord, COrder& order) const;
    void EnterVirtualMode(BOOL bOrders);
    const BYTE* RowRecord(int nData) const;
    // Record nRecord changed in place: its rows' sequences are read anew.
    void ForgetSequences(int nRecord);
    // For a new list: what the pane adds to its orders may have changed.
    void DropHeldOrders();
    // The rows, their order and the held orders dropped, the grid emptied.
    void ClearRows();
    // Rows for those of the records 0 to nCount - 1 that are there, shown
    // as orders (bOrders) or fills.
    void ListRecords(int nCount, BOOL bOrders);
    // The stock order a report names by its order number, fetched in mode
    // nMode; empty without the report's account or the order.
    CTSPtr<ITSResultQueryOrderMatch> FetchReportedOrder(const BYTE* pRecord, int nMode) const;
    // Each stock order a report names by order id, fetched in mode nMode,
    // to pTake; the count of ids, -1 without the report's account.
    int FetchReportedIds(const BYTE* pRecord, int nMode, const std::function<void(ITSResultQueryOrderMatch*)>& pTake) const;

    std::vector<Row> m_rows;
    std::vector<std::pair<CQuickReportSortKey, int>> m_order;
    int m_nSortItem = -1;

private:
    // The orders of the records last drawn, each with the record it was
    // read from and a stamp that changes with it, placed by record: a
    // row's cells each ask for its order, and a pushed order moves the
    // page's rows but leaves their records.
    struct Held {
        int nRecord = 0;
        bool bHeld = false;
        std::vector<BYTE> record;
        COrder order;
        unsigned long long nStamp = 0;
    };
    std::vector<Held> m_held;
    const COrder m_noOrder;
};

class CQuickStockAuthProvider : public CQuickStockListProvider {
public:
    using CQuickStockListProvider::CQuickStockListProvider;

    BOOL Query(BOOL bAuto) override;
    BOOL OnOrderReport(const BYTE* pRecord) override;
    BOOL OnMatchReport(const BYTE* pRecord) override;
    BOOL OnQueryResult() override;
    int GetCheckItem() override { return 2; }
    void OnLinkClick(NMHDR* pNotify, LRESULT* pResult) override;
    void PrepareItem(NMHDR* pNotify, LRESULT* pResult) override;
    CRowCmdLink* OnItemClick(NMHDR* pNotify, LRESULT* pResult) override;
    int SetChecks(BOOL bValue, BOOL bAll) override;
    BOOL IsItemActive(int nItem, int nRow) override;
    bool IsRowChecked(int nRow) override;

    CQuickReportSortValue GetSortKey(const COrder& order, int nItem) const override;
    int GetSideItem() const override { return 5; }
    BOOL GetRecordSortKey(const BYTE* pRecord, int nItem, CQuickReportSortKey& key) const override;
    BOOL GetRecordSequence(const BYTE* pRecord, int& nSeq) const override;
    void ResetList();
    BOOL RebuildList();
    BOOL MergeRecord(const ZKP_QUERYORDER_RECORD* pRecord);
    void ToggleCheck(int nRow);
    // The flags that set a button cell's links for an order: its action
    // flags for the order's buttons, 0x100 for the detail of an order the
    // service took.
    static UINT ButtonFlags(const COrder& order, int nItem);
    // A new result held as the list's answer, for a list built elsewhere.
    void HoldResult(ITSResultQueryOrder* pResult) { m_result = pResult; }

protected:
    const BYTE* RecordAt(int nRecord) const override;
    size_t RecordSize() const override;
    BOOL ImportRaw(const BYTE* pRecord, COrder& order) const override;
    // Item 18 holds a second link cell, the order's detail.
    virtual BOOL HasDetailLink() const { return FALSE; }
    // The list shown again, from its top, after a report of order ids.
    virtual void ShowReportedOrders();

private:
    BOOL SendQuery(BOOL bAuto);

    CTSPtr<ITSResultQueryOrder> m_result;
};

class CQuickStockMatchProvider : public CQuickStockListProvider {
public:
    using CQuickStockListProvider::CQuickStockListProvider;

    BOOL Query(BOOL bAuto) override;
    BOOL OnOrderReport(const BYTE* pRecord) override;
    BOOL OnMatchReport(const BYTE* pRecord) override;
    BOOL OnQueryResult() override;
    int GetCheckItem() override { return 7; }

    CQuickReportSortValue GetSortKey(const COrder& order, int nItem) const override;
    int GetSideItem() const override { return 3; }
    void ResetList();
    BOOL RebuildList();
    BOOL MergeRecords(const ZKP_QUERYMATCH_RECORD* pRecord);

protected:
    // Records of the answer by index; the pushed fills from -1 down.
    const BYTE* RecordAt(int nRecord) const override;
    size_t RecordSize() const override;
    BOOL ImportRaw(const BYTE* pRecord, COrder& order) const override;

private:
    BOOL SendQuery(BOOL bAuto);
    // The fills of a fetched order merged; TRUE when one was new.
    BOOL TakeMatches(ITSResultQueryOrderMatch* pFetched);

    CTSPtr<ITSResultQueryMatch> m_result;
    // Fills pushed since the answer.
    std::vector<ZKP_QUERYMATCH_RECORD> m_pushed;
};

// The futures and options lists, and the Hong Kong ones: a record per row.
class CQuickRecordListProvider : public CQuickReportProvider {
public:
    CQuickRecordListProvider(CXTPReportControl* pReport, CQuickReportPaneImpl* pPane, int nKind, BOOL bMatches)
        : CQuickReportProvider(pReport, pPane), m_nKind(nKind), m_bMatches(bMatches) { }

    BOOL Query(BOOL bAuto) override;
    BOOL OnOrderReport(const BYTE* pRecord) override;
    BOOL OnMatchReport(const BYTE* pRecord) override;
    BOOL OnQueryResult() override;
    int GetCheckItem() override;
    // A refused order's state cell.
    BOOL IsItemActive(int nItem, int nRow) override;
    // Hong Kong orders keep the places their rows were given; Hong Kong
    // fills show newest first.
    void ApplyDefaultSort() override;
    // Places pRow, the row of a Hong Kong order, among pRecords, which take
    // it over: the orders of price type 5 (bTop) on top, each group newest
    // first. FALSE, and pRow deleted, without records.
    static BOOL InsertByTime(CXTPReportRecords* pRecords, CXTPReportRecord* pRow, const COrder& order, BOOL bTop);

private:
    BOOL SendQuery(BOOL bAuto);
    void AddRow(COrder* pOrder, BOOL bFront);
    // The list's row that shows pOrder and deletes nothing: the pane
    // deletes the orders of the rows it removes.
    CXTPReportRecord* NewRow(COrder* pOrder) const;
    CXTPReportRecord* NewMatchRow(COrder* pOrder) const;
    CXTPReportRecord* NewOrderRow(COrder* pOrder) const;
    // Record nRow deleted with its order; a row of pOrder in its place.
    void ReplaceRow(int nRow, COrder* pOrder);
    // A fetched order, or its fills, into the list: a row it already has
    // takes it, else a new row goes on top.
    void MergeFetched(ITSResultTFXQueryOrderMatch* pFetched);
    // The record of the list that shows the same order or fill, as the
    // pane searches its lists; -1 for none.
    int FindRow(const COrder& order) const;

    int m_nKind;
    BOOL m_bMatches;
};

// A record list of one kind, of orders or (bMatches) of fills.
template <int nKind, BOOL bMatches>
class CQuickRecordKindProvider : public CQuickRecordListProvider {
public:
    CQuickRecordKindProvider(CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
        : CQuickRecordListProvider(pReport, pPane, nKind, bMatches) { }
};

using CQuickFutOptAuthProvider = CQuickRecordKindProvider<1, FALSE>;
using CQuickFutOptMatchProvider = CQuickRecordKindProvider<1, TRUE>;
using CQuickOverseasAuthProvider = CQuickRecordKindProvider<2, FALSE>;
using CQuickOverseasMatchProvider = CQuickRecordKindProvider<2, TRUE>;

// The trade report pane's providers: a quick twin whose rows carry the
// trade report's flag; the stock order list differs besides.
template <class Quick>
class CTradeRowsProvider : public Quick {
public:
    using Quick::Quick;

protected:
    BOOL GetRowFlag() const override { return TRUE; }
};

using CTradeStockMatchProvider = CTradeRowsProvider<CQuickStockMatchProvider>;
using CTradeFutOptAuthProvider = CTradeRowsProvider<CQuickFutOptAuthProvider>;
using CTradeFutOptMatchProvider = CTradeRowsProvider<CQuickFutOptMatchProvider>;
using CTradeOverseasAuthProvider = CTradeRowsProvider<CQuickOverseasAuthProvider>;
using CTradeOverseasMatchProvider = CTradeRowsProvider<CQuickOverseasMatchProvider>;

class CTradeStockAuthProvider : public CTradeRowsProvider<CQuickStockAuthProvider> {
public:
    using CTradeRowsProvider::CTradeRowsProvider;

    // A market order's price by its price type, the order time and date.
    CQuickReportSortValue GetSortKey(const COrder& order, int nItem) const override;
    BOOL GetRecordSortKey(const BYTE* pRecord, int nItem, CQuickReportSortKey& key) const override;

protected:
    BOOL HasDetailLink() const override { return TRUE; }
    void ShowReportedOrders() override;
};
