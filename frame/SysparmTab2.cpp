#include "frame/SysparmTab2.h"

#include "base/TextUtil.h"
#include "base/SymbolHistory.h"
#include "base/AppContext.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"

namespace {
const int kKeyboard0 = 1161;
const int kKeyboard1 = 1162;
const int kAutoSavePage = 1181;
const int kRememberSymbols = 1182;
const int kClearSymbols = 1102;
const int kHelp = 1104;
const int kSlotCombo = 1242;
const int kHomeType0 = 1163;
const int kHomeType2 = 1165;
const int kBuiltInTitle = 1121;
const int kChosenTitle = 1122;
const int kTakePage = 1101;
const int kSingleTab = 1184;
const int kDockingInspect = 1185;
const int kWarningCombo = 1252;
const int kGridLineCombo = 1243;
const int kUpdateColorCombo = 1244;
const int kSimQuote = 1189;
const UINT kSlotName = 37373;
const UINT kNoFrameHome = 6480;
const UINT kMsgSymbolsCleared = 62504;
const UINT kWarningTexts[] = {64903, 64904};
const UINT kGridLineTexts[] = {40134, 40135, 40136};
const UINT kUpdateColorTexts[] = {40137, 40138};
const int kNotifyDocking = 26;
const int kNotifyGridLines = 27;
const int kNotifyUpdateColor = 28;
const int kNotifySimQuote = 29;

CMainFrame* FirstMainFrame()
{
    CFrameMgr* pFrames = GetFrameMgr();
    return pFrames != NULL ? pFrames->GetMainFrameAt(0) : NULL;
}

template <size_t N>
void FillCombo(CComboBox& combo, const UINT (&texts)[N], int nSel)
{
    combo.ResetContent();
    for (UINT nID : texts)
        combo.AddString(LoadResString(nID));
    combo.SetCurSel(nSel);
}

CString BeforeMark(const CString& strText, char cMark)
{
    const int nAt = strText.Find(cMark);
    return nAt >= 0 ? strText.Left(nAt) : strText;
}

BOOL Checked(CWnd* pPage, int nID)
{
    return pPage->IsDlgButtonChecked(nID) == BST_CHECKED;
}

void NotifyChange(int nCode)
{
    MUSCall("", -1, nCode, "");
}
} // namespace

IMPLEMENT_DYNCREATE(CSysparmTab2, CPropertyPage)

BEGIN_MESSAGE_MAP(CSysparmTab2, CPropertyPage)
    ON_CBN_SELCHANGE(kSlotCombo, OnSlotChange)
    ON_COMMAND_RANGE(kHomeType0, kHomeType2, OnHomeType)
    ON_BN_CLICKED(kTakePage, OnTakeActivePage)
    ON_BN_CLICKED(kClearSymbols, OnClearRecentSymbols)
    ON_BN_CLICKED(kHelp, OnHelpButton)
END_MESSAGE_MAP()

CSysparmTab2::CSysparmTab2() : CPropertyPage(SYSPARMTAB2_IDD) {}

void CSysparmTab2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSlotCombo, m_cmbSlot);
    DDX_Control(pDX, kWarningCombo, m_cmbWarning);
    DDX_Control(pDX, kGridLineCombo, m_cmbGridLines);
    DDX_Control(pDX, kUpdateColorCombo, m_cmbUpdateColor);
}

BOOL CSysparmTab2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CSysParam* pParams = GetSysParam();
    CheckRadioButton(kKeyboard0, kKeyboard1, pParams->GetKeyBoardType() == 0 ? kKeyboard0 : kKeyboard1);
    CheckDlgButton(kAutoSavePage, pParams->GetAutoSavePage() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRememberSymbols, pParams->GetRemRecentSymbol() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSingleTab, pParams->GetSingleTab() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDockingInspect, pParams->GetSingleFrameDockingInspect() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSimQuote, pParams->GetShowSimQuote() ? BST_CHECKED : BST_UNCHECKED);
    FillCombo(m_cmbWarning, kWarningTexts, pParams->GetMiniWarningMsg() ? 1 : 0);
    FillCombo(m_cmbGridLines, kGridLineTexts, pParams->GetGridLineType());
    FillCombo(m_cmbUpdateColor, kUpdateColorTexts, pParams->GetShowDataUpdateBkClr() ? 1 : 0);

    m_cmbSlot.ResetContent();
    m_cmbSlot.AddString(LoadResString(kSlotName));
    m_cmbSlot.EnableWindow(FALSE);
    GetDlgItem(kBuiltInTitle)->EnableWindow(FALSE);
    GetDlgItem(kChosenTitle)->EnableWindow(FALSE);
    m_arrHomeTypes.RemoveAll();
    m_arrHomeEntries.RemoveAll();
    m_arrHomeTypes.Add(static_cast<UINT>(pParams->GetHomePageType(0)));
    CString strEntry = pParams->GetHomePageUrl(0);
    if (CMainFrame* pFrame = FirstMainFrame(); strEntry.IsEmpty() && pFrame != NULL) {
        CString strAddress;
        CString strTitle;
        pFrame->GetDefaultHomePage(0, strAddress, strTitle);
        if (!strAddress.IsEmpty())
            strEntry = strTitle + "@" + strAddress;
    }
    m_arrHomeEntries.Add(strEntry);
    m_cmbSlot.SetCurSel(0);
    ShowSlot(0);
    return TRUE;
}

