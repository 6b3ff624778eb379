/*
 * Shows the tick pane's symbol, list, layout, fonts and rotations and stores them back. LoadData
 * fills the controls; the boxes for the two rotations and the symbol ID write to the settings on a
 * click, and a resolved symbol is passed on at once, while the other choices wait for SaveData.
 * Symbol text from the button, Enter, a focus loss or leaving the page goes through
 * ResolveSymbolText, which keeps m_strSymbol and m_strTitle in step with the edit. Its callers
 * hold m_bBusy meanwhile, so a focus change during the look-up doesn't start another one.
 */
#include "modesettings/TickLayoutPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "modesettings/SymbolEditInput.h"
#include "modesettings/TickKindLists.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"

namespace {

constexpr UINT kTemplate = 301;
constexpr int kSymbolEdit = 1121;
constexpr int kSymbolButton = 1101;
constexpr int kListEdit = 1122;
constexpr int kListButton = 1102;
constexpr int kFirstIcon = CTickLayoutIcons::FIRST_ID;
constexpr int kSubchart = 1242;
constexpr int kLock = 1161;
constexpr int kFollow = 1162;
constexpr int kShowTab = 1181;
constexpr int kTabTop = 1163;
constexpr int kTabBottom = 1164;
constexpr int kShowTitle = 1182;
constexpr int kShowGroup = 1186;
constexpr int kRotate = 1183;
constexpr int kCycle = 1123;
constexpr int kSymbolRotate = 1184;
constexpr int kSymbolCycle = 1124;
constexpr int kShowSymbolID = 1185;
constexpr int kFontSize = 1243;
constexpr int kTextFace = 1244;
constexpr int kDigitFace = 1245;
constexpr int kSeparators[] = {1141, 1142};
constexpr UINT kButtonBitmap = 55;
constexpr UINT kSymbolTip = 43610;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

} // namespace

BEGIN_MESSAGE_MAP(CTickLayoutPage, CTickSheetPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTickLayoutPage::CTickLayoutPage() : CTickSheetPage(kTemplate) {}

void CTickLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CTickSheetPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSubchart, m_comboSubchart);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
    if (m_btnSymbol.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kSymbolButton, m_btnSymbol);
    CTickModeData* pData = GetTickModeData();
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    // The range of 3 to 180 is checked only while the rotation is on. OnCommand writes that flag
    // on each click, so the settings already match the box here.
    if (pData != NULL && pData->GetRotate())
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    DDX_SpinBox(pDX, kSymbolCycle, m_spinSymbolCycle, kMinCycle, kMaxCycle, 0, m_nSymbolCycleTime);
    if (pData != NULL && pData->GetSymbolRotate())
        DDV_MinMaxSpinBox(pDX, kSymbolCycle, m_spinSymbolCycle, kMinCycle, kMaxCycle, 0, m_nSymbolCycleTime);
}

BOOL CTickLayoutPage::OnInitDialog()
{
    CTickSheetPage::OnInitDialog();
    // This also creates m_toolTip, which the AddTool below needs, and LoadData needs the icons.
    // Without the pictures the dialog ends as cancelled.
    if (!m_icons.Create(this, m_toolTip)) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    m_toolTip.AddTool(&m_btnSymbol, LoadResString(kSymbolTip));
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    m_btnSymbol.SetBitmap(kButtonBitmap, 16, 16, 2, RGB(192, 192, 192));
    m_btnSymbol.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    LoadData();
    return TRUE;
}

void CTickLayoutPage::LoadSymbol()
{
    CTickModeData* pData = GetTickModeData();
    CString strSymbol;
    // The symbol comes from the settings, else from the start of list 1, else it is TSE.TW, so
    // m_strSymbol isn't empty afterwards.
    if (!pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()) {
        // The list's first symbol stands in for none.
        if (g_pStockMgr != NULL)
            g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
        if (strSymbol.IsEmpty())
            strSymbol = "TSE.TW";
    }
    m_strSymbol = strSymbol;
    pData->CheckSymbol(strSymbol, FALSE, FALSE);
    m_strTitle.Empty();
    // The title is cleared on failure, so the edit then shows nothing, and OnKillActive takes an
    // empty edit as a reason to load again.
    if (!GetSymbolTitle(strSymbol, m_strTitle))
        m_strTitle.Empty();
    SetDlgItemText(kSymbolEdit, m_strTitle);
}

void CTickLayoutPage::ShowListName()
{
    SetDlgItemText(kListEdit, GetWatchListName(m_listID.GetType(), m_listID.GetID()));
}

