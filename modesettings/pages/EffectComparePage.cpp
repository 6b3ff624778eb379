/*
 * Edits up to six comparison symbols together with the frequency and period, which m_period
 * handles. An edit shows a symbol's title while m_arOthers holds the symbol itself, so typed text
 * has to be resolved through SetOther, on Enter, on a search click or when the edit loses the
 * focus. m_bIgnoreKillFocus is raised while one of the first two is at work, so that the same text
 * is not resolved twice. ValidatePage stands before saving, leaving and finishing, and a refusal
 * there stops the step.
 */
#include "modesettings/pages/EffectComparePage.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "charts/compare/EffectCompareChecks.h"
#include "charts/compare/EffectModeData.h"
#include "modesettings/SymbolEditInput.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "quotedata/SymbolTextUtil.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 292;
constexpr int kStep = 2;
constexpr int kOtherCount = 6;
constexpr int kFirstOtherEdit = 1121;
constexpr int kFirstOtherSearch = 1104;
constexpr int kFrequency = 1242;
constexpr int kRangeType = 1243;
constexpr UINT kButtonBitmap = 55;
constexpr UINT kSearchTip = 43610;
constexpr UINT kDateTip = 43611;
constexpr UINT kRepeatedSymbols = 60071;

const CEffectPeriodControls::Ids kPeriodIds = {kFrequency, kRangeType, 1161, {1127, 1128, 1129}, {1101, 1102, 1103}};

int OtherOfEdit(int nID)
{
    // Edits 1121 to 1126 map to slots 0 to 5, so 1123 gives 2; another ID gives -1.
    return nID >= kFirstOtherEdit && nID < kFirstOtherEdit + kOtherCount ? nID - kFirstOtherEdit : -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CEffectComparePage, CWizardSettingsPage)
END_MESSAGE_MAP()

CEffectComparePage::CEffectComparePage() : CWizardSettingsPage(kTemplate, kStep, TRUE), m_period(kPeriodIds)
{
    // The six slots exist from the start, as the methods below index them without checking the
    // size.
    m_arOthers.SetSize(kOtherCount);
}

CEffectModeData* CEffectComparePage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CEffectModeData>(this, CEffectModeData::MODE);
}

void CEffectComparePage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The frequency combo stands for the whole set: once it has a window, the buttons before it
    // are attached too.
    if (m_comboFreq.GetSafeHwnd() != NULL)
        return;
    for (size_t i = 0; i < m_btnSearch.size(); ++i)
        DDX_Control(pDX, kFirstOtherSearch + static_cast<int>(i), m_btnSearch[i]);
    for (size_t i = 0; i < m_btnDates.size(); ++i)
        DDX_Control(pDX, kPeriodIds.dateButtons[i], m_btnDates[i]);
    DDX_Control(pDX, kFrequency, m_comboFreq);
    DDX_Control(pDX, kRangeType, m_comboRange);
}

BOOL CEffectComparePage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    m_period.Attach(this);
    m_toolTip.Create(this);
    for (CMUIconButton& button : m_btnSearch) {
        AddCtrlToolTip(&m_toolTip, &button, LoadResString(kSearchTip));
        button.SetBitmap(kButtonBitmap, 16, 16, 2, RGB(192, 192, 192));
        button.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    }
    for (CMUIconButton& button : m_btnDates) {
        AddCtrlToolTip(&m_toolTip, &button, LoadResString(kDateTip));
        button.SetBitmap(kButtonBitmap, 16, 16, 0, RGB(192, 192, 192));
        button.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
        button.SetNoFocus(FALSE);
    }
    RefreshControls();
    return TRUE;
}

BOOL CEffectComparePage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CEffectModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_period.Read(*pData);
    CStringArray others;
    pData->GetOthersID(others);
    // Slots beyond the stored symbols are emptied, so none keeps a symbol from an earlier read;
    // with two stored, slots 2 to 5 become empty.
    for (int i = 0; i < kOtherCount; ++i)
        m_arOthers[i] = i < others.GetSize() ? others[i] : CString();
    return TRUE;
}

