#include "trade/TradeServiceDlg.h"

#include "trade/RUVUidList.h"

CTradeServiceDlg::CTradeServiceDlg(const RUVUidInfo& info, CWnd* pParent)
    : CDialog(TRADESERVICEDLG_IDD, pParent),
      m_strName(info.m_strDispName.IsEmpty() ? info.m_strTSID : info.m_strDispName), m_strCurrent(info.m_strCurUID)
{
    for (int i = 0; i < info.GetUIDCount(); ++i)
        m_uids.push_back(info.GetUIDAt(i));
}

BOOL CTradeServiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(TRADESERVICE_IDC_LIST, this);
    SetDlgItemText(TRADESERVICE_IDC_NAME, m_strName);
    for (const CString& strUID : m_uids) {
        const int nRow = m_list.AddString(strUID == m_strCurrent ? strUID + " *" : strUID);
        if (strUID == m_strCurrent)
            m_list.SetCurSel(nRow);
    }
    return TRUE;
}

void CTradeServiceDlg::OnOK()
{
    const int nRow = m_list.GetCurSel();
    if (nRow >= 0 && static_cast<size_t>(nRow) < m_uids.size())
        m_strChosen = m_uids[static_cast<size_t>(nRow)];
    CDialog::OnOK();
}
