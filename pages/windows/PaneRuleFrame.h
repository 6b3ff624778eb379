// A pane frame of a page view as the page rules see it. Until the pane
// windows of the modes exist the frame is the window of its active tab, and
// the other tabs have none.
#pragma once

#include "pages/windows/PageRuleView.h"

class CPaneLayout;
class CPaneFrame;

class CPaneRuleFrame : public IPageRuleFrame {
public:
    CPaneRuleFrame(CPaneFrame* pFrame, CPaneLayout* pEntry) : m_pFrame(pFrame), m_pEntry(pEntry) {}
    ~CPaneRuleFrame() override = default;

    CPaneFrame* GetFrame() const { return m_pFrame; }

    int GetTabCount() const override;
    int GetActiveTab() const override;
    HWND GetTabWnd(int nTab) const override;
    BOOL IsTabReady(int nTab) const override;
    int GetTabMode(int nTab) const override;
    int GetPaneNumber() const override;
    void ApplySymbol(const CString& strSymbol) override;

    // A frame has no notice window yet: list changes go to its active tab.
    BOOL HasNoticeWnd() const override { return FALSE; }
    void ShowNotice(const CString&) override {}
    void HideNotice() override {}
    // Without mode settings a tab not yet built has nowhere to keep a list.
    void KeepListText(int, const CString&) override {}
    void KeepSort(int, const CString&, const CUIntArray&, int, int, int) override {}

private:
    CPaneFrame* m_pFrame;
    CPaneLayout* m_pEntry;
};
