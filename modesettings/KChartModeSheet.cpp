/*
 * Runs the K-line settings as a modal sheet over its own copy of the chart data and hands the copy
 * back when the sheet ends with OK. Two constants register it with the pane settings dispatcher:
 * one for the two pane commands, whose pages follow the ShowPan entries, one for the mode sheet,
 * whose pages follow a page set number. Either way m_bPage decides which pages are added, and the
 * Alt-letter buttons use the same flags to find a page's position.
 */
#include "modesettings/KChartModeSheet.h"

#include "base/AppPaths.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"

IMPLEMENT_DYNAMIC(CKChartModeSheet, CModePropertySheet)

namespace {

const char* const kInstance = "A6E715F1-89A3-44e6-939F-A30771894DA9";
constexpr int kMode = 10;
constexpr UINT kFirstMnemonic = 1115;
const char* const kMnemonics[] = {"(&G)", "(&M)", "(&I)", "(&B)"};

// The pane frame's 7105 shows the chart-type page, 7106 the overlay and
// indicator pages, each only when the settings show that page.
int PagesOfCommand(UINT nCommand)
{
    return nCommand == PANE_KCHART_PANELS_COMMAND ? 0 : 1;
}

BOOL CanEditInSheet(CModeData* pData, UINT nCommand)
{
    auto* pChart = dynamic_cast<CKChartModeData*>(pData);
    if (pChart == NULL)
        return FALSE;
    if (PagesOfCommand(nCommand) == 0)
        return pChart->GetShowPan(1) != 0;
    return pChart->GetShowPan(2) != 0 || pChart->GetShowPan(3) != 0;
}

BOOL EditInSheet(CWnd* pParent, CModeData* pCopy, UINT nCommand)
{
    auto* pChart = dynamic_cast<CKChartModeData*>(pCopy);
    if (pChart == NULL)
        return FALSE;
    CKChartModeSheet sheet(pParent);
    sheet.ShowDefaultButtons(FALSE);
    *sheet.GetKChartModeData() = *pChart;
    // This reads the ShowPan entries from the sheet's own copy, so the settings must be assigned
    // to it first.
    sheet.AddPagesByShowPan(PagesOfCommand(nCommand));
    if (sheet.DoModal() != IDOK)
        return FALSE;
    *pChart = *sheet.GetKChartModeData();
    return TRUE;
}

// Initialising the constant does the registering; the second command is registered only if the
// first call succeeds.
const BOOL s_bRegistered =
    CPaneSettingsDispatch::RegisterSheet(PANE_KCHART_PANELS_COMMAND, {CanEditInSheet, EditInSheet})
    && CPaneSettingsDispatch::RegisterSheet(PANE_KCHART_INDICATORS_COMMAND, {CanEditInSheet, EditInSheet});

const BOOL s_bModeSheet = CPaneSettingsDispatch::RegisterModeSheet(
    CKChartModeData::MODE, [](CWnd* pParent, CModeData& copy, const CModeSheetRun& run) -> BOOL {
        auto* pData = dynamic_cast<CKChartModeData*>(&copy);
        return pData != nullptr && CKChartModeSheet::EditSettings(pParent, run.nPageSet, run.bDefaultButtons, *pData);
    });

} // namespace

BEGIN_MESSAGE_MAP(CKChartModeSheet, CModePropertySheet)
    ON_COMMAND_RANGE(kFirstMnemonic, kFirstMnemonic + 3, OnPageMnemonic)
END_MESSAGE_MAP()

CKChartModeSheet::CKChartModeSheet(CWnd* pParent, int nPageSet) : CModePropertySheet(kInstance, pParent, kMode)
{
    if (nPageSet == 2) {
        m_bPage[0] = m_bPage[1] = 0;
    } else if (nPageSet == 3) {
        m_bPage[0] = m_bPage[1] = m_bPage[2] = 0;
    }
    AddFlaggedPages();
}

CKChartModeSheet::CKChartModeSheet(CWnd* pParent) : CModePropertySheet(kInstance, pParent, kMode) {}

