/*
 * Edits a working copy of all the user's lists and hands it to the manager only on OK. Handlers
 * change m_edited and then call FillLists or FillSymbols, which redraw a box, restore a selection
 * and end in UpdateButtons. Box rows index m_edited and a list's m_items directly, so both boxes
 * must keep insertion order and show one row per entry. Group headers are ordinary rows here, and
 * moving or removing them regroups the codes around them. DoSymbolListUI reports TRUE only when
 * changed lists were stored.
 */
#include "outside/muSymbol/SymbolListMgrDlg.h"

#include "outside/MULog/MULog.h"
#include "outside/muSymbol/SymbolSearchDlg.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/mfc.h"
#include "platform/res/Resources.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CSymbolListMgrDlg, CDialog)

namespace {

const CMULog s_log;

// The most bytes a list's name keeps in the list records.
const int kMaxNameBytes = static_cast<int>(sizeof(MUSymbolListInfo::m_szName)) - 1;

// The text resource is the format and strArg its one string argument, so a '%' typed in a list
// name is shown as it is. The resource must not ask for further arguments.
CString FormatText(UINT nID, const CString& strArg)
{
    CString strFormat;
    strFormat.LoadString(nID);
    CString strText;
    strText.Format(strFormat, strArg.GetString());
    return strText;
}

} // namespace

BEGIN_MESSAGE_MAP(CSymbolListMgrDlg, CDialog)
    ON_LBN_SELCHANGE(MU_IDC_LISTMGR_LISTS, OnListChange)
    ON_LBN_SELCHANGE(MU_IDC_LISTMGR_SYMBOLS, OnSymbolChange)
    ON_BN_CLICKED(MU_IDC_LISTMGR_NEW, OnNew)
    ON_BN_CLICKED(MU_IDC_LISTMGR_RENAME, OnRename)
    ON_BN_CLICKED(MU_IDC_LISTMGR_DELETE, OnDelete)
    ON_BN_CLICKED(MU_IDC_LISTMGR_LISTUP, OnListUp)
    ON_BN_CLICKED(MU_IDC_LISTMGR_LISTDOWN, OnListDown)
    ON_BN_CLICKED(MU_IDC_LISTMGR_ADD, OnAdd)
    ON_BN_CLICKED(MU_IDC_LISTMGR_REMOVE, OnRemove)
    ON_BN_CLICKED(MU_IDC_LISTMGR_SYMBOLUP, OnSymbolUp)
    ON_BN_CLICKED(MU_IDC_LISTMGR_SYMBOLDOWN, OnSymbolDown)
END_MESSAGE_MAP()

CSymbolListMgrDlg::CSymbolListMgrDlg(CMUSymbolListMgr& lists, CWnd* pParent)
    : CDialog(MU_IDD_SYMBOLLISTMGR, pParent), m_lists(lists), m_edited(lists.GetUserLists())
{
}

void CSymbolListMgrDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_LISTMGR_LISTS, m_listLists);
    DDX_Control(pDX, MU_IDC_LISTMGR_SYMBOLS, m_listSymbols);
}

BOOL CSymbolListMgrDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillLists(m_edited.empty() ? -1 : 0);
    return TRUE;
}

// Points into m_edited, so adding, erasing or swapping lists makes it stale or lets it name
// another list. Null when no row is selected.
CMUSymbolListMgr::CUserList* CSymbolListMgrDlg::SelectedList()
{
    const int nRow = m_listLists.GetCurSel();
    return nRow >= 0 && nRow < static_cast<int>(m_edited.size()) ? &m_edited[static_cast<size_t>(nRow)] : nullptr;
}

CString CSymbolListMgrDlg::ItemText(UINT nID) const
{
    CString strText;
    GetDlgItemText(static_cast<int>(nID), strText);
    strText.Trim();
    return strText;
}

void CSymbolListMgrDlg::FillLists(int nSelect)
{
    m_listLists.ResetContent();
    for (const CMUSymbolListMgr::CUserList& list : m_edited)
        m_listLists.AddString(list.m_strName);
    m_listLists.SetCurSel(nSelect);
    // Selecting by code sends no notification, so the name box and the symbols are refreshed by a
    // direct call.
    OnListChange();
}

void CSymbolListMgrDlg::OnListChange()
{
    const CMUSymbolListMgr::CUserList* pList = SelectedList();
    SetDlgItemText(MU_IDC_LISTMGR_NAME, pList != nullptr ? pList->m_strName : CString());
    FillSymbols(pList != nullptr && !pList->m_items.empty() ? 0 : -1);
}

