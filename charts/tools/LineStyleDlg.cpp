/*
 * Edits a pen style and width through two combo boxes: SetLineStyle fills the members before the
 * dialog opens, the change handlers update them, and GetLineStyle can read them once the windows
 * are gone.
 */
#include "charts/tools/LineStyleDlg.h"

#include "platform/mfc/DataExchange.h"

BEGIN_MESSAGE_MAP(CLineStyleDlg, CDialog)
    ON_CBN_SELCHANGE(CLineStyleDlg::IDC_STYLE, OnStyleChange)
    ON_CBN_SELCHANGE(CLineStyleDlg::IDC_WIDTH, OnWidthChange)
END_MESSAGE_MAP()

namespace {

// The items when the template brings none, and the selection field as high as their text.
void FillCombo(CComboBox& combo, const char* const* ppszItems, int nCount, int nSelect)
{
    if (combo.GetCount() == 0)
        for (int i = 0; i < nCount; ++i)
            combo.AddString(ppszItems[i]);
    CClientDC dc(&combo);
    CFont* pOld = dc.SelectObject(combo.GetFont());
    const int nHeight = dc.GetTextExtent(CString("1")).cy;
    dc.SelectObject(pOld);
    // Item -1 means the selection field, not a list row.
    combo.SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), nHeight);
    // An index of -1 clears the selection. Setting it from code sends no CBN_SELCHANGE, so the
    // stored value survives.
    combo.SetCurSel(nSelect);
}

} // namespace

CLineStyleDlg::CLineStyleDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CLineStyleDlg::SetLineStyle(const CToolLineStyle& style)
{
    m_nPenStyle = style.nPenStyle;
    m_nWidth = style.nWidth;
}

void CLineStyleDlg::GetLineStyle(CToolLineStyle& style) const
{
    style.nPenStyle = m_nPenStyle;
    style.nWidth = m_nWidth;
}

void CLineStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE, m_comboStyle);
    DDX_Control(pDX, IDC_WIDTH, m_comboWidth);
}

BOOL CLineStyleDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the combo members; FillCombo needs their
    // windows.
    CDialog::OnInitDialog();
    static const char* const kStyles[] = {"0", "1", "2", "3", "4"};
    static const char* const kWidths[] = {"1", "2", "3", "4", "5"};
    FillCombo(m_comboStyle, kStyles, 5, m_nPenStyle >= 0 && m_nPenStyle <= 4 ? m_nPenStyle : -1);
    FillCombo(m_comboWidth, kWidths, 5, m_nWidth >= 1 && m_nWidth <= 5 ? m_nWidth - 1 : -1);
    UpdateData(FALSE);
    return TRUE;
}

void CLineStyleDlg::OnStyleChange()
{
    m_nPenStyle = m_comboStyle.GetCurSel();
}

void CLineStyleDlg::OnWidthChange()
{
    // List index 0 is width 1, so index 2 gives 3.
    m_nWidth = m_comboWidth.GetCurSel() + 1;
}
