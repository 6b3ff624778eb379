/*
 * Shows the news pane's layout, speed, font and caption settings and writes them back in one go.
 * LoadData turns the stored numbers into radio buttons and combo indexes, and SaveData reverses
 * that. Between the two, clicks change only the controls, with EnableSpeed keeping the speed combo
 * in step with the layout. Both methods use the speed combo's window as the sign that OnInitDialog
 * has attached the controls.
 */
#include "modesettings/NewsDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/NewsModeSheet.h"
#include "panes/news/NewsModeData.h"

namespace {

const UINT kSpeedText = 44002;
constexpr int kSeparators[] = {1141, 1142};

} // namespace

BEGIN_MESSAGE_MAP(CNewsDisplayPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CNewsDisplayPage::CNewsDisplayPage() : CModePropertyPage(NEWS_DISPLAY_PAGE) {}

CNewsModeData* CNewsDisplayPage::GetNewsModeData() const
{
    auto* pSheet = dynamic_cast<CNewsModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetNewsModeData() : NULL;
}

BOOL CNewsDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // The combos must be attached before LoadData, which returns early while the speed combo has
    // no window.
    m_comboSpeed.SubclassDlgItem(SPEED_ID, this);
    m_comboSize.SubclassDlgItem(FONT_SIZE_ID, this);
    m_comboFace.SubclassDlgItem(TEXT_FACE_ID, this);
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    LoadData();
    return TRUE;
}

void CNewsDisplayPage::EnableSpeed()
{
    // With none of the three buttons checked, the combo keeps its present state.
    if (IsChecked(LIST_ONLY_ID) || IsChecked(LIST_AND_ARTICLE_ID))
        EnableItem(SPEED_ID, FALSE);
    else if (IsChecked(TICKER_ID))
        EnableItem(SPEED_ID, TRUE);
}

void CNewsDisplayPage::LoadData()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || m_comboSpeed.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboFace, NULL);
    // A stored type outside 1 to 3 leaves all three buttons clear, and SaveData then keeps that
    // type unless one is picked.
    SetCheck(LIST_ONLY_ID, pData->GetType() == 1);
    SetCheck(LIST_AND_ARTICLE_ID, pData->GetType() == 2);
    SetCheck(TICKER_ID, pData->GetType() == 3);
    // LoadData can run again on an open page; without the reset the three speeds would be listed
    // twice.
    m_comboSpeed.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_comboSpeed.AddString(LoadResString(kSpeedText + i));
    const int nSpeed = pData->GetSpeed();
    // Speeds count from 1 and indexes from 0: speed 3 selects index 2, while an out-of-range 0 or
    // 7 selects index 1, which is speed 2.
    m_comboSpeed.SetCurSel(nSpeed >= 1 && nSpeed <= 3 ? nSpeed - 1 : 1);
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboFace, NULL, pData->GetTextFontFace(), CString());
    SetCheck(SHOW_TITLE_ID, pData->GetShowTitle() != 0);
    EnableSpeed();
}

BOOL CNewsDisplayPage::SaveData()
{
    CNewsModeData* pData = GetNewsModeData();
    // A page whose controls were never created has nothing to save and must not block the sheet,
    // hence TRUE.
    if (pData == NULL || m_comboSpeed.GetSafeHwnd() == NULL)
        return TRUE;
    // The type and the detail window flag are written together; only the list with article, type
    // 2, turns the flag on.
    if (IsChecked(LIST_ONLY_ID)) {
        pData->SetType(1);
        pData->SetShowDetailWnd(0);
    } else if (IsChecked(LIST_AND_ARTICLE_ID)) {
        pData->SetType(2);
        pData->SetShowDetailWnd(1);
    } else if (IsChecked(TICKER_ID)) {
        pData->SetType(3);
        pData->SetShowDetailWnd(0);
    }
    const int nSel = m_comboSpeed.GetCurSel();
    // Indexes 0, 1 and 2 become speeds 1, 2 and 3. The speed is stored for every layout, even
    // while the combo is disabled.
    pData->SetSpeed(nSel == 0 ? 1 : nSel == 1 ? 2 : 3);
    pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
    pData->SetTextFontFace(GetFaceComboSel(&m_comboFace, CString()));
    pData->SetShowTitle(IsChecked(SHOW_TITLE_ID));
    return TRUE;
}

BOOL CNewsDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (nID == LIST_ONLY_ID || nID == LIST_AND_ARTICLE_ID || nID == TICKER_ID)
        EnableSpeed();
    // The base also receives the click, since EnableSpeed only adjusts the combo.
    return CModePropertyPage::OnCommand(wParam, lParam);
}

void CNewsDisplayPage::OnPaint()
{
    // CPaintDC validates the update region, which stops WM_PAINT from repeating.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
