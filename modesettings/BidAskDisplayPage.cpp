/*
 * Shows the bid/ask pane's display settings and takes changes in two ways. Some go straight into
 * the sheet's settings from OnCommand; the columns, flags, data mode, data type and limit wait in
 * members until SaveData. LoadData fills settings, members and boxes into step, and the flag boxes
 * depend on both the market and the flag mode. SaveData runs its checks before it writes anything.
 */
#include "modesettings/BidAskDisplayPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FontSizeCombo.h"
#include "modesettings/BidAskModeSheet.h"
#include "base/FontFaceCombos.h"
#include "modesettings/LineWidthCombo.h"
#include "panes/level2/BidAskDataType.h"

#include <algorithm>

namespace {

constexpr UINT kTemplate = 312;
constexpr int kMarket = 1242;
constexpr int kShowChart = 1182;
constexpr int kShowTable = 1183;
constexpr int kShowTab = 1181;
constexpr int kShowTitle = 1184;
constexpr int kChartType = 1243;
constexpr int kFreq101 = 1163;
constexpr int kFreq105 = 1162;
constexpr int kFreq115 = 1170;
constexpr int kRotate = 1185;
constexpr int kCycleTime = 1121;
constexpr int kLineWidth = 1245;
constexpr int kFontSize = 1244;
constexpr int kTextFace = 1246;
constexpr int kDigitFace = 1247;
// The ids from 1186 to 1197 run without a gap and match the twelve entries of m_columns, so an id
// less kFirstColumn is the column number.
constexpr int kFirstColumn = 1186;
constexpr int kLastColumn = 1197;
constexpr int kDataModeOn = 1164;
constexpr int kDataModeOff = 1165;
constexpr int kLimitOn = 1166;
constexpr int kLimitOff = 1167;
constexpr int kFlagModeOff = 1168;
constexpr int kFlagModeOn = 1169;
// The position here is the flag's index in m_flags and in the stored set, so the order must not
// change. Positions 4 and 5 are the boxes tied to one market.
constexpr int kFlagBoxes[] = {1198, 1199, 1200, 1201, 1285, 1286};
constexpr int kSeparators[] = {1141, 1142, 1143};
constexpr UINT kChartNames = 44030;
constexpr int kChartTypes = 10;
constexpr int kMinCycle = 3;
constexpr int kMaxCycle = 180;
constexpr UINT kNothingShown = 43504;
constexpr UINT kNoFlag = 43533;
constexpr UINT kNoColumn = 43524;

} // namespace

BEGIN_MESSAGE_MAP(CBidAskDisplayPage, CModePropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBidAskDisplayPage::CBidAskDisplayPage() : CModePropertyPage(kTemplate) {}

CBidAskModeData* CBidAskDisplayPage::GetBidAskModeData() const
{
    return CBidAskModeSheet::GetModeData(this);
}

void CBidAskDisplayPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The combos are bound once, on the first exchange. The handle of m_comboMarket then serves
    // the other methods as the sign that the controls exist.
    if (m_comboMarket.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, kMarket, m_comboMarket);
        DDX_Control(pDX, kChartType, m_comboType);
        DDX_Control(pDX, kLineWidth, m_comboLineWidth);
        DDX_Control(pDX, kFontSize, m_comboSize);
        DDX_Control(pDX, kTextFace, m_comboText);
        DDX_Control(pDX, kDigitFace, m_comboDigit);
    }
    DDX_SpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
    const CBidAskModeData* pData = GetBidAskModeData();
    // The range of 3 to 180 is enforced only while rotation is on, because SaveData does not store
    // the time otherwise.
    if (pData != NULL && pData->GetRotate() != 0)
        DDV_MinMaxSpinBox(pDX, kCycleTime, m_spinCycle, kMinCycle, kMaxCycle, 0, m_nCycleTime);
}

BOOL CBidAskDisplayPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // Hidden controls whose ids OnPaint uses for its lines.
    for (int nID : kSeparators)
        ShowItem(nID, FALSE);
    LoadData();
    return TRUE;
}

