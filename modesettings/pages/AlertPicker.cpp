/*
 * Runs the two-list alert picker of a page: categories and subcategories narrow the available
 * alerts, and the user moves them to an ordered, tickable chosen list. Bind attaches the controls
 * once; Refresh then loads the records and fills everything, and OnCommand routes the page's
 * notifications. m_categories owns the records, while m_filtered and both lists' item data point
 * into them, so those are emptied before a reload. Alerts are matched by id throughout, and the
 * page reads the result back through the chosen and checked id methods.
 */
#include "modesettings/pages/AlertPicker.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "modesettings/ListItemHeight.h"
#include "modesettings/MoveButtons.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/signal/SignalModeData.h"
#include "quotedata/StockMgr.h"

#include <cstring>

namespace wizpages {

namespace {

const UINT kNoSelection = 43500;

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

template <size_t N>
CString TextOf(const char (&text)[N])
{
    // A field filled to its end has no terminator, so the length is capped at N: eight characters
    // in a char[8] give all eight.
    return CString(text, static_cast<int>(strnlen(text, N)));
}

const ZNBaseAttr* RecordOf(const CListBox& list, int nItem)
{
    const DWORD_PTR nData = list.GetItemData(nItem);
    // GetItemData reports a failure as LB_ERR, which must not be taken for a record's address.
    return nData == static_cast<DWORD_PTR>(LB_ERR) ? NULL : reinterpret_cast<const ZNBaseAttr*>(nData);
}

CString IDOf(const ZNBaseAttr* pAttr)
{
    return pAttr != NULL ? TextOf(pAttr->m_info.m_szCode) : CString();
}

CString NameOf(const ZNBaseAttr& attr)
{
    return TextOf(attr.m_info.m_szName);
}

} // namespace

CAlertPicker::CAlertPicker(CWnd* pPage, const AlertPickerConfig& config) : m_pPage(pPage), m_config(config) {}

CAlertPicker::~CAlertPicker() = default;

int CAlertPicker::CategoryKindOf(const CString& strName)
{
    return CSignalModeData::GetGroupExchange(strName);
}

CString CAlertPicker::DecorateAlertName(const CString& strName, int nKind) const
{
    // Kind -1 asks for the kind of the category now shown, which suits an alert just added from
    // it. FillChosenAlerts passes the kind itself, since a saved alert may belong to another
    // category.
    if (nKind == -1) {
        if (m_cbCategory.GetSafeHwnd() == NULL || m_cbCategory.GetCurSel() < 0)
            return strName;
        CString strCategory;
        m_cbCategory.GetLBText(m_cbCategory.GetCurSel(), strCategory);
        nKind = CategoryKindOf(strCategory);
    }
    switch (nKind) {
    case 1:
        return strName + LoadResString(47340);
    case 7:
        return strName + LoadResString(47341);
    // Kinds 8 and 9 share one suffix; a kind without a case keeps the bare name.
    case 8:
    case 9:
        return strName + LoadResString(47342);
    default:
        return strName;
    }
}

void CAlertPicker::Bind(CDataExchange* pDX)
{
    if (m_clbChosen.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, m_config.nAvailable, m_lbAvailable);
    DDX_Control(pDX, m_config.nChosen, m_clbChosen);
    DDX_Control(pDX, m_config.nUp, m_btnUp);
    DDX_Control(pDX, m_config.nDown, m_btnDown);
    DDX_Control(pDX, m_config.nAdd, m_btnAdd);
    DDX_Control(pDX, m_config.nRemove, m_btnRemove);
    DDX_Control(pDX, m_config.nCategory, m_cbCategory);
    DDX_Control(pDX, m_config.nSubCategory, m_cbSubCategory);
    // The heights are set once the lists have their windows, hence after the exchange.
    FitItemHeight(m_lbAvailable);
    FitItemHeight(m_clbChosen);
}

void CAlertPicker::Refresh(const CStringArray& chosen, const CStringArray& checked)
{
    // Before Bind there are no controls to fill.
    if (m_clbChosen.GetSafeHwnd() == NULL)
        return;
    // The order matters: the combos' selections decide what FilterAlertItems picks, the catalogue
    // supplies its records, and the chosen list must be complete before its alerts are taken out
    // of the available one.
    FillCategoryCombo();
    FillSubCategoryCombo();
    LoadAlertCatalogue();
    FilterAlertItems();
    FillAlertList(0);
    FillChosenAlerts(chosen, checked);
    RemoveChosenFromAvailable();
}

void CAlertPicker::FillCategoryCombo()
{
    m_cbCategory.ResetContent();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    for (int i = 0; pMgr != NULL && i < pMgr->GetGroupCount(m_config.nGroupType, NULL); ++i) {
        GroupInfo info = {};
        // The combo's position later indexes m_categories, which LoadCategoryAttrs fills in the
        // same order under the same test, so the combo must keep the order of insertion.
        if (pMgr->GetGroupInfo(m_config.nGroupType, NULL, i, &info))
            m_cbCategory.AddString(TextOf(info.m_szName));
    }
    // On an empty combo this leaves no selection, and the code that reads it tests for a negative
    // index.
    m_cbCategory.SetCurSel(0);
}

void CAlertPicker::FillSubCategoryCombo()
{
    m_cbSubCategory.ResetContent();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    const int nCategory = m_cbCategory.GetCurSel();
    GroupInfo category = {};
    HANDLE hCategory = NULL;
    // The subcategories hang under the category's handle, which is looked up by its id, not its
    // name.
    if (pMgr != NULL && nCategory >= 0 && pMgr->GetGroupInfo(m_config.nGroupType, NULL, nCategory, &category)
        && pMgr->GetGroupHandle(m_config.nGroupType, category.m_szID, &hCategory, TRUE)) {
        for (int k = 0; k < pMgr->GetGroupCount(m_config.nGroupType, hCategory); ++k) {
            GroupInfo sub = {};
            if (pMgr->GetGroupInfo(m_config.nGroupType, hCategory, k, &sub))
                m_cbSubCategory.AddString(TextOf(sub.m_szName));
        }
    }
    m_cbSubCategory.SetCurSel(0);
}

// The lists point into the records: they are emptied before the records go.
void CAlertPicker::FreeAlertCatalogue()
{
    // The window tests allow a call while the lists are not attached.
    if (m_lbAvailable.GetSafeHwnd() != NULL)
        m_lbAvailable.ResetContent();
    if (m_clbChosen.GetSafeHwnd() != NULL)
        m_clbChosen.ResetContent();
    m_filtered.clear();
    // Comes last, as it releases the records that the lists and m_filtered pointed to.
    m_categories.clear();
}

void CAlertPicker::LoadAlertCatalogue()
{
    FreeAlertCatalogue();
    LoadCategoryAttrs();
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    // pMgr needs no test here: without a manager LoadCategoryAttrs adds no category and the loop
    // has nothing to do.
    for (CCategory& category : m_categories) {
        HANDLE hCategory = NULL;
        // The category stays without subcategories, and the range test in FilterAlertItems then
        // offers nothing for it.
        if (!pMgr->GetGroupHandle(m_config.nGroupType, category.strID, &hCategory, TRUE))
            continue;
        for (int k = 0; k < pMgr->GetGroupCount(m_config.nGroupType, hCategory); ++k) {
            GroupInfo sub = {};
            HANDLE hSub = NULL;
            std::vector<CString> members;
            if (pMgr->GetGroupInfo(m_config.nGroupType, hCategory, k, &sub)
                && pMgr->GetGroupHandle(m_config.nGroupType, category.strID + "," + TextOf(sub.m_szID), &hSub, TRUE)) {
                for (int m = 0; m < pMgr->GetGroupSymbolCount(hSub); ++m) {
                    SymbolInfo member = {};
                    if (pMgr->GetGroupSymbolInfo(hSub, m, &member))
                        members.push_back(TextOf(member.m_szCode));
                }
            }
            // Added even when the subcategory could not be read, so position k keeps meaning the
            // manager's k-th.
            category.subCategories.push_back(std::move(members));
        }
    }
}

void CAlertPicker::LoadCategoryAttrs()
{
    CMUSymbolListMgr* pMgr = SymbolListMgr();
    for (int i = 0; pMgr != NULL && i < pMgr->GetGroupCount(m_config.nGroupType, NULL); ++i) {
        GroupInfo info = {};
        if (!pMgr->GetGroupInfo(m_config.nGroupType, NULL, i, &info))
            continue;
        CCategory category;
        category.strID = TextOf(info.m_szID);
        category.strName = TextOf(info.m_szName);
        ZNBaseAttr* pRecords = NULL;
        // On success the category takes over the record array. On failure the count is forced to
        // 0, so the loops over the records do not touch the empty pointer.
        if (pMgr->GetBaseAttrs(CategoryKindOf(category.strName), MU_ATTR_ALERT, &pRecords, &category.nRecords, 1))
            category.pRecords.reset(pRecords);
        else
            category.nRecords = 0;
        m_categories.push_back(std::move(category));
    }
}

// Collects the records that belong to the selected subcategory. m_filtered gets a slot for each
// subcategory but only the selected one is filled: with four of them and the third selected, slots
// 0, 1 and 3 stay empty. It must therefore run again before FillAlertList shows another
// subcategory.
void CAlertPicker::FilterAlertItems()
{
    m_filtered.clear();
    const int nCategory = m_cbCategory.GetCurSel();
    const int nSub = m_cbSubCategory.GetCurSel();
    if (nCategory < 0 || nCategory >= static_cast<int>(m_categories.size()) || nSub < 0)
        return;
    const CCategory& category = m_categories[static_cast<size_t>(nCategory)];
    if (nSub >= static_cast<int>(category.subCategories.size()))
        return;
    m_filtered.resize(category.subCategories.size());
    // The records drive the outer loop, so the result follows their order and not that of the
    // member ids.
    for (int r = 0; r < category.nRecords; ++r) {
        const ZNBaseAttr* pRecord = category.pRecords.get() + r;
        for (const CString& strMember : category.subCategories[static_cast<size_t>(nSub)])
            if (IDOf(pRecord) == strMember)
                m_filtered[static_cast<size_t>(nSub)].push_back(pRecord);
    }
}

// Class 0 first, then 1, then 2; other classes are never offered.
void CAlertPicker::FillAlertList(int nSubCategory)
{
    m_lbAvailable.ResetContent();
    if (nSubCategory >= 0 && nSubCategory < static_cast<int>(m_filtered.size()))
        for (int nClass = 0; nClass <= 2; ++nClass)
            for (const ZNBaseAttr* pRecord : m_filtered[static_cast<size_t>(nSubCategory)])
                if (GetAlertClass(*pRecord) == nClass) {
                    const int nItem = m_lbAvailable.AddString(NameOf(*pRecord));
                    // The row borrows the record for its colour and its id; the catalogue still
                    // owns it.
                    m_lbAvailable.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(pRecord));
                }
    m_lbAvailable.SetCurSel(0);
}

