/*
 * Lets the user edit the settings of an effect comparison: a main symbol, six symbols to compare
 * with it, a list, a period and the look of the chart. FetchData copies the sheet's mode data into
 * members and LoadData shows them; user actions reach the members through OnCommand, and StoreData
 * writes them back. The edits show symbol titles while the members hold the symbols, so typed text
 * passes through a look-up before it counts. OnApply makes the checks, and the handle of
 * m_comboFreq serves throughout as the sign that the controls exist.
 */
#include "modesettings/EffectComparePage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/FontSizeCombo.h"
#include "charts/compare/EffectCompareChecks.h"
#include "charts/compare/EffectModeData.h"
#include "base/FontFaceCombos.h"
#include "modesettings/LineWidthCombo.h"
#include "modesettings/ModePropertySheet.h"
#include "modesettings/SymbolEditInput.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"

namespace {

constexpr int kMainEdit = 1121;
constexpr int kMainSearch = 1101;
// The ids of the six edits (1123 to 1128) and of their search buttons (1103 to 1108) must stay
// consecutive and in the same order, since slots are found by subtraction. An edit's id is its
// button's plus 20, which also holds for the main pair, 1101 and 1121.
constexpr int kFirstOtherEdit = 1123;
constexpr int kFirstOtherSearch = 1103;
constexpr int kOtherCount = 6;
constexpr int kListEdit = 1122;
constexpr int kChooseList = 1102;
constexpr int kLock = 1161;
constexpr int kFollow = 1162;
constexpr int kShowSymbolID = 1181;
constexpr int kRotate = 1182;
constexpr int kCycleTime = 1132;
constexpr int kDrawGrid = 1183;
constexpr int kDrawTitle = 25002;
constexpr int kHidePrice = 25003;
constexpr int kFontSize = 1244;
constexpr int kTextFace = 1245;
constexpr int kDigitFace = 1246;
constexpr int kLineWidth = 1247;
constexpr int kSeparators[] = {1141, 1142, 1143, 1144};
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
constexpr UINT kButtonBitmap = 55;
constexpr UINT kSearchTip = 43610;
constexpr UINT kRepeatedSymbols = 60071;
constexpr int kFrequency = 1242;
constexpr int kRangeType = 1243;
const CEffectPeriodControls::Ids kPeriodIds = {kFrequency, kRangeType, 1163, {1129, 1130, 1131}, {1109, 1110, 1111}};

BOOL IsOtherEdit(int nID)
{
    return nID >= kFirstOtherEdit && nID < kFirstOtherEdit + kOtherCount;
}

} // namespace

BEGIN_MESSAGE_MAP(CEffectComparePage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CEffectComparePage::CEffectComparePage() : CModePropertyPage(EFFECT_COMPARE_PAGE), m_period(kPeriodIds)
{
    // The six slots exist from the start because the handlers write to them by index; an unused
    // slot is an empty string.
    m_arOthers.SetSize(kOtherCount);
}

// NULL when the page is not in a CModePropertySheet or the sheet's data is of another kind.
CEffectModeData* CEffectComparePage::GetEffectModeData() const
{
    auto* pSheet = dynamic_cast<CModePropertySheet*>(GetSheet());
    return pSheet != NULL ? dynamic_cast<CEffectModeData*>(pSheet->GetModeData()) : NULL;
}

void CEffectComparePage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // Binds the controls once, though data exchange runs again with each UpdateData.
    if (m_comboFreq.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kMainSearch, m_btnMain);
        for (int i = 0; i < kOtherCount; ++i)
            DDX_Control(pDX, kFirstOtherSearch + i, m_btnOthers[static_cast<size_t>(i)]);
        for (size_t i = 0; i < m_btnDates.size(); ++i)
            DDX_Control(pDX, kPeriodIds.dateButtons[i], m_btnDates[i]);
        DDX_Control(pDX, kFrequency, m_comboFreq);
        DDX_Control(pDX, kRangeType, m_comboRange);
        DDX_Control(pDX, kFontSize, m_comboSize);
        DDX_Control(pDX, kTextFace, m_comboText);
        DDX_Control(pDX, kDigitFace, m_comboDigit);
        DDX_Control(pDX, kLineWidth, m_comboLineWidth);
    }
    DDX_SpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    // The range counts only while rotation is on; otherwise the field is disabled, and a bad
    // number in it must not hold up the page.
    if (m_bRotate != 0)
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
}