void CSymbolListMgrDlg::FillSymbols(int nSelect)
{
    m_listSymbols.ResetContent();
    if (const CMUSymbolListMgr::CUserList* pList = SelectedList()) {
        for (const CString& strItem : pList->m_items) {
            SymbolInfo info = {};
            // A header such as "Tech:" is shown as "[Tech]". Each branch adds exactly one row,
            // even for a symbol the manager does not know; otherwise the rows would no longer
            // match m_items.
            if (strItem.Find(':') >= 0)
                m_listSymbols.AddString("[" + strItem.Left(strItem.Find(':')) + "]");
            else if (m_lists.GetSymbolInfo(strItem, &info))
                m_listSymbols.AddString(
                    strItem + "  " + CString(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName)))));
            else
                m_listSymbols.AddString(strItem);
        }
    }
    m_listSymbols.SetCurSel(nSelect);
    UpdateButtons();
}

void CSymbolListMgrDlg::OnSymbolChange()
{
    UpdateButtons();
}

// Reads both selections from the boxes, so it has to run after they are set. A selected header
// counts as a symbol row and can be removed or moved too.
void CSymbolListMgrDlg::UpdateButtons()
{
    const int nList = m_listLists.GetCurSel();
    const int nSymbol = m_listSymbols.GetCurSel();
    const BOOL bList = nList >= 0;
    GetDlgItem(MU_IDC_LISTMGR_RENAME)->EnableWindow(bList);
    GetDlgItem(MU_IDC_LISTMGR_DELETE)->EnableWindow(bList);
    GetDlgItem(MU_IDC_LISTMGR_LISTUP)->EnableWindow(nList > 0);
    GetDlgItem(MU_IDC_LISTMGR_LISTDOWN)->EnableWindow(bList && nList < m_listLists.GetCount() - 1);
    GetDlgItem(MU_IDC_LISTMGR_CODE)->EnableWindow(bList);
    GetDlgItem(MU_IDC_LISTMGR_ADD)->EnableWindow(bList);
    GetDlgItem(MU_IDC_LISTMGR_REMOVE)->EnableWindow(nSymbol >= 0);
    GetDlgItem(MU_IDC_LISTMGR_SYMBOLUP)->EnableWindow(nSymbol > 0);
    GetDlgItem(MU_IDC_LISTMGR_SYMBOLDOWN)->EnableWindow(nSymbol >= 0 && nSymbol < m_listSymbols.GetCount() - 1);
}

void CSymbolListMgrDlg::Refuse(const CString& strText, UINT nFocus)
{
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    GetDlgItem(static_cast<int>(nFocus))->SetFocus();
}

// strText serves as the verdict: while it is empty no objection has been found, and the loop stops
// at the first clash. A new list passes -1 to be compared with every name, while a rename passes
// its own row and may therefore change only the case.
BOOL CSymbolListMgrDlg::CheckName(const CString& strName, int nExcept)
{
    CString strText;
    if (strName.IsEmpty())
        strText.LoadString(MU_IDS_LISTNAME_EMPTY);
    else if (strName.Find('|') >= 0 || strName.GetLength() > kMaxNameBytes)
        strText.LoadString(MU_IDS_LISTNAME_BAD);
    for (int i = 0; strText.IsEmpty() && i < static_cast<int>(m_edited.size()); ++i)
        if (i != nExcept && m_edited[static_cast<size_t>(i)].m_strName.CompareNoCase(strName) == 0)
            strText = FormatText(MU_IDS_LISTNAME_TAKEN, strName);
    if (strText.IsEmpty())
        return TRUE;
    Refuse(strText, MU_IDC_LISTMGR_NAME);
    return FALSE;
}

void CSymbolListMgrDlg::OnNew()
{
    const CString strName = ItemText(MU_IDC_LISTMGR_NAME);
    if (!CheckName(strName, -1))
        return;
    // The id is requested against m_edited rather than the stored lists, because the working copy
    // can hold new lists that are not stored yet.
    m_edited.push_back({m_lists.NewUserListID(m_edited), strName, {}});
    FillLists(static_cast<int>(m_edited.size()) - 1);
    GotoDlgCtrl(GetDlgItem(MU_IDC_LISTMGR_CODE));
}

