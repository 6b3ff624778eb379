/*
 * Lets the user choose a line and a fill colour on two pickers and carries them in and out through
 * a CToolLineStyle. Colours, defaults and the fill switch must be set before the dialog opens,
 * because OnInitDialog copies them into the controls once.
 */
#include "charts/tools/ToolColorDlg.h"

#include "platform/kit/XTThemeManager.h"
#include "platform/mfc/DataExchange.h"

BEGIN_MESSAGE_MAP(CToolColorDlg, CDialog)
    ON_CONTROL(CPN_XT_SELENDOK, CToolColorDlg::IDC_LINE, OnColorChosen)
    ON_CONTROL(CPN_XT_SELENDOK, CToolColorDlg::IDC_FILL, OnColorChosen)
END_MESSAGE_MAP()

namespace {
// The picker style the dialog's pickers take, and the kit theme it sets.
const DWORD kPickerStyle = 0x40;
const int kPickerTheme = XT_THEME_OFFICEXP;
} // namespace

CToolColorDlg::CToolColorDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CToolColorDlg::SetColors(const CToolLineStyle& style)
{
    m_crLine = static_cast<COLORREF>(style.crLine);
    m_crFill = static_cast<COLORREF>(style.crFill);
}

void CToolColorDlg::SetDefaultColors(COLORREF crLine, COLORREF crFill)
{
    m_crDefaultLine = crLine;
    m_crDefaultFill = crFill;
}

void CToolColorDlg::EnableFillColor(BOOL bEnable)
{
    m_bFillEnabled = bEnable;
}

void CToolColorDlg::GetColors(CToolLineStyle& style) const
{
    style.crLine = static_cast<int>(m_crLine);
    style.crFill = static_cast<int>(m_crFill);
}

void CToolColorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first pass subclasses both controls, and the colour exchange below works on them.
    DDX_Control(pDX, IDC_LINE, m_pickLine);
    DDX_Control(pDX, IDC_FILL, m_pickFill);
    DDX_XTColorPicker(pDX, IDC_LINE, m_crLine);
    DDX_XTColorPicker(pDX, IDC_FILL, m_crFill);
}

BOOL CToolColorDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which gives the pickers their windows; styling
    // them earlier would have no window to act on.
    CDialog::OnInitDialog();
    m_pickLine.ModifyCPStyle(0, kPickerStyle);
    m_pickFill.ModifyCPStyle(0, kPickerStyle);
    XTThemeManager()->SetTheme(kPickerTheme);
    m_pickLine.SetDefaultColor(m_crDefaultLine);
    m_pickLine.SetColor(m_crLine);
    m_pickFill.SetDefaultColor(m_crDefaultFill);
    m_pickFill.SetColor(m_crFill);
    UpdateData(FALSE);
    if (!m_bFillEnabled) {
        // The disabled fill colour keeps its value, so GetColors writes back what SetColors
        // brought in.
        if (CWnd* pLabel = GetDlgItem(IDC_FILL_LABEL))
            pLabel->EnableWindow(FALSE);
        m_pickFill.EnableWindow(FALSE);
    }
    return TRUE;
}

void CToolColorDlg::OnColorChosen()
{
    // Each pick reaches the members at once, before OK is pressed.
    UpdateData(TRUE);
}
