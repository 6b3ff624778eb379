/*
 * Lists the indicators of five catalogue groups and edits the parameters of the picked one on a
 * record of its own. SetSubChart must run before the dialog opens. LoadParams then measures the
 * groups, fills the list and selects the record's indicator. The group starts turn a list row back
 * into a group and position, so the rows must stay in the order they were added. A change of row
 * first stores the values of the row being left, and OnOK writes ids and parameters to the record.
 */
#include "charts/settings/IndicatorSelectDlg.h"

#include "base/TextUtil.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/KChartModeData.h"

namespace {

constexpr UINT kTemplate = 341;
constexpr int IDC_INDICATOR_LIST = 1202;
constexpr int IDC_CHOICE_1 = 1161;
constexpr int IDC_CHOICE_2 = 1162;
constexpr UINT IDS_NEW_SLOT = 47435;
constexpr UINT IDS_EDIT_SLOT = 47436;
constexpr int kGroupCount = 5;
// Catalogue groups in display order.
constexpr int kGroupIDs[kGroupCount] = {1000, 2000, 0, 100, 200};
constexpr UINT kChoiceIndicator = 1030;
constexpr int kHiddenValue = 2;

// Their numbers depend on the chart's frequency and come from its settings.
BOOL HasFrequencyDefaults(UINT nIndicator)
{
    return nIndicator == 1002 || nIndicator == 1004 || nIndicator == 1030 || nIndicator == 2001;
}

} // namespace

BEGIN_MESSAGE_MAP(CIndicatorSelectDlg, CParamPanelDlg)
    ON_LBN_SELCHANGE(IDC_INDICATOR_LIST, OnListSelChange)
    ON_MESSAGE(WM_NUMBERED_LIST_TYPED, OnListKeySelect)
END_MESSAGE_MAP()

CIndicatorSelectDlg::CIndicatorSelectDlg(CWnd* pParent)
    : CParamPanelDlg(kTemplate, pParent)
    , m_nGroupID(-1)
    , m_nCurIndex(-1)
    , m_nGroupSizes{}
    , m_nGroupStarts{}
    , m_bNewSlot(FALSE)
    , m_nFreq(0)
    , m_pData(NULL)
{
}

void CIndicatorSelectDlg::SetSubChart(CKChartModeData* pData, int nSlot)
{
    if (pData == NULL)
        return;
    m_nSlot = nSlot;
    m_nFreq = pData->GetFreq();
    if (const SubChartParam* pParam = pData->GetSubChartParam(m_nFreq, nSlot))
        m_record = *pParam;
    m_pData = pData;
    // A record that is not shown counts as a new slot, which picks the window title in
    // OnInitDialog.
    m_bNewSlot = !m_record.IsShown();
}

void CIndicatorSelectDlg::DoDataExchange(CDataExchange* pDX)
{
    CParamPanelDlg::DoDataExchange(pDX);
    ExchangeRows(pDX);
    DDX_Control(pDX, IDC_INDICATOR_LIST, m_wndList);
}

BOOL CIndicatorSelectDlg::OnInitDialog()
{
    CParamPanelDlg::OnInitDialog();
    for (const int nID : {IDC_CHOICE_1, IDC_CHOICE_2}) {
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->ShowWindow(SW_HIDE);
    }
    if (!m_rows.Build(this))
        return FALSE;
    SetWindowText(LoadResString(m_bNewSlot ? IDS_NEW_SLOT : IDS_EDIT_SLOT));
    PrepareTextButton();
    LoadParams();
    return TRUE;
}

void CIndicatorSelectDlg::LoadParams()
{
    int nStart = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        // The size is asked by display index but the entries by group id, so kGroupIDs must follow
        // the same order as GetIndicatorGroupSize.
        m_nGroupSizes[g] = GetIndicatorGroupSize(g);
        // Sizes 4, 3, 6, 2 and 5 give the starts 0, 4, 7, 13 and 15.
        m_nGroupStarts[g] = nStart;
        nStart += m_nGroupSizes[g];
    }
    FillIndicatorList();
    m_nCurIndex = FindListIndex(m_record.GetIndicatorID(1));
    // When the record's indicator is not in the list, the first row is taken and the record's
    // parameters are left out, since they belong to another indicator.
    if (m_nCurIndex == -1) {
        m_nCurIndex = 0;
    } else {
        for (int r = 0; r < 3; ++r)
            m_nValues[r] = m_record.GetNParam(r);
        m_strTextParam = m_record.GetParam();
        m_store.SetAt(static_cast<UINT>(m_record.GetIndicatorID(1)), m_nValues[0], m_nValues[1], m_nValues[2],
            m_strTextParam, 0);
    }
    // SetCurSel sends no LBN_SELCHANGE, so the panel has to be set up by this direct call.
    PickListIndex(m_nCurIndex);
    m_wndList.SetCurSel(m_nCurIndex);
}