void CAlertPicker::FillChosenAlerts(const CStringArray& chosen, const CStringArray& checked)
{
    m_clbChosen.ResetContent();
    // The saved ids drive the outer loop, which keeps the user's order. Every category is
    // searched, whatever the combos show, and an id with no matching record gets no row.
    for (int i = 0; i < chosen.GetSize(); ++i)
        for (const CCategory& category : m_categories) {
            const int nKind = CategoryKindOf(category.strName);
            // Categories of unknown kind take no part in the chosen list.
            if (nKind == -1)
                continue;
            for (int r = 0; r < category.nRecords; ++r) {
                const ZNBaseAttr* pRecord = category.pRecords.get() + r;
                if (IDOf(pRecord) != chosen[i])
                    continue;
                const int nItem = m_clbChosen.AddString(DecorateAlertName(NameOf(*pRecord), nKind));
                m_clbChosen.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(pRecord));
            }
        }
    // Selects the last row; an empty list gives -1, which means no selection.
    m_clbChosen.SetCurSel(m_clbChosen.GetCount() - 1);
    UpdateChosenAlertButtons(m_clbChosen.GetCurSel());
    // Ticks are set by id once all rows are in place; a checked id that is not among the chosen is
    // ignored.
    for (int i = 0; i < checked.GetSize(); ++i) {
        const int nItem = FindChosen(checked[i]);
        if (nItem >= 0)
            m_clbChosen.SetCheck(nItem, 1);
    }
}