void CSymbolListMgrDlg::OnRename()
{
    const int nRow = m_listLists.GetCurSel();
    CMUSymbolListMgr::CUserList* pList = SelectedList();
    const CString strName = ItemText(MU_IDC_LISTMGR_NAME);
    if (pList == nullptr || !CheckName(strName, nRow))
        return;
    pList->m_strName = strName;
    FillLists(nRow);
}

BOOL CSymbolListMgrDlg::IsSystemList(const CString& strID) const
{
    MUSymbolListInfo info = {};
    // At most one byte less than the field is copied into the zeroed record, so the id stays
    // terminated even when it is cut.
    memcpy(info.m_szID, strID.GetString(), std::min(static_cast<size_t>(strID.GetLength()), sizeof(info.m_szID) - 1));
    return m_lists.IsSystemList(&info, MU_LIST_USER);
}

void CSymbolListMgrDlg::OnDelete()
{
    const int nRow = m_listLists.GetCurSel();
    const CMUSymbolListMgr::CUserList* pList = SelectedList();
    if (pList == nullptr)
        return;
    if (IsSystemList(pList->m_strID)) {
        Refuse(FormatText(MU_IDS_LIST_KEEPSYSTEM, pList->m_strName), MU_IDC_LISTMGR_LISTS);
        return;
    }
    // Only a list with items needs a confirmation; an empty one goes at once.
    if (!pList->m_items.empty()
        && AfxMessageBox(FormatText(MU_IDS_LIST_ASKDELETE, pList->m_strName), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // pList is stale from here on, so everything needed from it has been read above.
    m_edited.erase(m_edited.begin() + nRow);
    // The same row now holds the next list. Deleting row 2 of three gives min(2, 1), the new last
    // row, and deleting the only list gives -1, no selection.
    FillLists(std::min(nRow, static_cast<int>(m_edited.size()) - 1));
}

void CSymbolListMgrDlg::MoveList(int nStep)
{
    const int nRow = m_listLists.GetCurSel();
    const int nTo = nRow + nStep;
    // nRow needs its own test: without a selection it is -1, and a step down would give row 0,
    // which looks valid.
    if (nRow < 0 || nTo < 0 || nTo >= static_cast<int>(m_edited.size()))
        return;
    std::swap(m_edited[static_cast<size_t>(nRow)], m_edited[static_cast<size_t>(nTo)]);
    FillLists(nTo);
}

void CSymbolListMgrDlg::OnListUp()
{
    MoveList(-1);
}

void CSymbolListMgrDlg::OnListDown()
{
    MoveList(1);
}

// Tries the text as an exact symbol, then as a search that must find a single match. Text that
// matches nothing is refused with a message, while several matches open the search dialog for the
// user to pick. An empty box also reaches that dialog unless the search returns exactly one code.
// FALSE means there is nothing to add, either after the message or because no code was picked.
BOOL CSymbolListMgrDlg::ResolveSymbol(const CString& strText, CString& strCode)
{
    SymbolInfo info = {};
    if (!strText.IsEmpty() && m_lists.GetSymbolInfo(strText, &info)) {
        // Takes the code from the manager's record rather than the text typed.
        strCode = CString(info.m_szCode, static_cast<int>(strnlen(info.m_szCode, sizeof(info.m_szCode))));
        return TRUE;
    }
    std::vector<CString> codes;
    std::vector<CString> rows;
    CSymbolSearchDlg::Search(m_lists, strText, codes, rows);
    if (codes.size() == 1) {
        strCode = codes.front();
        return TRUE;
    }
    if (codes.empty() && !strText.IsEmpty()) {
        Refuse(FormatText(MU_IDS_SYMBOL_UNKNOWN, strText), MU_IDC_LISTMGR_CODE);
        return FALSE;
    }
    CString strSearch = strText;
    return m_lists.DoSearchUI(GetSafeHwnd(), strSearch, strCode) && !strCode.IsEmpty();
}

void CSymbolListMgrDlg::OnAdd()
{
    CMUSymbolListMgr::CUserList* pList = SelectedList();
    CString strCode;
    // The list is tested first, so no search dialog opens when there is no list to add to.
    if (pList == nullptr || !ResolveSymbol(ItemText(MU_IDC_LISTMGR_CODE), strCode))
        return;
    // The whole list is searched, across its groups and without regard to case, so a symbol
    // already in one group cannot be added to another.
    const auto held = std::find_if(pList->m_items.begin(), pList->m_items.end(),
        [&](const CString& strItem) { return strItem.CompareNoCase(strCode) == 0; });
    if (held != pList->m_items.end()) {
        // Selects the existing row, which shows the user where the symbol already stands.
        m_listSymbols.SetCurSel(static_cast<int>(held - pList->m_items.begin()));
        UpdateButtons();
        Refuse(FormatText(MU_IDS_SYMBOL_HELD, strCode), MU_IDC_LISTMGR_CODE);
        return;
    }
    // After the row picked, so that a symbol can go into a group.
    const int nRow = m_listSymbols.GetCurSel();
    // With A, G: and B, picking the header in row 1 inserts at 2, which makes the new symbol the
    // first in G. Without a selection it goes to the end and so into the last group, if there is
    // one.
    const int nAt = nRow >= 0 ? nRow + 1 : static_cast<int>(pList->m_items.size());
    pList->m_items.insert(pList->m_items.begin() + nAt, strCode);
    // The new row becomes the selection, so symbols entered one after another keep their order.
    FillSymbols(nAt);
    SetDlgItemText(MU_IDC_LISTMGR_CODE, "");
    GotoDlgCtrl(GetDlgItem(MU_IDC_LISTMGR_CODE));
}

void CSymbolListMgrDlg::OnRemove()
{
    CMUSymbolListMgr::CUserList* pList = SelectedList();
    const int nRow = m_listSymbols.GetCurSel();
    if (pList == nullptr || nRow < 0 || nRow >= static_cast<int>(pList->m_items.size()))
        return;
    // Removing a header leaves its codes in place, and they then belong to the group above or to
    // the head.
    pList->m_items.erase(pList->m_items.begin() + nRow);
    // Selects the item that moved up into this row, the last one if the end was removed, or none
    // when the list is now empty.
    FillSymbols(std::min(nRow, static_cast<int>(pList->m_items.size()) - 1));
}

void CSymbolListMgrDlg::MoveSymbol(int nStep)
{
    CMUSymbolListMgr::CUserList* pList = SelectedList();
    const int nRow = m_listSymbols.GetCurSel();
    const int nTo = nRow + nStep;
    if (pList == nullptr || nRow < 0 || nTo < 0 || nTo >= static_cast<int>(pList->m_items.size()))
        return;
    // Swapping a code with a header changes its group: in A, G:, B, moving B up gives A, B, G: and
    // leaves B ungrouped.
    std::swap(pList->m_items[static_cast<size_t>(nRow)], pList->m_items[static_cast<size_t>(nTo)]);
    FillSymbols(nTo);
}

void CSymbolListMgrDlg::OnSymbolUp()
{
    MoveSymbol(-1);
}

void CSymbolListMgrDlg::OnSymbolDown()
{
    MoveSymbol(1);
}

BOOL CSymbolListMgrDlg::PreTranslateMessage(MSG* pMsg)
{
    // Return in the code box adds the symbol rather than ending the dialog.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN
        && pMsg->hwnd == GetDlgItem(MU_IDC_LISTMGR_CODE)->GetSafeHwnd()) {
        OnAdd();
        // TRUE marks the key as handled, so the dialog does not also press its default button.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CSymbolListMgrDlg::OnOK()
{
    // Unchanged lists are not stored again, and m_bChanged then stays as it was.
    if (m_edited != m_lists.GetUserLists()) {
        if (!m_lists.ReplaceUserLists(m_edited)) {
            AfxMessageBox(MU_IDS_LISTS_NOTSAVED, MB_OK | MB_ICONEXCLAMATION);
            // A failed save keeps the dialog open with the edits still in m_edited, so the user
            // can try again or cancel.
            return;
        }
        m_bChanged = TRUE;
    }
    CDialog::OnOK();
}

BOOL CMUSymbolListMgr::DoSymbolListUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr*, HWND hParent)
{
    // Checked before the dialog is built, so a resource module without this template leaves a log
    // entry and a plain FALSE.
    if (ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(MU_IDD_SYMBOLLISTMGR)) == nullptr) {
        s_log(MULOG_LEVEL_ERROR).Write("DoSymbolListUI() no list manager in the resources");
        return FALSE;
    }
    // Works on the manager passed in and falls back to this object when there is none.
    CSymbolListMgrDlg dlg(pMgr != nullptr ? *pMgr : *this, CWnd::FromHandle(hParent));
    return dlg.DoModal() == IDOK && dlg.IsChanged();
}
