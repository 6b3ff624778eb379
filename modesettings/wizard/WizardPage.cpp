/*
 * Lets the user pick one of sixteen pane modes and puts that mode's settings pages into the wizard
 * sheet behind this page. The constructor groups the pages by mode; OnInitDialog takes over the
 * sheet's mode and shows it through OnModeButton, the same route a click takes. The choice stays
 * in m_nModeIndex until Next or Finish writes it to the sheet, whose own index decides which
 * working copy LoadPage reads. AddToSheet serves the time before the sheet runs, while
 * AddModePages needs this page's window to find the sheet.
 */
#include "modesettings/wizard/WizardPage.h"

#include "base/LoginEntitlements.h"
#include "base/TextUtil.h"
#include "frame/CommandBarHelpers.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/res/Resources.h"

IMPLEMENT_DYNCREATE(CWizardPage, CPropertyPage)

namespace {

const int kMatchReportMode = 14;
const DWORD kModeButtonStyle = 0x31;
const COLORREF kAnimationBack = RGB(225, 244, 253);

// The mode's animation in the resource library, else in the program.
BOOL LoadModeAnimation(CGifAnimation& animation, int nIndex)
{
    LPCTSTR lpszName = MAKEINTRESOURCE(WIZARDPAGE_ANIMATION_DATA + 3 * nIndex);
    for (HINSTANCE hModule : {AfxGetResourceHandle(), AfxGetInstanceHandle()}) {
        HRSRC hResource = FindResource(hModule, lpszName, RT_RCDATA);
        HGLOBAL hData = hResource != NULL ? LoadResource(hModule, hResource) : NULL;
        const void* pData = hData != NULL ? LockResource(hData) : NULL;
        // The first module that holds the data decides: its result is returned even when the
        // loading fails, and the size must be asked of that same module.
        if (pData != NULL)
            return animation.LoadAnimatedGif(pData, SizeofResource(hModule, hResource));
    }
    return FALSE;
}

} // namespace

BEGIN_MESSAGE_MAP(CWizardPage, CPropertyPage)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_COMMAND_RANGE(WIZARDPAGE_FIRST_MODE_BUTTON, WIZARDPAGE_LAST_MODE_BUTTON, OnModeButton)
END_MESSAGE_MAP()

CWizardPage::CWizardPage()
    : CPropertyPage(WIZARDPAGE_TEMPLATE)
{
    // Slot n belongs to mode n + 1, and the order inside a slot is the order in the sheet. The
    // slots hold plain pointers to members of this page.
    m_aModePages[0] = {&m_tickSymbolPage, &m_tickLayoutPage, &m_tickChartPage, &m_tickVolumePage, &m_tickRotatePage};
    m_aModePages[1] = {&m_barItemPage, &m_barFontPage};
    m_aModePages[2] = {&m_advChartPage, &m_advFontPage};
    m_aModePages[3] = {&m_quoteListPage, &m_quoteTitlePage, &m_quoteDisplayPage, &m_quoteGroupAlertPage};
    m_aModePages[4] = {&m_ruvDisplayPage, &m_ruvFieldPage};
    m_aModePages[5] = {&m_optionSymbolPage, &m_optionDisplayPage, &m_optionColumnPage};
    m_aModePages[6] = {&m_bidAskSymbolPage, &m_bidAskLayoutPage, &m_bidAskChartListPage, &m_bidAskFontPage};
    m_aModePages[7] = {&m_signalAlertPage, &m_signalFilterPage, &m_signalConditionPage, &m_signalDisplayPage};
    m_aModePages[8] = {&m_sectorGroupPage, &m_sectorDisplayPage, &m_sectorFontPage};
    m_aModePages[15] = {&m_effectSymbolPage, &m_effectComparePage, &m_effectDisplayPage};
    m_aModePages[10] = {&m_newsDisplayPage, &m_newsFilterPage};
    m_aModePages[11] = {&m_multiChartListPage, &m_multiChartLayoutPage};
    m_aModePages[12] = {&m_userPaneLinkPage};
    m_aModePages[13] = {&m_matchReportDisplayPage, &m_matchReportAccountsPage};
    m_aModePages[14] = {&m_quickReportLayoutPage};
    // Only slot 9 is still empty here, so in effect the loop asks for the maker of mode 10. A
    // maker set after this page is constructed is not seen, and the slot then stays empty.
    for (size_t i = 0; i < m_aModePages.size(); ++i) {
        WizardPageMaker pMaker = CWizardPageMakers::Get(static_cast<int>(i) + 1);
        if (!m_aModePages[i].empty() || pMaker == NULL)
            continue;
        m_madePages.push_back(pMaker());
        // The list in m_madePages owns the pages and the slot borrows their addresses, which stay
        // put when the outer vector grows.
        for (const std::unique_ptr<CModePropertyPage>& pPage : m_madePages.back())
            m_aModePages[i].push_back(pPage.get());
    }
}