BOOL CEffectComparePage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_period.Attach(this);
    // These controls just mark places: they stay hidden, and OnPaint draws an etched line for
    // each.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    m_btnMain.SetBitmap(kButtonBitmap, 16, 16, 2, RGB(192, 192, 192));
    m_btnMain.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    for (CMUIconButton& button : m_btnOthers) {
        button.SetBitmap(kButtonBitmap, 16, 16, 2, RGB(192, 192, 192));
        button.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    }
    for (CMUIconButton& button : m_btnDates) {
        button.SetBitmap(kButtonBitmap, 16, 16, 0, RGB(192, 192, 192));
        button.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    }
    m_toolTip.Create(this);
    AddCtrlToolTip(&m_toolTip, &m_btnMain, LoadResString(kSearchTip));
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    // FetchData has to come first, since LoadData fills most of the controls from the members it
    // sets.
    FetchData();
    LoadData();
    return TRUE;
}

void CEffectComparePage::FetchData()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL)
        return;
    CStringArray others;
    pData->GetOthersID(others);
    // With two stored symbols, slots 2 to 5 become empty; any beyond the sixth are dropped.
    for (int i = 0; i < kOtherCount; ++i)
        m_arOthers[i] = i < others.GetSize() ? others[i] : CString();
    m_bShowSymbolID = pData->GetShowSymbolID();
    m_bRotate = pData->GetRotate();
    m_bLockSymbol = pData->GetLockSymbol();
    m_nCycleTime = pData->GetCycleTime();
    m_nFontSize = pData->GetFontSize();
    m_strTextFace = pData->GetTextFontFace();
    m_strDigitFace = pData->GetDigitFontFace();
    m_nLineWidth = pData->GetLineWidth();
    m_bDrawGrid = pData->GetDrawGrid();
    m_period.Read(*pData);
    m_bDrawTitle = pData->GetDrawTitle();
    m_bHidePrice = pData->GetHidePrice();
    if (m_comboFreq.GetSafeHwnd() != NULL)
        UpdateData(FALSE);
}

// An empty symbol, or one for which no title is found, blanks the edit.
void CEffectComparePage::ShowSymbolTitle(int nEditID, const CString& strSymbol)
{
    CString strTitle;
    SetDlgItemText(nEditID, !strSymbol.IsEmpty() && GetSymbolTitle(strSymbol, strTitle) ? strTitle : CString());
}

void CEffectComparePage::ShowOthers()
{
    for (int i = 0; i < kOtherCount; ++i)
        ShowSymbolTitle(kFirstOtherEdit + i, m_arOthers[i]);
}

// The mode data is used without a test, so callers make sure of it first, as LoadData and
// OnCommand do.
void CEffectComparePage::ShowListName()
{
    SetDlgItemText(kListEdit, GetListIDName(m_listID.GetType(), m_listID.GetID(), GetEffectModeData()->GetListID(1)));
}

void CEffectComparePage::LoadData()
{
    CEffectModeData* pData = GetEffectModeData();
    if (pData == NULL || m_comboFreq.GetSafeHwnd() == NULL)
        return;
    m_strMain.Empty();
    // Without a stored main symbol the first symbol of the pane's list stands in. If there is no
    // stock manager either, the main symbol stays empty.
    if ((!pData->GetSymbolID(&m_strMain) || m_strMain.IsEmpty()) && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(m_strMain, pData->GetListID(1));
    ShowSymbolTitle(kMainEdit, m_strMain);
    ShowOthers();
    // Two buttons show one flag: kLock its value and kFollow the opposite.
    SetCheck(kLock, m_bLockSymbol);
    SetCheck(kFollow, !m_bLockSymbol);
    SetCheck(kRotate, m_bRotate);
    EnableItem(kCycleTime, m_bRotate);
    if (const CListID* pList = pData->GetListID(1)) {
        m_listID.SetData(pList->GetType(), pList->GetID(), 1);
        ShowListName();
    }
    SetCheck(kShowSymbolID, m_bShowSymbolID);
    SetCheck(kDrawGrid, m_bDrawGrid);
    SetCheck(kDrawTitle, m_bDrawTitle);
    SetCheck(kHidePrice, m_bHidePrice);
    m_period.Load();
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, m_nFontSize);
    FillFaceCombos(&m_comboText, &m_comboDigit);
    SelectFaceCombos(&m_comboText, &m_comboDigit, m_strTextFace, m_strDigitFace);
    LoadLineWidthCombo(m_comboLineWidth, m_nLineWidth);
    UpdateData(FALSE);
    Invalidate();
}

