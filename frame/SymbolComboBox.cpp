#include "frame/SymbolComboBox.h"

#include "base/SymbolHistory.h"
#include "base/AppContext.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "frame/SymbolComboBoxList.h"
#include "frame/SymbolComboEdit.h"
#include "frame/SymbolRanking.h"

IMPLEMENT_SERIAL(CSymbolComboBox, CXTPControlComboBox, VERSIONABLE_SCHEMA | 18)

namespace {
const UINT kFloatingSymbolBar = 7000;
const int kPerformanceMode = 16;
}

CSymbolComboBox::CSymbolComboBox(CWnd* pOwner) : m_pOwner(pOwner)
{
    auto* pList = new CSymbolComboBoxList(pOwner);
    pList->AttachBox(this);
    SetComboBoxList(pList);
}

CSymbolComboEdit* CSymbolComboBox::GetSymbolEdit() const
{
    return DYNAMIC_DOWNCAST(CSymbolComboEdit, GetEditCtrl());
}

CSymbolComboBoxList* CSymbolComboBox::GetSymbolList() const
{
    return DYNAMIC_DOWNCAST(CSymbolComboBoxList, GetComboBoxList());
}

BOOL CSymbolComboBox::IsComposing() const
{
    CSymbolComboEdit* pEdit = GetSymbolEdit();
    return pEdit != NULL && IsFocused() && pEdit->IsComposing();
}

BOOL CSymbolComboBox::IsListDropped() const
{
    CXTPControlComboBoxList* pList = GetComboBoxList();
    return pList != NULL && pList->GetSafeHwnd() != NULL && pList->IsTrackingMode();
}

CXTPControlComboBoxEditCtrl* CSymbolComboBox::CreateEditControl()
{
    return new CSymbolComboEdit;
}

CXTPControl* CSymbolComboBox::Clone(BOOL bRecursive)
{
    auto* pClone = new CSymbolComboBox(m_pOwner);
    pClone->Copy(this, bRecursive);
    return pClone;
}

void CSymbolComboBox::CollectRecent(const CString& strText, CStringArray& arr)
{
    IAppContext* pApp = GetAppContext();
    CSymbolHistory* pHistory = pApp != NULL ? pApp->GetSymbolHistory() : NULL;
    for (int i = 0; pHistory != NULL && i < pHistory->GetCount(); ++i) {
        CString strSymbol = pHistory->GetAt(i);
        if (!strSymbol.IsEmpty() && (strText.IsEmpty() || SymbolMatchesText(strSymbol, strText)))
            arr.Add(strSymbol);
    }
}

void CSymbolComboBox::SetRows(const CStringArray& arr)
{
    ResetContent();
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        AddString(arr[i]);
    if (CSymbolComboBoxList* pList = GetSymbolList())
        pList->SyncRows();
}

void CSymbolComboBox::FillFromRecent(LPCTSTR pszText)
{
    CStringArray arr;
    CollectRecent(pszText != NULL ? pszText : "", arr);
    SetRows(arr);
}

BOOL CSymbolComboBox::IsRowSelected() const
{
    int nSel = GetCurSel();
    return nSel >= 0 && GetLBText(nSel) == GetEditText();
}

void CSymbolComboBox::DropList()
{
    CXTPControlComboBox::OnClick(TRUE, CPoint(0, 0));
}

void CSymbolComboBox::CloseList()
{
    if (GetPopuped() && m_pParent != NULL)
        m_pParent->SetPopuped(-1);
}

void CSymbolComboBox::OnEditChanged()
{
    CXTPControlComboBox::OnEditChanged();
    if (IsRowSelected())
        return;
    m_nCurSel = -1;
    CString strText = GetEditText();
    strText.Trim();
    FillFromRecent(strText);
    if (GetSysParam()->GetRemRecentSymbol() && GetCount() > 0 && !IsListDropped())
        DropList();
}

void CSymbolComboBox::PrepareDropDown()
{
    FillFromRecent("");
}

void CSymbolComboBox::OnClick(BOOL bKeyboard, CPoint pt)
{
    (void)pt;
    CSymbolComboEdit* pEdit = GetSymbolEdit();
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL && pEdit->IsComposing())
        return;
    if (bKeyboard && GetEnabled()) {
        if (IsFocused())
            ExecuteBox();
        else if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL)
            pEdit->SetFocus();
        return;
    }
    if (IsListDropped() && IsFocused()) {
        CloseList();
        return;
    }
    PrepareDropDown();
    DropList();
}

void CSymbolComboBox::ExecuteBox()
{
    CloseList();
    if (m_pParent != NULL && m_pParent->IsTrackingMode())
        m_pParent->SetTrackingMode(FALSE);
    OnExecute();
}

void CSymbolComboBox::LeaveBox()
{
    if (CMainFrame* pFrame = GetMainFrameOf(m_pOwner))
        pFrame->SetFocus();
    CXTPCommandBar* pBar = GetParent();
    if (pBar == NULL)
        return;
    pBar->Redraw();
    pBar->UpdateCommandState();
    if (pBar->IsTrackingMode())
        pBar->SetTrackingMode(FALSE);
}

int CSymbolComboBox::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    CSymbolComboEdit* pEdit = GetSymbolEdit();
    if (pEdit == NULL || !IsFocused())
        return 0;
    // A list dropped from the keyboard runs no loop of its own: its keys come here.
    CSymbolComboBoxList* pList = GetSymbolList();
    if (pList != NULL && !pList->TakeKeyPassedOn() && IsListDropped()) {
        int nResult = pList->OnHookKeyDown(nChar, lParam);
        if (nResult != 0)
            return nResult;
    }
    BOOL bComposing = pEdit->IsComposing();
    switch (nChar) {
    case VK_RETURN:
        if (bComposing)
            return 2;
        ExecuteBox();
        return 1;
    case VK_UP:
    case VK_DOWN:
        if (bComposing)
            return 2;
        OnClick(FALSE);
        return 1;
    case VK_ESCAPE:
        OnEditCancel();
        LeaveBox();
        return 1;
    case VK_INSERT:
    case VK_F7:
    case VK_F8:
    case VK_F9:
        CloseList();
        LeaveBox();
        return 2;
    case VK_DELETE: {
        CMainFrame* pFrame = GetMainFrameOf(m_pOwner);
        if (pFrame == NULL || pFrame->GetActivePaneMode() != kPerformanceMode)
            return 0;
        CloseList();
        LeaveBox();
        if (HWND hwndFocus = ::GetFocus())
            ::PostMessage(hwndFocus, WM_KEYDOWN, VK_DELETE, 0);
        return 2;
    }
    default:
        return 0;
    }
}

void CSymbolComboBox::OnKillFocus(HWND hwndNew)
{
    CXTPControlComboBox::OnKillFocus(hwndNew);
    CXTPCommandBar* pBar = GetParent();
    if (pBar != NULL && pBar->GetBarID() == kFloatingSymbolBar)
        pBar->SetVisible(FALSE);
}
