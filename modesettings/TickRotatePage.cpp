#include "modesettings/TickRotatePage.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/TickKindOrder.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

constexpr UINT kTemplate = 303;
constexpr int kAvailable = 1202;
constexpr int kRotation = 1203;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr UINT kFirstKindText = 39050;
// Kinds offered only to those who edit the system pages.
constexpr int kSystemKinds[] = {38, 39};

CString KindText(int nKind)
{
    return LoadResString(kFirstKindText + static_cast<UINT>(nKind));
}

} // namespace

CTickRotatePage::CTickRotatePage()
    : CTickSheetPage(kTemplate),
      m_lists(this, m_listAvailable, m_listRotate, {kAvailable, kRotation, kAdd, kRemove, kUp, kDown},
          [this](const CString&) {
              FillAvailableKinds();
              m_lists.RemoveShownItems();
          })
{
}

void CTickRotatePage::DoDataExchange(CDataExchange* pDX)
{
    CTickSheetPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAvailable, m_listAvailable);
    if (m_listRotate.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kRotation, m_listRotate);
    if (m_btnUp.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kUp, m_btnUp);
        DDX_Control(pDX, kDown, m_btnDown);
    }
}

BOOL CTickRotatePage::OnInitDialog()
{
    CTickSheetPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    LoadData();
    return TRUE;
}

void CTickRotatePage::FillAvailableKinds()
{
    const CmuApp* pApp = GetMuApp();
    const BOOL bSystem = pApp != NULL && pApp->IsEditSystemPage();
    m_listAvailable.ResetContent();
    for (int nKind : AllTickKindsInOrder()) {
        if (!bSystem && std::find(std::begin(kSystemKinds), std::end(kSystemKinds), nKind) != std::end(kSystemKinds))
            continue;
        const int nItem = m_listAvailable.AddString(KindText(nKind));
        m_listAvailable.SetItemData(nItem, static_cast<DWORD_PTR>(nKind));
    }
}

void CTickRotatePage::LoadData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return;
    FillAvailableKinds();
    m_listRotate.ResetContent();
    const CUIntArray& rotated = *pData->GetRotatePaneIDs();
    for (INT_PTR k = 0; k < rotated.GetSize(); ++k) {
        const int nKind = static_cast<int>(rotated[k]);
        const int nItem = m_listRotate.AddString(KindText(nKind));
        m_listRotate.SetItemData(nItem, static_cast<DWORD_PTR>(nKind));
    }
    m_listRotate.SetCurSel(m_listRotate.GetCount() - 1);
    m_lists.UpdateArrows(m_listRotate.GetCurSel());
    const CUIntArray& selected = *pData->GetSelectRotatePaneIDs();
    for (int i = 0; i < m_listRotate.GetCount(); ++i) {
        const UINT nKind = static_cast<UINT>(m_listRotate.GetItemData(i));
        BOOL bChecked = FALSE;
        for (INT_PTR k = 0; k < selected.GetSize() && !bChecked; ++k)
            bChecked = selected[k] == nKind;
        m_listRotate.SetCheck(i, bChecked);
    }
    m_lists.RemoveShownItems();
}

BOOL CTickRotatePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || GetTickModeData() == NULL)
        return CTickSheetPage::OnCommand(wParam, lParam);
    if (m_lists.OnCommand(nID, nCode))
        return TRUE;
    return CTickSheetPage::OnCommand(wParam, lParam);
}

BOOL CTickRotatePage::SaveData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return TRUE;
    CUIntArray kinds;
    CUIntArray selected;
    for (int i = 0; i < m_listRotate.GetCount(); ++i) {
        const UINT nKind = static_cast<UINT>(m_listRotate.GetItemData(i));
        kinds.Add(nKind);
        if (m_listRotate.GetCheck(i) != 0)
            selected.Add(nKind);
    }
    pData->SetRotatePaneIDs(kinds);
    pData->SetSelectRotatePaneIDs(selected);
    return TRUE;
}
