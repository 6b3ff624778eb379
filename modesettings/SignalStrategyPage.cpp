/*
 * Connects a strategy picker to the sheet's working copy. LoadData hands the picker the listed and
 * the active ids, OnCommand offers it each control notification, and SaveData collects both lists
 * from it and stores them. The picker's controls are bound in DoDataExchange, which must run
 * before the first LoadData.
 */
#include "modesettings/SignalStrategyPage.h"

#include "base/AppContext.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/SignalModeSheet.h"
#include "outside/muSymbol/muSymbolConstants.h"

namespace {

constexpr UINT kTemplate = 315;
constexpr UINT kNoneChosen = 43523;
constexpr UINT kNoneActive = 43509;
const wizpages::AlertPickerConfig kPicker = {MU_GROUP_ALERT, 1242, 1243, 1202, 1203, 1103, 1104, 1101, 1102, TRUE};

} // namespace

BEGIN_MESSAGE_MAP(CSignalStrategyPage, CModePropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSignalStrategyPage::CSignalStrategyPage() : CModePropertyPage(kTemplate), m_picker(this, kPicker) {}

CSignalModeData* CSignalStrategyPage::GetSheetData() const
{
    return CSignalModeSheet::GetSheetData(this);
}

void CSignalStrategyPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    m_picker.Bind(pDX);
}

BOOL CSignalStrategyPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    // Needs the picker's buttons attached, which the base call above has done through the data
    // exchange.
    SetUpMoveButtons(m_toolTip, this, m_picker.GetUpButton(), m_picker.GetDownButton());
    return TRUE;
}

void CSignalStrategyPage::OnDestroy()
{
    // Freed while the window still exists, before the base class handles the message.
    m_picker.FreeAlertCatalogue();
    CModePropertyPage::OnDestroy();
}

void CSignalStrategyPage::LoadData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    m_picker.Refresh(*pData->GetAlertSelectID(), *pData->GetAlertID());
}

BOOL CSignalStrategyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The picker is asked last, and only about control notifications; what it does not handle goes
    // to the base class.
    if (GetSheetData() == NULL || lParam == 0 || !m_picker.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CSignalStrategyPage::SaveData()
{
    CSignalModeData* pData = GetSheetData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    CStringArray chosen;
    CStringArray active;
    m_picker.CollectChosenAlertIDs(chosen);
    m_picker.CollectCheckedAlertIDs(active);
    if (chosen.GetSize() == 0) {
        ShowMessageID(this, kNoneChosen, MB_OK);
        return FALSE;
    }
    // Stored before the active ids are tested. With three strategies chosen and none checked, the
    // three reach the working copy, then the message appears and the page is refused.
    pData->SetAlertSelectIDs(chosen);
    if (active.GetSize() == 0) {
        ShowMessageID(this, kNoneActive, MB_OK);
        return FALSE;
    }
    pData->SetAlertIDs(active);
    return TRUE;
}
