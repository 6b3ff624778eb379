/*
 * Runs the symbol, lock, rotation and watch list controls for the wizard's symbol pages, with
 * derived classes supplying the settings behind them. Typed text reaches ApplySymbolInput on focus
 * loss, on search or when the page is left, and a resolved symbol goes into the working copy at
 * once. The other choices wait in a member until WriteModeData. A busy flag on the symbol edit
 * keeps focus changes from resolving the same text again, so each path that opens a search or
 * leaves the page sets it first.
 */
#include "modesettings/pages/WizardSymbolPage.h"

#include "base/SymbolInput.h"
#include "panes/ModeData.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

namespace {

constexpr int kSearch = 1101;
constexpr int kChooseList = 1102;
constexpr int kSymbolEdit = 1121;
constexpr int kCycle = 1123;
constexpr int kLock = 1161;
constexpr int kFollow = 1162;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

BEGIN_MESSAGE_MAP(CWizardSymbolPage, CWizardSettingsPage)
END_MESSAGE_MAP()

CWizardSymbolPage::CWizardSymbolPage(const Layout& layout)
    : CWizardSettingsPage(layout.nTemplate, 1, TRUE), m_layout(layout), m_symbolEdit(kSymbolEdit)
{
    // Text equal to the shown title, ignoring case, counts as accepted without a lookup.
    m_symbolEdit.Attach(this, [this](const CString& strText) {
        return IsInputUnchanged(strText) || ApplySymbolInput(strText);
    });
}

void CWizardSymbolPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The exchange also runs at each commit, but the button is attached only once.
    if (m_btnSearch.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kSearch, m_btnSearch);
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_choices.nCycleTime);
    // The range check applies only while rotation is on, so an interval the user has disabled is
    // not checked here.
    if (m_choices.bRotate)
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_choices.nCycleTime);
}

BOOL CWizardSymbolPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    InitSymbolSearchButton(this, m_toolTip, m_btnSearch);
    RefreshControls();
    return TRUE;
}

BOOL CWizardSymbolPage::ReadModeData(CModeData* pModeData)
{
    if (pModeData == NULL || !IsPageModeData(pModeData))
        return FALSE;
    ReadChoices(pModeData, m_choices);
    return TRUE;
}

void CWizardSymbolPage::WriteModeData(CModeData* pModeData)
{
    if (pModeData == NULL || !IsPageModeData(pModeData))
        return;
    pModeData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    // Before the spin box exists, the interval from ReadModeData is passed on instead.
    if (m_spinCycle.GetSafeHwnd() != NULL)
        m_choices.nCycleTime = m_spinCycle.GetValue();
    WriteChoices(pModeData, m_choices);
}

void CWizardSymbolPage::LoadData()
{
    // OnKillActive may have left the flag set; it is cleared so that typing on the page resolves
    // again.
    m_symbolEdit.SetBusy(FALSE);
    ShowSymbol();
    SetCheck(m_layout.nRotateID, m_choices.bRotate);
    EnableItem(kCycle, m_choices.bRotate);
    m_spinCycle.SetValue(m_choices.nCycleTime);
    SetCheck(kLock, m_choices.nLockSymbol != 0);
    SetCheck(kFollow, m_choices.nLockSymbol == 0);
    LoadWatchList();
    BuildStepTab();
}

// A copy without a symbol shows its watch list's first.
void CWizardSymbolPage::ShowSymbol()
{
    CModeData* pData = GetSymbolModeData();
    if (pData == NULL)
        return;
    CString strSymbol;
    if ((!pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()) && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
    m_strSymbol = strSymbol;
    // Where the derived page asks for it, a symbol that was merely borrowed from the watch list
    // becomes the copy's own just by being shown.
    if (KeepsShownSymbol())
        pData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    // The title is also what IsInputUnchanged compares with, so a stale one must not remain when
    // the lookup fails.
    if (!GetSymbolTitle(m_strSymbol, m_strSymbolTitle))
        m_strSymbolTitle.Empty();
    SetDlgItemText(kSymbolEdit, m_strSymbolTitle);
    SetCheck(m_layout.nShowSymbolIDID, m_choices.bShowSymbolID);
}

BOOL CWizardSymbolPage::ApplySymbolInput(const CString& strInput)
{
    CModeData* pData = GetSymbolModeData();
    CString strSymbol;
    CString strTitle;
    // Members, copy and edit box change only after the lookup succeeds, so a failed one leaves the
    // previous symbol whole.
    if (pData == NULL || !LookupSymbolAndTitle(this, strInput, strSymbol, strTitle))
        return FALSE;
    m_strSymbol = strSymbol;
    pData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    m_strSymbolTitle = strTitle;
    SetDlgItemText(kSymbolEdit, m_strSymbolTitle);
    return TRUE;
}

// The title as shown asks for the search, not for itself.
void CWizardSymbolPage::OnSearchSymbol()
{
    const CString strText = m_symbolEdit.GetText();
    // The search can take the focus from the edit box; the flag keeps that loss from starting a
    // second lookup.
    m_symbolEdit.SetBusy(TRUE);
    ApplySymbolInput(IsInputUnchanged(strText) ? CString() : strText);
    m_symbolEdit.SetBusy(FALSE);
}

BOOL CWizardSymbolPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A zero lParam means a menu or accelerator command, whose number could match a control's by
    // chance.
    if (lParam == 0)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nID == kSymbolEdit && nCode == EN_KILLFOCUS) {
        m_symbolEdit.OnKillFocus();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nID == kSearch) {
        OnSearchSymbol();
        return TRUE;
    }
    if (nID == kChooseList) {
        OnSelectWatchList();
        return TRUE;
    }
    // The choices below only update members and then go on to the base class, whereas the search
    // and list buttons are finished here.
    if (nID == kLock || nID == kFollow) {
        // Neither radio checked keeps the symbol.
        m_choices.nLockSymbol = IsChecked(kLock) || !IsChecked(kFollow) ? 1 : 0;
    } else if (nID == m_layout.nRotateID) {
        m_choices.bRotate = IsChecked(nID);
        EnableItem(kCycle, m_choices.bRotate);
    } else if (nID == m_layout.nShowSymbolIDID) {
        m_choices.bShowSymbolID = IsChecked(nID);
    }
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

BOOL CWizardSymbolPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_symbolEdit.PreTranslate(pMsg, kSearch, [this] { OnSearchSymbol(); }))
        return TRUE;
    return CWizardSettingsPage::PreTranslateMessage(pMsg);
}

void CWizardSymbolPage::OnCancel()
{
    // Set before the window goes away, so that losing the focus does not resolve half-typed text.
    m_symbolEdit.SetBusy(TRUE);
    CWizardSettingsPage::OnCancel();
}

// Changed or empty input leaves the flag set, so the focus loss that follows
// resolves nothing twice.
BOOL CWizardSymbolPage::OnKillActive()
{
    const CString strText = m_symbolEdit.GetText();
    if (!strText.IsEmpty() && IsInputUnchanged(strText)) {
        m_symbolEdit.SetBusy(FALSE);
    } else {
        m_symbolEdit.SetBusy(TRUE);
        if (!strText.IsEmpty())
            ApplySymbolInput(strText);
    }
    // The result of the lookup is not used: an unknown symbol does not hold the page, and the base
    // class alone decides.
    return CWizardSettingsPage::OnKillActive();
}

} // namespace wizpages
