// The edit part of the searching symbol box: half a second after the text
// last changed it starts a background search, and it fills the list when the
// answer for the text still typed comes back (message 0x649).
#pragma once

#include "frame/SymbolComboEdit.h"

#include <list>
#include <memory>

class CSymbolSearchTask;

#define SYMBOL_SEARCH_TIMER 1001

class CSymbolSearchEdit : public CSymbolComboEdit {
    DECLARE_DYNAMIC(CSymbolSearchEdit)
public:
    CSymbolSearchEdit() = default;

    // Fills the list from the recent symbols and queues the search; FALSE
    // without a box.
    BOOL StartSearch(CXTPControlComboBox* pBox, CString strText);
    void RestartSearchTimer();

    const CString& GetLastSearchText() const { return m_strLastSearch; }
    int GetPendingCount() const { return static_cast<int>(m_pending.size()); }

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // The searches still running answer no one; answers already queued are freed.
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSearchResult(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The exchanges the quote server is asked in, for the symbol lists.
    static void LoadExchangeOrder();

    std::list<std::shared_ptr<CSymbolSearchTask>> m_pending;
    CString m_strLastSearch;
};
