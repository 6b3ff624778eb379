/*
 * Lets the user build the ordered column list of the option table from two list boxes, available
 * and selected. LoadData fills both and takes the selected fields out of the available ones, so a
 * field stands in one list at a time. While the page is open the list boxes hold the working
 * state: each entry's item data is its field id, and WriteModeData rebuilds m_arTitleID from them
 * in list order. Each change ends by updating the move, Add and Remove buttons, which depend on
 * the selection and on the end entry.
 */
#include "modesettings/pages/OptionColumnPage.h"

#include "base/AppContext.h"
#include "modesettings/ListItemSwap.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 267;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kSelected = 1203;
constexpr UINT kNoSelection = 43500;
constexpr UINT kNoColumn = 43524;
// FillAvailableList adds the fields in this order. A saved column whose id is not here can still
// be shown as selected, but once removed it does not come back to the available list.
constexpr UINT kOfferedFields[] = {49, 50, 48, 78, 79, 51, 52, 101, 102, 8, 9, 7, 6, 77, 80, 37, 38, 39, 114, 151, 141,
    147, 143, 137, 138, 139, 140, 144, 142, 148, 145, 146, 272, 273};

CMUTitleMgr* TitleMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
}

} // namespace

BEGIN_MESSAGE_MAP(COptionColumnPage, CWizardSettingsPage)
    ON_BN_CLICKED(kAdd, OnAdd)
    ON_BN_CLICKED(kRemove, OnRemove)
    ON_BN_CLICKED(kUp, OnMoveUp)
    ON_BN_CLICKED(kDown, OnMoveDown)
    ON_LBN_SELCHANGE(kSelected, OnSelectedSelChange)
    ON_LBN_SELCHANGE(kAvailable, OnAvailableSelChange)
    ON_LBN_DBLCLK(kAvailable, OnAvailableDblClk)
END_MESSAGE_MAP()

COptionColumnPage::COptionColumnPage() : CWizardSettingsPage(kTemplate, 3, FALSE) {}

COptionModeData* COptionColumnPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<COptionModeData>(this, COptionModeData::MODE);
}

void COptionColumnPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The controls are bound once, on the first exchange; m_lbSelected is bound last and so stands
    // for all six.
    if (m_lbSelected.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kAdd, m_btnAdd);
    DDX_Control(pDX, kRemove, m_btnRemove);
    DDX_Control(pDX, kUp, m_btnUp);
    DDX_Control(pDX, kDown, m_btnDown);
    DDX_Control(pDX, kAvailable, m_lbAvailable);
    DDX_Control(pDX, kSelected, m_lbSelected);
}

BOOL COptionColumnPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    SetUpMoveButtons(m_ToolTip, this, m_btnUp, m_btnDown);
    m_lbAvailable.ResetContent();
    m_lbSelected.ResetContent();
    m_arTitleID.RemoveAll();
    RefreshControls();
    return TRUE;
}

// The page reads the columns from the copy when it fills its lists.
BOOL COptionColumnPage::ReadModeData(CModeData* pModeData)
{
    return dynamic_cast<COptionModeData*>(pModeData) != NULL;
}

void COptionColumnPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<COptionModeData*>(pModeData);
    // Before the dialog exists the list box is no source of columns, so the mode data keeps its
    // own.
    if (pData == NULL || m_lbSelected.GetSafeHwnd() == NULL)
        return;
    m_arTitleID.RemoveAll();
    for (int i = 0; i < m_lbSelected.GetCount(); ++i) {
        // The end entry must be skipped: its item data cast to UINT would be saved as a column id
        // of 0xFFFFFFFF.
        if (!IsEndEntry(i))
            m_arTitleID.Add(static_cast<UINT>(m_lbSelected.GetItemData(i)));
    }
    pData->SetTitleIDs(m_arTitleID);
}

