// CTradeReportPaneImpl: the quick report's implementation object as the
// trade report pane uses it: its layouts come from the pane's own settings
// (0 orders, 1 stacked, 2 side by side), it queries while hidden, keeps both
// lists current in layouts 1 and 2, and owns the layout toggle (741) and
// the close button (743).
#pragma once

#include "panes/reports/QuickReportPaneImpl.h"

class CTradeReportModeData;

#define TRADEREPORT_ID_TOGGLE 741
#define TRADEREPORT_ID_CLOSE 743

class CTradeReportPaneImpl : public CQuickReportPaneImpl {
public:
    CTradeReportPaneImpl(CXTResizeDialog* pDialog, CTradeReportModeData* pSettings);

    void CreateLayoutStyles() override;
    void CreateProviders(int nKind) override;
    int GetLayout() const override;
    // An order is known by its sequence alone here.
    int FindOrderRow(CXTPReportControl* pList, const CString& strSymbol, const CString& strSymbol2, int nType,
        const CString& strSeq, const CString& strOrderNo) const override;
    // The sort notices of each list go to its own provider.
    LRESULT OnOrderSortChanged(NMHDR* pNotify, LRESULT* pResult);
    LRESULT OnMatchSortChanged(NMHDR* pNotify, LRESULT* pResult);
    // A header column of the match list clicked: its provider is told the
    // column and the header's sort direction.
    void OnMatchListClick(NMHDR* pNotify) override;
    BOOL CreateCloseButton();
    // With accounts of two kinds or more the buttons of those kinds show, so
    // the user can switch kinds.
    BOOL UpdateKindButtonStates() override;
    // Layout 0 and 2 swapped, the controls laid out again.
    void ToggleLayout();

    CTradeReportModeData* GetTradeModeData() const { return m_pSettings; }
    CXTButton& GetToggleButton() { return m_wndToggle; }

protected:
    BOOL CanQuery() const override;
    BOOL ServesOrders(int) const override { return TRUE; }
    BOOL ServesMatches(int nLayout) const override { return nLayout != 0; }
    BOOL ShowsOneList() const override { return FALSE; }
    void EnableQueryButton(BOOL bEnable) override;

private:
    CTradeReportModeData* m_pSettings;
    CXTButton m_wndToggle;
    CButton m_wndClose;
};
