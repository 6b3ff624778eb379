/*
 * Runs the in-place editing of one report cell, from opening it to telling the parent about the
 * new value. EditItem checks that the cell may be edited and calls the item's OnBeginEdit;
 * OpenInplaceEdit records the edit in the control's fields and shows the text window, and
 * OpenInplaceList shows the choices. An edit is applied through CloseInplaceEdit or
 * OnInplaceListPick and dropped through HideInplaceWindows. Later steps find the cell again
 * through GetEditArgs, because item callbacks and the parent's handlers can change the rows in
 * between.
 */
#include "platform/kit/XTPReportControl.h"

#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportHeader.h"
#include "platform/kit/XTPReportInplaceEdit.h"
#include "platform/kit/XTPReportInplaceList.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/win32.h"

#include <algorithm>

// Editing ---------------------------------------------------------------------

BOOL CXTPReportControl::GetEditArgs(XTP_REPORTRECORDITEM_ARGS& args) const
{
    if (!m_bEditing)
        return FALSE;
    CXTPReportRow* pRow = m_pRows->GetAt(m_nEditRow);
    // The edit is remembered as row index, record and column, and holds only while all three still
    // agree. If it began in row 4 and a rebuild put another record there, the caller gets FALSE
    // instead of the wrong cell.
    if (pRow == nullptr || pRow->GetRecord() != m_pEditRecord || m_pColumns->IndexOf(m_pEditColumn) < 0)
        return FALSE;
    args = XTP_REPORTRECORDITEM_ARGS(const_cast<CXTPReportControl*>(this), pRow, m_pEditColumn);
    args.rcItem = m_rcEditItem;
    return args.pItem != nullptr;
}

CXTPReportRecordItem* CXTPReportControl::GetActiveItem() const
{
    XTP_REPORTRECORDITEM_ARGS args;
    return GetEditArgs(args) ? args.pItem : nullptr;
}

// Arguments that are null or lack a row or column drop the running edit, while a cell that may not
// be edited leaves it untouched.
void CXTPReportControl::EditItem(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == nullptr || pItemArgs->pRow == nullptr || pItemArgs->pColumn == nullptr) {
        HideInplaceWindows();
        return;
    }
    if (!m_bAllowEdit || !pItemArgs->pColumn->IsEditable())
        return;
    CXTPReportRecordItem* pItem = pItemArgs->pItem;
    if (pItem == nullptr && pItemArgs->pRow->GetRecord() != nullptr)
        pItem = pItemArgs->pRow->GetRecord()->GetItem(pItemArgs->pColumn);
    if (pItem == nullptr || !pItem->IsEditable())
        return;
    // This drops an earlier edit without applying it; a caller that wants its text kept must go
    // through CloseInplaceEdit first.
    HideInplaceWindows();
    EnsureVisible(pItemArgs->pRow);
    XTP_REPORTRECORDITEM_ARGS args = *pItemArgs;
    args.pItem = pItem;
    if (args.rcItem.IsRectEmpty()) {
        // The row may not have been drawn at its place yet.
        CRect rcRow(m_rcReportArea.left, m_rcReportArea.top, m_rcReportArea.right, m_rcReportArea.top);
        // rcRow starts with no height and slides down one row at a time. With top row 5 and rows
        // 18 high, row 7 ends up 36 to 54 below the top of the report area.
        for (int i = m_nTopRow; i <= args.pRow->GetIndex() && i < m_pRows->GetCount(); ++i) {
            rcRow.top = rcRow.bottom;
            rcRow.bottom = rcRow.top + m_pRows->GetAt(i)->GetHeight(nullptr, 0);
        }
        args.pRow->m_rcRow = rcRow;
        args.rcItem = args.pRow->GetItemRect(pItem);
    }
    pItem->OnBeginEdit(&args);
}

void CXTPReportControl::OpenInplaceEdit(
    XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemEditOptions* pOptions, LPCTSTR lpszText)
{
    // The state is set before any window is shown, because the focus change below can call back
    // into methods that read it.
    m_bEditing = TRUE;
    m_pEditRecord = pItemArgs->pRow->GetRecord();
    m_pEditColumn = pItemArgs->pColumn;
    m_nEditRow = pItemArgs->pRow->GetIndex();
    m_pEditOptions = pOptions;
    m_rcEditItem = pItemArgs->rcItem;

    CRect rcEdit = m_rcEditItem;
    // Buttons take their width from the right end, the last one outermost. In a cell from 0 to 100
    // with two buttons 16 wide, the last gets 84 to 100, the first 68 to 84, and the text window
    // keeps 0 to 68.
    for (int i = pOptions->GetButtonsCount() - 1; i >= 0; --i) {
        CXTPReportInplaceButton* pButton = pOptions->GetButton(i);
        CRect rcButton(rcEdit.right - pButton->GetWidth(), rcEdit.top, rcEdit.right, rcEdit.bottom);
        pButton->SetRect(rcButton);
        rcEdit.right = rcButton.left;
    }
    // A constrained edit gets no text window, so TypeIntoInplaceEdit returns FALSE for it.
    if (!pOptions->m_bConstraintEdit && m_pInplaceEdit->CreateFor(this)) {
        m_pInplaceEdit->SetFont(m_pPaintManager->GetTextFont());
        m_pInplaceEdit->SetWindowText(lpszText);
        // The limit holds for typing; text already set above is not cut by it.
        if (pOptions->m_nMaxLength > 0)
            m_pInplaceEdit->SetLimitText(static_cast<UINT>(pOptions->m_nMaxLength));
        m_pInplaceEdit->SetWindowPos(nullptr, rcEdit.left, rcEdit.top, rcEdit.Width(), rcEdit.Height(),
            SWP_NOZORDER | SWP_SHOWWINDOW);
        m_pInplaceEdit->SetFocus();
        int nLength = m_pInplaceEdit->GetWindowTextLength();
        m_pInplaceEdit->SetSel(pOptions->m_bSelectTextOnEdit ? 0 : nLength, nLength);
    }
    RedrawControl();
}