// Compares ids, not record addresses, and returns the first matching row or -1.
int CAlertPicker::FindChosen(const CString& strID) const
{
    for (int i = 0; i < m_clbChosen.GetCount(); ++i)
        if (IDOf(RecordOf(m_clbChosen, i)) == strID)
            return i;
    return -1;
}

int CAlertPicker::FindAvailableAlert(const CString& strID) const
{
    for (int i = 0; i < m_lbAvailable.GetCount(); ++i)
        if (IDOf(RecordOf(m_lbAvailable, i)) == strID)
            return i;
    return -1;
}

void CAlertPicker::RemoveChosenFromAvailable()
{
    for (int i = 0; i < m_clbChosen.GetCount(); ++i) {
        // Looked up afresh for each alert, because every deletion shifts the rows after it.
        const int nItem = FindAvailableAlert(IDOf(RecordOf(m_clbChosen, i)));
        if (nItem >= 0)
            m_lbAvailable.DeleteString(static_cast<UINT>(nItem));
    }
    // The selected row may have been among those deleted, so the selection goes back to the top.
    m_lbAvailable.SetCurSel(0);
    if (m_clbChosen.GetCount() > 0 && m_clbChosen.GetCurSel() < 0)
        m_clbChosen.SetCurSel(0);
    UpdateAlertButtons();
}

