// The titled account view whose results fill a report grid: the grid sits
// where the form's placeholder was, follows the quotes of the symbols its
// rows show, and every order action started from it runs through one
// checked and logged pipeline ending in the trade manager.
#pragma once

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/ViewTitleBase.h"

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class CMUIconButton;
class CMutReportCol;
class CRowCmdLink;
class CRowCmdLinkArray;
class CStockKey;

#define VIEWREPORT_GRID_ID 6947
#define VIEWREPORT_PLACEHOLDER_ID 665
// The CSV export button, and the form's placeholder it takes the place of.
#define VIEWREPORT_EXPORT_ID 745
#define VIEWREPORT_EXPORT_PLACE_ID 752

// A row of a virtual-mode grid.
typedef std::variant<std::monostate, COrder> CViewRowData;

// The orders an action works on: copies, each knowing its row.
struct CViewOrderSet {
    std::vector<COrder> orders;
    bool bValid = false;
};

struct CViewBuildResult {
    std::vector<COrder> orders;
    int nCode = 0;
};

struct CViewActionKey {
    int nActionID;
    BOOL bOrderAction;
};

// The pipeline's results.
#define VIEWACTION_NOTHING_SELECTED 5
#define VIEWACTION_NOT_AN_ORDER 6
#define VIEWACTION_CONFIRMED 7
#define VIEWACTION_BUILT 8
#define VIEWACTION_NOT_BUILT 9

class CViewTitleReport : public CViewTitleBase {
    DECLARE_DYNCREATE(CViewTitleReport)
public:
    CViewTitleReport();
    explicit CViewTitleReport(UINT nIDTemplate);
    ~CViewTitleReport() override;