const std::vector<CModePropertyPage*>& CWizardPage::GetModePages(int nIndex) const
{
    // One shared empty list lets the method return a reference even for -1, so callers need only
    // test empty().
    static const std::vector<CModePropertyPage*> s_none;
    return nIndex >= 0 && nIndex < static_cast<int>(m_aModePages.size()) ? m_aModePages[static_cast<size_t>(nIndex)]
                                                                          : s_none;
}

// The sheet is found as the parent window, so the page must already have its own window.
CWizardPropertySheet* CWizardPage::GetSheet() const
{
    return dynamic_cast<CWizardPropertySheet*>(GetParent());
}

void CWizardPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_aModeButton.size(); ++i) {
        // Every UpdateData comes through here again, so a button already bound to its window is
        // left alone.
        if (m_aModeButton[i].GetSafeHwnd() == NULL)
            DDX_Control(pDX, WIZARDPAGE_FIRST_MODE_BUTTON + static_cast<int>(i), m_aModeButton[i]);
    }
}

int CWizardPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The dialog's controls do not exist yet during WM_CREATE, so the animation starts with an
    // empty rectangle and OnInitDialog moves it onto the placeholder.
    return m_Animation.Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(0, 0, 0, 0), this, WIZARDPAGE_ANIMATION)
        ? 0
        : -1;
}

BOOL CWizardPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CWnd* pPlace = GetDlgItem(WIZARDPAGE_ANIMATION_PLACE)) {
        CRect rect;
        pPlace->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, but moving a child window takes the parent's
        // client coordinates.
        ScreenToClient(&rect);
        m_Animation.MoveWindow(&rect);
        m_Animation.SetBKColor(kAnimationBack);
        m_Animation.ShowWindow(SW_HIDE);
        pPlace->ShowWindow(SW_SHOW);
    }
    m_nModeIndex = -1;
    if (CWizardPropertySheet* pSheet = GetSheet())
        m_nModeIndex = pSheet->m_nModeIndex;
    // Mode 14 is index 13: when the function is not allowed, a sheet that starts on it falls back
    // to no choice on this page.
    if (m_nModeIndex + 1 == kMatchReportMode && !IsFunctionAllowed(kMatchReportMode))
        m_nModeIndex = -1;
    SetDlgItemText(WIZARDPAGE_DESCRIPTION, LoadResString(WIZARDPAGE_GENERAL_TEXT));
    InitModeButtons();
    HideUnavailableModes();
    // With -1 the unsigned sum wraps to 8438, one below the first button, so OnModeButton returns
    // at once and the general text stays with no button pressed.
    OnModeButton(WIZARDPAGE_FIRST_MODE_BUTTON + static_cast<UINT>(m_nModeIndex));
    return TRUE;
}

void CWizardPage::InitModeButtons()
{
    for (CMUIconButton& button : m_aModeButton) {
        if (button.GetSafeHwnd() == NULL)
            continue;
        button.SetXButtonStyle(kModeButtonStyle, TRUE);
        button.SetColorFace(m_clrFace);
    }
}

