#include "modesettings/TickRotatePage.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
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
constexpr UINT kUpTip = 43615;
constexpr UINT kDownTip = 43616;
constexpr UINT kNoSelection = 43500;
constexpr UINT kButtonBitmap = 55;
// Kinds offered only to those who edit the system pages.
constexpr int kSystemKinds[] = {38, 39};

CString KindText(int nKind)
{
    return LoadResString(kFirstKindText + static_cast<UINT>(nKind));
}

} // namespace

CTickRotatePage::CTickRotatePage() : CTickSheetPage(kTemplate) {}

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
    m_toolTip.Create(this);
    m_toolTip.AddTool(&m_btnUp, LoadResString(kUpTip));
    m_toolTip.AddTool(&m_btnDown, LoadResString(kDownTip));
    m_btnUp.SetBitmap(kButtonBitmap, 16, 16, 3, RGB(192, 192, 192));
    m_btnUp.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    m_btnDown.SetBitmap(kButtonBitmap, 16, 16, 4, RGB(192, 192, 192));
    m_btnDown.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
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

void CTickRotatePage::RemoveChosenKinds()
{
    for (int i = 0; i < m_listRotate.GetCount(); ++i) {
        CString strText;
        m_listRotate.GetText(i, strText);
        const int nFound = m_listAvailable.FindString(-1, strText);
        if (nFound >= 0)
            m_listAvailable.DeleteString(nFound);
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
    UpdateArrows(m_listRotate.GetCurSel());
    const CUIntArray& selected = *pData->GetSelectRotatePaneIDs();
    for (int i = 0; i < m_listRotate.GetCount(); ++i) {
        const UINT nKind = static_cast<UINT>(m_listRotate.GetItemData(i));
        BOOL bChecked = FALSE;
        for (INT_PTR k = 0; k < selected.GetSize() && !bChecked; ++k)
            bChecked = selected[k] == nKind;
        m_listRotate.SetCheck(i, bChecked);
    }
    RemoveChosenKinds();
    m_listAvailable.SetCurSel(0);
    if (m_listRotate.GetCount() > 0 && m_listRotate.GetCurSel() < 0)
        m_listRotate.SetCurSel(0);
    UpdateAddRemove();
}

void CTickRotatePage::UpdateAddRemove()
{
    if (m_listAvailable.GetCount() > 0) {
        EnableItem(kAdd, TRUE);
    } else {
        GotoDlgCtrl(GetDlgItem(kRemove));
        EnableItem(kAdd, FALSE);
    }
    if (m_listRotate.GetCount() > 0) {
        EnableItem(kRemove, TRUE);
    } else {
        GotoDlgCtrl(GetDlgItem(kAdd));
        EnableItem(kRemove, FALSE);
    }
}

void CTickRotatePage::UpdateArrows(int nIndex)
{
    const int nCount = m_listRotate.GetCount();
    const BOOL bInside = nIndex >= 0 && nIndex < nCount;
    EnableItem(kUp, bInside && nIndex != 0);
    EnableItem(kDown, bInside && nIndex != nCount - 1);
    if (nCount > 0) {
        EnableItem(kRemove, TRUE);
    } else {
        GotoDlgCtrl(GetDlgItem(kAdd));
        EnableItem(kRemove, FALSE);
    }
}

void CTickRotatePage::UpdateAddFor(const CString& strText)
{
    if (m_listRotate.FindString(-1, strText) >= 0) {
        GotoDlgCtrl(GetDlgItem(kRemove));
        EnableItem(kAdd, FALSE);
    } else {
        EnableItem(kAdd, TRUE);
    }
}

BOOL CTickRotatePage::HasSelection(CListBox& list)
{
    if (list.GetCurSel() >= 0)
        return TRUE;
    ShowMessageID(this, kNoSelection, 0);
    return FALSE;
}

void CTickRotatePage::OnAdd()
{
    if (!HasSelection(m_listAvailable)) {
        UpdateAddRemove();
        return;
    }
    const int nFrom = m_listAvailable.GetCurSel();
    CString strText;
    m_listAvailable.GetText(nFrom, strText);
    const DWORD_PTR nKind = m_listAvailable.GetItemData(nFrom);
    if (m_listRotate.FindString(-1, strText) >= 0) {
        GotoDlgCtrl(GetDlgItem(kRemove));
        EnableItem(kAdd, FALSE);
        return;
    }
    const int nAfter = m_listRotate.GetCurSel();
    const int nItem = m_listRotate.InsertString(nAfter >= 0 ? nAfter + 1 : -1, strText);
    m_listRotate.SetItemData(nItem, nKind);
    m_listRotate.SetCheck(nItem, 1);
    m_listRotate.SetCurSel(nItem);
    UpdateArrows(nItem);
    m_listAvailable.DeleteString(nFrom);
    const int nLeft = m_listAvailable.GetCount();
    m_listAvailable.SetCurSel(nLeft == 0 ? -1 : std::min(nFrom, nLeft - 1));
    if (m_listAvailable.GetCurSel() >= 0) {
        m_listAvailable.GetText(m_listAvailable.GetCurSel(), strText);
        UpdateAddFor(strText);
    }
    UpdateAddRemove();
}

void CTickRotatePage::OnRemove()
{
    if (!HasSelection(m_listRotate)) {
        UpdateAddRemove();
        return;
    }
    const int nItem = m_listRotate.GetCurSel();
    const int nCount = m_listRotate.GetCount();
    const int nNext = nCount == 1 ? -1 : std::min(nItem, nCount - 2);
    m_listRotate.DeleteString(nItem);
    m_listRotate.SetCurSel(nNext);
    FillAvailableKinds();
    RemoveChosenKinds();
    UpdateArrows(nNext);
    UpdateAddRemove();
}

void CTickRotatePage::OnMove(int nStep)
{
    if (!HasSelection(m_listRotate))
        return;
    const int nItem = m_listRotate.GetCurSel();
    const int nOther = nItem + nStep;
    if (nOther < 0 || nOther >= m_listRotate.GetCount())
        return;
    CString strText;
    m_listRotate.GetText(nItem, strText);
    const DWORD_PTR nKind = m_listRotate.GetItemData(nItem);
    const int nCheck = m_listRotate.GetCheck(nItem);
    m_listRotate.DeleteString(nItem);
    const int nNew = m_listRotate.InsertString(nOther, strText);
    m_listRotate.SetItemData(nNew, nKind);
    m_listRotate.SetCheck(nNew, nCheck);
    m_listRotate.SetCurSel(nNew);
    UpdateArrows(nNew);
}

BOOL CTickRotatePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0 || GetTickModeData() == NULL)
        return CTickSheetPage::OnCommand(wParam, lParam);
    if ((nID == kAdd && nCode == BN_CLICKED) || (nID == kAvailable && nCode == LBN_DBLCLK)) {
        OnAdd();
    } else if (nID == kRemove && nCode == BN_CLICKED) {
        OnRemove();
    } else if ((nID == kUp || nID == kDown) && nCode == BN_CLICKED) {
        OnMove(nID == kUp ? -1 : 1);
    } else if (nID == kAvailable && nCode == LBN_SELCHANGE) {
        CString strText;
        if (m_listAvailable.GetCurSel() >= 0)
            m_listAvailable.GetText(m_listAvailable.GetCurSel(), strText);
        UpdateAddFor(strText);
    } else if (nID == kRotation && nCode == LBN_SELCHANGE) {
        UpdateArrows(m_listRotate.GetCurSel());
    } else {
        return CTickSheetPage::OnCommand(wParam, lParam);
    }
    return TRUE;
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
