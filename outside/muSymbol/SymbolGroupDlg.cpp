/*
 * Edits a copy of a list's groups, so Cancel leaves the stored list as it was. The handlers change
 * m_groups and then refill the boxes from it, which keeps rows and groups in step. DoGroupListUI
 * splits the stored list into items, runs the dialog on them and writes the joined result back
 * when it differs. In both the group box and the target combo a row is one higher than its group
 * index, because row 0 is the head.
 */
#include "outside/muSymbol/SymbolGroupDlg.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/mfc.h"

IMPLEMENT_DYNAMIC(CSymbolGroupDlg, CDialog)

namespace {

// No row selected: unlike the head's row, names no codes.
const int kNoGroup = CSymbolListGroups::kHead - 1;

} // namespace

BEGIN_MESSAGE_MAP(CSymbolGroupDlg, CDialog)
    ON_LBN_SELCHANGE(MU_IDC_GROUPLIST, OnGroupChange)
    ON_BN_CLICKED(MU_IDC_GROUPADD, OnAdd)
    ON_BN_CLICKED(MU_IDC_GROUPRENAME, OnRename)
    ON_BN_CLICKED(MU_IDC_GROUPDELETE, OnDelete)
    ON_BN_CLICKED(MU_IDC_GROUPUP, OnUp)
    ON_BN_CLICKED(MU_IDC_GROUPDOWN, OnDown)
    ON_BN_CLICKED(MU_IDC_GROUPMOVESYMBOL, OnMoveSymbol)
END_MESSAGE_MAP()

CSymbolGroupDlg::CSymbolGroupDlg(const CSymbolListGroups& groups, CWnd* pParent)
    : CDialog(MU_IDD_SYMBOLGROUP, pParent), m_groups(groups)
{
}

void CSymbolGroupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_GROUPLIST, m_listGroups);
    DDX_Control(pDX, MU_IDC_GROUPSYMBOLS, m_listSymbols);
    DDX_Control(pDX, MU_IDC_GROUPTARGET, m_comboTarget);
}

BOOL CSymbolGroupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillGroups(CSymbolListGroups::kHead);
    return TRUE;
}

// Row 0 gives -1, the head, and row 3 gives group 2. With no selection the result is kNoGroup, for
// which GetCodes returns null and GetName an empty name.
int CSymbolGroupDlg::SelectedGroup() const
{
    const int nRow = m_listGroups.GetCurSel();
    return nRow < 0 ? kNoGroup : nRow - 1;
}

CString CSymbolGroupDlg::NameText() const
{
    CString strName;
    GetDlgItemText(MU_IDC_GROUPNAME, strName);
    strName.Trim();
    return strName;
}

void CSymbolGroupDlg::FillGroups(int nSelect)
{
    CString strHead;
    strHead.LoadString(MU_IDS_UNGROUPED);
    // Resetting drops the selection, which is why callers pass the group to select afterwards.
    m_listGroups.ResetContent();
    m_comboTarget.ResetContent();
    m_listGroups.AddString(strHead);
    m_comboTarget.AddString(strHead);
    for (int i = 0; i < m_groups.GetCount(); ++i) {
        m_listGroups.AddString(m_groups.GetName(i));
        m_comboTarget.AddString(m_groups.GetName(i));
    }
    m_listGroups.SetCurSel(nSelect + 1);
    m_comboTarget.SetCurSel(0);
    // SetCurSel sends no LBN_SELCHANGE, so the name box, symbols and buttons are brought up to
    // date by hand.
    OnGroupChange();
}

void CSymbolGroupDlg::FillSymbols()
{
    m_listSymbols.ResetContent();
    const std::vector<CString>* pCodes = m_groups.GetCodes(SelectedGroup());
    // Null only when no row is selected; an empty group or head still has a vector.
    if (pCodes == nullptr)
        return;
    for (const CString& strCode : *pCodes)
        m_listSymbols.AddString(strCode);
    if (!pCodes->empty())
        m_listSymbols.SetCurSel(0);
}

