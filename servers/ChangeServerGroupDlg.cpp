#include "servers/ChangeServerGroupDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "outside/MULog/MULog.h"
#include "servers/FeedSystemStatus.h"

namespace {
const CMULog s_log;
const int kLogInfo = 64;
const DWORD kButtonStyle = 0x1010;
const UINT kCurrentID = 1141;
const UINT kGroupsID = 1242;
const UINT kConfirm = 64972;
const UINT kSwitching = 64973;
}

BEGIN_MESSAGE_MAP(CChangeServerGroupDlg, CDialog)
    ON_CBN_SELENDOK(kGroupsID, OnSelEndOK)
END_MESSAGE_MAP()

CChangeServerGroupDlg::CChangeServerGroupDlg(std::shared_ptr<IServerGroupChangeSvc> pService, CWnd* pParent)
    : CDialog(IDD, pParent), m_pService(std::move(pService))
{
}

CString CChangeServerGroupDlg::FindGroupID(const std::vector<std::pair<CString, CString>>& groups,
    const CString& strText)
{
    for (const auto& group : groups)
        if (group.second.Find(strText) >= 0)
            return group.first;
    return CString();
}

BOOL CChangeServerGroupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnOK.SetXButtonStyle(kButtonStyle);
    m_btnCancel.SetXButtonStyle(kButtonStyle);
    m_wndGroups.SubclassDlgItem(kGroupsID, this);
    if (m_pService) {
        SetDlgItemText(kCurrentID, m_pService->CurrentServerGroupName());
        const std::vector<CString> ids = m_pService->OtherServerGroupIDs();
        const std::vector<CString> names = m_pService->OtherServerGroupNames();
        // Lists that do not pair up name no group at all.
        if (ids.size() == names.size())
            for (size_t i = 0; i < ids.size(); ++i) {
                m_groups.emplace_back(ids[i], names[i]);
                m_wndGroups.AddString(names[i]);
            }
    }
    if (m_wndGroups.GetCount() > 0) {
        m_wndGroups.SetCurSel(0);
        m_wndGroups.GetWindowText(m_strSelected);
    }
    m_wndGroups.SetFocus();
    return FALSE;
}

void CChangeServerGroupDlg::OnSelEndOK()
{
    m_strSelected.Empty();
    if (m_wndGroups.GetCurSel() != CB_ERR)
        m_wndGroups.GetLBText(m_wndGroups.GetCurSel(), m_strSelected);
}

void CChangeServerGroupDlg::OnOK()
{
    HandleChangeServerGroup();
}

void CChangeServerGroupDlg::HandleChangeServerGroup()
{
    if (GetFrameServices() == NULL || m_strSelected.IsEmpty() || !m_pService) {
        EndDialog(IDOK);
        return;
    }
    const CString strID = FindGroupID(m_groups, m_strSelected);
    s_log(kLogInfo).Write("CChangeServerGroupDlg::HandleChangeServerGroup() - NextServerGroupID: %s", (LPCTSTR)strID);
    if (IsFeedSwitching()) {
        ShowMessageStr(this, LoadResString(kSwitching), MB_OK);
        EndDialog(IDOK);
        return;
    }
    CString strAsk;
    strAsk.Format(LoadResString(kConfirm), (LPCTSTR)m_pService->CurrentServerGroupID(), (LPCTSTR)strID);
    if (ShowMessageStr(this, strAsk, MB_YESNO) != IDYES) {
        EndDialog(IDCANCEL);
        return;
    }
    m_strNextServerGroupID = strID;
    m_pService->HandleChangeServerGroup(strID);
    EndDialog(IDOK);
}
