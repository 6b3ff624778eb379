// Kind 19 of the tick pane's sub-windows: the symbols the pane's symbol is
// compared with (an index's fellow indices, a stock's tag peers).
#pragma once

#include "panes/tick/TickQuoteListWnd.h"

#define TICK_KIND_TICKCOMPAREWND 19

class CTickCompareWnd : public CTickQuoteListWnd {
    DECLARE_DYNCREATE(CTickCompareWnd)
public:
    void DrawContent(CDC* pDC) override;
    // A computed text outgrew its column: the columns are laid out again at
    // the next layout pass.
    CTickCompareWnd* SetCalcPending(BOOL bPending)
    {
        SetRefreshWanted(bPending);
        return this;
    }

protected:
    LPCTSTR GetItemTag() const override { return "2"; }
    const std::vector<int>& GetFields() const override;
    const std::vector<int>& GetDropOrder() const override;
    int GetTitleSet() const override { return 2; }
    int GetGridKind() const override { return TICK_KIND_TICKCOMPAREWND; }
    // The codes of the quote server's base attributes of the list.
    std::vector<CString> ReadSymbols(const CString& strList) const override;
};