void CXTPReportControl::HideInplaceWindows()
{
    if (!m_bEditing)
        return;
    // Cleared first: hiding the focused text window can lead to OnInplaceEditKillFocus, which
    // would otherwise apply the very edit being dropped.
    m_bEditing = FALSE;
    if (m_pEditOptions != nullptr)
        for (int i = 0; i < m_pEditOptions->GetButtonsCount(); ++i)
            m_pEditOptions->GetButton(i)->SetRect(CRect());
    m_pEditRecord = nullptr;
    m_pEditColumn = nullptr;
    m_pEditOptions = nullptr;
    m_nEditRow = -1;
    BOOL bHadFocus = FALSE;
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pInplaceList), static_cast<CWnd*>(m_pInplaceEdit)})
        if (pWnd->GetSafeHwnd() != nullptr && pWnd->IsWindowVisible()) {
            // The focus is read before hiding, since hiding can move it. It is taken back only if
            // one of these windows had it, so a click into another window is not undone.
            bHadFocus = bHadFocus || ::GetFocus() == pWnd->GetSafeHwnd();
            pWnd->ShowWindow(SW_HIDE);
        }
    if (bHadFocus && m_hWnd != nullptr)
        SetFocus();
    RedrawControl();
}

void CXTPReportControl::CloseInplaceEdit(BOOL bApply)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!bApply || !GetEditArgs(args)) {
        HideInplaceWindows();
        return;
    }
    // The item validates while the edit is still open, when GetInplaceEditText can still read what
    // was typed and GetEditArgs still succeeds.
    args.pItem->OnValidateEdit(&args);
    CXTPReportRecordItem* pItem = args.pItem;
    CXTPReportRow* pRow = args.pRow;
    CXTPReportColumn* pColumn = args.pColumn;
    HideInplaceWindows();
    // The parent hears of the value after the edit state is cleared, so its handler may start
    // another edit without this call closing it.
    SendMessageToParent(pRow, pItem, pColumn, static_cast<UINT>(XTP_NM_REPORT_VALUECHANGED), nullptr);
}

CString CXTPReportControl::GetInplaceEditText() const
{
    CString strText;
    if (m_pInplaceEdit->GetSafeHwnd() != nullptr)
        m_pInplaceEdit->GetWindowText(strText);
    return strText;
}

// Returns FALSE when no text window is showing, which tells the caller that the character was not
// taken.
BOOL CXTPReportControl::TypeIntoInplaceEdit(UINT nChar)
{
    if (m_pInplaceEdit->GetSafeHwnd() == nullptr || !m_pInplaceEdit->IsWindowVisible())
        return FALSE;
    m_pInplaceEdit->SendMessage(WM_CHAR, nChar, 0);
    return TRUE;
}

void CXTPReportControl::OnInplaceEditKey(UINT nChar)
{
    if (nChar == VK_RETURN) {
        CloseInplaceEdit(TRUE);
        return;
    }
    // Keys other than Return cancel through the item; if its row has gone, the windows are just
    // hidden.
    XTP_REPORTRECORDITEM_ARGS args;
    if (GetEditArgs(args))
        args.pItem->OnCancelEdit(this, FALSE);
    else
        HideInplaceWindows();
}

void CXTPReportControl::OnInplaceEditChanged(LPCTSTR lpszText)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (GetEditArgs(args))
        args.pItem->OnEditChanged(&args, lpszText);
}

void CXTPReportControl::OnInplaceEditKillFocus(CWnd* pNewWnd)
{
    // A null pNewWnd counts as leaving the control and applies the edit. The test for null below
    // also stops it from matching a list window that was never created.
    HWND hNew = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
    // The control itself, or its list, keeps the edit: a button press or a pick follows.
    if (hNew != nullptr && (hNew == m_hWnd || hNew == m_pInplaceList->GetSafeHwnd()))
        return;
    if (m_bEditing)
        CloseInplaceEdit(TRUE);
}

