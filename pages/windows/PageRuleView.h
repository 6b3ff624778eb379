// What the page rules reach of the page view that owns them and of the pane
// frames of its shown page.
#pragma once

#include "platform/afx.h"

class CListID;

class IPageRuleFrame {
public:
    virtual int GetTabCount() const = 0;
    virtual int GetActiveTab() const = 0;
    // The pane window of a tab; NULL when there is none.
    virtual HWND GetTabWnd(int nTab) const = 0;
    virtual BOOL IsTabReady(int nTab) const = 0;
    virtual int GetTabMode(int nTab) const = 0;
    // The pane number the page layout gives the frame; -1 when none.
    virtual int GetPaneNumber() const = 0;
    // The frame takes the symbol as a whole (every tab when MultiSync).
    virtual void ApplySymbol(const CString& strSymbol) = 0;

    virtual BOOL HasNoticeWnd() const = 0;
    // Shows the text over the frame and hides its content, or the reverse.
    virtual void ShowNotice(const CString& strText) = 0;
    virtual void HideNotice() = 0;
    // A tab not yet ready keeps what it would have been sent in its mode data.
    virtual void KeepListText(int nTab, const CString& strList) = 0;
    virtual void KeepSort(int nTab, const CString& strSymbol, const CUIntArray& indices, int nScreenStart,
                          int nSortColumn, int nAscending) = 0;

protected:
    virtual ~IPageRuleFrame() = default;
};

class IPageRuleView {
public:
    virtual int GetPaneFrameCount() const = 0;
    // The shown page's pane frame nIndex; NULL when there is none.
    virtual IPageRuleFrame* GetPaneFrame(int nIndex) const = 0;
    // The pane frame holding a pane window, and the index of the page (the
    // split window) that holds that frame.
    virtual IPageRuleFrame* GetFrameOf(HWND hPaneWnd, int& nPageIndex) const = 0;

protected:
    virtual ~IPageRuleView() = default;
};
