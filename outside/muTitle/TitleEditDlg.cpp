#include "outside/muTitle/TitleEditDlg.h"

#include "outside/muTitle/MUTitleMgr.h"
#include "platform/mfc.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CTitleEditDlg, CDialog)

BEGIN_MESSAGE_MAP(CTitleEditDlg, CDialog)
    ON_CBN_SELCHANGE(MU_IDC_TITLEGROUPS, OnGroupChange)
    ON_LBN_SELCHANGE(MU_IDC_TITLECOLUMNS, OnColumnChange)
    ON_LBN_SELCHANGE(MU_IDC_TITLEFIELDS, OnColumnChange)
    ON_LBN_DBLCLK(MU_IDC_TITLEFIELDS, OnAdd)
    ON_BN_CLICKED(MU_IDC_TITLEADD, OnAdd)
    ON_BN_CLICKED(MU_IDC_TITLEUP, OnUp)
    ON_BN_CLICKED(MU_IDC_TITLEDOWN, OnDown)
    ON_BN_CLICKED(MU_IDC_TITLEDELETE, OnDelete)
END_MESSAGE_MAP()

CTitleEditDlg::CTitleEditDlg(const CMUTitleMgr& mgr, const CMUTitle& title, CWnd* pParent)
    : CDialog(MU_IDD_TITLEEDIT, pParent), m_mgr(mgr)
{
    m_title.Copy(title);
    MUTitleField field;
    for (int i = 0; title.GetTitleField(i, &field); ++i)
        m_columns.push_back(field);
}

CString CTitleEditDlg::ColumnText(const CMUTitleMgr& mgr, const MUTitleField& column)
{
    CString strText;
    for (int nField : column.m_nField) {
        if (nField <= 0)
            continue;
        CString strName = mgr.GetFieldName(nField);
        if (strName.IsEmpty())
            strName.Format("%d", nField);
        strText += strText.IsEmpty() ? strName : " / " + strName;
    }
    return strText;
}

void CTitleEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_TITLEGROUPS, m_comboGroups);
    DDX_Control(pDX, MU_IDC_TITLEFIELDS, m_listFields);
    DDX_Control(pDX, MU_IDC_TITLELINE, m_comboLine);
    DDX_Control(pDX, MU_IDC_TITLECOLUMNS, m_listColumns);
}

BOOL CTitleEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(MU_IDC_TITLENAME, m_title.GetName());
    SetDlgItemInt(MU_IDC_TITLECYCLE, static_cast<UINT>(std::max(m_title.GetCycleTime(), 0)), FALSE);
    // A system title keeps its name and cycle; only its columns change.
    GetDlgItem(MU_IDC_TITLENAME)->EnableWindow(!m_title.IsSystemTitle());
    GetDlgItem(MU_IDC_TITLECYCLE)->EnableWindow(!m_title.IsSystemTitle());
    CStringArray names;
    CUIntArray ids;
    m_mgr.GetFieldGroupNames(names, ids);
    for (int i = 0; i < names.GetSize(); ++i)
        m_comboGroups.SetItemData(m_comboGroups.AddString(names[i]), ids[i]);
    m_comboGroups.SetCurSel(0);
    CString strFormat;
    strFormat.LoadString(MU_IDS_TITLELINE);
    for (int nLine = 1; nLine <= MU_TITLE_LINES; ++nLine) {
        CString strLine;
        strLine.Format(strFormat, nLine);
        m_comboLine.AddString(strLine);
    }
    m_comboLine.SetCurSel(0);
    OnGroupChange();
    FillColumns(m_columns.empty() ? -1 : 0);
    return TRUE;
}

void CTitleEditDlg::OnGroupChange()
{
    m_listFields.ResetContent();
    const int nGroup = m_comboGroups.GetCurSel();
    CUIntArray fields;
    if (nGroup >= 0 && m_mgr.GetFieldGroupContent(static_cast<int>(m_comboGroups.GetItemData(nGroup)), fields)) {
        for (int i = 0; i < fields.GetSize(); ++i) {
            MUTitleField one = {{static_cast<int>(fields[i]), 0, 0}};
            m_listFields.SetItemData(m_listFields.AddString(ColumnText(m_mgr, one)), fields[i]);
        }
    }
    m_listFields.SetCurSel(fields.GetSize() > 0 ? 0 : -1);
    UpdateButtons();
}

