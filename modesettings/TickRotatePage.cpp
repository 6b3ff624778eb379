/*
 * Lets the user pick and order the rotation kinds by joining a CChosenItemLists to this page's two
 * list boxes and four buttons. LoadData fills the lists from the sheet's settings and SaveData
 * stores them back. Control notifications go to m_lists first and to the base page when it does
 * not take them.
 */
#include "modesettings/TickRotatePage.h"

#include "modesettings/MoveButtons.h"
#include "modesettings/TickKindLists.h"
#include "panes/tick/TickModeData.h"

namespace {

constexpr UINT kTemplate = 303;
constexpr int kAvailable = 1202;
constexpr int kRotation = 1203;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;

} // namespace

CTickRotatePage::CTickRotatePage()
    : CTickSheetPage(kTemplate),
      m_lists(this, m_listAvailable, m_listRotate, {kAvailable, kRotation, kAdd, kRemove, kUp, kDown},
          [this](const CString&) {
              // Refills the available list with the kinds, then takes out those already shown as
              // chosen; the other order would leave the chosen ones in both lists.
              FillTickRotationKinds(m_listAvailable);
              m_lists.RemoveShownItems();
          },
          CChosenItemLists::Match::ByData)
{
}

void CTickRotatePage::DoDataExchange(CDataExchange* pDX)
{
    CTickSheetPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAvailable, m_listAvailable);
    // The exchange runs again on each UpdateData, so a control that has its window is not attached
    // twice.
    if (m_listRotate.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kRotation, m_listRotate);
    if (m_btnUp.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kUp, m_btnUp);
        DDX_Control(pDX, kDown, m_btnDown);
    }
}

BOOL CTickRotatePage::OnInitDialog()
{
    // Must come first: its data exchange attaches the buttons and lists used below.
    CTickSheetPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    LoadData();
    return TRUE;
}

void CTickRotatePage::LoadData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return;
    LoadTickRotation(m_lists, m_listAvailable, *pData);
}

BOOL CTickRotatePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // lParam is 0 for menu and accelerator commands, which m_lists has no part in.
    if (lParam == 0 || GetTickModeData() == NULL)
        return CTickSheetPage::OnCommand(wParam, lParam);
    if (m_lists.OnCommand(nID, nCode))
        return TRUE;
    return CTickSheetPage::OnCommand(wParam, lParam);
}

BOOL CTickRotatePage::SaveData()
{
    if (CTickModeData* pData = GetTickModeData())
        StoreTickRotation(m_lists, *pData);
    return TRUE;
}