// The column closes over each hidden mode, so the buttons keep no gaps.
void CWizardPage::HideUnavailableModes()
{
    for (int nMode = 1; nMode <= 16; ++nMode) {
        const UINT nID = WIZARDPAGE_FIRST_MODE_BUTTON + static_cast<UINT>(nMode - 1);
        CWnd* pButton = GetDlgItem(static_cast<int>(nID));
        if (!IsModeHidden(nMode) || pButton == NULL)
            continue;
        // The button of a hidden mode gets disabled below, so a second run would stop at the first
        // one instead of pulling the column up again.
        if (!pButton->IsWindowEnabled())
            break;
        CRect rc;
        pButton->GetWindowRect(&rc);
        const int nHeight = rc.Height();
        pButton->ShowWindow(SW_HIDE);
        pButton->EnableWindow(FALSE);
        // The loop includes the hidden button itself: with mode 3 hidden and a height of 30,
        // buttons 8441 to 8454 each move up by 30.
        for (UINT n = WIZARDPAGE_LAST_MODE_BUTTON; n >= nID; --n) {
            CWnd* pBelow = GetDlgItem(static_cast<int>(n));
            if (pBelow == NULL)
                continue;
            CRect rcBelow;
            pBelow->GetWindowRect(&rcBelow);
            ScreenToClient(&rcBelow);
            rcBelow.OffsetRect(0, -nHeight);
            pBelow->MoveWindow(&rcBelow);
        }
    }
}

void CWizardPage::OnModeButton(UINT nID)
{
    if (nID < WIZARDPAGE_FIRST_MODE_BUTTON || nID > WIZARDPAGE_LAST_MODE_BUTTON)
        return;
    // Every button is released before the chosen one is pressed, which keeps a single button down.
    for (UINT n = WIZARDPAGE_FIRST_MODE_BUTTON; n <= WIZARDPAGE_LAST_MODE_BUTTON; ++n)
        SendDlgItemMessage(static_cast<int>(n), BM_SETSTATE, FALSE, 0);
    m_nModeIndex = static_cast<int>(nID - WIZARDPAGE_FIRST_MODE_BUTTON);
    SendDlgItemMessage(static_cast<int>(nID), BM_SETSTATE, TRUE, 0);
    SetDlgItemText(WIZARDPAGE_DESCRIPTION, LoadResString(WIZARDPAGE_MODE_TEXT_BASE + static_cast<UINT>(m_nModeIndex)));
    // A mode whose pages are not here is finished from this page.
    if (CWizardPropertySheet* pSheet = GetSheet())
        pSheet->SetWizardButtons(GetModePages(m_nModeIndex).empty() ? PSWIZB_FINISH : PSWIZB_NEXT | PSWIZB_FINISH);
    ShowAnimation();
}

void CWizardPage::ShowAnimation()
{
    m_Animation.RemoveAll();
    if (m_Animation.GetSafeHwnd() == NULL || !LoadModeAnimation(m_Animation, m_nModeIndex))
        return;
    m_Animation.ShowWindow(SW_SHOW);
    m_Animation.Play();
    m_Animation.Invalidate();
    // The placeholder gives way only once an animation has loaded.
    if (CWnd* pPlace = GetDlgItem(WIZARDPAGE_ANIMATION_PLACE))
        pPlace->ShowWindow(SW_HIDE);
}

