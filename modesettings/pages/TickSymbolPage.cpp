/*
 * Joins the tick settings to the shared symbol page by overriding its hooks. The base class runs
 * the controls and holds the choices; the hooks here find the working copy, test its type and move
 * the choices in and out. The watch list bypasses the choices: it is picked against the copy
 * itself, and the page only shows its name.
 */
#include "modesettings/pages/TickSymbolPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "panes/tick/TickModeData.h"

namespace wizpages {

namespace {

constexpr int kTickMode = 1;

} // namespace

CTickSymbolPage::CTickSymbolPage() : CWizardSymbolPage({250, 1181, 1182}) {}

CTickModeData* CTickSymbolPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CTickModeData>(this, kTickMode);
}

CModeData* CTickSymbolPage::GetSymbolModeData() const
{
    return GetSheetModeData();
}

BOOL CTickSymbolPage::IsPageModeData(CModeData* pModeData) const
{
    return dynamic_cast<CTickModeData*>(pModeData) != NULL;
}

void CTickSymbolPage::ReadChoices(CModeData* pModeData, Choices& choices)
{
    // The unchecked cast relies on the base class having asked IsPageModeData first, as
    // ReadModeData and WriteModeData do.
    auto* pData = static_cast<CTickModeData*>(pModeData);
    choices.bShowSymbolID = pData->GetShowSymbolID();
    choices.bRotate = pData->GetSymbolRotate();
    choices.nCycleTime = pData->GetSymbolCycleTime();
    choices.nLockSymbol = pData->IsSymbolLocked();
}

void CTickSymbolPage::WriteChoices(CModeData* pModeData, const Choices& choices)
{
    auto* pData = static_cast<CTickModeData*>(pModeData);
    pData->SetShowSymbolID(choices.bShowSymbolID);
    pData->SetSymbolRotate(choices.bRotate);
    // With rotation off, a stored interval of 10 stays 10 even if the box shows 30.
    if (choices.bRotate)
        pData->SetSymbolCycleTime(choices.nCycleTime);
    pData->SetLockSymbol(choices.nLockSymbol);
}

void CTickSymbolPage::LoadWatchList()
{
    CTickModeData* pData = GetSheetModeData();
    const CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    SetDlgItemText(LIST_NAME_EDIT, pID != NULL ? GetWatchListName(pID->GetType(), pID->GetID()) : CString());
}

void CTickSymbolPage::OnSelectWatchList()
{
    int nType = 0;
    CString strID;
    if (ChooseModeList(this, GetSheetModeData(), 0, nType, strID))
        SetDlgItemText(LIST_NAME_EDIT, GetWatchListName(nType, strID));
}

} // namespace wizpages