// Pages go in by ascending number with gaps closed up, an order OnPageMnemonic counts on.
void CKChartModeSheet::AddFlaggedPages()
{
    CPropertyPage* pages[] = {&m_pageGeneral, &m_pageType, &m_pageOverlay, &m_pageIndicator};
    for (size_t n = 0; n < m_bPage.size(); ++n) {
        if (m_bPage[n] != 0)
            AddPage(pages[n]);
    }
}

void CKChartModeSheet::AddPagesByShowPan(int nKind)
{
    // The flags start as ones and are overwritten here before the kind masks them. Kind 1 with
    // entries 1, 1, 0, 1 leaves 0, 0, 0, 1, so the sheet opens with page 4 alone.
    for (int n = 0; n < 4; ++n)
        m_bPage[static_cast<size_t>(n)] = m_ModeData.GetShowPan(n);
    if (nKind == 0) {
        m_bPage[0] = m_bPage[2] = m_bPage[3] = 0;
    } else if (nKind == 1) {
        m_bPage[0] = m_bPage[1] = 0;
    }
    AddFlaggedPages();
}

BOOL CKChartModeSheet::HasPage(int nPage) const
{
    // The range test comes first, since page 0 would turn into a huge index after the cast.
    return nPage >= 1 && nPage <= 4 && m_bPage[static_cast<size_t>(nPage - 1)] != 0;
}

BOOL CKChartModeSheet::OnInitDialog()
{
    CModePropertySheet::OnInitDialog();
    // Empty rectangles keep the buttons out of sight, while their visible style leaves the Alt
    // letters working.
    for (size_t n = 0; n < m_btnMnemonic.size(); ++n)
        m_btnMnemonic[n].Create(kMnemonics[n], WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
            kFirstMnemonic + static_cast<UINT>(n));
    return TRUE;
}

void CKChartModeSheet::OnPageMnemonic(UINT nID)
{
    const int n = static_cast<int>(nID - kFirstMnemonic) + 1;
    if (!HasPage(n))
        return;
    int nIndex = -1;
    // Counts the added pages up to n to get the zero-based tab. With pages 3 and 4 added, Alt+B
    // gives n = 4 and index 1.
    for (int i = 1; i <= n; ++i)
        nIndex += HasPage(i) ? 1 : 0;
    SetActivePage(nIndex);
}

CKChartModeData* CKChartModeSheet::GetDefaultSettings()
{
    CPaneItem* pItem = GetDefaultPaneItem();
    return pItem != NULL ? dynamic_cast<CKChartModeData*>(pItem->GetModeData(kMode)) : NULL;
}

void CKChartModeSheet::OnRestoreDefaults()
{
    CKChartModeData* pDefaults = GetDefaultSettings();
    if (pDefaults == NULL || !ConfirmDefaultsQuestion(MODESHEET_RESTORE_DEFAULTS))
        return;
    m_ModeData = *pDefaults;
    m_ModeData.Validate();
    ReloadShownPages();
}

BOOL CKChartModeSheet::OnSaveAsDefault()
{
    CKChartModeData* pDefaults = GetDefaultSettings();
    // ApplyAllPages comes before the question, so a page that refuses its values ends the save
    // before the user is asked.
    if (pDefaults == NULL || !ApplyAllPages() || !ConfirmSaveAsDefault())
        return FALSE;
    *pDefaults = m_ModeData;
    // The defaults keep no area heights and the default bar width.
    const int nFreq = pDefaults->GetFreq();
    pDefaults->SetMainChartY(nFreq, 0);
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        pDefaults->SetSubChartY(nFreq, nSlot, 0);
    pDefaults->ResetBarWidth();
    pDefaults->SetInitFlag(1);
    return GetAppPaths()->SaveDefaultPaneItem();
}

BOOL CKChartModeSheet::EditSettings(CWnd* pParent, int nPageSet, BOOL bDefaultButtons, CKChartModeData& copy)
{
    CKChartModeSheet sheet(pParent, nPageSet);
    sheet.ShowDefaultButtons(bDefaultButtons);
    // The page set has already chosen the pages, so the settings can be copied in after
    // construction.
    sheet.m_ModeData = copy;
    if (sheet.DoModal() != IDOK)
        return FALSE;
    copy = sheet.m_ModeData;
    return TRUE;
}
