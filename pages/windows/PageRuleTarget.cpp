#include "pages/windows/PageRuleTarget.h"

#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"

namespace {
CPaneLayout* EntryOf(const CPageViewWnd* pView, int nPage, int nPane)
{
    CPageSet* pSet = pView->GetPageSet();
    CPageLayout* pPage = pSet != NULL ? pSet->GetPage(nPage) : NULL;
    return pPage != NULL ? pPage->GetEntry(nPane) : NULL;
}
}

CPageRuleTarget::CPageRuleTarget(const CPageViewWnd* pView) : m_pView(pView)
{
    for (int i = 0; i < pView->GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = pView->GetPaneFrame(i);
        m_shown.push_back(pFrame != NULL
                ? std::make_unique<CPaneRuleFrame>(pFrame, EntryOf(pView, pView->GetCurrentPage(), i))
                : nullptr);
    }
}

IPageRuleFrame* CPageRuleTarget::GetPaneFrame(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneFrameCount() ? m_shown[static_cast<size_t>(nIndex)].get() : NULL;
}

IPageRuleFrame* CPageRuleTarget::GetFrameOf(HWND hPaneWnd, int& nPageIndex) const
{
    nPageIndex = -1;
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(CWnd::FromHandlePermanent(hPaneWnd));
    for (int nPage = 0; pFrame != NULL && nPage < m_pView->GetSplitCount(); ++nPage) {
        CPageSplitWnd* pSplit = m_pView->GetSplit(nPage);
        const int nPane = pSplit->GetPaneIndex(pFrame);
        if (nPane < 0)
            continue;
        nPageIndex = nPage;
        if (nPage == m_pView->GetCurrentPage())
            return GetPaneFrame(nPane);
        m_pFound = std::make_unique<CPaneRuleFrame>(pFrame, EntryOf(m_pView, nPage, nPane));
        return m_pFound.get();
    }
    return NULL;
}
