/*
 * Moves sub-window kinds between an available list and a rotation list, and stores the result in
 * the tick settings. One list object does the work: it is built over both list boxes, bound to the
 * buttons in the data exchange, and offered control notifications ahead of the base class. The
 * wizard's working copy fills the lists in LoadData, so no member here holds the settings in
 * between.
 */
#include "modesettings/pages/TickRotatePage.h"

#include "modesettings/MoveButtons.h"
#include "modesettings/TickKindLists.h"
#include "panes/tick/TickModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 254;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kRotation = 1203;

} // namespace

BEGIN_MESSAGE_MAP(CTickRotatePage, CTickWizardPage)
END_MESSAGE_MAP()

CTickRotatePage::CTickRotatePage()
    : CTickWizardPage(kTemplate, 5, FALSE),
      m_lists(this, m_lbAvailable, m_lbRotation, {kAvailable, kRotation, kAdd, kRemove, kUp, kDown},
          [this](const CString&) {
              // The full set of kinds goes in first; only then can the shown ones be taken out.
              FillTickRotationKinds(m_lbAvailable);
              m_lists.RemoveShownItems();
          },
          CChosenItemLists::Match::ByData)
{
}

void CTickRotatePage::DoDataExchange(CDataExchange* pDX)
{
    CTickWizardPage::DoDataExchange(pDX);
    m_lists.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

BOOL CTickRotatePage::OnInitDialog()
{
    CTickWizardPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    RefreshControls();
    return TRUE;
}

BOOL CTickRotatePage::ReadModeData(CModeData* pModeData)
{
    // Only the type is checked, since LoadData reads the sheet's copy itself.
    return dynamic_cast<CTickModeData*>(pModeData) != NULL;
}

void CTickRotatePage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    // Without a list window there is nothing to read, so the stored rotation is left alone.
    if (pData != NULL && m_lbRotation.GetSafeHwnd() != NULL)
        StoreTickRotation(m_lists, *pData);
}

void CTickRotatePage::LoadData()
{
    if (CTickModeData* pData = GetSheetModeData())
        LoadTickRotation(m_lists, m_lbAvailable, *pData);
    BuildStepTab();
}

BOOL CTickRotatePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0 && m_lbRotation.GetSafeHwnd() != NULL && m_lists.OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CTickWizardPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
