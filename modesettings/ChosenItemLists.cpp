/*
 * Keeps two list boxes of a settings page in step, so that an entry moves between the available
 * and the chosen list and the four buttons follow. Bind has to come first; FillChosen then sets up
 * the chosen side, RemoveShownItems takes those entries out of the available side, OnCommand
 * handles what the user does and GetChosen reads the result. The list boxes themselves hold the
 * state: order, ticks and ids live in the entries and their item data, with no second copy here.
 */
#include "modesettings/ChosenItemLists.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "modesettings/MoveButtons.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kNoSelection = 43500;

} // namespace

// Both lists are held by reference and the page by pointer, so all three must outlive this object.
CChosenItemLists::CChosenItemLists(CWnd* pPage, CListBox& available, CCheckListBox& chosen, const Ids& ids, Refill refill,
    Match match)
    : m_pPage(pPage), m_available(available), m_chosen(chosen), m_ids(ids), m_refill(std::move(refill)), m_match(match)
{
}

int CChosenItemLists::FindIn(CListBox& list, int nAvailable) const
{
    const BOOL bEntry = nAvailable >= 0 && nAvailable < m_available.GetCount();
    if (m_match == Match::ByText) {
        CString strText;
        if (bEntry)
            m_available.GetText(nAvailable, strText);
        // The available text is the prefix here: an available "Gold" is found as a chosen "Gold
        // Fund", but not the other way round.
        return list.FindString(-1, strText);
    }
    if (!bEntry)
        return -1;
    const DWORD_PTR nData = m_available.GetItemData(nAvailable);
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetItemData(i) == nData)
            return i;
    }
    return -1;
}

void CChosenItemLists::FillChosen(const CUIntArray& ids, const CUIntArray& ticked,
    const std::function<UINT(UINT)>& textOf)
{
    m_chosen.ResetContent();
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const UINT nText = textOf(ids[i]);
        // AddString returns the position the entry got, so the id lands on its own entry wherever
        // the list puts it. An id whose text is 0 is left out, and GetChosen will not report it.
        if (nText != 0)
            m_chosen.SetItemData(m_chosen.AddString(LoadResString(nText)), ids[i]);
    }
    // With no entries this passes -1, which clears the selection.
    m_chosen.SetCurSel(m_chosen.GetCount() - 1);
    UpdateArrows(m_chosen.GetCurSel());
    // Ticks go by item data, not by position in ids: with ids 5, 7, 9 and no name for 7, entry 1
    // is id 9.
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
        const UINT nID = static_cast<UINT>(m_chosen.GetItemData(i));
        BOOL bTicked = FALSE;
        for (INT_PTR k = 0; k < ticked.GetSize() && !bTicked; ++k)
            bTicked = ticked[k] == nID;
        m_chosen.SetCheck(i, bTicked);
    }
}

void CChosenItemLists::GetChosen(CUIntArray& ids, CUIntArray& ticked) const
{
    ids.RemoveAll();
    ticked.RemoveAll();
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
        const UINT nID = static_cast<UINT>(m_chosen.GetItemData(i));
        ids.Add(nID);
        if (m_chosen.GetCheck(i) != 0)
            ticked.Add(nID);
    }
}

void CChosenItemLists::Bind(CDataExchange* pDX, CButton& add, CButton& remove, CMUIconButton& up, CMUIconButton& down)
{
    // Data exchange runs again on later UpdateData calls. m_chosen is bound last, so its handle
    // shows that all six controls are attached.
    if (m_chosen.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, m_ids.nAdd, add);
    DDX_Control(pDX, m_ids.nRemove, remove);
    DDX_Control(pDX, m_ids.nUp, up);
    DDX_Control(pDX, m_ids.nDown, down);
    DDX_Control(pDX, m_ids.nAvailable, m_available);
    DDX_Control(pDX, m_ids.nChosen, m_chosen);
}

