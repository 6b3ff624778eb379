/*
 * Shows the trigger sources in a check list and keeps their states in m_items. SetItems has to
 * come before the dialog opens, because OnInitDialog builds the rows from m_items. From then on
 * each check change rebuilds m_items from the rows, and GetCheckedItems reads m_items rather than
 * the control.
 */
#include "panes/quote/TriggerSourceDlg.h"

BEGIN_MESSAGE_MAP(CTriggerSourceDlg, CDialog)
    ON_CONTROL(CLBN_CHKCHANGE, TRIGGERSOURCEDLG_LIST, OnCheckChange)
END_MESSAGE_MAP()

CTriggerSourceDlg::CTriggerSourceDlg(CWnd* pParent)
    : CDialog(TRIGGERSOURCEDLG_IDD, pParent)
{
}

void CTriggerSourceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, TRIGGERSOURCEDLG_LIST, m_list);
}

int CTriggerSourceDlg::GetCheckedItems(CItems& items) const
{
    items.clear();
    for (const auto& item : m_items)
        if (item.second != -1)
            items.push_back(item);
    return static_cast<int>(m_items.size());
}

BOOL CTriggerSourceDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_list to its control; rows can't be added
    // before that.
    CDialog::OnInitDialog();
    if (m_list.GetSafeHwnd() != NULL)
        m_list.ResetContent();
    for (const auto& item : m_items) {
        // The returned index is used because a sorted list box may not put the row last.
        const int nIndex = m_list.AddString(item.first);
        if (item.second == -1)
            m_list.Enable(nIndex, FALSE);
        else
            m_list.SetCheck(nIndex, item.second);
    }
    CenterWindow();
    return TRUE;
}

void CTriggerSourceDlg::OnCheckChange()
{
    m_items.clear();
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetCheck(i) != 0) {
            CString strText;
            m_list.GetText(i, strText);
            m_items.emplace_back(strText, m_list.GetCheck(i));
        }
}

void CTriggerSourceDlg::OnOK()
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetCheck(i) != 0 && m_list.IsEnabled(i)) {
            BringWindowToTop();
            CDialog::OnOK();
            return;
        }
    if (m_onNothingChecked)
        m_onNothingChecked();
}
