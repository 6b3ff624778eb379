/*
 * Runs the chart type page: settings go into the controls in LoadData, and changes come back by
 * two routes. Kind, coordinate, box unit and compared symbol are written to the settings as soon
 * as they are chosen, through OnCommand. The box size, reversal and line count stay in their spins
 * until SaveData, which stores them only for the kind that uses them. OnKillActive holds the page
 * while the compared symbol is unresolved.
 */
#include "modesettings/KChartTypePage.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "charts/settings/KChartModeData.h"
#include "modesettings/KChartTypeControls.h"
#include "modesettings/OXBoxUnit.h"
#include "quotedata/StockMgr.h"

#include <array>

using namespace kcharttype;

namespace {

constexpr UINT kTemplate = 319;

} // namespace

BEGIN_MESSAGE_MAP(CKChartTypePage, CKChartSheetPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CKChartTypePage::CKChartTypePage() : CKChartSheetPage(kTemplate, 1), m_compareEdit(kCompareEdit)
{
    // Text checked by the edit takes the same path as a symbol from the search button, so both are
    // stored and titled alike.
    m_compareEdit.Attach(this, [this](const CString& strText) { return SetCompareSymbolFromInput(strText); });
}

// Kind 4 gives radio 1170; a kind outside 0 to 6 falls back to 1164, so one radio is always
// marked.
int CKChartTypePage::KindRadio(int nKind)
{
    return nKind >= 0 && nKind < static_cast<int>(kKindRadios.size()) ? kKindRadios[static_cast<size_t>(nKind)]
                                                                     : kKindRadios[0];
}

void CKChartTypePage::DoDataExchange(CDataExchange* pDX)
{
    CKChartSheetPage::DoDataExchange(pDX);
    DDX_Control(pDX, kBoxUnit, m_comboUnit);
    // The exchange runs many times, but the button may be attached only once.
    if (m_btnSearch.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kSearch, m_btnSearch);
    // Each kind's values are checked only while the kind is chosen.
    DDX_SpinBox(pDX, kBoxSize, m_spinBox, -32767, 32767, 0, m_nBox);
    if (IsChecked(kOXRadio))
        DDV_MinMaxSpinBox(pDX, kBoxSize, m_spinBox, -32767, 32767, 0, m_nBox);
    DDX_SpinBox(pDX, kReversal, m_spinReversal, 1, 10, 0, m_nReversal);
    if (IsChecked(kOXRadio))
        DDV_MinMaxSpinBox(pDX, kReversal, m_spinReversal, 1, 10, 0, m_nReversal);
    DDX_SpinBox(pDX, kLines, m_spinLines, 1, 1000, 0, m_nLines);
    if (IsChecked(kTLBRadio))
        DDV_MinMaxSpinBox(pDX, kLines, m_spinLines, 1, 1000, 0, m_nLines);
}

BOOL CKChartTypePage::OnInitDialog()
{
    // UpdateData runs this in both directions. The box size limits here are only the widest ones;
    // UpdateOXControls narrows the spin to the range of the chosen unit.
    ShowItem(kHiddenLabel, FALSE);
    CKChartSheetPage::OnInitDialog();
    InitSymbolSearchButton(this, m_toolTip, m_btnSearch);
    return TRUE;
}

void CKChartTypePage::LoadData()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    UpdateData(FALSE);
    const int nRadio = KindRadio(pData->GetChartTypeOf(pData->GetFreq()));
    // Each radio is set by its own ID because the coordinate radios 1165 and 1167 lie between the
    // kinds' IDs, and a range check from 1164 to 1172 would clear them.
    for (int nID : kKindRadios)
        SetCheck(nID, nID == nRadio);
    m_comboUnit.ResetContent();
    for (UINT n = 0; n < 2; ++n)
        m_comboUnit.AddString(LoadResString(kFirstUnitText + n));
    // Must follow the filling of the combo, since it selects the stored unit by index.
    UpdateOXControls();
    int nLines = m_nLines;
    pData->GetTLBLineCount(&nLines);
    m_spinLines.SetRange(1, 1000);
    m_spinLines.SetUseInnerMinMax(TRUE);
    m_spinLines.SetValue(nLines);
    m_nLines = m_spinLines.GetValue();
    const BOOL bLog = pData->GetCurrentCoord() == 2;
    SetCheck(kLinear, !bLog);
    SetCheck(kLogarithmic, bLog);
    m_compareEdit.SetBusy(FALSE);
    CString strSymbol;
    pData->GetCompareSymbol(strSymbol);
    // The watch list's first symbol stands in for none.
    if (strSymbol.IsEmpty() && g_pStockMgr != NULL)
        g_pStockMgr->GetListFirstSymbol(strSymbol, pData->GetListID(1));
    CString strTitle;
    if (GetSymbolTitle(strSymbol, strTitle)) {
        m_strTitle = strTitle;
        SetDlgItemText(kCompareEdit, m_strTitle);
    }
    LoadPageCheck();
}

