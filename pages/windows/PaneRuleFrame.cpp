/*
 * Carries out what the page rules ask of one pane frame by passing it to the CPaneFrame and, for
 * the pane number and the multi-sync flag, to its CPaneLayout. The frame is used unchecked and
 * must outlive this object; the layout entry may be NULL.
 */
#include "pages/windows/PaneRuleFrame.h"

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"
#include "servers/MsgWnd.h"

int CPaneRuleFrame::GetTabCount() const
{
    return m_pFrame->GetTabCount();
}

int CPaneRuleFrame::GetActiveTab() const
{
    return m_pFrame->GetActiveTab();
}

HWND CPaneRuleFrame::GetTabWnd(int nTab) const
{
    CPaneWnd* pWnd = m_pFrame->GetPaneWnd(nTab);
    return pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
}

BOOL CPaneRuleFrame::IsTabReady(int nTab) const
{
    CPaneWnd* pWnd = m_pFrame->GetPaneWnd(nTab);
    // The window must exist before it is asked whether it is ready.
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pWnd->IsReady();
}

int CPaneRuleFrame::GetTabMode(int nTab) const
{
    CPaneItem* pItem = m_pFrame->GetItem(nTab);
    return pItem != NULL ? pItem->GetMode() : -1;
}

int CPaneRuleFrame::GetPaneNumber() const
{
    // -1 stands for a frame without a layout entry.
    return m_pEntry != NULL ? m_pEntry->m_nPRIndex : -1;
}

void CPaneRuleFrame::ApplySymbol(const CString& strSymbol)
{
    const int nActive = m_pFrame->GetActiveTab();
    if (m_pEntry != NULL && m_pEntry->m_bMultiSync) {
        for (int nTab = 0; nTab < m_pFrame->GetTabCount(); ++nTab) {
            // The active tab is left out because the message below brings it the symbol.
            if (nTab != nActive)
                m_pFrame->SetTabSymbol(nTab, strSymbol);
        }
    }
    // A frame without a window still has its other tabs set.
    if (m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
}

BOOL CPaneRuleFrame::HasNoticeWnd() const
{
    CMsgWnd* pNotice = m_pFrame->GetMessageWnd();
    return pNotice != NULL && pNotice->GetSafeHwnd() != NULL;
}

void CPaneRuleFrame::ShowNotice(const CString& strText)
{
    SetNotice(strText, TRUE);
}

void CPaneRuleFrame::HideNotice()
{
    SetNotice(CString(), FALSE);
}

void CPaneRuleFrame::SetNotice(const CString& strText, BOOL bShow)
{
    CMsgWnd* pNotice = m_pFrame->GetMessageWnd();
    // Leaving here keeps the content visible when there is no notice to show in its place.
    if (pNotice == NULL || pNotice->GetSafeHwnd() == NULL)
        return;
    pNotice->SetOwner(m_pFrame);
    pNotice->SetText(strText);
    pNotice->Show(bShow);
    if (bShow) {
        pNotice->Invalidate();
        // Paints the notice at once, before the content under it is hidden.
        pNotice->UpdateWindow();
    }
    m_pFrame->HideContent(bShow);
}

void CPaneRuleFrame::KeepListText(int nTab, const CString& strList)
{
    CPaneItem* pItem = m_pFrame->GetItem(nTab);
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    // Items whose mode data holds no list ID are left unchanged.
    CListID* pID = pData != NULL && pData->HasListID() ? pData->GetListID(1) : NULL;
    if (pID != NULL)
        pID->SetData(5, strList, TRUE);
}