int CSysparmTab2::SelectedSlot() const
{
    const int nSel = m_cmbSlot.GetCurSel();
    return nSel >= 0 && nSel < m_arrHomeTypes.GetSize() ? nSel : 0;
}

void CSysparmTab2::ShowSlot(int nSlot)
{
    CheckRadioButton(kHomeType0, kHomeType2, kHomeType0 + static_cast<int>(m_arrHomeTypes[nSlot]));
    CString strBuiltIn;
    if (CMainFrame* pFrame = FirstMainFrame()) {
        CString strAddress;
        pFrame->GetDefaultHomePage(nSlot, strAddress, strBuiltIn);
    } else {
        strBuiltIn = BeforeMark(LoadResString(kNoFrameHome), '\n');
    }
    SetDlgItemText(kBuiltInTitle, strBuiltIn);
    SetDlgItemText(kChosenTitle, BeforeMark(m_arrHomeEntries[nSlot], '@'));
}

void CSysparmTab2::OnSlotChange() { ShowSlot(SelectedSlot()); }

void CSysparmTab2::OnHomeType(UINT nID)
{
    m_arrHomeTypes[SelectedSlot()] = nID - kHomeType0;
}

void CSysparmTab2::OnTakeActivePage()
{
    CMainFrame* pFrame = FirstMainFrame();
    if (pFrame == NULL)
        return;
    CString strAddress;
    CString strTitle;
    CString strError;
    if (!pFrame->GetActivePageInfo(strAddress, strTitle, strError)) {
        ShowMessageStr(this, strError, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (strTitle.IsEmpty() || strAddress.IsEmpty())
        return;
    m_arrHomeEntries[SelectedSlot()] = strTitle + "@" + strAddress;
    SetDlgItemText(kChosenTitle, strTitle);
    CheckRadioButton(kHomeType0, kHomeType2, kHomeType2);
    SendMessage(WM_COMMAND, kHomeType2, 0);
}

void CSysparmTab2::OnClearRecentSymbols()
{
    IAppContext* pApp = GetAppContext();
    if (CSymbolHistory* pHistory = pApp != NULL ? pApp->GetSymbolHistory() : NULL)
        pHistory->Clear();
    ShowMessageID(FirstMainFrame(), kMsgSymbolsCleared, MB_OK);
}

void CSysparmTab2::OnHelpButton()
{
    if (IAppContext* pApp = GetAppContext())
        pApp->WinHelp();
}

void CSysparmTab2::OnOK() { CPropertyPage::OnOK(); }

BOOL CSysparmTab2::OnApply()
{
    CSysParam* pParams = GetSysParam();
    pParams->SetKeyBoardType(Checked(this, kKeyboard0) ? 0 : 1);
    pParams->SetRemRecentSymbol(Checked(this, kRememberSymbols));
    pParams->SetMiniWarningMsg(m_cmbWarning.GetCurSel() == 1);
    int nType = static_cast<int>(m_arrHomeTypes[0]);
    if (nType == 2 && m_arrHomeEntries[0].IsEmpty())
        nType = 0;
    pParams->SetHomePageType(0, nType);
    pParams->SetHomePageUrl(0, m_arrHomeEntries[0]);
    pParams->SetAutoSavePage(Checked(this, kAutoSavePage));
    pParams->SetSingleTab(Checked(this, kSingleTab));
    const BOOL bDocking = Checked(this, kDockingInspect);
    if (bDocking != (pParams->GetSingleFrameDockingInspect() ? TRUE : FALSE)) {
        pParams->SetSingleFrameDockingInspect(bDocking);
        NotifyChange(kNotifyDocking);
    }
    const int nGridLines = m_cmbGridLines.GetCurSel();
    if (nGridLines >= 0 && nGridLines != pParams->GetGridLineType()) {
        pParams->SetGridLineType(nGridLines);
        NotifyChange(kNotifyGridLines);
    }
    const BYTE bUpdateColor = m_cmbUpdateColor.GetCurSel() == 1 ? 1 : 0;
    if (bUpdateColor != pParams->GetShowDataUpdateBkClr()) {
        pParams->SetShowDataUpdateBkClr(bUpdateColor);
        NotifyChange(kNotifyUpdateColor);
    }
    const BYTE bSimQuote = Checked(this, kSimQuote) ? 1 : 0;
    if (bSimQuote != pParams->GetShowSimQuote()) {
        pParams->SetShowSimQuote(bSimQuote);
        NotifyChange(kNotifySimQuote);
    }
    return TRUE;
}
