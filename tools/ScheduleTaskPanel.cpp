#include "tools/ScheduleTaskPanel.h"

IMPLEMENT_DYNAMIC(CScheduleTaskPanel, CXTPTaskPanel)

BEGIN_MESSAGE_MAP(CScheduleTaskPanel, CXTPTaskPanel)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CScheduleTaskPanel::OnLButtonUp(UINT, CPoint point)
{
    CXTPTaskPanelItem* pItem = HitTestItem(point);
    const BOOL bSame = pItem != nullptr && pItem == m_pPressed;
    m_pPressed = nullptr;
    if (bSame && pItem->IsGroup()) {
        auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pItem);
        pGroup->SetExpanded(!pGroup->IsExpanded());
        Reposition();
        if (CXTPTaskPanelGroupItem* pSelected = pGroup->GetSelectedItem())
            OnClick(pSelected);
    } else if (bSame) {
        OnClick(static_cast<CXTPTaskPanelGroupItem*>(pItem));
    }
    Invalidate();
}