    // The button entries' looks, by cell item index and entry; -1 plain.
    virtual int QueryButtonState(int nItemIndex, int nEntry, CRowCmdLink* pEntry, int nArg);
    virtual int QueryButtonState2(int nItemIndex, int nEntry, CRowCmdLink* pEntry, int nArg);
    virtual int IsLinkCell(int nItemIndex, int nRow);
    virtual CViewRowData GetRowData(int nRow);
    virtual void GetRowValue(int nRow, int* pValue);
    virtual CViewRowData BuildRowData(COrder* pOrder);
    virtual BOOL IsRowChecked(int nRow);
    // The row datum a grid row shows; -1 for none.
    virtual int GetRowDataIndex(CXTPReportRow* pRow);
    // The text of a cell of a virtual-mode grid, for the CSV export.
    virtual CString GetCellText(int nRow, int nItemIndex);
    virtual int GetExportOption(int nOption);
    // The rows of the symbol take its price; TRUE when any row changed.
    virtual BOOL OnQuoteSymbol(LPCTSTR lpszSymbol, int nPriceColumn);
    virtual BOOL UpdateQuoteColumns(CStockKey* pKey, int nRow);
    virtual void OnInitColumn(CMutReportCol* pColumn, int nIndex);
    // The rows go with their orders, and their pooled keys when the view
    // pooled them.
    virtual void ClearRecords(CXTPReportControl* pReport);
    // A two-leg row (deal kinds 3 and 6) after the quote of the key; TRUE
    // when it shows something new. Such rows follow no quote by default.
    virtual BOOL UpdateDerivativeRow(CStockKey* pKey, CXTPReportRecord* pRecord);
    virtual void GetColumnStates(std::vector<std::pair<int, BOOL>>& states);
    virtual int GetRowDataCount();
    // TRUE when the row shows something new after the quote of the key.
    virtual BOOL UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey);
    // Copies of the checked rows' orders, each knowing its row.
    virtual void CollectCheckedOrders(CXTPReportControl* pReport, CViewOrderSet& set, int nCheckColumn);
    virtual void CollectCheckedRowData(CXTPReportControl* pReport, CViewOrderSet& set, int nCheckColumn);
    virtual AUTH_OPTION GetAuthOption(UINT nActionID);
    virtual CViewActionKey GetCommandActionKey();
    virtual CViewActionKey GetNotifyActionKey(XTP_NM_REPORTRECORDITEM* pNotify);
    virtual int ConfirmAction(int nActionID, CViewOrderSet& set);
    virtual CViewBuildResult BuildOrders(int nActionID, CViewOrderSet& set);
    virtual std::pair<int, int> SendOrder(int nActionID, const CViewBuildResult& built);
    virtual int AfterSend(int nActionID, const CViewBuildResult& built, std::pair<int, int> sent);
    // The columns fitted to what they show; TRUE when the view fits them.
    virtual BOOL RefitView();
    // The text of column nColumn of a virtual row showing order: row number
    // nNumber, leg nLeg (1 the second leg of a spread).
    virtual CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg);
    // The number virtual row nRow shows; -1 when it has none.
    virtual int GetRowNumber(int nRow);
    // The title line was laid out again: the view's controls beside it
    // follow; the export button by default.
    virtual void OnTitleResized(int nReason);
    // The columns the export writes: every column's item index, in order.
    virtual void GetExportColumns(std::vector<int>& columns);
    // The order's account named as the account choice lists it: its
    // display name and second text. FALSE when the choice holds no such
    // account.
    BOOL FillOrderAccount(COrder* pOrder) override;

    // The names the export and the column defaults are asked by.
    CString GetExportText(int nRow, int nColumn) { return GetCellText(nRow, nColumn); }
    BOOL IsTextColumn(int nColumn) { return GetExportOption(nColumn) != 0; }
    void GetDefaultColumnStates(std::vector<std::pair<int, BOOL>>& states) { GetColumnStates(states); }
    // The names of the order-action chain's steps.
    CViewActionKey GetActionCommand() { return GetCommandActionKey(); }
    int CheckAction(int nActionID, CViewOrderSet& set) { return ConfirmAction(nActionID, set); }
    CViewBuildResult PrepareAction(int nActionID, CViewOrderSet& set) { return BuildOrders(nActionID, set); }
    int AfterAction(int nActionID, const CViewBuildResult& built, std::pair<int, int> sent)
    {
        return AfterSend(nActionID, built, sent);
    }
    CViewActionKey GetOrderCommand() { return GetCommandActionKey(); }
    int ValidateOrders(int nActionID, CViewOrderSet& set) { return ConfirmAction(nActionID, set); }
    CViewBuildResult PrepareOrders(int nActionID, CViewOrderSet& set) { return BuildOrders(nActionID, set); }
    int AfterSendOrders(int nActionID, const CViewBuildResult& built, std::pair<int, int> sent)
    {
        return AfterSend(nActionID, built, sent);
    }

    // Each listed column (item index, visible) shown or hidden; FALSE at
    // the first the grid lacks.
    BOOL ApplyColumnVisibility(const std::vector<std::pair<int, BOOL>>& states);
    // The view's default column states applied.
    void ApplyDefaultColumnStates();
    // OnInitColumn run on each of the grid's columns, in their order.
    void InitAllColumns(CXTPReportControl* pReport);
    // The grid saved as a comma-separated file the user names, a virtual
    // grid's texts as GetExportText and IsTextColumn give them.
    BOOL ExportReport();
    CMUIconButton* GetExportButton() const { return m_pExport; }
    // Spare width spread over the resizable columns; when the contents are
    // wider, column nShrinkColumn gives the overflow up, down to 60 pixels.
    void FitColumnsToReport(int nShrinkColumn);

    CMutReportCtrl* GetReport() const { return m_pReport; }
    BOOL AddPoolStockKey(const CString& strSymbol, int nKind);
    // The comma-separated symbols subscribed in one batch, pooled and shown
    // at once.
    void SubscribeSymbols(CString strList, int nKind, int nPriceColumn);
    // FALSE when the symbol was remembered already.
    BOOL RememberSymbol(LPCTSTR lpszSymbol);
    BOOL HasSymbol(LPCTSTR lpszSymbol) const;
    void ForgetSymbols() { m_setSymbols.clear(); }
    // The top-level rows numbered from 1 in display order, in the number
    // cells of nColumn.
    void RenumberRows(int nColumn);
    // The entry of a button-strip cell under the notification's point; the
    // point then carries (command id, 0). NULL when none is hit.
    CRowCmdLink* HitTestButtonEntry(XTP_NM_REPORTRECORDITEM* pNotify, int nArg, BOOL bPressed, BOOL bHover);
    CRowCmdLink* HitTestButtonEntry2(XTP_NM_REPORTRECORDITEM* pNotify, int nArg, BOOL bPressed, BOOL bHover);
    // The strip's entries offered for a row's flags nArg (QueryButtonState
    // 1) shown, the others not; the offered entry under the notification's
    // point, which then carries (command id, 0). NULL when none is.
    CRowCmdLink* HitRowButton(XTP_NM_REPORTRECORDITEM* pNotify, CRowCmdLinkArray* pLinks, int nArg);
    // The pipeline for the notification's row, or for the checked rows.
    int RunNotifyAction(XTP_NM_REPORTRECORDITEM* pNotify);
    int RunCommandAction(int nCheckColumn);

    void ClearContent() override;
    void OnInitialUpdate() override;
    LRESULT PaintBuffered() override;

    BOOL m_bPooledKeys = FALSE;

protected:
    // The export button, created by views that export: an icon button with
    // the export tip.
    void CreateExportButton();
    // At the first showing, 26 by 26 pixels in place of the form's
    // placeholder: 29 pixels left of the right edge, centred on it.
    void PlaceExportButton();
    // 3 pixels from the right edge; the title time hides where the button
    // would cover it, and the button where it would cover the query button.
    void LayoutExportButton();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnLinkQuery(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CMutReportCtrl* m_pReport;
    std::set<std::string> m_setSymbols;

private:
    void DestroyExportButton();

    CMUIconButton* m_pExport = nullptr;

    int RunPipeline(CViewActionKey key, CViewOrderSet& set);
    void RepaintRecords(const std::vector<CXTPReportRecord*>& records);
    CRowCmdLink* HitTestEntries(
        XTP_NM_REPORTRECORDITEM* pNotify, CRowCmdLinkArray* pLinks, int nArg, BOOL bPressed, BOOL bHover, BOOL bSecond);
};
