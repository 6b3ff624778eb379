// The settings wizard's first page: one button per pane mode in a column,
// the chosen mode's description and its animation. It owns every mode's
// settings pages; Next puts the chosen mode's behind it in the sheet.
#pragma once

#include "modesettings/pages/AdvChartPage.h"
#include "modesettings/pages/AdvFontPage.h"
#include "modesettings/pages/BarFontPage.h"
#include "modesettings/pages/BarItemPage.h"
#include "modesettings/pages/BidAskChartListPage.h"
#include "modesettings/pages/BidAskFontPage.h"
#include "modesettings/pages/BidAskLayoutPage.h"
#include "modesettings/pages/BidAskSymbolPage.h"
#include "modesettings/pages/EffectComparePage.h"
#include "modesettings/pages/EffectDisplayPage.h"
#include "modesettings/pages/EffectSymbolPage.h"
#include "modesettings/pages/MatchReportAccountsPage.h"
#include "modesettings/pages/MatchReportDisplayPage.h"
#include "modesettings/pages/MultiChartLayoutPage.h"
#include "modesettings/pages/MultiChartListPage.h"
#include "modesettings/pages/NewsDisplayPage.h"
#include "modesettings/pages/NewsFilterPage.h"
#include "modesettings/pages/OptionColumnPage.h"
#include "modesettings/pages/OptionDisplayPage.h"
#include "modesettings/pages/OptionSymbolPage.h"
#include "modesettings/pages/QuickReportLayoutPage.h"
#include "modesettings/pages/QuoteDisplayPage.h"
#include "modesettings/pages/QuoteGroupAlertPage.h"
#include "modesettings/pages/QuoteListPage.h"
#include "modesettings/pages/QuoteTitlePage.h"
#include "modesettings/pages/RUVDisplayPage.h"
#include "modesettings/pages/RUVFieldPage.h"
#include "modesettings/pages/SectorDisplayPage.h"
#include "modesettings/pages/SectorFontPage.h"
#include "modesettings/pages/SectorGroupPage.h"
#include "modesettings/pages/SignalAlertPage.h"
#include "modesettings/pages/SignalConditionPage.h"
#include "modesettings/pages/SignalDisplayPage.h"
#include "modesettings/pages/SignalFilterPage.h"
#include "modesettings/pages/TickChartPage.h"
#include "modesettings/pages/TickLayoutPage.h"
#include "modesettings/pages/TickRotatePage.h"
#include "modesettings/pages/TickSymbolPage.h"
#include "modesettings/pages/TickVolumePage.h"
#include "modesettings/pages/UserPaneLinkPage.h"
#include "modesettings/wizard/WizardPageMakers.h"
#include "outside/muUI/GifAnimation.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"

#include <array>
#include <vector>

class CModePropertyPage;
class CWizardPropertySheet;

#define WIZARDPAGE_TEMPLATE 8438
// Sixteen consecutive control numbers, one per mode: a button's number minus 8439 is its mode
// index, so 8454 is index 15, mode 16. The loops and the message map rely on the run having no
// gap.
#define WIZARDPAGE_FIRST_MODE_BUTTON 8439
#define WIZARDPAGE_LAST_MODE_BUTTON 8454
#define WIZARDPAGE_DESCRIPTION 8463
// Marks where the animation goes; the animation window itself is created in code and takes over
// this control's rectangle.
#define WIZARDPAGE_ANIMATION_PLACE 1141
#define WIZARDPAGE_ANIMATION 9510
// The animation of index 0; each further mode adds 3, so index 2 is 9518 and index 15 is 9557.
#define WIZARDPAGE_ANIMATION_DATA 9512
#define WIZARDPAGE_GENERAL_TEXT 47054
// The description of index 0; adding the index gives the others, so index 4 is 47059.
#define WIZARDPAGE_MODE_TEXT_BASE 47055

// Two numberings meet here: modes run from 1 to 16 and indexes from 0 to 15, with -1 for no mode
// chosen. The sheet keeps pointers to this page and to the pages it owns, so this object must
// outlive the sheet's run.
class CWizardPage : public CPropertyPage {
    DECLARE_DYNCREATE(CWizardPage)
public:
    CWizardPage();

    // May differ from the sheet's index until Next or Finish copies it over.
    int GetModeIndex() const { return m_nModeIndex; }
    // The settings pages of mode NINDEX + 1 in sheet order; none for a mode
    // whose pages are not here.
    const std::vector<CModePropertyPage*>& GetModePages(int nIndex) const;
    // Puts the pages of mode NINDEX + 1 into the parent sheet behind this one.
    BOOL AddModePages(int nIndex);
    // Before the run: this page, then the sheet's starting mode's pages
    // loaded from its copy, the first of them shown first.
    void AddToSheet(CWizardPropertySheet& sheet);

