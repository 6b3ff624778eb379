/*
 * Connects the controls of the chart's general page to the settings object from GetKChartModeData.
 * LoadData fills the controls from it. After that, OnCommand writes most choices back at once
 * through StoreChoices, while the rotation time and the two font faces wait for SaveData. A
 * symbol, whether typed or searched for, goes through SetSymbolFromInput, which accepts it only if
 * the settings do. m_strTitle holds the title of the last accepted or loaded symbol, so that a
 * refused input can be replaced by it.
 */
#include "modesettings/KChartGeneralPage.h"

#include "base/DialogDrawUtil.h"
#include "base/FrequencyIter.h"
#include "base/SymbolInput.h"
#include "base/FontSizeCombo.h"
#include "charts/settings/KChartModeData.h"
#include "base/FontFaceCombos.h"
#include "modesettings/KChartGeneralControls.h"
#include "modesettings/LineWidthCombo.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockMgr.h"

using namespace kchartgeneral;

namespace {

constexpr UINT kTemplate = 318;
constexpr int kFontSize = 1243;
constexpr int kLineWidth = 1244;
constexpr int kTextFace = 1245;
constexpr int kDigitFace = 1246;
constexpr int kSeparators[] = {1141, 1142, 1143, 1144};

} // namespace

BEGIN_MESSAGE_MAP(CKChartGeneralPage, CKChartSheetPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CKChartGeneralPage::CKChartGeneralPage() : CKChartSheetPage(kTemplate, 0), m_symbolEdit(kSymbolEdit)
{
    // The callback keeps this page's address, which is valid for as long as the edit lives because
    // the edit is a member of the page.
    m_symbolEdit.Attach(this, [this](const CString& strText) { return SetSymbolFromInput(strText); });
}

void CKChartGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartSheetPage::DoDataExchange(pDX);
    DDX_Control(pDX, kFrequency, m_comboFreq);
    DDX_Control(pDX, kFontSize, m_comboSize);
    DDX_Control(pDX, kTextFace, m_comboText);
    DDX_Control(pDX, kDigitFace, m_comboDigit);
    // The exchange runs again with each UpdateData, so these two controls are attached only while
    // they have no window yet.
    if (m_comboLineWidth.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kLineWidth, m_comboLineWidth);
    if (m_btnSearch.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kSearch, m_btnSearch);
    DDX_SpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
    // The range check of 3 to 180 is added only while rotation is on, because SaveData stores the
    // time only then. With rotation on, a failed check makes UpdateData and so SaveData return
    // FALSE.
    const CKChartModeData* pData = GetKChartModeData();
    if (pData != NULL && pData->GetSymbolRotate())
        DDV_MinMaxSpinBox(pDX, kCycle, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycle);
}

BOOL CKChartGeneralPage::OnInitDialog()
{
    // The separator controls stay hidden; OnPaint draws an etched line for each of them.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    CKChartSheetPage::OnInitDialog();
    // Follows the base call because the button has to be attached by the data exchange before it
    // can be set up.
    InitSymbolSearchButton(this, m_toolTip, m_btnSearch);
    return TRUE;
}

void CKChartGeneralPage::LoadSymbol()
{
    // The caller must make sure there are settings. Only the edit and m_strTitle change here, not
    // the settings, and both keep their old text when the symbol has no title.
    CKChartModeData* pData = GetKChartModeData();
    m_symbolEdit.SetBusy(FALSE);
    CString strSymbol;
    // The watch list's first symbol stands in for none.
    if ((!pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty()) && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
    CString strTitle;
    if (GetSymbolTitle(strSymbol, strTitle)) {
        m_strTitle = strTitle;
        SetDlgItemText(kSymbolEdit, m_strTitle);
    }
}

void CKChartGeneralPage::FillFrequencies(int nFreq)
{
    m_comboFreq.ResetContent();
    // Type 1 is never offered: settings of type 1 show type 2.
    const int nShown = nFreq == 1 ? 2 : nFreq;
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        if (*it == 1)
            continue;
        const int nItem = m_comboFreq.AddString(CFrequencyUtility::GetDlgString(*it));
        // The item data carries the frequency type, which StoreChoices reads back, so an entry's
        // position in the list has no meaning of its own.
        m_comboFreq.SetItemData(nItem, static_cast<DWORD_PTR>(*it));
        if (*it == nShown)
            m_comboFreq.SetCurSel(nItem);
    }
}

void CKChartGeneralPage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    // The faces must be listed before SelectFaceCombos below can find the stored ones.
    FillFaceCombos(&m_comboText, &m_comboDigit);
    LoadSymbol();
    SetCheck(kSymbolID, pData->GetShowSymbolID());
    SetCheck(kRotate, pData->GetSymbolRotate());
    EnableItem(kCycle, pData->GetSymbolRotate() != 0);
    m_nCycle = pData->GetSymbolCycleTime();
    m_spinCycle.SetValue(m_nCycle);
    EnableItem(kListEdit, FALSE);
    ShowListName(pData->GetListID(1)->GetType(), pData->GetListID(1)->GetID());
    // Both controls show the same flag, one as the opposite of the other; StoreChoices reads only
    // kLock.
    SetCheck(kLock, pData->GetLockSymbol());
    SetCheck(kFollow, !pData->GetLockSymbol());
    FillFrequencies(pData->GetFreq());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kGrid, pData->GetShowGrid());
    LoadLineWidthCombo(m_comboLineWidth, pData->GetLineWidth());
    SetCheck(kHighLow, pData->GetShowHighLowPrice());
    SetCheck(kInspect, pData->GetFixedShowInspectWnd());
    LoadPageCheck();
}