BOOL CEffectComparePage::LookupText(const CString& strText, CString& strSymbol)
{
    // The look-up can open a dialog that takes the focus from the edit. The flag lets OnCommand
    // tell that loss of focus from the user leaving the edit, which would start a second look-up.
    m_bBusy = TRUE;
    const BOOL bFound = LookupSymbolInput(m_hWnd, strText, strSymbol);
    m_bBusy = FALSE;
    return bFound;
}

// Turns an edit's text into a symbol, shows its title and returns it, or an empty string when
// there is none. bLeaving is TRUE when the edit loses focus and FALSE when the user asks for a
// search.
CString CEffectComparePage::LookupEdit(int nEditID, BOOL bLeaving)
{
    CString strText;
    GetDlgItemText(nEditID, strText);
    // Leaving an empty edit is a valid way to clear it, so no look-up is started.
    if (bLeaving && strText.IsEmpty())
        return CString();
    CString strSymbol;
    if (!LookupText(strText, strSymbol)) {
        SetDlgItemText(nEditID, "");
        if (CWnd* pEdit = GetDlgItem(nEditID))
            pEdit->SetFocus();
        return CString();
    }
    CString strTitle;
    if (!GetSymbolTitle(strSymbol, strTitle))
        return CString();
    // On a search, text that is already the found symbol's title would just give the same symbol
    // again. The look-up is repeated with empty text instead, so that another symbol can be
    // chosen. On leaving, the title is accepted as it stands.
    if (!bLeaving && strTitle.CompareNoCase(strText) == 0) {
        if (!LookupText(CString(), strSymbol) || !GetSymbolTitle(strSymbol, strTitle))
            return CString();
    }
    SetDlgItemText(nEditID, strTitle);
    return strSymbol;
}

// Shows the title but keeps no symbol: the members are set in OnCommand, when the edit loses focus
// and its text is looked up again.
void CEffectComparePage::OnEnter(int nEditID)
{
    CString strText;
    GetDlgItemText(nEditID, strText);
    if (strText.IsEmpty()) {
        LookupEdit(nEditID, FALSE);
        return;
    }
    CString strSymbol;
    CString strTitle;
    if (!LookupText(strText, strSymbol)) {
        SetDlgItemText(nEditID, "");
        if (CWnd* pEdit = GetDlgItem(nEditID))
            pEdit->SetFocus();
    } else if (GetSymbolTitle(strSymbol, strTitle)) {
        SetDlgItemText(nEditID, strTitle);
    }
}

void CEffectComparePage::OnChooseList()
{
    if (!ChoosePageList(this, m_listID))
        return;
    ShowListName();
}

// Keeps a changed choice in the members; the mode data stays untouched until StoreData.
void CEffectComparePage::StoreChoice(int nID, UINT nCode)
{
    if (nCode == CBN_SELCHANGE) {
        if (nID == kFontSize)
            m_nFontSize = GetFontSizeComboSel(&m_comboSize);
        else if (nID == kTextFace)
            m_strTextFace = GetFaceComboSel(&m_comboText, m_strTextFace);
        else if (nID == kDigitFace)
            m_strDigitFace = GetFaceComboSel(&m_comboDigit, m_strDigitFace);
        else if (nID == kLineWidth)
            m_nLineWidth = m_comboLineWidth.GetCurSel() + 1;
        return;
    }
    if (nCode != BN_CLICKED)
        return;
    switch (nID) {
    case kLock:
    case kFollow:
        // Whichever of the two was clicked, the state of kLock alone decides the flag.
        m_bLockSymbol = IsChecked(kLock);
        break;
    case kShowSymbolID:
        m_bShowSymbolID = IsChecked(kShowSymbolID);
        break;
    case kRotate:
        m_bRotate = IsChecked(kRotate);
        EnableItem(kCycleTime, m_bRotate);
        break;
    case kDrawGrid:
        m_bDrawGrid = IsChecked(kDrawGrid);
        break;
    case kDrawTitle:
        m_bDrawTitle = IsChecked(kDrawTitle);
        break;
    case kHidePrice:
        m_bHidePrice = IsChecked(kHidePrice);
        break;
    default:
        break;
    }
}