void CTickLayoutPage::LoadData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return;
    // OnCancel leaves the flag set; a fresh load makes a focus loss count again.
    m_bBusy = FALSE;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    LoadSymbol();
    SetCheck(kShowSymbolID, pData->GetShowSymbolID());
    SetCheck(kSymbolRotate, pData->GetSymbolRotate());
    EnableItem(kSymbolCycle, pData->GetSymbolRotate());
    m_nSymbolCycleTime = pData->GetSymbolCycleTime();
    m_spinSymbolCycle.SetValue(m_nSymbolCycleTime);
    SetCheck(kLock, pData->IsSymbolLocked());
    SetCheck(kFollow, !pData->IsSymbolLocked());
    // The page works on its own copy of list 1, so a new choice reaches the settings in SaveData
    // and not before.
    if (const CListID* pID = pData->GetListID(1))
        m_listID.SetData(pID->GetType(), pID->GetID(), 1);
    ShowListName();
    const int nLayout = pData->GetCurrentLayout();
    m_icons.Check(nLayout);
    // This selects the layout's default kind; the loop then prefers the stored kind if the combo
    // has it. Layout 4 with stored kind 2 stays on 3.
    FillSubchartCombo(nLayout, TRUE, 0);
    for (int i = 0; i < m_comboSubchart.GetCount(); ++i) {
        if (static_cast<int>(m_comboSubchart.GetItemData(i)) == pData->GetSubchart())
            m_comboSubchart.SetCurSel(i);
    }
    SetCheck(kShowTab, pData->GetShowTab());
    EnableItem(kTabTop, pData->GetShowTab());
    EnableItem(kTabBottom, pData->GetShowTab());
    SetCheck(kTabTop, pData->GetTabAlignType() == 1);
    SetCheck(kTabBottom, pData->GetTabAlignType() != 1);
    SetCheck(kShowTitle, pData->GetShowTitle());
    SetCheck(kShowGroup, pData->GetShowGroupInfo());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kRotate, pData->GetRotate());
    EnableItem(kCycle, pData->GetRotate());
    m_nCycleTime = pData->GetCycleTime();
    m_spinCycle.SetValue(m_nCycleTime);
}

void CTickLayoutPage::FillSubchartCombo(int nLayout, BOOL bFromLoad, int nKind)
{
    FillTickKindCombo(m_comboSubchart, nLayout, bFromLoad ? 0 : nKind);
}

int CTickLayoutPage::GetCheckedLayout() const
{
    return m_icons.GetChecked();
}

void CTickLayoutPage::OnLayoutIcon(int nID)
{
    // ID 1105 gives 1105 - 1103 + 1, layout 3.
    m_icons.Check(nID - kFirstIcon + 1);
    // The kind is read before the refill empties the combo. Kind 20 survives any change of layout;
    // kind 1 gives way to the default 2 when layout 1 changes to 2.
    const int nItem = m_comboSubchart.GetCurSel();
    const int nKind = nItem >= 0 ? static_cast<int>(m_comboSubchart.GetItemData(nItem)) : 0;
    FillSubchartCombo(nID - kFirstIcon + 1, FALSE, nKind);
}

BOOL CTickLayoutPage::ResolveSymbolText(const CString& strText)
{
    CString strSymbol;
    CString strTitle;
    // Both look-ups fill locals, so a failure leaves the members as they were and the typed text
    // in the edit.
    if (!LookupSymbolInput(m_hWnd, strText, strSymbol) || !GetSymbolTitle(strSymbol, strTitle))
        return FALSE;
    m_strSymbol = strSymbol;
    GetTickModeData()->CheckSymbol(strSymbol, FALSE, FALSE);
    m_strTitle = strTitle;
    SetDlgItemText(kSymbolEdit, m_strTitle);
    return TRUE;
}

void CTickLayoutPage::OnSymbolButton()
{
    // Keeps OnSymbolKillFocus from resolving the text while a search window takes the focus.
    m_bBusy = TRUE;
    CString strText;
    GetDlgItemText(kSymbolEdit, strText);
    // The title as shown asks for the search, not for itself.
    ResolveSymbolText(strText.CompareNoCase(m_strTitle) != 0 ? strText : CString());
    m_bBusy = FALSE;
}

void CTickLayoutPage::OnSymbolKillFocus()
{
    if (!ResolvesOnFocusLoss(this, m_bBusy))
        return;
    CString strText;
    GetDlgItemText(kSymbolEdit, strText);
    // An empty edit is let go here; OnKillActive puts a symbol back when the page is left.
    if (strText.IsEmpty())
        return;
    m_bBusy = TRUE;
    // The focus goes back while still busy, so the focus messages this causes don't resolve the
    // text again.
    if (!ResolveSymbolText(strText))
        GetDlgItem(kSymbolEdit)->SetFocus();
    m_bBusy = FALSE;
}