std::vector<CXTPReportInplaceButton*> CXTPReportControl::GetInplaceButtons() const
{
    std::vector<CXTPReportInplaceButton*> buttons;
    if (!m_bEditing || m_pEditOptions == nullptr)
        return buttons;
    for (int i = 0; i < m_pEditOptions->GetButtonsCount(); ++i)
        buttons.push_back(m_pEditOptions->GetButton(i));
    return buttons;
}

void CXTPReportControl::OnInplaceButtonClick(CXTPReportInplaceButton* pButton)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!GetEditArgs(args))
        return;
    CPoint pt = pButton->GetRect().CenterPoint();
    // A nonzero answer means the parent dealt with the button itself, and the item's own action is
    // skipped.
    if (SendMessageToParent(args.pRow, args.pItem, args.pColumn, static_cast<UINT>(XTP_NM_REPORT_INPLACEBUTTONDOWN), &pt) != 0)
        return;
    // The parent may have ended the edit or rebuilt the rows.
    if (!GetEditArgs(args))
        return;
    args.pItem->OnInplaceButtonDown(pButton);
}

BOOL CXTPReportControl::OpenInplaceList()
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!GetEditArgs(args) || m_pEditOptions == nullptr || !m_pInplaceList->CreateFor(this))
        return FALSE;
    CXTPReportRecordItemConstraints* pConstraints = m_pEditOptions->GetConstraints();
    m_pInplaceList->ResetContent();
    m_pInplaceList->SetFont(m_pPaintManager->GetTextFont());
    DWORD_PTR dwSelected = args.pItem->GetSelectedConstraintData(&args);
    CString strCaption = args.pItem->GetCaption(args.pColumn);
    int nSelected = -1;
    for (int i = 0; i < pConstraints->GetCount(); ++i) {
        CXTPReportRecordItemConstraint* pConstraint = pConstraints->GetAt(i);
        m_pInplaceList->AddString(pConstraint->m_strConstraint);
        // Matching data wins over matching text. If the caption equals choice 0 but the selected
        // data belongs to choice 2, nSelected goes from 0 to 2; with no match it stays -1 and
        // nothing is selected.
        if (pConstraint->m_dwData == dwSelected || (nSelected < 0 && pConstraint->m_strConstraint == strCaption))
            nSelected = i;
    }
    m_pInplaceList->SetCurSel(nSelected);
    int nItemHeight = std::max(m_pPaintManager->m_nRowHeight - 2, 12);
    m_pInplaceList->SetItemHeight(0, static_cast<UINT>(nItemHeight));
    nItemHeight = std::max(m_pInplaceList->GetItemHeight(0), 1);
    // At most eight choices show at once. Twenty choices 16 high with a border of 1 give 8 * 16 +
    // 2 + 2 = 132.
    int nHeight = std::min(pConstraints->GetCount(), 8) * nItemHeight + 2 * ::GetSystemMetrics(SM_CYBORDER) + 2;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcList(m_rcEditItem.left, m_rcEditItem.bottom, m_rcEditItem.right, m_rcEditItem.bottom + nHeight);
    // The list moves above the cell only if it overflows below and fits above. For a cell from 200
    // to 218, a client bottom of 300 and a height of 132, it moves from 218..350 to 68..200.
    if (rcList.bottom > rcClient.bottom && m_rcEditItem.top - nHeight >= rcClient.top)
        rcList.OffsetRect(0, -nHeight - m_rcEditItem.Height());
    m_pInplaceList->SetWindowPos(nullptr, rcList.left, rcList.top, rcList.Width(), rcList.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    // OnInplaceEditKillFocus recognizes the list as the new focus, so the text edit stays open
    // behind it.
    m_pInplaceList->SetFocus();
    return TRUE;
}

void CXTPReportControl::OnInplaceListPick(int nIndex)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!GetEditArgs(args) || m_pEditOptions == nullptr)
        return;
    CXTPReportRecordItemConstraint* pConstraint = m_pEditOptions->GetConstraints()->GetAt(nIndex);
    if (pConstraint == nullptr)
        return;
    args.pItem->OnConstraintChanged(&args, pConstraint);
    CXTPReportRecordItem* pItem = args.pItem;
    CXTPReportRow* pRow = args.pRow;
    CXTPReportColumn* pColumn = args.pColumn;
    HideInplaceWindows();
    SendMessageToParent(pRow, pItem, pColumn, static_cast<UINT>(XTP_NM_REPORT_VALUECHANGED), nullptr);
}

// Goes back to the text window if there is one; an edit that had only the list ends here without
// applying anything.
void CXTPReportControl::OnInplaceListCancel()
{
    if (m_pInplaceList->GetSafeHwnd() != nullptr)
        m_pInplaceList->ShowWindow(SW_HIDE);
    if (m_pInplaceEdit->GetSafeHwnd() != nullptr && m_pInplaceEdit->IsWindowVisible())
        m_pInplaceEdit->SetFocus();
    else
        HideInplaceWindows();
}
