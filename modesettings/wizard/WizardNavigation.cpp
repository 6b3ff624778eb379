/*
 * Gives the wizard's pages their shared behaviour: button layout, the step list, the separator
 * line and the final commit. The functions take the page and find the sheet as its parent, so most
 * do nothing for a page outside the wizard. SetActive and KillActive work as a pair through a
 * rectangle the caller keeps between them. Page 0 stands apart from the mode's own pages, which
 * start at 1, and both the step list and Finish count on that.
 */
#include "modesettings/wizard/WizardNavigation.h"

#include "base/TextUtil.h"
#include "modesettings/ModePropertyPage.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/VerticalTab.h"
#include "platform/mfc/PropertySheetCodes.h"

namespace {

const UINT kModeHeaderBase = 36001;
const UINT kFinishStep = 47100;

// Each mode's first step caption and first description; the others follow.
struct StepStrings {
    UINT nCaption;
    UINT nDescription;
};
// Indexed by mode, counted from 0. Step 2 of the second mode takes caption 47106 + 1 = 47107 and
// description 47205 + 1 = 47206.
const StepStrings kSteps[WIZARD_MODE_COUNT] = {{47101, 47200}, {47106, 47205}, {47108, 47207}, {62665, 62670},
    {47113, 47212}, {47116, 47215}, {47119, 47218}, {47123, 47222}, {47127, 47226}, {47130, 47229}, {47135, 47234},
    {47137, 47236}, {47139, 47238}, {47140, 47239}, {47142, 47241}, {47143, 47242}};

CWizardPropertySheet* SheetOf(CWnd* pPage)
{
    return pPage != NULL ? dynamic_cast<CWizardPropertySheet*>(pPage->GetParent()) : NULL;
}

CRect ClientRectOf(CWnd* pParent, CWnd* pItem)
{
    CRect rect;
    pItem->GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    return rect;
}

void AddSuffix(CWnd* pSheet, int nID, const char* pszMnemonic, const char* pszSuffix)
{
    CWnd* pButton = pSheet->GetDlgItem(nID);
    if (pButton == NULL)
        return;
    CString strText;
    pButton->GetWindowText(strText);
    // The suffix contains the mnemonic, so a second call finds it and does not append it again.
    if (strText.Find(pszMnemonic) < 0)
        pButton->SetWindowText(strText + pszSuffix);
}

} // namespace

BOOL CWizardNavigation::IsLastPage(CPropertyPage* pPage)
{
    CWizardPropertySheet* pSheet = SheetOf(pPage);
    return pSheet != NULL && pSheet->GetPageIndex(pPage) == pSheet->GetPageCount() - 1;
}

void CWizardNavigation::SetActive(CPropertyPage* pPage, CRect& rcBack)
{
    CWizardPropertySheet* pSheet = SheetOf(pPage);
    if (pSheet == NULL)
        return;
    // Only the last page rearranges the buttons; for others rcBack keeps what the caller had.
    if (!IsLastPage(pPage)) {
        pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return;
    }
    pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    CWnd* pNext = pSheet->GetDlgItem(ID_WIZNEXT);
    CWnd* pBack = pSheet->GetDlgItem(ID_WIZBACK);
    if (pNext == NULL || pBack == NULL)
        return;
    const CRect rcNext = ClientRectOf(pSheet, pNext);
    pNext->ShowWindow(SW_HIDE);
    // The old place of the Back button must be saved before it moves into the one the hidden Next
    // button left, or KillActive could not restore it.
    rcBack = ClientRectOf(pSheet, pBack);
    pBack->MoveWindow(&rcNext);
}

void CWizardNavigation::KillActive(CPropertyPage* pPage, const CRect& rcBack)
{
    CWizardPropertySheet* pSheet = SheetOf(pPage);
    CWnd* pNext = pSheet != NULL ? pSheet->GetDlgItem(ID_WIZNEXT) : NULL;
    CWnd* pBack = pSheet != NULL ? pSheet->GetDlgItem(ID_WIZBACK) : NULL;
    // An empty rectangle means SetActive never moved the button, so there is nothing to undo.
    if (pNext == NULL || pBack == NULL || rcBack.IsRectEmpty())
        return;
    pNext->ShowWindow(SW_SHOW);
    pBack->MoveWindow(&rcBack);
}

