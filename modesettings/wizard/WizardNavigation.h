// What every settings page of the wizard shares: the wizard buttons (Back and
// Next, Back and Finish on the mode's last page with Back standing where Next
// was), the step strip over placeholder 8499, a step's click handed to the
// sheet, the separator through placeholder 8500, and Finish, which commits
// and saves every page that has been shown.
#pragma once

#include "platform/mfc.h"

class CModePropertyPage;
class CVerticalTab;

#define WIZARD_STEP_TAB 8464
#define WIZARD_STEP_PLACEHOLDER 8499
#define WIZARD_SEPARATOR 8500

class CWizardNavigation {
public:
    // The sheet's buttons for the page; on the mode's last page Next is
    // hidden and Back takes its place, its own rectangle kept in RCBACK.
    static void SetActive(CPropertyPage* pPage, CRect& rcBack);
    // Next and Back back where they were after the last page.
    static void KillActive(CPropertyPage* pPage, const CRect& rcBack);
    // "(&K)" on Finish and "(&C)" on Cancel, once.
    static void AddButtonSuffixes(CPropertyPage* pPage);
    // The strip of the page's mode: the mode-choice step, one step a page in
    // sheet order, each named by that page's own step of its mode, and
    // Finish; the page's place marked.
    static void BuildStepTab(CModePropertyPage* pPage, CVerticalTab& tab);
    // TRUE when the click was a step's, now the sheet's.
    static BOOL ForwardStepClick(CWnd* pPage, UINT nFlags, CPoint point);
    static void DrawSeparator(CWnd* pPage, CDC* pDC);
    // The first page that refuses is shown and Finish refused.
    static BOOL Finish(CPropertyPage* pPage);
    // Whether the page is the last of its mode in the sheet.
    static BOOL IsLastPage(CPropertyPage* pPage);
};