// Works from the stored unit, not the combo's selection, so a new unit must be stored before the
// call. Size and reversal are reloaded too, replacing values typed but not yet saved. With no
// valid unit the size spin is left as it is.
void CKChartTypePage::UpdateOXControls()
{
    CKChartModeData* pData = GetKChartModeData();
    int nUnit = -1;
    OXBoxRange range = {};
    if (pData != NULL && pData->GetOXParam(0, &nUnit) && GetOXBoxRange(nUnit, range)) {
        int nSize = 0;
        pData->GetOXParam(1, &nSize);
        ShowItem(kPercentLabel, range.bPercent);
        m_comboUnit.SetCurSel(nUnit);
        // Range and decimals depend on the unit and are set before the value, so that the size is
        // taken under the new limits.
        m_spinBox.SetRange(range.nMin, range.nMax);
        m_spinBox.SetDP(range.nDecimals);
        m_spinBox.SetUseInnerMinMax(TRUE);
        m_spinBox.SetValue(nSize);
    }
    int nReversal = m_nReversal;
    if (pData != NULL && pData->GetOXParam(2, &nReversal))
        m_spinReversal.SetValue(nReversal);
    m_nBox = m_spinBox.GetValue();
    m_nReversal = m_spinReversal.GetValue();
}

// The caller must have checked that the settings exist. Clicking 1166, for example, matches index
// 1 and stores kind 1, while 1165 matches no kind and stores coordinate 1.
void CKChartTypePage::StoreChoices(int nClicked)
{
    CKChartModeData* pData = GetKChartModeData();
    // The kind changes only by its own radios: a kind shown in place of
    // another stays stored until then.
    for (size_t i = 0; i < kKindRadios.size(); ++i) {
        if (nClicked == kKindRadios[i] && IsChecked(kKindRadios[i]))
            pData->SetChartTypeAll(static_cast<int>(i));
    }
    if (nClicked == kLinear || nClicked == kLogarithmic) {
        if (IsChecked(kLinear))
            pData->SetCoordAll(1);
        else if (IsChecked(kLogarithmic))
            pData->SetCoordAll(2);
    }
}

// A failed lookup returns before anything changes, leaving both the shown title and the stored
// symbol.
BOOL CKChartTypePage::SetCompareSymbolFromInput(CString strInput)
{
    CKChartModeData* pData = GetKChartModeData();
    CString strSymbol;
    CString strTitle;
    if (pData == NULL || !LookupSymbolAndTitle(this, strInput, strSymbol, strTitle))
        return FALSE;
    m_strTitle = strTitle;
    SetDlgItemText(kCompareEdit, m_strTitle);
    pData->SetCompareSymbolAll(strSymbol);
    return TRUE;
}

BOOL CKChartTypePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    CKChartModeData* pData = GetKChartModeData();
    // Only control notifications carry a window handle in lParam; menu and accelerator commands go
    // straight to the base.
    if (lParam == 0 || pData == NULL)
        return CKChartSheetPage::OnCommand(wParam, lParam);
    if (nID == kCompareEdit && nCode == EN_KILLFOCUS) {
        m_compareEdit.OnKillFocus();
        return TRUE;
    }
    if (nID == kSearch && nCode == BN_CLICKED) {
        SetCompareSymbolFromInput(CString());
        return TRUE;
    }
    if (nID == kBoxUnit && nCode == CBN_SELCHANGE) {
        pData->SetOXParamAll(0, m_comboUnit.GetCurSel());
        UpdateOXControls();
        return TRUE;
    }
    if (nCode == BN_CLICKED)
        StoreChoices(nID);
    return CKChartSheetPage::OnCommand(wParam, lParam);
}

BOOL CKChartTypePage::PreTranslateMessage(MSG* pMsg)
{
    if (m_compareEdit.PreTranslate(pMsg, kSearch, [this] { SetCompareSymbolFromInput(CString()); }))
        return TRUE;
    return CKChartSheetPage::PreTranslateMessage(pMsg);
}

BOOL CKChartTypePage::OnKillActive()
{
    // Text in the edit must resolve whichever kind is chosen; an empty edit matters only for the
    // comparison kind.
    if (!m_compareEdit.GetText().IsEmpty()) {
        if (!m_compareEdit.ResolveText())
            return FALSE;
    } else if (IsChecked(kCompareRadio) && !SetCompareSymbolFromInput(CString())) {
        // The comparison kind cannot be left without a symbol to compare.
        GetDlgItem(kCompareEdit)->SetFocus();
        return FALSE;
    }
    return CKChartSheetPage::OnKillActive();
}

BOOL CKChartTypePage::SaveData()
{
    CKChartModeData* pData = GetKChartModeData();
    // A value refused by the exchange stops the save before any of the spins is stored.
    if (pData == NULL || !UpdateData(TRUE))
        return FALSE;
    if (IsChecked(kOXRadio)) {
        pData->SetOXParamAll(1, m_spinBox.GetValue());
        pData->SetOXParamAll(2, m_spinReversal.GetValue());
    }
    if (IsChecked(kTLBRadio)) {
        m_nLines = m_spinLines.GetValue();
        pData->SetTLBLineCountAll(m_nLines);
    }
    return TRUE;
}

void CKChartTypePage::OnPaint()
{
    // Nothing is drawn, but constructing the paint DC validates the update region; without it
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
}
