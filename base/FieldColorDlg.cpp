/*
 * Lets the user pick a field group in a combo and shows only the colour rows of that group's
 * fields. The title manager supplies the groups and their fields; RowsOfGroup turns a group into
 * indexes into m_rows, which go to ShowLines both at the start and on each choice.
 */
#include "base/FieldColorDlg.h"

#include "outside/muTitle/MUTitleMgr.h"

#include <map>

namespace {

const int kGroups = 1242;
// The first column is as wide as this sample, whatever names the rows hold.
const char kWidestName[] = "國國國國國國%";

// Fields the dialog leaves out.
BOOL IsExcludedFieldID(int nFieldID)
{
    switch (nFieldID) {
    case 1: case 2: case 3: case 47: case 80: case 81: case 99: case 100: case 126: case 129: case 132:
    case 134: case 135: case 152: case 153: case 155: case 156: case 157: case 160: case 161: case 164:
    case 168: case 253:
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CFieldColorDlg, CColorRowsDlg)
    ON_CBN_SELENDOK(kGroups, OnGroupChosen)
END_MESSAGE_MAP()

CFieldColorDlg::CFieldColorDlg(CWnd* pParent, CMUTitleMgr* pTitles)
    : CColorRowsDlg(FIELDCOLORDLG_IDD, pParent), m_pTitles(pTitles)
{
}

std::vector<int> CFieldColorDlg::RowsOfGroup(int nGroupID) const
{
    std::vector<int> rows;
    CUIntArray fields;
    if (m_pTitles == nullptr || !m_pTitles->GetFieldGroupContent(nGroupID, fields))
        return rows;
    // An index by field ID saves searching all rows for each field; emplace keeps the first row if
    // an ID occurs twice.
    std::map<DWORD, int> rowOfField;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        rowOfField.emplace(m_rows[static_cast<size_t>(i)].dwID, i);
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        const auto it = rowOfField.find(fields[i]);
        if (!IsExcludedFieldID(static_cast<int>(fields[i])) && it != rowOfField.end())
            rows.push_back(it->second);
    }
    return rows;
}

BOOL CFieldColorDlg::OnInitDialog()
{
    CColorRowsDlg::OnInitDialog();
    m_groups.SubclassDlgItem(kGroups, this);
    CStringArray names;
    CUIntArray ids;
    if (m_pTitles != nullptr)
        m_pTitles->GetFieldGroupNames(names, ids);
    // Names and ids are parallel arrays, so the loop stops at the shorter one.
    for (INT_PTR i = 0; i < names.GetSize() && i < ids.GetSize(); ++i) {
        const int nItem = m_groups.AddString(names[i]);
        // The group ID is stored with the item at the position AddString returned, so
        // OnGroupChosen does not depend on the combo's order.
        m_groups.SetItemData(nItem, ids[i]);
    }
    m_groups.SetCurSel(0);
    ShowLines(RowsOfGroup(0));
    SizeColumns();
    return TRUE;
}

int CFieldColorDlg::MeasureFirstColumn()
{
    CClientDC dc(&GetList());
    CFont* pOld = dc.SelectObject(GetList().GetFont());
    const int nWidth = dc.GetTextExtent(kWidestName).cx;
    dc.SelectObject(pOld);
    return nWidth;
}

void CFieldColorDlg::OnGroupChosen()
{
    // GetCurSel gives -1 when nothing is selected; the rows shown then stay.
    const int nItem = m_groups.GetCurSel();
    if (nItem >= 0)
        ShowLines(RowsOfGroup(static_cast<int>(m_groups.GetItemData(nItem))));
}

// Clears all held rows, not just those of the group on show.
void CFieldColorDlg::ResetRows()
{
    for (ColorRow& row : m_rows) {
        for (DWORD& clr : row.colors)
            clr = CLC_NOCOLOR;
    }
}

// The column does not matter: each one defaults to the same value that ResetRows writes, and the
// two should stay in step.
COLORREF CFieldColorDlg::GetDefaultColor(int) const
{
    return CLC_NOCOLOR;
}
