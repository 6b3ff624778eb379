#include "frame/BarComboBox.h"

#include "frame/BarComboBoxList.h"
#include "frame/CommandBarHelpers.h"

IMPLEMENT_DYNCREATE(CBarComboBox, CXTPControlComboBox)

CBarComboBox::CBarComboBox() = default;

void CBarComboBox::SetMaxRows(int nRows)
{
    if (nRows < 13 || nRows > 16)
        return;
    if (CXTPControlComboBoxList* pOld = GetComboBoxList(); pOld != NULL && pOld->GetSafeHwnd() != NULL)
        pOld->DestroyWindow();
    SetComboBoxList(new CBarComboBoxList(nRows));
}

BOOL CBarComboBox::IsListTracking() const
{
    CXTPControlComboBoxList* pList = GetComboBoxList();
    return pList != NULL && pList->IsTrackingMode();
}

void CBarComboBox::FitWidthAtMeasure()
{
    m_bFitPending = TRUE;
}

CSize CBarComboBox::GetSize(CDC* pDC)
{
    // Laid out before its window shows, the bar is measured again as it shows.
    if (m_bFitPending && GetParent() != NULL && GetParent()->GetSafeHwnd() != NULL && GetParent()->IsWindowVisible()) {
        m_bFitPending = FALSE;
        CWindowDC dc(GetParent());
        AdjustDropDownWidth(this, &dc, TRUE, -1);
    }
    return CXTPControlComboBox::GetSize(pDC);
}
