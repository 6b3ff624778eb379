// A pane frame of a page view as the page rules see it: its tabs' pane
// windows, and the notice window a warrant page's frames show over their
// content.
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

    BOOL HasNoticeWnd() const override;
    void ShowNotice(const CString& strText) override;
    void HideNotice() override;
    void KeepListText(int nTab, const CString& strList) override;
    void KeepSort(int, const CString&, const CUIntArray&, int, int, int) override {}

private:
    void SetNotice(const CString& strText, BOOL bShow);

    CPaneFrame* m_pFrame;
    CPaneLayout* m_pEntry;
};
