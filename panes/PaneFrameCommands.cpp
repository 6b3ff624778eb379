// The pane frame's own commands: a tab's mode, the layout after a size, the
// page's cross line, and the update rules of the bar and menu commands the
// shown pane carries out.
#include "panes/PaneFrame.h"

#include "app/util/FontSetting.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "panes/news/NewsModeData.h"
#include "panes/quote/QuoteModeData.h"

void CPaneFrame::OnSelectModeCommand(UINT nID)
{
    SelectMode(static_cast<int>(nID - PANE_MODE_COMMAND_FIRST) + 1, FALSE);
}

void CPaneFrame::OnUpdateSelectModeCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CPageSet* pSet = GetPageDocument();
    const int nMode = static_cast<int>(pCmdUI->m_nID - PANE_MODE_COMMAND_FIRST) + 1;
    pCmdUI->Enable(pItem != NULL && (pSet == NULL || !pSet->IsLock()));
    pCmdUI->SetCheck(pItem != NULL && pItem->GetMode() == nMode);
}

void CPaneFrame::OnRecalcCommand()
{
    RecalcLayout();
    Invalidate(FALSE);
}

namespace {

BOOL IsPaneWithoutFonts(int nMode)
{
    return nMode == 13 || nMode == 15;
}

// A pane whose settings hold their symbol fixed takes no list from the bar.
BOOL KeepsSymbolFixed(CModeData* pData, int nMode, UINT nID)
{
    switch (nMode) {
    case 1:
    case 5:
    case 10:
    case 12:
    case 16:
        return pData->IsSymbolLocked();
    case 4: {
        auto* pQuote = dynamic_cast<CQuoteModeData*>(pData);
        return pData->IsSymbolLocked() || (nID == PANE_LIST_GROUP_COMMAND && pQuote != NULL && pQuote->m_bLockGroup);
    }
    case 11: {
        auto* pNews = dynamic_cast<CNewsModeData*>(pData);
        return pNews != NULL && pNews->m_nFilterSymbol == 0;
    }
    default:
        return FALSE;
    }
}

} // namespace

void CPaneFrame::OnUpdateSymbolListCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    pCmdUI->Enable(GetPageLayout() != NULL && pData != NULL && !KeepsSymbolFixed(pData, pItem->GetMode(), pCmdUI->m_nID)
        && pData->HasListID());
}

void CPaneFrame::OnUpdateModeLabel(CCmdUI* pCmdUI)
{
    CPageSet* pSet = GetPageDocument();
    pCmdUI->Enable(GetPageLayout() != NULL && GetActiveItem() != NULL && pSet != NULL && !pSet->IsSystemPage()
        && !pSet->IsLock());
}

void CPaneFrame::OnUpdateFontMenu(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    pCmdUI->Enable(GetPageLayout() != NULL
        && (pItem == NULL || (pItem->GetActiveModeData() != NULL && !IsPaneWithoutFonts(pItem->GetMode()))));
}

void CPaneFrame::OnUpdateFontSizeCommand(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (GetPageLayout() == NULL || pData == NULL || IsPaneWithoutFonts(pItem->GetMode()))
        pCmdUI->Enable(FALSE);
    else
        pData->GetFontSetting().OnUpdateFontSizeCmd(pCmdUI);
}

void CPaneFrame::OnUpdateCrossLine(CCmdUI* pCmdUI)
{
    CPageLayout* pLayout = GetPageLayout();
    pCmdUI->Enable(pLayout != NULL);
    pCmdUI->SetCheck(pLayout != NULL && pLayout->GetShowCrossLine());
}

void CPaneFrame::OnCrossLine()
{
    CPageLayout* pLayout = GetPageLayout();
    if (pLayout == NULL)
        return;
    pLayout->SetShowCrossLine(!pLayout->GetShowCrossLine());
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(1);
}
