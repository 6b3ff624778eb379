/*
 * Gives settings pages their common base: a flag that follows the life of the page window,
 * conversion of untyped data objects to mode data, and small helpers for dialog items. The sheet
 * reads the flag to skip pages that have no controls yet.
 */
#include "modesettings/ModePropertyPage.h"

#include "panes/ModeData.h"

IMPLEMENT_DYNAMIC(CModePropertyPage, CPropertyPage)

namespace {

constexpr UINT kPageOKCommand = 36041;

} // namespace

BEGIN_MESSAGE_MAP(CModePropertyPage, CPropertyPage)
    ON_WM_DESTROY()
    ON_COMMAND(kPageOKCommand, OnPageOK)
END_MESSAGE_MAP()

CModePropertyPage::CModePropertyPage() = default;

// A caption ID of 0 makes the tab take its text from the dialog template's title.
CModePropertyPage::CModePropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate, 0) {}

BOOL CModePropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Derived pages call this first and fill their controls afterwards, so the flag is already set
    // while they load.
    m_bInitialized = TRUE;
    return TRUE;
}

void CModePropertyPage::OnDestroy()
{
    m_bInitialized = FALSE;
    CPropertyPage::OnDestroy();
}

BOOL CModePropertyPage::LoadModeData(CObject* pModeData)
{
    // An object that is not mode data reaches ReadModeData as NULL, so overrides must accept NULL.
    return ReadModeData(dynamic_cast<CModeData*>(pModeData));
}

void CModePropertyPage::SaveModeData(CObject* pModeData)
{
    WriteModeData(dynamic_cast<CModeData*>(pModeData));
}

void CModePropertyPage::EnableItem(int nID, BOOL bEnable)
{
    // An ID without a control is ignored, so pages may pass items their template lacks.
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

void CModePropertyPage::ShowItem(int nID, BOOL bShow)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

CRect CModePropertyPage::GetItemRect(int nID) const
{
    CRect rect;
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}
