#include "html/ColorConventionDlg.h"

#include "outside/muUI/MyXTColorPopup.h"

namespace {
const UINT kFirstCombo = 1242;
const UINT kSecondCombo = 1243;
const UINT kRedGreenRadio = 1161;
const UINT kGreenRedRadio = 1162;
const UINT kOwnPairRadio = 1163;
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const int kPaletteCount = 6;
} // namespace

CString ColorToHexText(COLORREF clr)
{
    CString strText;
    strText.Format("%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return strText;
}

CColorSwatchCombo::CColorSwatchCombo() : m_clr(0) {}

void CColorSwatchCombo::SetColor(COLORREF clr)
{
    m_clr = clr;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CColorSwatchCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight += 4;
}

void CColorSwatchCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    rc.DeflateRect(0, 1);
    rc.DeflateRect(2, 2);
    pDC->FillSolidRect(rc, m_clr);
    pDC->FrameRect(rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

BEGIN_MESSAGE_MAP(CColorConventionDlg, CDialog)
    ON_BN_CLICKED(kRedGreenRadio, OnRedGreen)
    ON_BN_CLICKED(kGreenRedRadio, OnGreenRed)
    ON_BN_CLICKED(kOwnPairRadio, OnOwnPair)
    ON_CBN_DROPDOWN(kFirstCombo, OnDropFirst)
    ON_CBN_DROPDOWN(kSecondCombo, OnDropSecond)
    ON_MESSAGE(MYXTCP_PICKED, OnColorPicked)
    ON_MESSAGE(MYXTCP_CLOSED, OnColorClosed)
END_MESSAGE_MAP()

CColorConventionDlg::CColorConventionDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_nConvention(RedGreen), m_clrFirst(kRed), m_clrSecond(kGreen), m_nOpenCombo(-1)
{
    m_first.SetColor(kRed);
    m_second.SetColor(kGreen);
}

BOOL CColorConventionDlg::SetFieldList(int nCount, const CFieldColorEntry* pEntries)
{
    if (nCount < 1 || pEntries == NULL)
        return FALSE;
    m_fields.assign(pEntries, pEntries + nCount);
    return TRUE;
}

BOOL CColorConventionDlg::SetPalette(int nIndex, int nCount, const COLORREF* pColors, COLORREF clrValue)
{
    if (nIndex < 0 || nIndex >= kPaletteCount || nCount <= 0 || pColors == NULL)
        return FALSE;
    m_palettes[static_cast<size_t>(nIndex)].colors.assign(pColors, pColors + nCount);
    m_palettes[static_cast<size_t>(nIndex)].clrValue = clrValue;
    return TRUE;
}

int CColorConventionDlg::GetPaletteCount(int nIndex) const
{
    return nIndex >= 0 && nIndex < kPaletteCount ? static_cast<int>(m_palettes[static_cast<size_t>(nIndex)].colors.size())
                                                 : 0;
}

void CColorConventionDlg::GetColorTexts(CString& strFirst, CString& strSecond) const
{
    strFirst = ColorToHexText(m_clrFirst);
    strSecond = ColorToHexText(m_clrSecond);
}

void CColorConventionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFirstCombo, m_first);
    DDX_Control(pDX, kSecondCombo, m_second);
}

BOOL CColorConventionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Each swatch shows its one item.
    for (CColorSwatchCombo* pCombo : {&m_first, &m_second}) {
        pCombo->ResetContent();
        pCombo->AddString("");
        pCombo->SetCurSel(0);
    }
    const UINT radios[] = {kRedGreenRadio, kGreenRedRadio, kOwnPairRadio};
    for (UINT nRadio : radios)
        CheckDlgButton(nRadio, BST_UNCHECKED);
    if (m_nConvention >= RedGreen && m_nConvention <= OwnPair)
        CheckDlgButton(radios[m_nConvention], BST_CHECKED);
    return TRUE;
}

void CColorConventionDlg::SetPair(COLORREF clrFirst, COLORREF clrSecond)
{
    m_first.SetColor(clrFirst);
    m_second.SetColor(clrSecond);
}

void CColorConventionDlg::OnRedGreen()
{
    m_nConvention = RedGreen;
    SetPair(kRed, kGreen);
}

void CColorConventionDlg::OnGreenRed()
{
    m_nConvention = GreenRed;
    SetPair(kGreen, kRed);
}

void CColorConventionDlg::OnOwnPair()
{
    m_nConvention = OwnPair;
}

void CColorConventionDlg::OnDropFirst()
{
    OpenPopup(m_first);
}

void CColorConventionDlg::OnDropSecond()
{
    OpenPopup(m_second);
}

void CColorConventionDlg::OpenPopup(CColorSwatchCombo& combo)
{
    m_nOpenCombo = combo.GetDlgCtrlID();
    combo.ShowDropDown(FALSE);
    CRect rc;
    combo.GetDroppedControlRect(&rc);
    rc.DeflateRect(1, 1);
    const Palette& palette = m_palettes[0];
    auto* pPopup = new CMyXTColorPopup(TRUE, 0);
    if (!pPopup->Create(rc, this, static_cast<int>(palette.colors.size()), palette.colors.data(), combo.GetColor(), kWhite)) {
        delete pPopup;
        m_nOpenCombo = -1;
        return;
    }
    pPopup->SetFocus();
}

LRESULT CColorConventionDlg::OnColorPicked(WPARAM wParam, LPARAM)
{
    const COLORREF clr = static_cast<COLORREF>(wParam);
    if (m_nOpenCombo == static_cast<int>(kFirstCombo)) {
        m_first.SetColor(clr);
        m_clrFirst = clr;
    } else if (m_nOpenCombo == static_cast<int>(kSecondCombo)) {
        m_second.SetColor(clr);
        m_clrSecond = clr;
    }
    m_nOpenCombo = -1;
    TellParent(MYXTCP_PICKED);
    return 0;
}

LRESULT CColorConventionDlg::OnColorClosed(WPARAM, LPARAM)
{
    m_nOpenCombo = -1;
    TellParent(MYXTCP_CLOSED);
    return 0;
}

void CColorConventionDlg::TellParent(UINT nCode)
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

void CColorConventionDlg::OnOK()
{
    if (m_nConvention == RedGreen) {
        m_clrFirst = kRed;
        m_clrSecond = kGreen;
    } else if (m_nConvention == GreenRed) {
        m_clrFirst = kGreen;
        m_clrSecond = kRed;
    } else {
        m_clrFirst = m_first.GetColor();
        m_clrSecond = m_second.GetColor();
    }
    CDialog::OnOK();
}
