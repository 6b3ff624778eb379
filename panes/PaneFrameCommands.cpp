// The pane frame's own commands: a tab's mode, and the layout after a size.
#include "panes/PaneFrame.h"

#include "pages/layout/PageSet.h"
#include "panes/PaneItem.h"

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