    // Places the animation and takes over the sheet's index first, then closes the column over
    // hidden modes, and shows the choice last.
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // Gives -1, which keeps this page shown, when the parent is not the wizard's sheet.
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    // Also called directly by OnInitDialog to show the starting mode; a number outside the button
    // range changes nothing.
    afx_msg void OnModeButton(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // NULL when the parent is some other kind of window; the callers check for it.
    CWizardPropertySheet* GetSheet() const;
    void InitModeButtons();
    // Moves the buttons relative to where they stand, so it expects them in their template places.
    void HideUnavailableModes();
    void ShowAnimation();

    // Element i is bound to control 8439 + i in DoDataExchange and has no window before that.
    std::array<CMUIconButton, 16> m_aModeButton;
    // The order in the sheet comes from m_aModePages, not from the order of these members:
    // m_signalDisplayPage is declared before m_signalConditionPage but shown after it.
    wizpages::CTickSymbolPage m_tickSymbolPage;
    wizpages::CTickLayoutPage m_tickLayoutPage;
    wizpages::CTickChartPage m_tickChartPage;
    wizpages::CTickVolumePage m_tickVolumePage;
    wizpages::CTickRotatePage m_tickRotatePage;
    wizpages::CBarItemPage m_barItemPage;
    wizpages::CBarFontPage m_barFontPage;
    wizpages::CAdvChartPage m_advChartPage;
    wizpages::CAdvFontPage m_advFontPage;
    wizpages::CQuoteListPage m_quoteListPage;
    wizpages::CQuoteTitlePage m_quoteTitlePage;
    wizpages::CQuoteDisplayPage m_quoteDisplayPage;
    wizpages::CQuoteGroupAlertPage m_quoteGroupAlertPage;
    wizpages::RUVDisplayPage m_ruvDisplayPage;
    wizpages::RUVFieldPage m_ruvFieldPage;
    wizpages::CBidAskSymbolPage m_bidAskSymbolPage;
    wizpages::CBidAskLayoutPage m_bidAskLayoutPage;
    wizpages::CBidAskChartListPage m_bidAskChartListPage;
    wizpages::CBidAskFontPage m_bidAskFontPage;
    wizpages::COptionSymbolPage m_optionSymbolPage;
    wizpages::COptionDisplayPage m_optionDisplayPage;
    wizpages::COptionColumnPage m_optionColumnPage;
    wizpages::CSignalAlertPage m_signalAlertPage;
    wizpages::CSignalFilterPage m_signalFilterPage;
    wizpages::CSignalDisplayPage m_signalDisplayPage;
    wizpages::CSignalConditionPage m_signalConditionPage;
    wizpages::CSectorGroupPage m_sectorGroupPage;
    wizpages::CSectorDisplayPage m_sectorDisplayPage;
    wizpages::CSectorFontPage m_sectorFontPage;
    wizpages::CEffectSymbolPage m_effectSymbolPage;
    wizpages::CEffectComparePage m_effectComparePage;
    wizpages::CEffectDisplayPage m_effectDisplayPage;
    wizpages::CNewsDisplayPage m_newsDisplayPage;
    wizpages::CNewsFilterPage m_newsFilterPage;
    wizpages::CMultiChartListPage m_multiChartListPage;
    wizpages::CMultiChartLayoutPage m_multiChartLayoutPage;
    wizpages::CUserPaneLinkPage m_userPaneLinkPage;
    wizpages::CMatchReportDisplayPage m_matchReportDisplayPage;
    wizpages::CMatchReportAccountsPage m_matchReportAccountsPage;
    wizpages::CQuickReportLayoutPage m_quickReportLayoutPage;
    // Kept while the later pages are shown, so OnSetActive can set the right buttons when the user
    // comes back.
    int m_nModeIndex = -1;
    CGifAnimation m_Animation;
    // Shared by the buttons and by the fill OnPaint puts behind them, so that the column has one
    // colour.
    COLORREF m_clrFace = RGB(180, 213, 241);
    // Borrowed pointers into the page members above and into m_madePages, indexed by mode - 1 and
    // filled once by the constructor.
    std::array<std::vector<CModePropertyPage*>, 16> m_aModePages;
    // The pages the other libraries' makers gave, as long as this page.
    std::vector<WizardPageList> m_madePages;
};