// Turns the vectors into string arrays and hands them to the other Refresh, where the work is
// done.
void CAlertPicker::Refresh(const std::vector<CString>& chosen, const std::vector<CString>& checked)
{
    CStringArray chosenArray;
    CStringArray checkedArray;
    for (const CString& str : chosen)
        chosenArray.Add(str);
    for (const CString& str : checked)
        checkedArray.Add(str);
    Refresh(chosenArray, checkedArray);
}

// The ids come in row order, so moves made with the up and down buttons show in the result.
std::vector<CString> CAlertPicker::ChosenAlertIDs() const
{
    std::vector<CString> ids;
    for (int i = 0; i < m_clbChosen.GetCount(); ++i)
        ids.push_back(IDOf(RecordOf(m_clbChosen, i)));
    return ids;
}

std::vector<CString> CAlertPicker::CheckedAlertIDs()
{
    std::vector<CString> ids;
    for (int i = 0; i < m_clbChosen.GetCount(); ++i)
        if (m_clbChosen.GetCheck(i))
            ids.push_back(IDOf(RecordOf(m_clbChosen, i)));
    return ids;
}

void CAlertPicker::CollectChosenAlertIDs(CStringArray& ids) const
{
    // The caller's array is replaced, not extended.
    ids.RemoveAll();
    for (int i = 0; i < m_clbChosen.GetCount(); ++i)
        ids.Add(IDOf(RecordOf(m_clbChosen, i)));
}

void CAlertPicker::CollectCheckedAlertIDs(CStringArray& ids)
{
    ids.RemoveAll();
    for (int i = 0; i < m_clbChosen.GetCount(); ++i)
        if (m_clbChosen.GetCheck(i))
            ids.Add(IDOf(RecordOf(m_clbChosen, i)));
}

void CAlertPicker::UpdateAlertButtons()
{
    if (m_lbAvailable.GetCount() > 0) {
        m_btnAdd.EnableWindow(TRUE);
    } else {
        // The focus moves on before the button is disabled; a disabled button holding it would
        // leave the keyboard without a target.
        m_btnRemove.SetFocus();
        m_btnAdd.EnableWindow(FALSE);
    }
    if (m_clbChosen.GetCount() > 0) {
        m_btnRemove.EnableWindow(TRUE);
    } else {
        m_btnAdd.SetFocus();
        m_btnRemove.EnableWindow(FALSE);
    }
}

void CAlertPicker::UpdateChosenAlertButtons(int nSel)
{
    // The move buttons depend on both the selected row and the count, so this is called after each
    // change to either.
    UpdateMoveButtons(m_pPage, m_config.nUp, m_config.nDown, nSel, m_clbChosen.GetCount());
    if (m_clbChosen.GetCount() > 0) {
        m_btnRemove.EnableWindow(TRUE);
    } else {
        m_btnAdd.SetFocus();
        m_btnRemove.EnableWindow(FALSE);
    }
}

BOOL CAlertPicker::HasSelection(const CListBox& list)
{
    if (list.GetCurSel() >= 0)
        return TRUE;
    // The message is up to the page's configuration; the callers stop in either case.
    if (m_config.bAskForSelection)
        ShowMessageID(m_pPage, kNoSelection, MB_OK);
    return FALSE;
}