void CKChartGeneralPage::ShowListName(int nType, CString strID)
{
    CString strName;
    if (GetListShownName(nType, strID, FALSE, strName))
        SetDlgItemText(kListEdit, strName);
}

void CKChartGeneralPage::OnChooseList()
{
    int nType = 0;
    CString strID;
    // The settings are handed to the chooser itself. This page only refreshes the shown name, and
    // a cancelled choice leaves it alone.
    if (ChooseModeList(this, GetKChartModeData(), 0, nType, strID))
        ShowListName(nType, strID);
}

BOOL CKChartGeneralPage::SetSymbolFromInput(CString strInput)
{
    // The search button and its key pass an empty string, the edit passes its text.
    CKChartModeData* pData = GetKChartModeData();
    m_symbolEdit.SetBusy(TRUE);
    CString strSymbol;
    CString strTitle;
    if (pData == NULL || !LookupSymbolAndTitle(this, strInput, strSymbol, strTitle))
        return FALSE;
    // A symbol the chart cannot show leaves the settings' own on view, so the
    // edit never shows what OK would not keep.
    if (!pData->CheckSymbol(strSymbol, FALSE, TRUE)) {
        SetDlgItemText(kSymbolEdit, m_strTitle);
        return FALSE;
    }
    // CheckSymbol above is the only call here that hands the new symbol to the settings, so the
    // comparison symbol is synchronised after it.
    pData->SyncCompareSymbol();
    m_strTitle = strTitle;
    SetDlgItemText(kSymbolEdit, m_strTitle);
    m_symbolEdit.SetBusy(FALSE);
    return TRUE;
}

void CKChartGeneralPage::StoreChoices(int nID, UINT nCode)
{
    // OnCommand has already checked that the settings exist. Changes of the two face combos match
    // no case here, since SaveData reads them.
    CKChartModeData* pData = GetKChartModeData();
    if (nCode == CBN_SELCHANGE) {
        if (nID == kFrequency && m_comboFreq.GetCurSel() != CB_ERR)
            pData->SetFreq(static_cast<int>(m_comboFreq.GetItemData(m_comboFreq.GetCurSel())));
        else if (nID == kFontSize && m_comboSize.GetCurSel() != CB_ERR)
            pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        else if (nID == kLineWidth && m_comboLineWidth.GetCurSel() != CB_ERR)
            pData->SetLineWidth(m_comboLineWidth.GetCurSel() + 1);
        return;
    }
    if (nCode != BN_CLICKED)
        return;
    // Any button click rewrites all the flags from the controls, whichever button it was;
    // unchanged ones get the value they already show.
    pData->SetLockSymbol(IsChecked(kLock));
    pData->SetShowGrid(IsChecked(kGrid));
    pData->SetSymbolRotate(IsChecked(kRotate));
    EnableItem(kCycle, IsChecked(kRotate));
    pData->SetShowSymbolID(IsChecked(kSymbolID));
    pData->SetShowHighLowPrice(IsChecked(kHighLow));
    pData->SetFixedShowInspectWnd(IsChecked(kInspect));
}

BOOL CKChartGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // lParam is the control's window. It is 0 for menu and accelerator commands, which go straight
    // to the base class.
    if (lParam == 0 || GetKChartModeData() == NULL)
        return CKChartSheetPage::OnCommand(wParam, lParam);
    if (nID == kSymbolEdit && nCode == EN_KILLFOCUS) {
        m_symbolEdit.OnKillFocus();
        return TRUE;
    }
    if (nID == kSearch && nCode == BN_CLICKED) {
        SetSymbolFromInput(CString());
        return TRUE;
    }
    if (nID == kChooseList && nCode == BN_CLICKED) {
        OnChooseList();
        return TRUE;
    }
    StoreChoices(nID, nCode);
    return CKChartSheetPage::OnCommand(wParam, lParam);
}

BOOL CKChartGeneralPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_symbolEdit.PreTranslate(pMsg, kSearch, [this] { SetSymbolFromInput(CString()); }))
        return TRUE;
    return CKChartSheetPage::PreTranslateMessage(pMsg);
}

void CKChartGeneralPage::OnCancel()
{
    m_symbolEdit.SetBusy(TRUE);
    CKChartSheetPage::OnCancel();
}

BOOL CKChartGeneralPage::OnKillActive()
{
    // An emptied edit gets the settings' symbol back instead of blocking. Text that cannot be
    // resolved returns FALSE, which keeps this page active.
    if (m_symbolEdit.GetText().IsEmpty())
        LoadSymbol();
    else if (!m_symbolEdit.ResolveText())
        return FALSE;
    return CKChartSheetPage::OnKillActive();
}

BOOL CKChartGeneralPage::SaveData()
{
    CKChartModeData* pData = GetKChartModeData();
    // UpdateData runs DoDataExchange, which brings the spin box value into m_nCycle, so it must
    // succeed before the time is stored.
    if (pData == NULL || !UpdateData(TRUE))
        return FALSE;
    if (pData->GetSymbolRotate())
        pData->SetSymbolCycleTime(m_nCycle);
    // The stored face is passed along, so a combo without a selection writes the same face back.
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    return TRUE;
}

void CKChartGeneralPage::OnPaint()
{
    // CPaintDC is needed even if nothing is drawn: it validates the window, which would otherwise
    // keep receiving WM_PAINT.
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