BOOL CEffectComparePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // lParam is zero for menu and accelerator commands; what follows deals with notifications from
    // controls.
    if (lParam == 0 || GetEffectModeData() == NULL || m_comboFreq.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nCode == EN_KILLFOCUS && (nID == kMainEdit || IsOtherEdit(nID))) {
        if (ResolvesOnFocusLoss(this, m_bBusy)) {
            const CString strSymbol = LookupEdit(nID, TRUE);
            // An empty result clears a comparison slot, which is how a symbol is taken out. The
            // main symbol instead keeps its last value, as the test below shows.
            if (nID != kMainEdit)
                m_arOthers[nID - kFirstOtherEdit] = strSymbol;
            else if (!strSymbol.IsEmpty())
                m_strMain = strSymbol;
        }
        return TRUE;
    }
    if (nCode == BN_CLICKED) {
        if (nID == kMainSearch) {
            m_strMain = LookupEdit(kMainEdit, FALSE);
            return TRUE;
        }
        if (nID >= kFirstOtherSearch && nID < kFirstOtherSearch + kOtherCount) {
            // Button 1103 leads to edit 1123 and slot 0, button 1108 to edit 1128 and slot 5.
            m_arOthers[nID - kFirstOtherSearch] = LookupEdit(nID + 20, FALSE);
            return TRUE;
        }
        // No picker while a look-up's dialog moves the focus.
        if (nID >= kPeriodIds.dateButtons[0] && nID <= kPeriodIds.dateButtons[2] && m_bBusy)
            return TRUE;
        if (nID == kChooseList) {
            OnChooseList();
            return TRUE;
        }
    }
    // The period controls get the notification first; what they handle reaches neither StoreChoice
    // nor the base class.
    if (m_period.OnCommand(nID, nCode, FALSE))
        return TRUE;
    StoreChoice(nID, nCode);
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL CEffectComparePage::PreTranslateMessage(MSG* pMsg)
{
    // Alt+X works as the main search button, as long as that button is enabled.
    if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == 'X' || pMsg->wParam == 'x')) {
        CWnd* pSearch = GetDlgItem(kMainSearch);
        if (pSearch != NULL && pSearch->IsWindowEnabled()) {
            m_strMain = LookupEdit(kMainEdit, FALSE);
            return TRUE;
        }
    }
    // Enter is caught before the dialog code can take it for the default button, which would close
    // the sheet instead of looking up the symbol. The parent test makes sure the edit is the
    // page's own and not another window with the same id.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        const int nID = ::GetDlgCtrlID(pMsg->hwnd);
        if (::GetParent(pMsg->hwnd) == m_hWnd && (nID == kMainEdit || IsOtherEdit(nID))) {
            OnEnter(nID);
            return TRUE;
        }
    }
    return CModePropertyPage::PreTranslateMessage(pMsg);
}

// Field values are checked first, then the dates, then repeated symbols, and the first failure
// returns FALSE so that the user can correct it.
BOOL CEffectComparePage::OnApply()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_period.CheckDates(TRUE))
        return FALSE;
    if (RemoveDuplicates(m_strMain, m_arOthers) > 0) {
        ShowMessageID(this, kRepeatedSymbols, MB_OK);
        // The edits are shown again from m_arOthers, so the user sees what is left before applying
        // once more.
        ShowOthers();
        return FALSE;
    }
    OnOK();
    return TRUE;
}

// Succeeds even if the page was never opened, in which case StoreData leaves the mode data alone.
BOOL CEffectComparePage::SaveData()
{
    StoreData();
    return TRUE;
}

void CEffectComparePage::StoreData()
{
    CEffectModeData* pData = GetEffectModeData();
    // On a page whose controls were never created the members were not loaded from the data, and
    // writing them would replace the stored settings with blanks.
    if (pData == NULL || m_comboFreq.GetSafeHwnd() == NULL)
        return;
    // Brings the cycle time over from its spin box; the other members already follow the user's
    // actions.
    UpdateData(TRUE);
    pData->SetSymbolID(m_strMain);
    pData->SetOthersID(m_arOthers);
    pData->SetShowSymbolID(m_bShowSymbolID);
    pData->SetRotate(m_bRotate);
    pData->SetLockSymbol(m_bLockSymbol);
    // Without rotation the number was not checked against 3 to 180, so the stored cycle time is
    // kept.
    if (m_bRotate != 0)
        pData->SetCycleTime(m_nCycleTime);
    pData->SetFontSize(m_nFontSize);
    pData->SetTextFontFace(m_strTextFace);
    pData->SetDigitFontFace(m_strDigitFace);
    pData->SetLineWidth(m_nLineWidth);
    pData->SetDrawGrid(m_bDrawGrid);
    m_period.Write(*pData);
    pData->SetListID(m_listID);
    pData->SetDrawTitle(m_bDrawTitle);
    pData->SetHidePrice(m_bHidePrice);
}

void CEffectComparePage::OnPaint()
{
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