// Fills the combo and m_marketSymbols side by side, so that a combo index finds its symbols in
// OnCommand. Without a match for strID the first entry is selected, while the stored ID stays as
// it was.
void CBidAskDisplayPage::FillMarkets(const CString& strID)
{
    m_comboMarket.ResetContent();
    m_marketSymbols.clear();
    int nSelected = 0;
    CBidAskModeData::ForEachSubGroup([&](int, const CString& strName, const CStringArray& symbols) {
        CString strJoined;
        // Two symbols A and B become "A,B", with no comma in front of the first. The stored ID is
        // compared with this same form, and OnCommand stores it.
        for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
            strJoined += (i > 0 ? "," : "") + symbols[i];
        // The count before AddString is the index the entry is about to get.
        if (strJoined == strID)
            nSelected = m_comboMarket.GetCount();
        m_comboMarket.AddString(strName);
        m_marketSymbols.push_back(strJoined);
        return FALSE;
    });
    m_comboMarket.SetCurSel(nSelected);
}

void CBidAskDisplayPage::LoadData()
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || m_comboMarket.GetSafeHwnd() == NULL)
        return;
    FillFaceCombos(&m_comboText, &m_comboDigit);
    FillMarkets(pData->GetID());
    SetCheck(kShowChart, pData->GetShowChart());
    m_comboType.ResetContent();
    for (int i = 0; i < kChartTypes; ++i)
        m_comboType.AddString(LoadResString(kChartNames + static_cast<UINT>(i)));
    // The stored chart type counts from 1 and the combo from 0: type 3 selects index 2, and
    // OnCommand adds the 1 back.
    m_comboType.SetCurSel(pData->GetChartType() - 1);
    for (int nID : {kChartType, kLineWidth, kRotate})
        EnableItem(nID, IsChecked(kShowChart));
    SetCheck(kShowTab, pData->GetShowTab());
    EnableItem(kShowTab, IsChecked(kShowChart));
    SetCheck(kShowTable, pData->GetShowTable());
    EnableTable(pData->GetShowTable() != 0);
    const int nFreq = pData->GetChartFreq();
    SetCheck(kFreq101, nFreq == 101);
    SetCheck(kFreq115, nFreq == 115);
    // A frequency other than 101 or 115 is shown as 105; the stored value changes only when one of
    // the three is clicked.
    SetCheck(kFreq105, nFreq != 101 && nFreq != 115);
    SetCheck(kShowTitle, pData->GetShowTitle());
    FillFontSizeCombo(&m_comboSize);
    SelectFontSizeCombo(&m_comboSize, pData->GetFontSize());
    SelectFaceCombos(&m_comboText, &m_comboDigit, pData->GetTextFontFace(), pData->GetDigitFontFace());
    SetCheck(kRotate, pData->GetRotate());
    // The cycle time can be edited only if the chart is shown and rotates.
    EnableItem(kCycleTime, pData->GetRotate() != 0 && pData->GetShowChart() != 0);
    m_spinCycle.SetRange(kMinCycle, kMaxCycle);
    m_spinCycle.SetDP(0);
    m_nCycleTime = pData->GetCycleTime();
    m_spinCycle.SetValue(m_nCycleTime);
    LoadLineWidthCombo(m_comboLineWidth, pData->GetLineWidth());
    for (size_t i = 0; i < m_columns.size(); ++i) {
        // Any non-zero value becomes 1, so the member agrees with the box.
        m_columns[i] = pData->GetShowCol(static_cast<int>(i)) != 0 ? 1 : 0;
        SetCheck(kFirstColumn + static_cast<int>(i), m_columns[i]);
    }
    m_nDataMode = pData->GetDataMode() != 0 ? 1 : 0;
    SetCheck(kDataModeOn, m_nDataMode);
    SetCheck(kDataModeOff, !m_nDataMode);
    // Type 0 means that the flag mode is off. The flag boxes still show their stored state then,
    // but are disabled.
    m_nDataType = pData->GetDataType();
    SetCheck(kFlagModeOff, m_nDataType == 0);
    SetCheck(kFlagModeOn, m_nDataType != 0);
    for (size_t i = 0; i < m_flags.size(); ++i) {
        m_flags[i] = pData->GetBidAskSet(static_cast<int>(i));
        SetCheck(kFlagBoxes[i], m_flags[i]);
        EnableItem(kFlagBoxes[i], m_nDataType != 0);
    }
    m_nUpDownLimit = pData->GetUpDownLimit() != 0 ? 1 : 0;
    SetCheck(kLimitOn, m_nUpDownLimit);
    SetCheck(kLimitOff, !m_nUpDownLimit);
    // Must come last: for TSE.TW and OTC.TW it reads the flags and the mode back from the boxes
    // set above, and would otherwise overwrite the members with stale states.
    ShowMarketFlags();
}

