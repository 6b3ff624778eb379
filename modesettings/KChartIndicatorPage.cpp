/*
 * Forwards the dialog's events to the slot editor, which holds the records and does the checking;
 * commands and messages go to the editor first and reach the sheet page's own handling when it
 * declines them.
 */
#include "modesettings/KChartIndicatorPage.h"

namespace {

constexpr UINT kTemplate = 321;

} // namespace

CKChartIndicatorPage::CKChartIndicatorPage() : CKChartSheetPage(kTemplate, 3), m_editor(this, this) {}

void CKChartIndicatorPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartSheetPage::DoDataExchange(pDX);
    m_editor.Exchange(pDX);
}

BOOL CKChartIndicatorPage::OnInitDialog()
{
    // The grandparent's version is called because CKChartSheetPage::OnInitDialog would run
    // LoadData before m_editor.Init has prepared the rows.
    CModePropertyPage::OnInitDialog();
    if (!m_editor.Init())
        return FALSE;
    if (GetKChartModeData() != NULL)
        LoadData();
    return TRUE;
}

void CKChartIndicatorPage::LoadData()
{
    m_editor.Load();
}

BOOL CKChartIndicatorPage::SaveData()
{
    return m_editor.Save();
}

BOOL CKChartIndicatorPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_editor.OnCommand(wParam, lParam) || CKChartSheetPage::OnCommand(wParam, lParam);
}

BOOL CKChartIndicatorPage::PreTranslateMessage(MSG* pMsg)
{
    return m_editor.PreTranslateMessage(pMsg) || CKChartSheetPage::PreTranslateMessage(pMsg);
}

void CKChartIndicatorPage::OnCancel()
{
    m_editor.SetBusy(TRUE);
    CKChartSheetPage::OnCancel();
}

BOOL CKChartIndicatorPage::OnSetActive()
{
    m_editor.Activate();
    return CKChartSheetPage::OnSetActive();
}

BOOL CKChartIndicatorPage::OnKillActive()
{
    // A refused Leave keeps the page active.
    return m_editor.Leave() && CKChartSheetPage::OnKillActive();
}