void CTitleEditDlg::FillColumns(int nSelect)
{
    m_listColumns.ResetContent();
    for (const MUTitleField& column : m_columns)
        m_listColumns.AddString(ColumnText(m_mgr, column));
    m_listColumns.SetCurSel(nSelect);
    UpdateButtons();
}

void CTitleEditDlg::UpdateButtons()
{
    const int nCol = m_listColumns.GetCurSel();
    const int nLine = m_comboLine.GetCurSel();
    const int nCount = static_cast<int>(m_columns.size());
    // A lower line goes onto a column that is chosen; line 1 starts a new one.
    GetDlgItem(MU_IDC_TITLEADD)->EnableWindow(m_listFields.GetCurSel() >= 0 && (nLine <= 0 || nCol >= 0));
    GetDlgItem(MU_IDC_TITLEUP)->EnableWindow(nCol > 0);
    GetDlgItem(MU_IDC_TITLEDOWN)->EnableWindow(nCol >= 0 && nCol < nCount - 1);
    GetDlgItem(MU_IDC_TITLEDELETE)->EnableWindow(nCol >= 0);
}

void CTitleEditDlg::OnColumnChange()
{
    UpdateButtons();
}

void CTitleEditDlg::OnAdd()
{
    const int nRow = m_listFields.GetCurSel();
    if (nRow < 0)
        return;
    const int nField = static_cast<int>(m_listFields.GetItemData(nRow));
    const int nLine = std::max(m_comboLine.GetCurSel(), 0);
    int nCol = m_listColumns.GetCurSel();
    if (nLine == 0) {
        nCol = nCol >= 0 ? nCol + 1 : static_cast<int>(m_columns.size());
        m_columns.insert(m_columns.begin() + nCol, MUTitleField{{nField, 0, 0}});
    } else if (nCol >= 0) {
        m_columns[static_cast<size_t>(nCol)].m_nField[nLine] = nField;
    } else {
        return;
    }
    FillColumns(nCol);
}

void CTitleEditDlg::MoveColumn(int nBy)
{
    const int nCol = m_listColumns.GetCurSel();
    const int nTo = nCol + nBy;
    if (nCol < 0 || nTo < 0 || nTo >= static_cast<int>(m_columns.size()))
        return;
    std::swap(m_columns[static_cast<size_t>(nCol)], m_columns[static_cast<size_t>(nTo)]);
    FillColumns(nTo);
}

void CTitleEditDlg::OnUp()
{
    MoveColumn(-1);
}

void CTitleEditDlg::OnDown()
{
    MoveColumn(1);
}

void CTitleEditDlg::OnDelete()
{
    const int nCol = m_listColumns.GetCurSel();
    if (nCol < 0)
        return;
    m_columns.erase(m_columns.begin() + nCol);
    FillColumns(std::min(nCol, static_cast<int>(m_columns.size()) - 1));
}

void CTitleEditDlg::OnOK()
{
    CString strName;
    GetDlgItemText(MU_IDC_TITLENAME, strName);
    strName.Trim();
    CString strCycle;
    GetDlgItemText(MU_IDC_TITLECYCLE, strCycle);
    strCycle.Trim();
    char* pEnd = nullptr;
    const long nCycle = std::strtol(strCycle, &pEnd, 10);
    const BOOL bCycleOk = !strCycle.IsEmpty() && *pEnd == '\0' && nCycle >= 0 && nCycle <= MU_TITLE_CYCLE_MAX;
    if (strName.IsEmpty() || m_columns.empty() || !bCycleOk) {
        AfxMessageBox(MU_IDS_TITLEREFUSED, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(strName.IsEmpty() ? MU_IDC_TITLENAME : MU_IDC_TITLECYCLE)->SetFocus();
        return;
    }
    CMUTitle edited(m_title.GetID(), strName, static_cast<int>(nCycle), m_title.IsSystemTitle());
    for (const MUTitleField& column : m_columns)
        edited.AddTitleField(column);
    m_title.Copy(edited);
    CDialog::OnOK();
}