void CWizardPage::OnPaint()
{
    // The paint DC must come before the early return, because constructing it validates the update
    // region; without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CWnd* pFirst = GetDlgItem(WIZARDPAGE_FIRST_MODE_BUTTON);
    CWnd* pLast = GetDlgItem(WIZARDPAGE_LAST_MODE_BUTTON);
    CWnd* pText = GetDlgItem(WIZARDPAGE_DESCRIPTION);
    if (pFirst == NULL || pLast == NULL || pText == NULL)
        return;
    CRect first;
    CRect last;
    CRect text;
    pFirst->GetWindowRect(&first);
    pLast->GetWindowRect(&last);
    pText->GetWindowRect(&text);
    ScreenToClient(&first);
    ScreenToClient(&last);
    ScreenToClient(&text);
    // Even a hidden last button was moved up with the column, so the fill and the frame end at the
    // lowest visible button.
    dc.FillSolidRect(CRect(first.left, first.top, last.right, last.bottom), m_clrFace);
    // The divider stands midway between the column and the text: with both right edges at 120 and
    // the text at 140, x is 130.
    const int x = first.right + (text.left - last.right) / 2;
    dc.MoveTo(x, 0);
    dc.LineTo(x, text.bottom);
    dc.Draw3dRect(CRect(first.left - 1, first.top - 1, first.right + 1, last.bottom + 1),
        ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

BOOL CWizardPage::OnSetActive()
{
    CWizardPropertySheet* pSheet = GetSheet();
    if (pSheet != NULL) {
        // Worked out again from the remembered choice at each return to this page: no mode gives a
        // greyed Finish, a mode without pages gives no Next.
        pSheet->SetWizardButtons(m_nModeIndex < 0 ? PSWIZB_DISABLEDFINISH
                : GetModePages(m_nModeIndex).empty() ? PSWIZB_FINISH
                                                     : PSWIZB_NEXT | PSWIZB_FINISH);
        if (CWnd* pBack = pSheet->GetDlgItem(ID_WIZBACK))
            pBack->ShowWindow(SW_HIDE);
        CWizardNavigation::AddButtonSuffixes(this);
    }
    return CPropertyPage::OnSetActive();
}

BOOL CWizardPage::OnKillActive()
{
    if (CWizardPropertySheet* pSheet = GetSheet()) {
        // The Back button belongs to the sheet and was hidden in OnSetActive, so the pages that
        // follow need it shown again.
        if (CWnd* pBack = pSheet->GetDlgItem(ID_WIZBACK))
            pBack->ShowWindow(SW_SHOW);
    }
    return CPropertyPage::OnKillActive();
}

BOOL CWizardPage::AddModePages(int nIndex)
{
    CWizardPropertySheet* pSheet = GetSheet();
    if (pSheet == NULL)
        return FALSE;
    // LoadPage picks the working copy by the sheet's index, so this must precede the loads. It is
    // written even when the range check below refuses.
    pSheet->m_nModeIndex = nIndex;
    if (nIndex < 0 || nIndex >= static_cast<int>(m_aModePages.size()))
        return FALSE;
    const std::vector<CModePropertyPage*>& pages = GetModePages(nIndex);
    for (CModePropertyPage* pPage : pages)
        pSheet->LoadPage(pPage);
    for (CModePropertyPage* pPage : pages)
        pSheet->AddPage(pPage);
    return TRUE;
}

void CWizardPage::AddToSheet(CWizardPropertySheet& sheet)
{
    sheet.AddPage(this);
    // An index of -1 gives no pages, and the sheet then opens on this page.
    const std::vector<CModePropertyPage*>& pages = GetModePages(sheet.m_nModeIndex);
    for (CModePropertyPage* pPage : pages)
        sheet.LoadPage(pPage);
    for (CModePropertyPage* pPage : pages)
        sheet.AddPage(pPage);
    // Page 0 is this one, so 1 is the mode's first. While the sheet has no window, this sets the
    // page it will open on.
    if (!pages.empty())
        sheet.SetActivePage(1);
}

// Going on rebuilds the mode's pages, even for the same mode, from the copy.
LRESULT CWizardPage::OnWizardNext()
{
    CWizardPropertySheet* pSheet = GetSheet();
    if (pSheet == NULL)
        return -1;
    // Counting down keeps the remaining indexes valid while pages are removed; page 0, this one,
    // stays.
    for (int i = pSheet->GetPageCount() - 1; i >= 1; --i)
        pSheet->RemovePage(i);
    AddModePages(m_nModeIndex);
    pSheet->m_nModeIndex = m_nModeIndex;
    return CPropertyPage::OnWizardNext();
}

// Finishing from here saves no settings page and only records the mode on the sheet. FALSE keeps
// the wizard open while no mode is chosen.
BOOL CWizardPage::OnWizardFinish()
{
    CWizardPropertySheet* pSheet = GetSheet();
    if (pSheet == NULL || m_nModeIndex < 0)
        return FALSE;
    pSheet->m_nModeIndex = m_nModeIndex;
    return TRUE;
}
