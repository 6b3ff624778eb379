/*
 * Edits the groups, alerts and alert conditions of the quote settings by giving each part to a
 * helper: m_groups, m_picker and m_conditions. DoDataExchange binds the helpers to the dialog,
 * LoadData fills them from the sheet's copy, OnCommand passes them the user's actions, and
 * SaveData collects their results. The show-message box is handled by the page itself. The helpers
 * must be bound before they are loaded and emptied before the window goes.
 */
#include "modesettings/QuoteGroupAlertPage.h"

#include "modesettings/MoveButtons.h"
#include "modesettings/QuoteModeSheet.h"
#include "outside/muSymbol/muSymbolConstants.h"

namespace {

constexpr UINT kTemplate = 307;
// The condition boxes use the consecutive IDs 1181 to 1183, three like the entries of m_checks.
// OnCommand tests this range before kShowMessage, so another control's ID must not fall inside it.
constexpr int kConditionCheck = 1181;
constexpr int kLastConditionCheck = 1183;
constexpr int kShowMessage = 1184;
constexpr int kConditionStep = 50;
const wizpages::AlertPickerConfig kPicker = {MU_GROUP_QUOTE_ALERT, 1242, 1243, 1204, 1205, 1107, 1108, 1105, 1106, FALSE};

} // namespace

BEGIN_MESSAGE_MAP(CQuoteGroupAlertPage, CModePropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuoteGroupAlertPage::CQuoteGroupAlertPage()
    : CModePropertyPage(kTemplate), m_groups(this), m_picker(this, kPicker), m_conditions(this, m_checks, m_spins)
{
}

CQuoteModeData* CQuoteGroupAlertPage::GetQuoteModeData() const
{
    return CQuoteModeSheet::GetModeData(this);
}

void CQuoteGroupAlertPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    if (m_btnShowMessage.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kShowMessage, m_btnShowMessage);
    m_groups.Bind(pDX);
    m_picker.Bind(pDX);
    // The table is set on the first pass only, and before Exchange, so later UpdateData calls keep
    // the one already there.
    if (m_conditions.IsEmpty())
        m_conditions.SetTable(wizpages::QuoteConditionTable());
    m_conditions.Exchange(pDX);
    // Only the first condition's spin box is given the step of 50.
    m_spins[0].SetDelta(kConditionStep);
}

BOOL CQuoteGroupAlertPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_groups.GetUpButton(), m_groups.GetDownButton());
    SetUpMoveButtons(m_toolTip, this, m_picker.GetUpButton(), m_picker.GetDownButton());
    LoadData();
    return TRUE;
}

// The lists point at the group entries and the alert records: they are
// emptied before those go.
void CQuoteGroupAlertPage::OnDestroy()
{
    m_picker.FreeAlertCatalogue();
    m_groups.Free();
    CModePropertyPage::OnDestroy();
}

void CQuoteGroupAlertPage::LoadData()
{
    CQuoteModeData* pData = GetQuoteModeData();
    // A property page gets its window when it is first shown. Until then the helpers are unbound,
    // so loading is skipped here, and SaveData likewise leaves the settings as they are.
    if (pData == NULL || GetSafeHwnd() == NULL)
        return;
    m_groups.Load({pData->m_arrGroupID, pData->m_arrGroupType, pData->m_arrSelectedGroup});
    m_picker.Refresh(pData->m_arrSelectAlertID, pData->m_arrCheckedAlertID);
    m_conditions.EnableByEntitlement();
    m_conditions.LoadConditions(pData->m_vecAlertCondition);
    m_btnShowMessage.SetCheck(pData->GetShowMessageField() != 0 ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CQuoteGroupAlertPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    CQuoteModeData* pData = GetQuoteModeData();
    // The message button's window also tells whether DoDataExchange has run; notices that arrive
    // earlier go to the base class.
    if (pData == NULL || lParam == 0 || m_btnShowMessage.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    // The picker is asked first, and the group lists see only what it does not handle.
    if (m_picker.OnCommand(nID, nCode) || m_groups.OnCommand(nID, nCode))
        return TRUE;
    if (nCode == BN_CLICKED && nID >= kConditionCheck && nID <= kLastConditionCheck)
        m_conditions.EnableValues(nID);
    else if (nCode == BN_CLICKED && nID == kShowMessage)
        pData->SetShowMessageField(m_btnShowMessage.GetCheck() == BST_CHECKED ? 1 : 0);
    else
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CQuoteGroupAlertPage::SaveData()
{
    CQuoteModeData* pData = GetQuoteModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return TRUE;
    const wizpages::QuoteGroupChoice groups = m_groups.Collect();
    pData->m_arrGroupID = groups.ids;
    pData->m_arrGroupType = groups.types;
    pData->m_arrSelectedGroup = groups.selected;
    pData->m_arrSelectAlertID = m_picker.ChosenAlertIDs();
    pData->m_arrCheckedAlertID = m_picker.CheckedAlertIDs();
    pData->SetAlertConditions(m_conditions.SaveConditions(pData->m_vecAlertCondition));
    pData->SetShowMessageField(m_btnShowMessage.GetCheck() == BST_CHECKED ? 1 : 0);
    return TRUE;
}
