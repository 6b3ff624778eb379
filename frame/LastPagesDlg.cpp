#include "frame/LastPagesDlg.h"

CLastPagesDlg::CLastPagesDlg(CWnd* pOwner) : CDialog(IDD_LAST_PAGES, pOwner), m_pOwner(pOwner) {}

void CLastPagesDlg::SetPairs(const CStringArray& arrPairs)
{
    m_arrPairs.Copy(arrPairs);
}

CString CLastPagesDlg::PairText(int nPair) const
{
    return m_arrPairs[nPair * 2] + ";" + m_arrPairs[nPair * 2 + 1];
}

void CLastPagesDlg::ChooseAll()
{
    m_arrChosen.RemoveAll();
    for (int i = 0; i < GetPairCount(); ++i)
        if (!m_arrPairs[i * 2].IsEmpty() && !m_arrPairs[i * 2 + 1].IsEmpty())
            m_arrChosen.Add(PairText(i));
}

BOOL CLastPagesDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_LAST_PAGES, pParent);
}

BOOL CLastPagesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_list.SubclassDlgItem(IDC_LAST_PAGES_LIST, this))
        return TRUE;
    for (int i = 0; i < GetPairCount(); ++i) {
        int nItem = m_list.AddString(m_arrPairs[i * 2]);
        m_list.SetCheck(nItem, 1);
    }
    return TRUE;
}

void CLastPagesDlg::OnOK()
{
    m_arrChosen.RemoveAll();
    for (int i = 0; i < GetPairCount() && m_list.GetSafeHwnd() != NULL; ++i)
        if (m_list.GetCheck(i) == 1)
            m_arrChosen.Add(PairText(i));
    Finish();
}

// Cancel opens nothing, but the owner still takes the dialog back.
void CLastPagesDlg::OnCancel()
{
    m_arrChosen.RemoveAll();
    Finish();
}

void CLastPagesDlg::Finish()
{
    CWnd* pOwner = m_pOwner;
    DestroyWindow();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->PostMessage(WM_COMMAND, ID_OPEN_CHOSEN_LAST_PAGES);
}

// The owner deletes the object when it handles 6014.
void CLastPagesDlg::PostNcDestroy() {}