void CSymbolGroupDlg::UpdateButtons()
{
    const int nGroup = SelectedGroup();
    const BOOL bNamed = nGroup >= 0;
    GetDlgItem(MU_IDC_GROUPRENAME)->EnableWindow(bNamed);
    GetDlgItem(MU_IDC_GROUPDELETE)->EnableWindow(bNamed);
    GetDlgItem(MU_IDC_GROUPUP)->EnableWindow(nGroup > 0);
    // The head is -1 and would pass the second test as soon as one group exists, so bNamed is
    // needed as well.
    GetDlgItem(MU_IDC_GROUPDOWN)->EnableWindow(bNamed && nGroup < m_groups.GetCount() - 1);
    GetDlgItem(MU_IDC_GROUPMOVESYMBOL)->EnableWindow(m_listSymbols.GetCount() > 0);
}

void CSymbolGroupDlg::OnGroupChange()
{
    const int nGroup = SelectedGroup();
    SetDlgItemText(MU_IDC_GROUPNAME, m_groups.GetName(nGroup));
    FillSymbols();
    UpdateButtons();
}

void CSymbolGroupDlg::Refuse()
{
    AfxMessageBox(MU_IDS_GROUPNAME_REFUSED, MB_OK | MB_ICONEXCLAMATION);
    GetDlgItem(MU_IDC_GROUPNAME)->SetFocus();
}

void CSymbolGroupDlg::OnAdd()
{
    if (!m_groups.Add(NameText())) {
        Refuse();
        return;
    }
    FillGroups(m_groups.GetCount() - 1);
}

void CSymbolGroupDlg::OnRename()
{
    const int nGroup = SelectedGroup();
    // Leaves quietly for the head or no selection; Rename would fail for these too, and the
    // message about a refused name would be misleading.
    if (nGroup < 0)
        return;
    if (!m_groups.Rename(nGroup, NameText())) {
        Refuse();
        return;
    }
    FillGroups(nGroup);
}

void CSymbolGroupDlg::OnDelete()
{
    const int nGroup = SelectedGroup();
    // The deleted group's codes have joined the one before it, so that one is selected to show
    // them. Deleting group 0 selects -1, the head.
    if (m_groups.Delete(nGroup))
        FillGroups(nGroup - 1);
}

void CSymbolGroupDlg::OnUp()
{
    const int nGroup = SelectedGroup();
    if (m_groups.Move(nGroup, -1))
        FillGroups(nGroup - 1);
}

void CSymbolGroupDlg::OnDown()
{
    const int nGroup = SelectedGroup();
    if (m_groups.Move(nGroup, 1))
        FillGroups(nGroup + 1);
}

void CSymbolGroupDlg::OnMoveSymbol()
{
    const int nGroup = SelectedGroup();
    const int nTarget = m_comboTarget.GetCurSel();
    // The combo row is shifted like the group box, so row 0 moves the code to the head. MoveCode
    // itself refuses a missing code selection or a target equal to the source.
    if (nTarget < 0 || !m_groups.MoveCode(nGroup, m_listSymbols.GetCurSel(), nTarget - 1))
        return;
    // Group names have not changed, so FillGroups is not called; it would reset the target to the
    // head between two moves.
    FillSymbols();
    UpdateButtons();
}

BOOL CMUSymbolListMgr::DoGroupListUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr*, CSymbolList* pList, int,
    CWnd* pParent, int)
{
    if (pMgr == nullptr || pList == nullptr || pList->GetType() != MU_LIST_USER)
        return FALSE;
    CString strName;
    CString strCodes;
    CStringArray items;
    if (!pMgr->GetListNameAndCodes(MU_LIST_USER, pList->GetID(), strName, strCodes)
        || !pMgr->GetSymbolListIDs(MU_LIST_USER, pList->GetID(), strCodes, &items))
        return FALSE;
    std::vector<CString> before;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        before.push_back(items[i]);
    CSymbolGroupDlg dlg(CSymbolListGroups(before), pParent);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    const std::vector<CString> after = dlg.GetGroups().ToItems();
    // OK without a change counts as no edit: nothing is written and the caller gets FALSE, as for
    // Cancel.
    if (after == before)
        return FALSE;
    CString strJoined;
    // Items A, G: and B become "A,G:,B". Group names cannot bring in a comma of their own, since
    // IsValidName refuses it.
    for (const CString& strItem : after)
        strJoined += (strJoined.IsEmpty() ? "" : ",") + strItem;
    return pMgr->AddSymbolList(pList->GetID(), MU_LIST_USER, strName, strJoined, TRUE);
}