void CWizardNavigation::AddButtonSuffixes(CPropertyPage* pPage)
{
    CWnd* pSheet = pPage != NULL ? pPage->GetParent() : NULL;
    if (pSheet == NULL)
        return;
    AddSuffix(pSheet, ID_WIZFINISH, "&K", "(&K)");
    AddSuffix(pSheet, IDCANCEL, "&C", "(&C)");
}

void CWizardNavigation::BuildStepTab(CModePropertyPage* pPage, CVerticalTab& tab)
{
    CWizardPropertySheet* pSheet = SheetOf(pPage);
    CWnd* pHolder = pPage->GetDlgItem(WIZARD_STEP_PLACEHOLDER);
    if (pSheet == NULL || pHolder == NULL)
        return;
    const int nIndex = pSheet->m_nModeIndex;
    if (nIndex < 0 || nIndex >= WIZARD_MODE_COUNT)
        return;
    pHolder->ShowWindow(SW_HIDE);
    // The tab is created once, in the place of the hidden placeholder; later calls only refill it.
    if (tab.GetSafeHwnd() == NULL
        && !tab.Create(NULL, "HII", WS_CHILD | WS_VISIBLE, ClientRectOf(pPage, pHolder), pPage, WIZARD_STEP_TAB))
        return;
    tab.RemoveAll();
    // This header stands for page 0, so header i below matches page i and the page index can
    // select the active tab directly.
    tab.AddHeader(LoadResString(kModeHeaderBase + static_cast<UINT>(nIndex) + 1), "");
    const StepStrings& steps = kSteps[nIndex];
    for (int i = 1; i < pSheet->GetPageCount(); ++i) {
        auto* pStepPage = dynamic_cast<CWizardSettingsPage*>(pSheet->GetPage(i));
        // A page's own step number wins over its position, so a step left out of the sheet does
        // not shift the texts of later ones. For the first mode, a page with step 5 takes caption
        // 47101 + 4 = 47105 wherever it stands. Pages of another class fall back to their index.
        const UINT nStep = static_cast<UINT>(pStepPage != NULL ? pStepPage->GetStep() : i) - 1;
        tab.AddHeader(LoadResString(steps.nCaption + nStep), LoadResString(steps.nDescription + nStep));
    }
    tab.AddHeader(LoadResString(kFinishStep), "");
    tab.SetActiveTab(pSheet->GetPageIndex(pPage));
    tab.SetFixedTab(1);
}

BOOL CWizardNavigation::ForwardStepClick(CWnd* pPage, UINT nFlags, CPoint point)
{
    CWnd* pSheet = pPage->GetParent();
    // FALSE tells the caller that the click was not passed on.
    if (nFlags != 0 || pSheet == NULL)
        return FALSE;
    // Only the horizontal position is kept; the sheet receives 0 for the vertical one.
    pSheet->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, 0));
    return TRUE;
}

void CWizardNavigation::DrawSeparator(CWnd* pPage, CDC* pDC)
{
    CWnd* pLine = pPage->GetDlgItem(WIZARD_SEPARATOR);
    if (pLine == NULL)
        return;
    const CRect rect = ClientRectOf(pPage, pLine);
    // The line runs down the middle of the placeholder: left edge 10 and width 4 give x = 12.
    const int x = rect.left + rect.Width() / 2;
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom);
}

BOOL CWizardNavigation::Finish(CPropertyPage* pPage)
{
    CWizardPropertySheet* pSheet = SheetOf(pPage);
    if (pSheet == NULL)
        return FALSE;
    // Pages are committed in order and saved one by one, so when one refuses, those before it have
    // already been through SavePage.
    for (int i = 1; i < pSheet->GetPageCount(); ++i) {
        auto* pModePage = dynamic_cast<CModePropertyPage*>(pSheet->GetPage(i));
        // A page the user never opened has no controls to commit, so it is passed over.
        if (pModePage == NULL || !pModePage->IsCreated())
            continue;
        if (!pModePage->CommitControls()) {
            // The refusing page is brought to the front, unless it is there already, so the user
            // sees where the input was turned down.
            if (pSheet->GetActiveIndex() != i)
                pSheet->SetActivePage(i);
            return FALSE;
        }
        pSheet->SavePage(pModePage);
    }
    return TRUE;
}