void CBidAskDisplayPage::EnableTable(BOOL bEnable)
{
    EnableItem(kDataModeOn, bEnable);
    EnableItem(kDataModeOff, bEnable);
    for (int nID = kFirstColumn; nID <= kLastColumn; ++nID)
        EnableItem(nID, bEnable);
}

BOOL CBidAskDisplayPage::IsFlagModeOn() const
{
    return IsChecked(kFlagModeOn);
}

// Brings m_flags and m_nDataType into line with the boxes. The flags are kept with the mode off as
// well, but the type is then 0 whatever is ticked.
void CBidAskDisplayPage::TakeFlagsFromBoxes()
{
    for (size_t i = 0; i < m_flags.size(); ++i)
        m_flags[i] = IsChecked(kFlagBoxes[i]);
    m_nDataType = IsFlagModeOn() ? BidAskDataTypeOf(m_flags) : 0;
}

// The settings must exist, as they are used without a test; LoadData and OnCommand both return
// earlier if they do not.
void CBidAskDisplayPage::ShowMarketFlags()
{
    const CString strID = GetBidAskModeData()->GetID();
    const bool bTSE = strID == "TSE.TW";
    const bool bOTC = strID == "OTC.TW";
    ShowItem(kFlagBoxes[4], bTSE);
    ShowItem(kFlagBoxes[5], bOTC);
    if (!bTSE && !bOTC)
        return;
    // The other market's box is now hidden, so its tick is cleared: with TSE.TW selected, box 1286
    // is unticked. The members are then read again, so that an invisible flag does not count.
    SetCheck(bTSE ? kFlagBoxes[5] : kFlagBoxes[4], FALSE);
    TakeFlagsFromBoxes();
}

// Handles a click on either box by storing both. OnCommand has already made sure of the settings.
void CBidAskDisplayPage::OnShowChartOrTable()
{
    CBidAskModeData* pData = GetBidAskModeData();
    const BOOL bChart = IsChecked(kShowChart);
    pData->SetShowChart(bChart);
    for (int nID : {kChartType, kShowTab, kLineWidth, kRotate})
        EnableItem(nID, bChart);
    // Showing the chart again must not open the cycle time unless rotation is ticked too.
    EnableItem(kCycleTime, bChart && IsChecked(kRotate));
    pData->SetShowTable(IsChecked(kShowTable));
    EnableTable(IsChecked(kShowTable));
}

