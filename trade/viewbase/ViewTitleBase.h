// An account view with a title row that queries one symbol: the query runs
// on the view's own control command, posted to itself.
#pragma once

#include "trade/viewbase/ViewBase.h"

class COrder;

class CViewTitleBase : public CViewBase {
    DECLARE_DYNCREATE(CViewTitleBase)
public:
    CViewTitleBase() = default;

    // bRun posts the query command; without a window nothing runs.
    void SetQuerySymbol(LPCSTR pszSymbol, BOOL bRun);
    // The order's symbol, queried at once.
    void SetQueryOrder(COrder* pOrder);
    const CString& GetQuerySymbol() const { return m_strQuerySymbol; }
    // The symbol of the last query that ran; empty before the first.
    const CString& GetQueriedSymbol() const { return m_strQueriedSymbol; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CString m_strQuerySymbol;
    CString m_strQueriedSymbol;
};