BOOL CTickLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CTickModeData* pData = GetTickModeData();
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // lParam is 0 for menu and accelerator commands; the branches below expect a control's
    // notification.
    if (pData == NULL || lParam == 0)
        return CTickSheetPage::OnCommand(wParam, lParam);
    if (nID == kSymbolEdit && nCode == EN_KILLFOCUS) {
        OnSymbolKillFocus();
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CTickSheetPage::OnCommand(wParam, lParam);
    if (CTickLayoutIcons::IsIcon(nID)) {
        OnLayoutIcon(nID);
    } else if (nID == kSymbolButton) {
        OnSymbolButton();
    } else if (nID == kListButton) {
        OnListButton();
    } else if (nID == kShowTab) {
        // A click changes only whether the two positions can be chosen; the tab setting itself
        // waits for SaveData.
        EnableItem(kTabTop, IsChecked(kShowTab));
        EnableItem(kTabBottom, IsChecked(kShowTab));
    } else if (nID == kRotate) {
        // Stored at once because DoDataExchange and SaveData ask the settings, not the box,
        // whether the cycle time counts.
        pData->SetRotate(IsChecked(kRotate));
        EnableItem(kCycle, IsChecked(kRotate));
    } else if (nID == kSymbolRotate) {
        pData->SetSymbolRotate(IsChecked(kSymbolRotate));
        EnableItem(kSymbolCycle, IsChecked(kSymbolRotate));
    } else if (nID == kShowSymbolID) {
        pData->SetShowSymbolID(IsChecked(kShowSymbolID));
    } else {
        return CTickSheetPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

void CTickLayoutPage::OnListButton()
{
    // The chooser works on locals, so a cancel leaves m_listID as it was.
    int nType = m_listID.GetType();
    CString strID = m_listID.GetID();
    if (!CMUSymbolListMgr::DoSelectUI(SymbolListMgr(), g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL,
            m_hWnd, &nType, strID, 0, false))
        return;
    m_listID.SetData(nType, strID, 1);
    ShowListName();
}

BOOL CTickLayoutPage::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pEdit = GetDlgItem(kSymbolEdit);
    // Enter is used up here, since dialog handling would otherwise press the default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pEdit != NULL && pMsg->hwnd == pEdit->m_hWnd) {
        m_bBusy = TRUE;
        CString strText;
        pEdit->GetWindowText(strText);
        if (!ResolveSymbolText(strText))
            pEdit->SetFocus();
        m_bBusy = FALSE;
        return TRUE;
    }
    if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == 'X' || pMsg->wParam == 'x')) {
        // The key counts as taken even when the button is disabled and no search runs.
        if (m_btnSymbol.GetSafeHwnd() != NULL && m_btnSymbol.IsWindowEnabled())
            OnSymbolButton();
        return TRUE;
    }
    return CTickSheetPage::PreTranslateMessage(pMsg);
}

void CTickLayoutPage::OnCancel()
{
    // Set before the base class cancels, so a half-typed symbol isn't looked up when the edit
    // loses the focus.
    m_bBusy = TRUE;
    CTickSheetPage::OnCancel();
}

BOOL CTickLayoutPage::OnKillActive()
{
    CString strText;
    GetDlgItemText(kSymbolEdit, strText);
    if (strText.IsEmpty()) {
        LoadSymbol();
    } else {
        m_bBusy = TRUE;
        // The title as shown is already resolved. Any other text has to resolve now, or the FALSE
        // below keeps this page active with the focus in the edit.
        const BOOL bResolved = strText == m_strTitle || ResolveSymbolText(strText);
        m_bBusy = FALSE;
        if (!bResolved) {
            GetDlgItem(kSymbolEdit)->SetFocus();
            return FALSE;
        }
    }
    return CTickSheetPage::OnKillActive();
}

BOOL CTickLayoutPage::SaveData()
{
    CTickModeData* pData = GetTickModeData();
    if (pData == NULL)
        return TRUE;
    // This is the last resolved symbol, not whatever text the edit holds.
    pData->CheckSymbol(m_strSymbol, FALSE, FALSE);
    // A failed exchange holds back the two cycle times alone; the other settings are still stored.
    const BOOL bExchanged = UpdateData(TRUE);
    if (bExchanged && pData->GetSymbolRotate())
        pData->SetSymbolCycleTime(m_nSymbolCycleTime);
    pData->SetLockSymbol(IsChecked(kLock));
    // An unchanged list isn't set again.
    if (!(*pData->GetListID(1) == m_listID))
        pData->SetListID(CListID(m_listID.GetType(), m_listID.GetID()));
    // 0 means no icon is checked, and the stored layout stays.
    if (const int nLayout = GetCheckedLayout())
        pData->SetLayout(nLayout);
    pData->SetShowTab(IsChecked(kShowTab));
    // 1 is the top and 2 the bottom; with neither checked the stored position stays.
    if (IsChecked(kTabTop))
        pData->SetTabAlignType(1);
    else if (IsChecked(kTabBottom))
        pData->SetTabAlignType(2);
    pData->SetShowTitle(IsChecked(kShowTitle));
    pData->SetShowGroupInfo(IsChecked(kShowGroup));
    // A combo without a choice keeps what the settings hold.
    const int nKindItem = m_comboSubchart.GetCurSel();
    if (nKindItem >= 0)
        pData->SetSubchart(static_cast<int>(m_comboSubchart.GetItemData(nKindItem)));
    if (m_comboSize.GetCurSel() >= 0)
        pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    if (bExchanged && pData->GetRotate())
        pData->SetCycleTime(m_nCycleTime);
    return TRUE;
}

void CTickLayoutPage::OnPaint()
{
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
    // The frames lie outside the icons' windows, so the page has to draw them.
    m_icons.DrawFrames(&dc, this);
}