void CChosenItemLists::EnableItem(int nID, BOOL bEnable)
{
    if (CWnd* pItem = m_pPage->GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

// The page must be a CDialog, since the cast is not checked.
void CChosenItemLists::GoTo(int nID)
{
    if (CWnd* pItem = m_pPage->GetDlgItem(nID))
        static_cast<CDialog*>(m_pPage)->GotoDlgCtrl(pItem);
}

void CChosenItemLists::RemoveShownItems()
{
    if (m_match == Match::ByText) {
        for (int i = 0; i < m_chosen.GetCount(); ++i) {
            CString strText;
            m_chosen.GetText(i, strText);
            const int nFound = m_available.FindString(-1, strText);
            if (nFound >= 0)
                m_available.DeleteString(static_cast<UINT>(nFound));
        }
    } else {
        // Backwards, so that a deletion does not shift the entries still to be visited.
        for (int i = m_available.GetCount() - 1; i >= 0; --i) {
            if (FindIn(m_chosen, i) >= 0)
                m_available.DeleteString(static_cast<UINT>(i));
        }
    }
    m_available.SetCurSel(0);
    if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0)
        m_chosen.SetCurSel(0);
    UpdateAddRemove();
}

void CChosenItemLists::UpdateAddRemove()
{
    if (m_available.GetCount() > 0) {
        EnableItem(m_ids.nAdd, TRUE);
    } else {
        // Focus moves away before the button is disabled; a disabled window that kept it would
        // leave the keyboard without a target.
        GoTo(m_ids.nRemove);
        EnableItem(m_ids.nAdd, FALSE);
    }
    if (m_chosen.GetCount() > 0) {
        EnableItem(m_ids.nRemove, TRUE);
    } else {
        GoTo(m_ids.nAdd);
        EnableItem(m_ids.nRemove, FALSE);
    }
}

// Settles Remove as well but leaves Add alone, so callers that change the available list call
// UpdateAddRemove too.
void CChosenItemLists::UpdateArrows(int nIndex)
{
    UpdateMoveButtons(m_pPage, m_ids.nUp, m_ids.nDown, nIndex, m_chosen.GetCount());
    if (m_chosen.GetCount() > 0) {
        EnableItem(m_ids.nRemove, TRUE);
    } else {
        GoTo(m_ids.nAdd);
        EnableItem(m_ids.nRemove, FALSE);
    }
}

void CChosenItemLists::UpdateAddFor(int nAvailable)
{
    if (FindIn(m_chosen, nAvailable) >= 0) {
        GoTo(m_ids.nRemove);
        EnableItem(m_ids.nAdd, FALSE);
    } else {
        EnableItem(m_ids.nAdd, TRUE);
    }
}

BOOL CChosenItemLists::HasSelection(CListBox& list)
{
    if (list.GetCurSel() >= 0)
        return TRUE;
    ShowMessageID(m_pPage, kNoSelection, 0);
    return FALSE;
}

void CChosenItemLists::OnAdd()
{
    if (!HasSelection(m_available)) {
        UpdateAddRemove();
        return;
    }
    const int nFrom = m_available.GetCurSel();
    CString strText;
    m_available.GetText(nFrom, strText);
    const DWORD_PTR nData = m_available.GetItemData(nFrom);
    if (FindIn(m_chosen, nFrom) >= 0) {
        GoTo(m_ids.nRemove);
        EnableItem(m_ids.nAdd, FALSE);
        return;
    }
    const int nAfter = m_chosen.GetCurSel();
    // Goes after the selected entry: selection 2 gives position 3. Without a selection -1 is
    // passed, which appends.
    const int nItem = m_chosen.InsertString(nAfter >= 0 ? nAfter + 1 : -1, strText);
    m_chosen.SetItemData(nItem, nData);
    m_chosen.SetCheck(nItem, 1);
    m_chosen.SetCurSel(nItem);
    // Selecting from code sends no LBN_SELCHANGE, so the arrows are refreshed by hand.
    UpdateArrows(nItem);
    m_available.DeleteString(static_cast<UINT>(nFrom));
    const int nLeft = m_available.GetCount();
    // The position stays, so the following entry is next: of 5 entries, taking 1 selects 1 again
    // and taking 4 selects 3.
    m_available.SetCurSel(nLeft == 0 ? -1 : std::min(nFrom, nLeft - 1));
    if (m_available.GetCurSel() >= 0)
        UpdateAddFor(m_available.GetCurSel());
    UpdateAddRemove();
}

void CChosenItemLists::OnRemove()
{
    if (!HasSelection(m_chosen)) {
        UpdateAddRemove();
        return;
    }
    const int nItem = m_chosen.GetCurSel();
    const int nCount = m_chosen.GetCount();
    // Worked out from the count before the deletion: of 5 entries, removing 4 gives min(4, 3) = 3.
    // A lone entry leaves no selection.
    const int nNext = nCount == 1 ? -1 : std::min(nItem, nCount - 2);
    CString strRemoved;
    m_chosen.GetText(nItem, strRemoved);
    m_chosen.DeleteString(static_cast<UINT>(nItem));
    m_chosen.SetCurSel(nNext);
    UpdateArrows(nNext);
    // The entry has already left the chosen list, so a refill that compares against that list sees
    // it as available again.
    m_refill(strRemoved);
    UpdateAddRemove();
}

void CChosenItemLists::OnMove(int nStep)
{
    if (!HasSelection(m_chosen))
        return;
    const int nNew = MoveCheckListEntry(m_chosen, nStep);
    if (nNew >= 0)
        UpdateArrows(nNew);
}

BOOL CChosenItemLists::OnCommand(int nID, UINT nCode)
{
    // A double click on an available entry does the same as the Add button.
    if ((nID == m_ids.nAdd && nCode == BN_CLICKED) || (nID == m_ids.nAvailable && nCode == LBN_DBLCLK)) {
        OnAdd();
    } else if (nID == m_ids.nRemove && nCode == BN_CLICKED) {
        OnRemove();
    } else if ((nID == m_ids.nUp || nID == m_ids.nDown) && nCode == BN_CLICKED) {
        OnMove(nID == m_ids.nUp ? -1 : 1);
    } else if (nID == m_ids.nAvailable && nCode == LBN_SELCHANGE) {
        if (m_match == Match::ByText || m_available.GetCurSel() >= 0)
            UpdateAddFor(m_available.GetCurSel());
    } else if (nID == m_ids.nChosen && nCode == LBN_SELCHANGE) {
        UpdateArrows(m_chosen.GetCurSel());
    } else {
        return FALSE;
    }
    return TRUE;
}
