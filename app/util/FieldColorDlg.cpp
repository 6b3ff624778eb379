/*
 * Lets the user set colours per field, showing the fields one group at a time. OnInitDialog fills
 * the group box with names and keeps each group's id as item data; a choice there goes through
 * RowsOfGroup, which turns the id into indexes into m_rows for ShowLines. The rows themselves stay
 * in m_rows whichever group is shown.
 */
#include "app/util/FieldColorDlg.h"

#include "outside/muTitle/MUTitleMgr.h"
#include "app/util/SymbolLookup.h"

namespace {

const int kGroups = 1242;
const char kWidestName[] = "國國國國國國%";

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
    // Maps a field id to its row; emplace keeps the first row if an id occurs twice. The result
    // follows the group's order: with rows for fields 5, 7, 9 and a group of 9, 5, it is 2, 0,
    // provided neither field is excluded.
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
    for (INT_PTR i = 0; i < names.GetSize() && i < ids.GetSize(); ++i) {
        // AddString returns where the item landed, which in a sorted box differs from i, so the id
        // is attached by that index.
        const int nItem = m_groups.AddString(names[i]);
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
    const int nItem = m_groups.GetCurSel();
    if (nItem >= 0)
        ShowLines(RowsOfGroup(static_cast<int>(m_groups.GetItemData(nItem))));
}

void CFieldColorDlg::ResetRows()
{
    for (ColorRow& row : m_rows) {
        for (DWORD& clr : row.colors)
            clr = CLC_NOCOLOR;
    }
}

COLORREF CFieldColorDlg::GetDefaultColor(int) const
{
    return CLC_NOCOLOR;
}
