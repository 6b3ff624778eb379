#include "frame/FAPSymbolComboBox.h"

#include "base/SysParam.h"
#include "frame/FAPSymbolComboBoxList.h"
#include "frame/SymbolRanking.h"
#include "frame/SymbolSearchEdit.h"

IMPLEMENT_SERIAL(CFAPSymbolComboBox, CSymbolComboBox, VERSIONABLE_SCHEMA | 18)

namespace {
const char* const kSeparatorRow = "-";
const char* const kMoreRow = ">";
}

CFAPSymbolComboBox::CFAPSymbolComboBox(CWnd* pOwner)
{
    m_pOwner = pOwner;
    auto* pList = new CFAPSymbolComboBoxList(pOwner);
    pList->AttachBox(this);
    // The list is made at its first drop: its window and the font it
    // measures would cost every start for a list the first frame never shows.
    SetComboBoxList(pList);
}

CSymbolSearchEdit* CFAPSymbolComboBox::GetSearchEdit() const
{
    return DYNAMIC_DOWNCAST(CSymbolSearchEdit, GetEditCtrl());
}

CXTPControlComboBoxEditCtrl* CFAPSymbolComboBox::CreateEditControl()
{
    return new CSymbolSearchEdit;
}

CXTPControl* CFAPSymbolComboBox::Clone(BOOL bRecursive)
{
    auto* pClone = new CFAPSymbolComboBox(m_pOwner);
    pClone->Copy(this, bRecursive);
    return pClone;
}

BOOL CFAPSymbolComboBox::AddRecentRows(const CString& strText, CStringArray& arrRows)
{
    if (auto* pList = DYNAMIC_DOWNCAST(CFAPSymbolComboBoxList, GetComboBoxList()))
        pList->SetHighlightText(strText);
    CStringArray arrRecent;
    CollectRecent(strText, arrRecent);
    SortSearchResults(arrRecent, arrRows, strText);
    return arrRecent.GetSize() > 0;
}

void CFAPSymbolComboBox::FillFromRecent(LPCTSTR pszText)
{
    CStringArray arrRows;
    AddRecentRows(pszText != NULL ? pszText : "", arrRows);
    SetRows(arrRows);
}

void CFAPSymbolComboBox::FillWithResults(LPCTSTR pszText, const CStringArray& results)
{
    CString strText = pszText != NULL ? pszText : "";
    CStringArray arrRows;
    BOOL bRecent = AddRecentRows(strText, arrRows);
    if (results.GetSize() > 0) {
        if (bRecent)
            arrRows.Add(kSeparatorRow);
        int nAdded = 0;
        for (INT_PTR i = 0; i < results.GetSize(); ++i) {
            if (nAdded == kMaxShown) {
                arrRows.Add(kMoreRow);
                break;
            }
            if (SymbolMatchesText(results[i], strText)) {
                arrRows.Add(results[i]);
                ++nAdded;
            }
        }
    }
    SetRows(arrRows);
}

void CFAPSymbolComboBox::OnEditChanged()
{
    CXTPControlComboBox::OnEditChanged();
    if (IsRowSelected())
        return;
    m_nCurSel = -1;
    if (CSymbolSearchEdit* pEdit = GetSearchEdit())
        pEdit->RestartSearchTimer();
    if (GetSysParam()->GetRemRecentSymbol() && !IsListDropped())
        DropList();
}

void CFAPSymbolComboBox::PrepareDropDown()
{
    if (CSymbolSearchEdit* pEdit = GetSearchEdit())
        pEdit->StartSearch(this, GetEditText());
}
