#include "base/RestorePagesDlg.h"

CRestorePagesDlg::CRestorePagesDlg(CWnd* pOwner) : CDialog(RESTOREPAGESDLG_IDD, pOwner), m_pOwner(pOwner) {}

void CRestorePagesDlg::SetPairs(const CStringArray& arrPairs)
{
    m_arrPages.Copy(arrPairs);
}

CString CRestorePagesDlg::PairText(int nPair) const
{
    return m_arrPages[nPair * 2] + ";" + m_arrPages[nPair * 2 + 1];
}

void CRestorePagesDlg::ChooseAll()
{
    m_arrChosen.RemoveAll();
    for (int i = 0; i < GetPairCount(); ++i)
        if (!m_arrPages[i * 2].IsEmpty() && !m_arrPages[i * 2 + 1].IsEmpty())
            m_arrChosen.Add(PairText(i));
}

BOOL CRestorePagesDlg::Show(CWnd* pParent)
{
    if (!CDialog::Create(RESTOREPAGESDLG_IDD, pParent))
        return FALSE;
    ShowWindow(SW_SHOW);
    CenterWindow(pParent);
    return TRUE;
}

BOOL CRestorePagesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_lstPages.SubclassDlgItem(RESTOREPAGESDLG_LIST, this))
        return TRUE;
    m_lstPages.ResetContent();
    for (int i = 0; i < GetPairCount(); ++i) {
        if (m_arrPages[i * 2].IsEmpty() || m_arrPages[i * 2 + 1].IsEmpty())
            continue;
        const int nItem = m_lstPages.AddString(m_arrPages[i * 2]);
        m_lstPages.SetItemData(nItem, static_cast<DWORD_PTR>(i));
        m_lstPages.SetCheck(nItem, 1);
    }
    return TRUE;
}

// An entry names its pair by its item data: pairs without a title or an
// address have no entry, so entries and pairs need not line up.
void CRestorePagesDlg::OnOK()
{
    m_arrChosen.RemoveAll();
    for (int i = 0; m_lstPages.GetSafeHwnd() != NULL && i < m_lstPages.GetCount(); ++i)
        if (m_lstPages.GetCheck(i) == 1)
            m_arrChosen.Add(PairText(static_cast<int>(m_lstPages.GetItemData(i))));
    Finish();
}

// Cancel opens nothing, but the owner still takes the dialog back.
void CRestorePagesDlg::OnCancel()
{
    m_arrChosen.RemoveAll();
    Finish();
}

void CRestorePagesDlg::Finish()
{
    CWnd* pOwner = m_pOwner;
    DestroyWindow();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->PostMessage(WM_COMMAND, ID_OPEN_CHOSEN_LAST_PAGES);
}

// The owner deletes the object when it handles 6014.
void CRestorePagesDlg::PostNcDestroy() {}