void CIndicatorSelectDlg::FillIndicatorList()
{
    int nTotal = 0;
    for (const int nSize : m_nGroupSizes)
        nTotal += nSize;
    int nNumber = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        for (int p = 0; p < m_nGroupSizes[g]; ++p) {
            const IndicatorCatalogEntry entry = BuildIndicatorGroup(kGroupIDs[g], static_cast<UINT>(p));
            CString strName = entry.command.second;
            // The number runs on across the groups instead of restarting in each.
            FormatNumberedItem(nNumber++, static_cast<UINT>(nTotal), strName);
            const int nItem = m_wndList.AddString(strName);
            // The id travels as item data, so a row can be matched to an indicator without reading
            // its text.
            m_wndList.SetItemData(nItem, static_cast<DWORD_PTR>(entry.nID));
        }
    }
}

int CIndicatorSelectDlg::FindListIndex(int nIndicator) const
{
    for (int i = 0; i < m_wndList.GetCount(); ++i) {
        if (static_cast<int>(m_wndList.GetItemData(i)) == nIndicator)
            return i;
    }
    return -1;
}

// With the starts 0, 4, 7, 13 and 15, row 8 falls in group index 2 at position 1. An empty group
// shares its start with the next one and so is passed over. The last group has no following start
// to compare with and serves as the fallback.
BOOL CIndicatorSelectDlg::DecodeListIndex(int nIndex, int* pGroup, int* pPosition, int* pGroupID) const
{
    if (nIndex < 0)
        return FALSE;
    int g = kGroupCount - 1;
    for (int i = 0; i + 1 < kGroupCount; ++i) {
        if (nIndex >= m_nGroupStarts[i] && nIndex < m_nGroupStarts[i + 1]) {
            g = i;
            break;
        }
    }
    *pGroup = g;
    *pPosition = nIndex - m_nGroupStarts[g];
    *pGroupID = kGroupIDs[g];
    return TRUE;
}

void CIndicatorSelectDlg::PickListIndex(int nIndex)
{
    int nGroup = 0;
    int nPosition = 0;
    int nGroupID = 0;
    // A negative row, as with no selection, empties the panel and keeps the earlier group id.
    if (!DecodeListIndex(nIndex, &nGroup, &nPosition, &nGroupID)) {
        HideParamRows(0);
        HideTextRow();
        return;
    }
    m_rows.Pick(0, nGroup + 1, nPosition + 1);
    m_nGroupID = nGroupID;
}

// Gives 0 when no row is current; OnOK closes the dialog as cancelled on that value.
UINT CIndicatorSelectDlg::GetCurrentIndicator() const
{
    if (m_nCurIndex < 0 || m_nCurIndex >= m_wndList.GetCount())
        return 0;
    return static_cast<UINT>(m_wndList.GetItemData(m_nCurIndex));
}

// For the ids in HasFrequencyDefaults, the settings fill a scratch record for the chart's
// frequency and its values are handed out. For other ids the outputs stay untouched and the result
// is still TRUE. FALSE means that the settings were needed but not set.
BOOL CIndicatorSelectDlg::GetUnstoredParams(UINT nIndicator, int* pParams, CString* pText) const
{
    if (!HasFrequencyDefaults(nIndicator))
        return TRUE;
    if (m_pData == NULL)
        return FALSE;
    SubChartParam defaults;
    defaults.SetIndicatorID(1, static_cast<int>(nIndicator));
    m_pData->ApplyIndicatorDefaults(m_nFreq, &defaults);
    for (int r = 0; r < 3; ++r)
        pParams[r] = defaults.GetNParam(r);
    *pText = defaults.GetParam();
    return TRUE;
}

void CIndicatorSelectDlg::OnSelectIndicator()
{
    // This must come before m_nCurIndex changes: GetCurrentIndicator still names the row being
    // left, and its values are stored under that id.
    if (m_nCurIndex != -1) {
        for (int r = 0; r < 3; ++r)
            m_nValues[r] = m_spin[r].GetValue();
        m_store.SetAt(GetCurrentIndicator(), m_nValues[0], m_nValues[1], m_nValues[2], m_strTextParam, 0);
    }
    // Cleared so that the values of the indicator just left do not carry over to the new one.
    for (int& nValue : m_nValues)
        nValue = kHiddenValue;
    m_strTextParam.Empty();
    m_nCurIndex = m_wndList.GetCurSel();
    PickListIndex(m_nCurIndex);
}

void CIndicatorSelectDlg::OnListSelChange()
{
    OnSelectIndicator();
}

// The row is read from the list, not from the message, so the list must have moved its selection
// before sending it.
LRESULT CIndicatorSelectDlg::OnListKeySelect(WPARAM, LPARAM)
{
    OnSelectIndicator();
    return 0;
}

void CIndicatorSelectDlg::OnOK()
{
    const UINT nIndicator = GetCurrentIndicator();
    // Without a catalogue there is nothing to write.
    if (nIndicator == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE))
        return;
    // Both ids are written together, because the parameter dialog looks up the group by id 0 and
    // the entry in it by id 1.
    m_record.SetIndicatorID(0, m_nGroupID);
    m_record.SetIndicatorID(1, static_cast<int>(nIndicator));
    for (int r = 0; r < 3; ++r)
        m_record.SetNParam(r, m_nValues[r]);
    // Only this indicator takes its second parameter from the choice; writing it after the loop
    // keeps it from being overwritten.
    if (nIndicator == kChoiceIndicator && GetChoice() > 0)
        m_record.SetNParam(1, GetChoice());
    m_record.SetParam(m_strTextParam);
    CParamPanelDlg::OnOK();
}
