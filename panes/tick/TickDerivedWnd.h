// Kind 18 of the tick pane's sub-windows: the related derivatives of the
// pane's symbol (an index's futures and near options) with their quotes.
#pragma once

#include "panes/tick/TickQuoteListWnd.h"

#define TICK_KIND_TICKDERIVEDWND 18

class CTickDerivedWnd : public CTickQuoteListWnd {
    DECLARE_DYNCREATE(CTickDerivedWnd)
public:
    void DrawContent(CDC* pDC) override;

protected:
    LPCTSTR GetItemTag() const override { return "1"; }
    const std::vector<int>& GetFields() const override;
    const std::vector<int>& GetDropOrder() const override;
    int GetTitleSet() const override { return 1; }
    int GetGridKind() const override { return TICK_KIND_TICKDERIVEDWND; }
    std::vector<CString> ReadSymbols(const CString& strList) const override;
};