// Repeats of the main symbol, which the symbol page may have changed since,
// are emptied once more.
void CEffectComparePage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CEffectModeData*>(pModeData);
    if (pData == NULL)
        return;
    m_period.Write(*pData);
    // RemoveDuplicates works on m_arOthers itself, so it has to run before the slots are handed to
    // the settings.
    if (RemoveDuplicates(GetMainSymbol(), m_arOthers) > 0)
        ShowMessageID(this, kRepeatedSymbols, MB_OK);
    pData->SetOthersID(m_arOthers);
}

BOOL CEffectComparePage::SaveData()
{
    // The exchange is not reached when validation fails, so a refused page commits nothing.
    return ValidatePage() && CommitByExchange();
}

void CEffectComparePage::StoreData()
{
    // Unlike WriteModeData, this neither looks for repeats nor shows a message; SaveData has them
    // checked by ValidatePage beforehand.
    if (CEffectModeData* pData = GetSheetModeData()) {
        pData->SetOthersID(m_arOthers);
        m_period.Write(*pData);
    }
}

void CEffectComparePage::LoadData()
{
    BuildStepTab();
    m_period.Load();
    ShowOthers();
}

// Read afresh from the wizard's copy at each call, because the symbol page can change it. The
// result is empty when there are no settings to read.
CString CEffectComparePage::GetMainSymbol() const
{
    CString strMain;
    if (CEffectModeData* pData = GetSheetModeData())
        pData->GetSymbolID(&strMain);
    return strMain;
}

CString CEffectComparePage::GetOtherTitle(int i) const
{
    CString strTitle;
    // A symbol without a title shows as a blank edit, though the slot still holds it.
    if (m_arOthers[i].IsEmpty() || !GetSymbolTitle(m_arOthers[i], strTitle))
        strTitle.Empty();
    return strTitle;
}

// Compares the edit with the title its slot would show, ignoring case. A blank edit over an empty
// slot therefore counts as unchanged, and a cleared edit over a titled symbol as changed.
BOOL CEffectComparePage::IsOtherChanged(int i) const
{
    CString strText;
    GetDlgItemText(kFirstOtherEdit + i, strText);
    return strText.CompareNoCase(GetOtherTitle(i)) != 0;
}

void CEffectComparePage::ShowOthers()
{
    for (int i = 0; i < kOtherCount; ++i)
        SetDlgItemText(kFirstOtherEdit + i, GetOtherTitle(i));
}

void CEffectComparePage::SetOther(int i, const CString& strInput)
{
    CString strSymbol;
    // The slot is replaced only when the lookup succeeds. After a failed one, a symbol already
    // there stays and its title returns to the edit; the slot is emptied when it has no title to
    // show and the input was not empty. An empty input that finds nothing changes neither slot.
    if (LookupSymbolInput(m_hWnd, strInput, strSymbol))
        m_arOthers[i] = strSymbol;
    CString strTitle;
    if (!m_arOthers[i].IsEmpty() && GetSymbolTitle(m_arOthers[i], strTitle)) {
        SetDlgItemText(kFirstOtherEdit + i, strTitle);
    } else if (!strInput.IsEmpty()) {
        m_arOthers[i].Empty();
        SetDlgItemText(kFirstOtherEdit + i, "");
    }
}

// The title as shown asks for the search, not for itself.
void CEffectComparePage::OnSearchOther(int i)
{
    CString strText;
    GetDlgItemText(kFirstOtherEdit + i, strText);
    // The lookup can take the focus from the edit, and the flag keeps OnOtherKillFocus from
    // resolving the text a second time meanwhile.
    m_bIgnoreKillFocus = TRUE;
    SetOther(i, IsOtherChanged(i) ? strText : CString());
    m_bIgnoreKillFocus = FALSE;
}

