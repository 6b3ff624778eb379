/*
 * Edits the display settings of the CAdvModeData that the enclosing sheet supplies. LoadData
 * copies the data into the controls. OnCommand writes the index, font size, type and check boxes
 * back as soon as they change, while the line width and the two font faces are read only in OnOK.
 * The handle of m_comboID serves throughout as the sign that the controls are attached, and
 * without it or the data the methods leave the settings alone.
 */
#include "modesettings/AdvDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "modesettings/AdvModeSheet.h"
#include "base/FontFaceCombos.h"
#include "modesettings/LineWidthCombo.h"
#include "panes/AdvModeData.h"

namespace {

constexpr int kIndex = 1242;
constexpr int kType1 = 1161;
constexpr int kType2 = 1162;
constexpr int kShowTitle = 1182;
constexpr int kOverlap = 1183;
constexpr int kFontSize = 1243;
constexpr int kLineWidth = 1244;
constexpr int kTextFace = 1245;
constexpr int kDigitFace = 1246;
constexpr int kSeparator = 1141;
constexpr UINT kFirstIndexName = 44005;
constexpr int kIndexCount = 10;

// Indices 11 and 12 have no chart type of their own.
bool IsFixedTypeIndex(int nAdvID)
{
    return nAdvID == 11 || nAdvID == 12;
}

} // namespace

BEGIN_MESSAGE_MAP(CAdvDisplayPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAdvDisplayPage::CAdvDisplayPage() : CModePropertyPage(ADV_DISPLAY_PAGE) {}

CAdvModeData* CAdvDisplayPage::GetAdvModeData() const
{
    auto* pSheet = dynamic_cast<CAdvModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetAdvModeData() : NULL;
}

void CAdvDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The five combos are attached together on the first exchange, so a handle in the first one
    // means that later exchanges have nothing to do.
    if (m_comboID.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, kIndex, m_comboID);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kLineWidth, m_comboLineWidth);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
}

BOOL CAdvDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // The control only marks a position: it is hidden, and OnPaint draws an etched line for it.
    ShowItem(kSeparator, FALSE);
    LoadData();
    return TRUE;
}

void CAdvDisplayPage::EnableOverlap()
{
    const int nSel = m_comboID.GetCurSel();
    // Overlap is open to index 1 alone. The test uses the row's item data, which is the index
    // itself, not the row number.
    EnableItem(kOverlap, nSel >= 0 && m_comboID.GetItemData(nSel) == 1);
}

void CAdvDisplayPage::LoadData()
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL || m_comboID.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    m_comboID.ResetContent();
    int nSelect = 0;
    for (int i = 0; i < kIndexCount; ++i) {
        m_comboID.SetItemData(m_comboID.AddString(LoadResString(kFirstIndexName + static_cast<UINT>(i))),
            static_cast<DWORD_PTR>(i + 1));
        // Rows count from 0 and indices from 1, so index 3 selects row 2; this relies on the combo
        // keeping the order of insertion. An index outside 1 to 10 leaves the first row selected.
        if (pData->GetAdvID() == i + 1)
            nSelect = i;
    }
    m_comboID.SetCurSel(nSelect);
    EnableOverlap();
    SetCheck(kType1, FALSE);
    SetCheck(kType2, FALSE);
    const bool bFixedType = IsFixedTypeIndex(pData->GetAdvID());
    EnableItem(kType1, !bFixedType);
    EnableItem(kType2, !bFixedType);
    // Loading changes the data here. It has to happen before the overlap box is set from the same
    // value below.
    if (bFixedType)
        pData->SetOverlap(0);
    const int nType = bFixedType ? 2 : pData->GetType();
    // Both buttons were cleared above, so a type other than 1 or 2 leaves neither checked.
    if (nType == 1 || nType == 2)
        SetCheck(nType == 1 ? kType1 : kType2, TRUE);
    SetCheck(kShowTitle, pData->GetShowTitle());
    SetCheck(kOverlap, pData->GetOverlap());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    LoadLineWidthCombo(m_comboLineWidth, pData->GetLineWidth());
}

BOOL CAdvDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    CAdvModeData* pData = GetAdvModeData();
    // lParam is 0 for menu and accelerator commands, which do not come from a control.
    if (pData == NULL || lParam == 0 || m_comboID.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE && nID == kIndex && m_comboID.GetCurSel() >= 0) {
        pData->SetAdvID(static_cast<int>(m_comboID.GetItemData(m_comboID.GetCurSel())));
        // The list offers only indices 1 to 10, so any choice ends the fixed type that disabled
        // the type buttons. EnableOverlap then narrows the overlap box again.
        for (int nItem : {kType1, kType2, kOverlap})
            EnableItem(nItem, TRUE);
        EnableOverlap();
        return TRUE;
    }
    if (nCode == CBN_SELCHANGE && nID == kFontSize) {
        pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kType1 || nID == kType2)
        pData->SetType(IsChecked(kType1) && !IsChecked(kType2) ? 1 : 2);
    else if (nID == kShowTitle)
        pData->SetShowTitle(IsChecked(kShowTitle));
    else if (nID == kOverlap)
        pData->SetOverlap(IsChecked(kOverlap));
    else
        return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

void CAdvDisplayPage::OnOK()
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL || m_comboID.GetSafeHwnd() == NULL)
        return;
    // Widths start at 1, so row 2 is stored as 3.
    pData->SetLineWidth(m_comboLineWidth.GetCurSel() + 1);
    CString strFace;
    if (m_comboText.GetCurSel() >= 0)
        m_comboText.GetLBText(m_comboText.GetCurSel(), strFace);
    pData->SetTextFontFace(strFace);
    // Emptied so that a digit combo without a selection does not store the text face read above.
    strFace.Empty();
    if (m_comboDigit.GetCurSel() >= 0)
        m_comboDigit.GetLBText(m_comboDigit.GetCurSel(), strFace);
    pData->SetDigitFontFace(strFace);
}

void CAdvDisplayPage::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kSeparator, 7);
}
