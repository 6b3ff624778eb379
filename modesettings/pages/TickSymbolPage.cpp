#include "modesettings/pages/TickSymbolPage.h"

#include "app/SymbolInput.h"
#include "outside/muSymbol/ListID.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 250;
constexpr int kSearch = 1101;
constexpr int kChooseList = 1102;
constexpr int kSymbolEdit = 1121;
constexpr int kListEdit = 1122;
constexpr int kCycle = 1123;
constexpr int kLock = 1161;
constexpr int kFollow = 1162;
constexpr int kRotate = 1181;
constexpr int kSymbolID = 1182;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

} // namespace

BEGIN_MESSAGE_MAP(CTickSymbolPage, CTickWizardPage)
END_MESSAGE_MAP()

CTickSymbolPage::CTickSymbolPage() : CTickWizardPage(kTemplate, 1, TRUE), m_symbolEdit(kSymbolEdit)
{
    m_symbolEdit.Attach(this, [this](const CString& strText) {
        return IsInputUnchanged(strText) || ApplySymbolInput(strText);
    });
}

void CTickSymbolPage::DoDataExchange(CDataExchange* pDX)
{
    CTickWizardPage::DoDataExchange(pDX);
    if (m_btnSearch.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kSearch, m_btnSearch);
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nSymbolCycleTime);
    if (m_bSymbolRotate)
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nSymbolCycleTime);
}

BOOL CTickSymbolPage::OnInitDialog()
{
    CTickWizardPage::OnInitDialog();
    InitSymbolSearchButton(this, m_toolTip, m_btnSearch);
    RefreshControls();
    return TRUE;
}

BOOL CTickSymbolPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_bShowSymbolID = pData->GetShowSymbolID();
    m_bSymbolRotate = pData->GetSymbolRotate();
    m_nSymbolCycleTime = pData->GetSymbolCycleTime();
    m_nLockSymbol = pData->IsSymbolLocked();
    return TRUE;
}

void CTickSymbolPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CTickModeData*>(pModeData);
    if (pData == NULL)
        return;
    pData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    pData->SetShowSymbolID(m_bShowSymbolID);
    pData->SetSymbolRotate(m_bSymbolRotate);
    if (m_spinCycle.GetSafeHwnd() != NULL)
        m_nSymbolCycleTime = m_spinCycle.GetValue();
    if (m_bSymbolRotate)
        pData->SetSymbolCycleTime(m_nSymbolCycleTime);
    pData->SetLockSymbol(m_nLockSymbol);
}

void CTickSymbolPage::LoadData()
{
    m_symbolEdit.SetBusy(FALSE);
    ShowSymbol();
    SetCheck(kRotate, m_bSymbolRotate);
    EnableItem(kCycle, m_bSymbolRotate);
    m_spinCycle.SetValue(m_nSymbolCycleTime);
    SetCheck(kLock, m_nLockSymbol != 0);
    SetCheck(kFollow, m_nLockSymbol == 0);
    ShowWatchListName();
    BuildStepTab();
}

// A copy without a symbol shows its watch list's first, and keeps it.
void CTickSymbolPage::ShowSymbol()
{
    CTickModeData* pData = GetSheetModeData();
    if (pData == NULL)
        return;
    CString strSymbol;
    if ((!pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()) && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
    m_strSymbol = strSymbol;
    pData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    if (!GetSymbolTitle(m_strSymbol, m_strSymbolTitle))
        m_strSymbolTitle.Empty();
    SetDlgItemText(kSymbolEdit, m_strSymbolTitle);
    SetCheck(kSymbolID, m_bShowSymbolID);
}

void CTickSymbolPage::ShowWatchListName()
{
    CTickModeData* pData = GetSheetModeData();
    const CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    SetDlgItemText(kListEdit, pID != NULL ? GetWatchListName(pID->GetType(), pID->GetID()) : CString());
}

BOOL CTickSymbolPage::ApplySymbolInput(const CString& strInput)
{
    CTickModeData* pData = GetSheetModeData();
    CString strSymbol;
    CString strTitle;
    if (pData == NULL || !LookupSymbolAndTitle(this, strInput, strSymbol, strTitle))
        return FALSE;
    m_strSymbol = strSymbol;
    pData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    m_strSymbolTitle = strTitle;
    SetDlgItemText(kSymbolEdit, m_strSymbolTitle);
    return TRUE;
}

// The title as shown asks for the search, not for itself.
void CTickSymbolPage::OnSearchSymbol()
{
    const CString strText = m_symbolEdit.GetText();
    m_symbolEdit.SetBusy(TRUE);
    ApplySymbolInput(IsInputUnchanged(strText) ? CString() : strText);
    m_symbolEdit.SetBusy(FALSE);
}

void CTickSymbolPage::OnSelectWatchList()
{
    int nType = 0;
    CString strID;
    if (ChooseModeList(this, GetSheetModeData(), 0, nType, strID))
        SetDlgItemText(kListEdit, GetWatchListName(nType, strID));
}

BOOL CTickSymbolPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0)
        return CTickWizardPage::OnCommand(wParam, lParam);
    if (nID == kSymbolEdit && nCode == EN_KILLFOCUS) {
        m_symbolEdit.OnKillFocus();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CTickWizardPage::OnCommand(wParam, lParam);
    switch (nID) {
    case kSearch:
        OnSearchSymbol();
        return TRUE;
    case kChooseList:
        OnSelectWatchList();
        return TRUE;
    case kLock:
    case kFollow:
        // Neither radio checked keeps the symbol.
        m_nLockSymbol = IsChecked(kLock) || !IsChecked(kFollow) ? 1 : 0;
        break;
    case kRotate:
        m_bSymbolRotate = IsChecked(kRotate);
        EnableItem(kCycle, m_bSymbolRotate);
        break;
    case kSymbolID:
        m_bShowSymbolID = IsChecked(kSymbolID);
        break;
    default:
        break;
    }
    return CTickWizardPage::OnCommand(wParam, lParam);
}

BOOL CTickSymbolPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_symbolEdit.PreTranslate(pMsg, kSearch, [this] { OnSearchSymbol(); }))
        return TRUE;
    return CTickWizardPage::PreTranslateMessage(pMsg);
}

void CTickSymbolPage::OnCancel()
{
    m_symbolEdit.SetBusy(TRUE);
    CTickWizardPage::OnCancel();
}

// Changed or empty input leaves the flag set, so the focus loss that follows
// resolves nothing twice.
BOOL CTickSymbolPage::OnKillActive()
{
    const CString strText = m_symbolEdit.GetText();
    if (!strText.IsEmpty() && IsInputUnchanged(strText)) {
        m_symbolEdit.SetBusy(FALSE);
    } else {
        m_symbolEdit.SetBusy(TRUE);
        if (!strText.IsEmpty())
            ApplySymbolInput(strText);
    }
    return CTickWizardPage::OnKillActive();
}

} // namespace wizpages
