#include "outside/muTitle/TitleListDlg.h"

#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muTitle/TitleEditDlg.h"
#include "platform/mfc.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CTitleListDlg, CDialog)

BEGIN_MESSAGE_MAP(CTitleListDlg, CDialog)
    ON_LBN_SELCHANGE(MU_IDC_TITLELIST, OnSelChange)
    ON_LBN_DBLCLK(MU_IDC_TITLELIST, OnEdit)
    ON_BN_CLICKED(MU_IDC_TITLERENAME, OnRename)
    ON_BN_CLICKED(MU_IDC_TITLENEW, OnNew)
    ON_BN_CLICKED(MU_IDC_TITLEEDIT, OnEdit)
    ON_BN_CLICKED(MU_IDC_TITLEUP, OnUp)
    ON_BN_CLICKED(MU_IDC_TITLEDOWN, OnDown)
    ON_BN_CLICKED(MU_IDC_TITLEDELETE, OnDelete)
END_MESSAGE_MAP()

CTitleListDlg::CTitleListDlg(const CMUTitleMgr& mgr, CWnd* pParent)
    : CDialog(MU_IDD_TITLELIST, pParent), m_mgr(mgr)
{
    for (int i = 0; i < mgr.GetCount(); ++i) {
        std::unique_ptr<CMUTitle> pTitle(mgr.GetTitle(i));
        m_titles.emplace_back();
        m_titles.back().Copy(*pTitle);
    }
}

void CTitleListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_TITLELIST, m_list);
}

BOOL CTitleListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillList(m_titles.empty() ? -1 : 0);
    return TRUE;
}

BOOL CTitleListDlg::IsUserRow(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_titles.size()) && !m_titles[static_cast<size_t>(nRow)].IsSystemTitle();
}

void CTitleListDlg::FillList(int nSelect)
{
    m_list.ResetContent();
    for (const CMUTitle& title : m_titles)
        m_list.AddString(title.GetDispName());
    m_list.SetCurSel(nSelect);
    UpdateControls();
}

void CTitleListDlg::UpdateControls()
{
    const int nRow = m_list.GetCurSel();
    const BOOL bUser = IsUserRow(nRow);
    SetDlgItemText(MU_IDC_TITLENAME, nRow >= 0 ? m_titles[static_cast<size_t>(nRow)].GetName() : CString());
    GetDlgItem(MU_IDC_TITLENAME)->EnableWindow(bUser);
    GetDlgItem(MU_IDC_TITLERENAME)->EnableWindow(bUser);
    GetDlgItem(MU_IDC_TITLEDELETE)->EnableWindow(bUser);
    GetDlgItem(MU_IDC_TITLEEDIT)->EnableWindow(nRow >= 0);
    GetDlgItem(MU_IDC_TITLEUP)->EnableWindow(bUser && IsUserRow(nRow - 1));
    GetDlgItem(MU_IDC_TITLEDOWN)->EnableWindow(bUser && IsUserRow(nRow + 1));
}

void CTitleListDlg::OnSelChange()
{
    UpdateControls();
}

void CTitleListDlg::OnRename()
{
    const int nRow = m_list.GetCurSel();
    if (!IsUserRow(nRow))
        return;
    CString strName;
    GetDlgItemText(MU_IDC_TITLENAME, strName);
    strName.Trim();
    if (strName.IsEmpty()) {
        AfxMessageBox(MU_IDS_TITLENONAME, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(MU_IDC_TITLENAME)->SetFocus();
        return;
    }
    m_titles[static_cast<size_t>(nRow)].SetName(strName);
    FillList(nRow);
}

CString CTitleListDlg::FreeUserID() const
{
    return CMUTitleMgr::NewUserTitleID([this](const CString& strID) {
        // Nor one the manager still holds, so that a page naming a deleted set
        // does not take up the new one.
        return std::unique_ptr<CMUTitle>(m_mgr.GetTitle(strID)) != nullptr
            || std::any_of(m_titles.begin(), m_titles.end(), [&](const CMUTitle& title) { return title.GetID() == strID; });
    });
}

void CTitleListDlg::OnNew()
{
    const int nCycle = m_titles.empty() ? 0 : m_titles.front().GetCycleTime();
    CTitleEditDlg dlg(m_mgr, CMUTitle(FreeUserID(), "", nCycle, FALSE), this);
    if (dlg.DoModal() != IDOK)
        return;
    m_titles.emplace_back();
    m_titles.back().Copy(dlg.GetTitle());
    FillList(static_cast<int>(m_titles.size()) - 1);
}

void CTitleListDlg::OnEdit()
{
    const int nRow = m_list.GetCurSel();
    if (nRow < 0)
        return;
    CTitleEditDlg dlg(m_mgr, m_titles[static_cast<size_t>(nRow)], this);
    if (dlg.DoModal() != IDOK)
        return;
    m_titles[static_cast<size_t>(nRow)].Copy(dlg.GetTitle());
    FillList(nRow);
}

void CTitleListDlg::Move(int nBy)
{
    const int nRow = m_list.GetCurSel();
    if (!IsUserRow(nRow) || !IsUserRow(nRow + nBy))
        return;
    std::swap(m_titles[static_cast<size_t>(nRow)], m_titles[static_cast<size_t>(nRow + nBy)]);
    FillList(nRow + nBy);
}

void CTitleListDlg::OnUp()
{
    Move(-1);
}

void CTitleListDlg::OnDown()
{
    Move(1);
}

void CTitleListDlg::OnDelete()
{
    const int nRow = m_list.GetCurSel();
    if (!IsUserRow(nRow))
        return;
    m_titles.erase(m_titles.begin() + nRow);
    FillList(std::min(nRow, static_cast<int>(m_titles.size()) - 1));
}
