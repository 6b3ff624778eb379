/*
 * Supplies the performance pane's part of the shared symbol page: where its settings are and how
 * the choices and the watch list move in and out of them. The list picked by the user stays in
 * m_WatchListID until WriteChoices copies it into the settings' list 1.
 */
#include "modesettings/pages/EffectSymbolPage.h"

#include "charts/compare/EffectModeData.h"
#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

CEffectSymbolPage::CEffectSymbolPage() : CWizardSymbolPage({291, 1182, 1183}) {}

CModeData* CEffectSymbolPage::GetSymbolModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CEffectModeData>(this, CEffectModeData::MODE);
}

BOOL CEffectSymbolPage::IsPageModeData(CModeData* pModeData) const
{
    return dynamic_cast<CEffectModeData*>(pModeData) != NULL;
}

void CEffectSymbolPage::ReadChoices(CModeData* pModeData, Choices& choices)
{
    // The cast is unchecked, so the argument must be one that IsPageModeData accepts; the same
    // holds for WriteChoices.
    auto* pData = static_cast<CEffectModeData*>(pModeData);
    choices.bShowSymbolID = pData->GetShowSymbolID();
    choices.bRotate = pData->GetRotate();
    choices.nCycleTime = pData->GetCycleTime();
    choices.nLockSymbol = pData->GetLockSymbol();
}

void CEffectSymbolPage::WriteChoices(CModeData* pModeData, const Choices& choices)
{
    auto* pData = static_cast<CEffectModeData*>(pModeData);
    pData->SetShowSymbolID(choices.bShowSymbolID);
    pData->SetRotate(choices.bRotate);
    // With rotation off the stored cycle time is left alone, so it is still there when rotation is
    // turned on again.
    if (choices.bRotate)
        pData->SetCycleTime(choices.nCycleTime);
    pData->SetLockSymbol(choices.nLockSymbol);
    if (CListID* pList = pData->GetListID(1))
        pList->SetData(m_WatchListID.GetType(), m_WatchListID.GetID(), TRUE);
}

void CEffectSymbolPage::LoadWatchList()
{
    CModeData* pData = GetSymbolModeData();
    // Without settings or a list 1, m_WatchListID keeps its value and the name shown is that
    // list's.
    if (const CListID* pList = pData != NULL ? pData->GetListID(1) : NULL)
        m_WatchListID.SetData(pList->GetType(), pList->GetID(), TRUE);
    ShowWatchListName();
}

void CEffectSymbolPage::ShowWatchListName()
{
    SetDlgItemText(LIST_NAME_EDIT, GetWatchListName(m_WatchListID.GetType(), m_WatchListID.GetID()));
}

void CEffectSymbolPage::OnSelectWatchList()
{
    // A choice that is not made leaves both the list and its shown name as they were.
    if (ChoosePageList(this, m_WatchListID))
        ShowWatchListName();
}

} // namespace wizpages