BOOL COptionColumnPage::SaveData()
{
    // A single entry that is the end entry means no columns are chosen, and the page refuses to be
    // left that way.
    if (m_lbSelected.GetCount() == 1 && IsEndEntry(0)) {
        ShowMessageID(this, kNoColumn, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void COptionColumnPage::LoadData()
{
    // The order matters: the available list starts with all named fields, and the last step can
    // take out only what the selected list already holds.
    FillAvailableList();
    FillSelectedList();
    RemoveSelectedFromAvailable();
    BuildStepTab();
}

void COptionColumnPage::FillAvailableList()
{
    m_lbAvailable.ResetContent();
    CMUTitleMgr* pMgr = TitleMgr();
    if (pMgr == NULL)
        return;
    for (UINT nField : kOfferedFields) {
        const CString strName = pMgr->GetFieldName(static_cast<int>(nField));
        // AddString returns the index where the entry landed, so the id goes to the right entry
        // even if the list box sorts.
        if (!strName.IsEmpty())
            m_lbAvailable.SetItemData(m_lbAvailable.AddString(strName), nField);
    }
}

void COptionColumnPage::FillSelectedList()
{
    CMUTitleMgr* pMgr = TitleMgr();
    COptionModeData* pData = GetSheetModeData();
    if (pMgr == NULL || pData == NULL)
        return;
    m_arTitleID.Copy(*pData->GetTitleIDs());
    m_lbSelected.ResetContent();
    for (INT_PTR i = 0; i < m_arTitleID.GetSize(); ++i) {
        const CString strName = pMgr->GetFieldName(static_cast<int>(m_arTitleID[i]));
        if (!strName.IsEmpty())
            m_lbSelected.SetItemData(m_lbSelected.AddString(strName), m_arTitleID[i]);
    }
    const int nEnd = m_lbSelected.AddString(" ");
    m_lbSelected.SetItemData(nEnd, END_ENTRY);
    // Selecting the end entry makes the first Add append, since Add inserts before the selection.
    m_lbSelected.SetCurSel(nEnd);
    UpdateMoveButtons(nEnd);
}

void COptionColumnPage::RemoveSelectedFromAvailable()
{
    for (int i = 0; i < m_lbSelected.GetCount(); ++i) {
        // The end entry has no counterpart to look for. Only the available list shrinks here, so
        // the loop's index over the selected list stays valid.
        const int nFound = IsEndEntry(i) ? -1 : FindAvailable(m_lbSelected.GetItemData(i));
        if (nFound >= 0)
            m_lbAvailable.DeleteString(static_cast<UINT>(nFound));
    }
    m_lbAvailable.SetCurSel(0);
    // OnRemove clears the selection when it deletes the last column; this then selects the end
    // entry, so the next Add has a place to insert.
    if (m_lbSelected.GetCount() > 0 && m_lbSelected.GetCurSel() < 0)
        m_lbSelected.SetCurSel(0);
    UpdateAddRemove();
}

int COptionColumnPage::FindSelected(DWORD_PTR nID) const
{
    for (int i = 0; i < m_lbSelected.GetCount(); ++i) {
        if (m_lbSelected.GetItemData(i) == nID)
            return i;
    }
    return -1;
}

int COptionColumnPage::FindAvailable(DWORD_PTR nID) const
{
    for (int i = 0; i < m_lbAvailable.GetCount(); ++i) {
        if (m_lbAvailable.GetItemData(i) == nID)
            return i;
    }
    return -1;
}

BOOL COptionColumnPage::IsEndEntry(int nIndex) const
{
    // The range test is needed because GetItemData returns LB_ERR, which is -1, for a bad index,
    // and that equals END_ENTRY.
    return nIndex >= 0 && nIndex < m_lbSelected.GetCount() && m_lbSelected.GetItemData(nIndex) == END_ENTRY;
}

void COptionColumnPage::OnAdd()
{
    const int nAvailable = m_lbAvailable.GetCurSel();
    if (nAvailable < 0) {
        ShowMessageID(this, kNoSelection, MB_OK);
        UpdateAddRemove();
        return;
    }
    const DWORD_PTR nField = m_lbAvailable.GetItemData(nAvailable);
    // The same field must not be a column twice, so Add is switched off instead.
    if (FindSelected(nField) >= 0) {
        Disable(kAdd, kRemove);
        return;
    }
    CString strName;
    m_lbAvailable.GetText(nAvailable, strName);
    const int nSel = m_lbSelected.GetCurSel();
    // InsertString puts the entry at the given index without sorting. With A, B and the end entry
    // selected at 2, X goes in at 2 and the selection moves to 3, the end entry again, so repeated
    // Adds append in order. With A selected at 0, X goes before it and A stays selected at 1.
    const int nInsert = m_lbSelected.InsertString(nSel < 0 ? 0 : nSel, strName);
    m_lbSelected.SetItemData(nInsert, nField);
    if (nSel >= 0)
        m_lbSelected.SetCurSel(nInsert + 1);
    const int nCount = m_lbAvailable.GetCount();
    m_lbAvailable.DeleteString(static_cast<UINT>(nAvailable));
    // The entry that slides into the gap is selected next. Of 5 entries, removing index 2 selects
    // 2 again, removing the last, 4, wraps to 0, and removing a sole entry leaves no selection.
    m_lbAvailable.SetCurSel(nCount == 1 ? -1 : nAvailable == nCount - 1 ? 0 : nAvailable);
    UpdateMoveButtons(nInsert + 1);
    const int nEnd = m_lbSelected.GetCount() - 1;
    // With nothing left to add, the end entry is of no use as a selection, so the last column is
    // selected and can be moved or removed.
    if (m_lbAvailable.GetCount() == 0 && m_lbSelected.GetCurSel() == nEnd) {
        m_lbSelected.SetCurSel(nEnd - 1);
        UpdateMoveButtons(nEnd - 1);
    }
    UpdateAddRemove();
}

// The end entry stays.
void COptionColumnPage::OnRemove()
{
    const int nSel = m_lbSelected.GetCurSel();
    if (nSel < 0)
        ShowMessageID(this, kNoSelection, MB_OK);
    if (nSel >= 0 && !IsEndEntry(nSel)) {
        const int nColumns = m_lbSelected.GetCount() - 1;
        // With A, B, C and the end entry, nColumns is 3: removing C at 2 selects B at 1, while
        // removing A at 0 selects B, now at 0. Removing the only column gives -1, no selection.
        const int nNext = nColumns == 1 ? -1 : nSel == nColumns - 1 ? nSel - 1 : nSel;
        m_lbSelected.DeleteString(static_cast<UINT>(nSel));
        m_lbSelected.SetCurSel(nNext);
    }
    // Refilling from kOfferedFields and filtering again puts the removed field back in its usual
    // place, not at the end. It also moves the available selection to the first entry.
    FillAvailableList();
    RemoveSelectedFromAvailable();
    UpdateMoveButtons(m_lbSelected.GetCurSel());
    UpdateAddRemove();
}

void COptionColumnPage::OnMoveUp()
{
    if (m_lbSelected.GetCurSel() < 0)
        ShowMessageID(this, kNoSelection, MB_OK);
    else
        MoveEntry(m_lbSelected.GetCurSel(), TRUE);
}

void COptionColumnPage::OnMoveDown()
{
    if (m_lbSelected.GetCurSel() < 0)
        ShowMessageID(this, kNoSelection, MB_OK);
    else
        MoveEntry(m_lbSelected.GetCurSel(), FALSE);
}

void COptionColumnPage::MoveEntry(int nIndex, BOOL bUp)
{
    const int nOther = bUp ? nIndex - 1 : nIndex + 1;
    // With columns at 0 to 2 and the end entry at 3, moving 2 down or 0 up does nothing, so the
    // end entry stays last.
    if (nOther < 0 || nOther >= m_lbSelected.GetCount() || IsEndEntry(nIndex) || IsEndEntry(nOther))
        return;
    SwapListItems(m_lbSelected, nIndex, nOther);
    UpdateMoveButtons(nOther);
}

void COptionColumnPage::OnSelectedSelChange()
{
    UpdateMoveButtons(m_lbSelected.GetCurSel());
}

void COptionColumnPage::OnAvailableSelChange()
{
    const int nSel = m_lbAvailable.GetCurSel();
    if (nSel < 0)
        return;
    if (FindSelected(m_lbAvailable.GetItemData(nSel)) >= 0)
        Disable(kAdd, kRemove);
    else
        EnableItem(kAdd, TRUE);
}

void COptionColumnPage::OnAvailableDblClk()
{
    // A double click has already selected the entry, so OnAdd finds it as the current selection.
    OnAdd();
}

// The end entry moves nowhere, and nothing moves past it.
void COptionColumnPage::UpdateMoveButtons(int nIndex)
{
    // The count passed on leaves out the end entry: three columns make nCount 4 and pass 3, so
    // index 2 is the last that counts.
    const int nCount = m_lbSelected.GetCount();
    ::UpdateMoveButtons(this, kUp, kDown, nIndex, nCount - 1);
    if (nIndex >= 0 && nIndex < nCount && !IsEndEntry(nIndex))
        EnableItem(kRemove, TRUE);
    else
        Disable(kRemove, kAdd);
}

void COptionColumnPage::UpdateAddRemove()
{
    if (m_lbAvailable.GetCount() > 0)
        EnableItem(kAdd, TRUE);
    else
        Disable(kAdd, kRemove);
    const int nSel = m_lbSelected.GetCurSel();
    if (m_lbSelected.GetCount() > 0 && nSel >= 0 && !IsEndEntry(nSel))
        EnableItem(kRemove, TRUE);
    else
        Disable(kRemove, kAdd);
}

void COptionColumnPage::Disable(int nID, int nToID)
{
    CWnd* pTo = GetDlgItem(nToID);
    // Focus leaves before the button is disabled, because a disabled control that holds the focus
    // leaves the dialog deaf to the keyboard. If the other button is missing or disabled too, the
    // focus stays put.
    if (pTo != NULL && pTo->IsWindowEnabled())
        GotoDlgCtrl(pTo);
    EnableItem(nID, FALSE);
}

} // namespace wizpages