BOOL CBidAskDisplayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || lParam == 0 || m_comboMarket.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nCode == CBN_SELCHANGE) {
        // Other combos give -1 here and fall through to their own branches; the bounds test keeps
        // the index inside m_marketSymbols.
        const int nSel = nID == kMarket ? m_comboMarket.GetCurSel() : -1;
        if (nID == kMarket && nSel >= 0 && nSel < static_cast<int>(m_marketSymbols.size())) {
            pData->SetID(m_marketSymbols[static_cast<size_t>(nSel)]);
            ShowMarketFlags();
        } else if (nID == kChartType && m_comboType.GetCurSel() >= 0) {
            pData->SetChartType(m_comboType.GetCurSel() + 1);
        } else if (nID == kFontSize) {
            pData->SetFontSize(GetFontSizeComboSel(&m_comboSize));
        } else {
            // The face and line width combos are not handled here; SaveData reads their selection.
            return CModePropertyPage::OnCommand(wParam, lParam);
        }
        return TRUE;
    }
    if (nCode != BN_CLICKED)
        return CModePropertyPage::OnCommand(wParam, lParam);
    // Gives the end of the array for an id that is no flag box, which the last branch tests.
    const int* pFlag = std::find(std::begin(kFlagBoxes), std::end(kFlagBoxes), nID);
    if (nID == kShowChart || nID == kShowTable) {
        OnShowChartOrTable();
    } else if (nID == kShowTab) {
        pData->SetShowTab(IsChecked(kShowTab));
    } else if (nID == kShowTitle) {
        pData->SetShowTitle(IsChecked(kShowTitle));
    } else if (nID == kFreq101 || nID == kFreq105 || nID == kFreq115) {
        pData->SetChartFreq(nID == kFreq101 ? 101 : nID == kFreq115 ? 115 : 105);
    } else if (nID == kRotate) {
        pData->SetRotate(IsChecked(kRotate));
        // The chart need not be tested: the rotate box is disabled while the chart is hidden.
        EnableItem(kCycleTime, IsChecked(kRotate));
    } else if (nID >= kFirstColumn && nID <= kLastColumn) {
        // Box 1190, for example, is column 4.
        m_columns[static_cast<size_t>(nID - kFirstColumn)] = IsChecked(nID);
    } else if (nID == kDataModeOn || nID == kDataModeOff) {
        // Box 1164 ticked gives 1, box 1165 ticked alone gives 0, and neither ticked gives 1.
        m_nDataMode = IsChecked(kDataModeOn) ? 1 : !IsChecked(kDataModeOff);
    } else if (nID == kLimitOn || nID == kLimitOff) {
        m_nUpDownLimit = IsChecked(kLimitOn);
        SetCheck(kLimitOff, !m_nUpDownLimit);
    } else if (nID == kFlagModeOff || nID == kFlagModeOn) {
        const BOOL bOn = !IsChecked(kFlagModeOff);
        for (int nBox : kFlagBoxes)
            EnableItem(nBox, bOn);
        if (bOn)
            TakeFlagsFromBoxes();
        else
            m_nDataType = 0;
    } else if (pFlag != std::end(kFlagBoxes)) {
        TakeFlagsFromBoxes();
    } else {
        return CModePropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CBidAskDisplayPage::SaveData()
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL || m_comboMarket.GetSafeHwnd() == NULL)
        return TRUE;
    // The three checks precede the first write, so a refusal leaves the settings stored below
    // untouched.
    if (!IsChecked(kShowChart) && !IsChecked(kShowTable)) {
        ShowMessageID(this, kNothingShown, MB_OK);
        return FALSE;
    }
    // Flags are needed only with the flag mode on; with it off the type is 0 and none has to be
    // ticked.
    if (IsFlagModeOn() && std::none_of(m_flags.begin(), m_flags.end(), [](int n) { return n != 0; })) {
        ShowMessageID(this, kNoFlag, MB_OK);
        return FALSE;
    }
    // At least one column is required, whether or not the table is shown.
    if (std::none_of(m_columns.begin(), m_columns.end(), [](int n) { return n != 0; })) {
        ShowMessageID(this, kNoColumn, MB_OK);
        return FALSE;
    }
    const int nCycle = m_spinCycle.GetValue();
    // UpdateData runs the exchange with its range check. With rotation off the stored cycle time
    // is left alone.
    if (UpdateData(TRUE) && pData->GetRotate() != 0)
        pData->SetCycleTime(nCycle);
    // Widths count from 1: the first entry, index 0, is stored as 1.
    pData->SetLineWidth(m_comboLineWidth.GetCurSel() + 1);
    pData->SetTextFontFace(GetFaceComboSel(&m_comboText, pData->GetTextFontFace()));
    pData->SetDigitFontFace(GetFaceComboSel(&m_comboDigit, pData->GetDigitFontFace()));
    for (size_t i = 0; i < m_columns.size(); ++i)
        pData->SetShowCol(static_cast<int>(i), m_columns[i]);
    pData->SetDataMode(m_nDataMode);
    pData->SetUpDownLimit(m_nUpDownLimit);
    pData->SetDataType(m_nDataType);
    for (size_t i = 0; i < m_flags.size(); ++i)
        pData->SetBidAskSet(static_cast<int>(i), m_flags[i]);
    return TRUE;
}

void CBidAskDisplayPage::OnPaint()
{
    CPaintDC dc(this);
    for (int nID : kSeparators)
        DrawEtchedLine(&dc, this, static_cast<UINT>(nID), 7);
}