void CEffectComparePage::OnOtherKillFocus(int i)
{
    // Merely tabbing through an edit leaves its text equal to the title, so no lookup is made.
    if (!ResolvesOnFocusLoss(this, m_bIgnoreKillFocus) || !IsOtherChanged(i))
        return;
    CString strText;
    GetDlgItemText(kFirstOtherEdit + i, strText);
    if (!strText.IsEmpty()) {
        SetOther(i, strText);
        return;
    }
    // An edit cleared by the user empties its slot here without a lookup, whereas Enter on a
    // cleared edit passes the empty text to SetOther.
    m_arOthers[i].Empty();
    SetDlgItemText(kFirstOtherEdit + i, "");
}

BOOL CEffectComparePage::ValidatePage()
{
    // The dates come first; when they are refused, the slots are left as they are.
    if (!m_period.CheckDates(FALSE))
        return FALSE;
    if (RemoveDuplicates(GetMainSymbol(), m_arOthers) == 0)
        return TRUE;
    // Shown before the message takes the focus, so that the edit's focus
    // loss does not look the emptied symbol up again.
    ShowOthers();
    ShowMessageID(this, kRepeatedSymbols, MB_OK);
    // The page is refused although the repeats are already emptied, so the user sees the result;
    // the next try passes if the dates still hold and no new repeat was entered.
    return FALSE;
}

BOOL CEffectComparePage::OnKillActive()
{
    // The base class is not asked when validation fails, which keeps the page active.
    return ValidatePage() && CWizardSettingsPage::OnKillActive();
}

BOOL CEffectComparePage::OnWizardFinish()
{
    return ValidatePage() && CWizardSettingsPage::OnWizardFinish();
}

void CEffectComparePage::OnCancel()
{
    // Closing the page can take the focus from an edit, and a cancelled page should not start a
    // lookup for it. The flag is not lowered again.
    m_bIgnoreKillFocus = TRUE;
    CWizardSettingsPage::OnCancel();
}

BOOL CEffectComparePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A zero lParam marks a menu or accelerator command, not a control's notification.
    // Notifications that arrive before the controls are attached also go to the base class.
    if (lParam == 0 || m_comboFreq.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nCode == EN_KILLFOCUS && OtherOfEdit(nID) >= 0) {
        OnOtherKillFocus(OtherOfEdit(nID));
        return TRUE;
    }
    if (nCode == BN_CLICKED && nID >= kFirstOtherSearch && nID < kFirstOtherSearch + kOtherCount) {
        OnSearchOther(nID - kFirstOtherSearch);
        return TRUE;
    }
    if (m_period.OnCommand(nID, nCode, TRUE))
        return TRUE;
    return CWizardSettingsPage::OnCommand(wParam, lParam);
}

// Enter resolves a changed or emptied slot and keeps the focus there.
BOOL CEffectComparePage::PreTranslateMessage(MSG* pMsg)
{
    // Control IDs are unique just within one dialog, so the key must be meant for a direct child
    // of this page.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && ::GetParent(pMsg->hwnd) == m_hWnd) {
        const int i = OtherOfEdit(::GetDlgCtrlID(pMsg->hwnd));
        if (i >= 0) {
            CString strText;
            GetDlgItemText(kFirstOtherEdit + i, strText);
            if (IsOtherChanged(i) || strText.IsEmpty()) {
                m_bIgnoreKillFocus = TRUE;
                SetOther(i, strText);
                if (CWnd* pEdit = GetDlgItem(kFirstOtherEdit + i))
                    pEdit->SetFocus();
                m_bIgnoreKillFocus = FALSE;
            }
            // Enter is consumed even when the text is unchanged, so that it does not press the
            // wizard's default button.
            return TRUE;
        }
    }
    return CWizardSettingsPage::PreTranslateMessage(pMsg);
}

} // namespace wizpages
