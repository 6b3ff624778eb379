/*
 * Gives providers neutral defaults: no selection, and hooks that do nothing. Init calls Load
 * before FillItems, so the items can depend on the loaded settings.
 */
#include "charts/settings/ChoiceProvider.h"

int CChoiceProvider::GetCurSel() const
{
    return -1;
}

void CChoiceProvider::SetCurSel(int) {}

void CChoiceProvider::Load(CKChartModeData*) {}

void CChoiceProvider::Apply(CKChartModeData*) const {}

void CChoiceProvider::FillItems() {}

void CChoiceProvider::Init(CKChartModeData* pData)
{
    Load(pData);
    FillItems();
}

void CChoiceProvider::GetItems(CStringArray* pItems) const
{
    if (pItems == NULL)
        return;
    pItems->RemoveAll();
    pItems->Append(m_items);
}
