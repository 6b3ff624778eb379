/*
 * Shows a list of deals in the pane of the base tick view, passes filter texts to that list and
 * keeps its state across visits. The constructor supplies a pane of its own class, and GetList
 * finds the list as that pane's first child. State is read by GetStateText and given back in
 * InitialUpdate.
 */
#include "pages/views/TickTSModuleView.h"

#include "pages/document/muDoc.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"
#include "panes/tick/TickTSModuleWnd.h"

#include <algorithm>

namespace {
const int kDealList = 4;
} // namespace

IMPLEMENT_DYNCREATE(CTickTSBaseModuleWnd, CTickChartBaseModuleWnd)

BEGIN_MESSAGE_MAP(CTickTSBaseModuleWnd, CTickChartBaseModuleWnd)
    ON_MESSAGE(WM_MM_FILTER_TEXT, OnFilterText)
END_MESSAGE_MAP()

CTickTSBaseModuleWnd::CTickTSBaseModuleWnd() : CTickTSBaseModuleWnd(new CTickPaneTSModuleWnd)
{
}

// The base owns the pane; m_pTSPane is a second, typed pointer to it and must not be deleted.
CTickTSBaseModuleWnd::CTickTSBaseModuleWnd(CTickPaneTSModuleWnd* pPane)
    : CTickChartBaseModuleWnd(pPane), m_pTSPane(pPane)
{
    SetModuleKind(kDealList);
}

// NULL before the pane has its window or when its first child is no such list.
CTickTSModuleWnd* CTickTSBaseModuleWnd::GetList()
{
    return m_wndPane.GetSafeHwnd() != NULL ? dynamic_cast<CTickTSModuleWnd*>(m_wndPane.GetChild(0)) : NULL;
}

// The kept text is applied after the base has set up the pane; an empty one leaves the list alone.
void CTickTSBaseModuleWnd::InitialUpdate()
{
    CTickChartBaseModuleWnd::InitialUpdate();
    CmuDoc* pDoc = GetDocument();
    CTickTSModuleWnd* pList = GetList();
    const CString strKept = pDoc != NULL ? pDoc->GetKeptStateText() : CString();
    if (pList != NULL && !strKept.IsEmpty())
        pList->SetListStateText(strKept);
}

BOOL CTickTSBaseModuleWnd::GetStateText(CString* pText)
{
    CTickTSModuleWnd* pList = GetList();
    if (pText == NULL || pList == NULL)
        return FALSE;
    *pText = pList->GetListStateText();
    return TRUE;
}

void CTickTSBaseModuleWnd::Print(CDC* pDC, int nKind, int nMode, CPrintInfo* pInfo)
{
    if (pDC == NULL)
        return;
    // Printed before the base call, which changes the mapping mode and the extents.
    if (pInfo != NULL && pInfo->GetMaxPage() != 0) {
        CRect rc;
        GetClientRect(&rc);
        PrintHeaderFooter(pDC, std::max(1, rc.Width()), std::max(1, rc.Height()), pInfo);
    }
    CTickChartBaseModuleWnd::Print(pDC, nKind, nMode, pInfo);
}

LRESULT CTickTSBaseModuleWnd::OnFilterText(WPARAM wParam, LPARAM lParam)
{
    if (CTickTSModuleWnd* pList = GetList())
        pList->SendMessage(WM_MM_FILTER_TEXT, wParam, lParam);
    return 0;
}
