#include "modesettings/NewsDisplayPage.h"

#include "app/MucMgr.h"
#include "modesettings/NewsModeSheet.h"
#include "panes/news/NewsModeData.h"

namespace {

const UINT kSpeedText = 44002;

} // namespace

CNewsDisplayPage::CNewsDisplayPage() : CModePropertyPage(NEWS_DISPLAY_PAGE) {}

CNewsModeData* CNewsDisplayPage::GetNewsModeData() const
{
    auto* pSheet = dynamic_cast<CNewsModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetNewsModeData() : NULL;
}

BOOL CNewsDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_comboSpeed.SubclassDlgItem(SPEED_ID, this);
    LoadData();
    return TRUE;
}

void CNewsDisplayPage::EnableSpeed()
{
    EnableItem(SPEED_ID, IsChecked(TICKER_ID) && !IsChecked(LIST_ONLY_ID) && !IsChecked(LIST_AND_ARTICLE_ID));
}

void CNewsDisplayPage::LoadData()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || m_comboSpeed.GetSafeHwnd() == NULL)
        return;
    SetCheck(LIST_ONLY_ID, pData->GetType() == 1);
    SetCheck(LIST_AND_ARTICLE_ID, pData->GetType() == 2);
    SetCheck(TICKER_ID, pData->GetType() == 3);
    m_comboSpeed.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_comboSpeed.AddString(LoadResString(kSpeedText + i));
    const int nSpeed = pData->GetSpeed();
    m_comboSpeed.SetCurSel(nSpeed >= 1 && nSpeed <= 3 ? nSpeed - 1 : 1);
    SetCheck(SHOW_TITLE_ID, pData->m_nShowTitle != 0);
    EnableSpeed();
}

BOOL CNewsDisplayPage::SaveData()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL)
        return TRUE;
    if (IsChecked(LIST_ONLY_ID)) {
        pData->SetType(1);
        pData->m_nShowDetailWnd = 0;
    } else if (IsChecked(LIST_AND_ARTICLE_ID)) {
        pData->SetType(2);
        pData->m_nShowDetailWnd = 1;
    } else if (IsChecked(TICKER_ID)) {
        pData->SetType(3);
        pData->m_nShowDetailWnd = 0;
    }
    const int nSel = m_comboSpeed.GetCurSel();
    pData->SetSpeed(nSel == 0 ? 1 : nSel == 1 ? 2 : 3);
    pData->m_nShowTitle = IsChecked(SHOW_TITLE_ID);
    return TRUE;
}

void CNewsDisplayPage::OnOK()
{
    SaveData();
}

BOOL CNewsDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    if (nID == LIST_ONLY_ID || nID == LIST_AND_ARTICLE_ID || nID == TICKER_ID)
        EnableSpeed();
    return CModePropertyPage::OnCommand(wParam, lParam);
}