// An alert already chosen, or one whose id is chosen, stays where it is.
void CAlertPicker::OnAddAlert()
{
    if (!HasSelection(m_lbAvailable))
        return;
    const int nItem = m_lbAvailable.GetCurSel();
    const ZNBaseAttr* pRecord = RecordOf(m_lbAvailable, nItem);
    // The row stays in the available list; the focus goes to the remove button, since adding is
    // not possible here.
    if (FindChosen(IDOf(pRecord)) >= 0) {
        m_btnRemove.SetFocus();
        m_btnAdd.EnableWindow(FALSE);
        return;
    }
    const int nSel = m_clbChosen.GetCurSel();
    // The new row goes below the selected one: with row 1 selected it becomes row 2. Without a
    // selection, -1 appends it.
    const int nAt = m_clbChosen.InsertString(nSel < 0 ? -1 : nSel + 1, DecorateAlertName(NameOf(*pRecord), -1));
    m_clbChosen.SetItemData(nAt, reinterpret_cast<DWORD_PTR>(pRecord));
    // An added alert starts out ticked.
    m_clbChosen.SetCheck(nAt, 1);
    m_clbChosen.SetCurSel(nAt);
    UpdateChosenAlertButtons(nAt);
    const int nCount = m_lbAvailable.GetCount();
    // Picks the neighbour to select, counted before the deletion. With five rows, row 2 gives 3
    // and the last row, 4, gives 3; a single row gives itself.
    const int nNext = nCount == 1 ? nItem : nItem == nCount - 1 ? nItem - 1 : nItem + 1;
    m_lbAvailable.SetCurSel(nNext);
    if (nCount > 1 && FindChosen(IDOf(RecordOf(m_lbAvailable, nNext))) < 0) {
        m_btnAdd.EnableWindow(TRUE);
    } else {
        m_btnRemove.SetFocus();
        m_btnAdd.EnableWindow(FALSE);
    }
    // Deleted after the selection has moved off it. The button states are then settled from the
    // new count.
    m_lbAvailable.DeleteString(static_cast<UINT>(nItem));
    UpdateAlertButtons();
}

void CAlertPicker::OnRemoveAlert()
{
    if (!HasSelection(m_clbChosen))
        return;
    const int nItem = m_clbChosen.GetCurSel();
    const int nCount = m_clbChosen.GetCount();
    // Counted as the rows will stand after the deletion. With four rows, removing row 1 selects 1,
    // the row that moves up, and removing row 3 selects 2; removing the sole row gives -1.
    const int nNew = nCount == 1 ? -1 : nItem == nCount - 1 ? nItem - 1 : nItem;
    m_clbChosen.DeleteString(static_cast<UINT>(nItem));
    if (nNew >= 0)
        m_clbChosen.SetCurSel(nNew);
    // Refilling puts the removed alert back in its class order if the shown subcategory has it.
    // The refill also brings back the alerts still chosen, so they are taken out again next.
    FillAlertList(m_cbSubCategory.GetCurSel());
    RemoveChosenFromAvailable();
    UpdateChosenAlertButtons(nNew);
    UpdateAlertButtons();
}

void CAlertPicker::MoveChosenAlert(int nStep)
{
    if (!HasSelection(m_clbChosen))
        return;
    MoveCheckListEntry(m_clbChosen, nStep);
    // The selection is read again, as the move may have changed it.
    UpdateChosenAlertButtons(m_clbChosen.GetCurSel());
}

void CAlertPicker::OnCategoryChange()
{
    // Comes first because the filter reads the subcategory selection, which this resets to the
    // first entry; hence the 0 passed to FillAlertList.
    FillSubCategoryCombo();
    FilterAlertItems();
    FillAlertList(0);
    RemoveChosenFromAvailable();
    UpdateAlertButtons();
}

void CAlertPicker::OnSubCategoryChange()
{
    // The slot of the new subcategory is empty until the filter has run for it.
    FilterAlertItems();
    FillAlertList(m_cbSubCategory.GetCurSel());
    RemoveChosenFromAvailable();
    UpdateAlertButtons();
}

// Returns TRUE for a notification it has handled and FALSE for the rest, which the page can pass
// on. Id and code are tested together, since the codes of different control types overlap:
// LBN_SELCHANGE and CBN_SELCHANGE are both 1.
BOOL CAlertPicker::OnCommand(int nID, UINT nCode)
{
    if ((nID == m_config.nAvailable && nCode == LBN_DBLCLK) || (nID == m_config.nAdd && nCode == BN_CLICKED))
        OnAddAlert();
    else if (nID == m_config.nChosen && nCode == LBN_SELCHANGE)
        UpdateChosenAlertButtons(m_clbChosen.GetCurSel());
    else if (nID == m_config.nCategory && nCode == CBN_SELENDOK)
        OnCategoryChange();
    else if (nID == m_config.nSubCategory && nCode == CBN_SELENDOK)
        OnSubCategoryChange();
    else if (nCode == BN_CLICKED && nID == m_config.nRemove)
        OnRemoveAlert();
    else if (nCode == BN_CLICKED && nID == m_config.nUp)
        MoveChosenAlert(-1);
    else if (nCode == BN_CLICKED && nID == m_config.nDown)
        MoveChosenAlert(1);
    else
        return FALSE;
    return TRUE;
}

} // namespace wizpages
