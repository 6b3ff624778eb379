/*
 * Edits the parameters of a slot's current indicator on a record of its own. SetSubChart must come
 * before the dialog opens, as it copies the slot's record for the current frequency. OnInitDialog
 * builds the rows, then LoadParams brings the record's values in and finds the indicator's
 * catalogue place, which decides the row layout and the titles. OnOK writes the values to the
 * record, not to the settings.
 */
#include "charts/settings/IndicatorParamDlg.h"

#include "base/TextUtil.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/KChartModeData.h"

namespace {

constexpr UINT kTemplate = 342;
constexpr int IDC_FIRST_CAPTION = 1141;
constexpr int IDC_FIRST_SPIN = 1121;
constexpr int IDC_INDICATOR_TITLE = 1145;
constexpr int IDC_CHOICE_1 = 1161;
constexpr int IDC_CHOICE_2 = 1162;
constexpr UINT IDS_TITLE_SUFFIX = 47412;
constexpr UINT IDS_NO_PARAMS = 47413;

} // namespace

CIndicatorParamDlg::CIndicatorParamDlg(CWnd* pParent) : CParamPanelDlg(kTemplate, pParent) {}

void CIndicatorParamDlg::SetSubChart(CKChartModeData* pData, int nSlot)
{
    m_nSlot = nSlot;
    if (pData == NULL)
        return;
    if (const SubChartParam* pParam = pData->GetSubChartParam(pData->GetFreq(), nSlot))
        m_record = *pParam;
}

void CIndicatorParamDlg::DoDataExchange(CDataExchange* pDX)
{
    CParamPanelDlg::DoDataExchange(pDX);
    ExchangeRows(pDX);
}

BOOL CIndicatorParamDlg::OnInitDialog()
{
    CParamPanelDlg::OnInitDialog();
    for (const int nID : {IDC_CHOICE_1, IDC_CHOICE_2}) {
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->ShowWindow(SW_HIDE);
    }
    // The focus is set here, so the method returns FALSE; with TRUE the dialog manager would move
    // it to the first tab stop.
    if (CWnd* pFirst = GetDlgItem(IDC_FIRST_SPIN))
        pFirst->SetFocus();
    if (!m_rows.Build(this))
        return FALSE;
    PrepareTextButton();
    LoadParams();
    return FALSE;
}

void CIndicatorParamDlg::LoadParams()
{
    for (int r = 0; r < 3; ++r)
        m_nValues[r] = m_record.GetNParam(r);
    m_strTextParam = m_record.GetParam();
    m_store.SetAt(GetCurrentIndicator(), m_nValues[0], m_nValues[1], m_nValues[2], m_strTextParam, 0);
    int nGroup = 0;
    int nPosition = 0;
    if (!FindIndicator(m_record.GetIndicatorID(0), &nGroup, &nPosition))
        return;
    // Pick is given one-based places: group order 0 and position 2 become 1 and 3.
    m_rows.Pick(0, nGroup + 1, nPosition + 1);
    ShowTitles();
}

// Id 0 of the record names the group and id 1 the indicator. When no entry of the group matches,
// the position stays 0 and the indicator name is left as it was.
BOOL CIndicatorParamDlg::FindIndicator(int nGroupID, int* pGroup, int* pPosition)
{
    if (nGroupID < 0)
        return FALSE;
    const UINT nGroup = static_cast<UINT>(nGroupID);
    const IndicatorGroupInfo info = GetIndicatorGroupInfo(nGroup);
    m_strGroupName = info.strName;
    *pGroup = GetIndicatorGroupOrder(nGroup);
    *pPosition = 0;
    for (int p = 0; p < info.nCount; ++p) {
        const IndicatorCatalogEntry entry = BuildIndicatorGroup(nGroup, static_cast<UINT>(p));
        if (entry.nID == m_record.GetIndicatorID(1)) {
            *pPosition = p;
            m_strIndicatorName = entry.command.second;
        }
    }
    return TRUE;
}

void CIndicatorParamDlg::ShowTitles()
{
    SetWindowText(m_strGroupName);
    SetDlgItemText(IDC_INDICATOR_TITLE, m_strIndicatorName + LoadResString(IDS_TITLE_SUFFIX));
}

UINT CIndicatorParamDlg::GetCurrentIndicator() const
{
    return static_cast<UINT>(m_record.GetIndicatorID(1));
}

void CIndicatorParamDlg::OnNoParams()
{
    ShowNoParamNote();
}

void CIndicatorParamDlg::ShowNoParamNote()
{
    if (CWnd* pNote = GetDlgItem(IDC_FIRST_CAPTION)) {
        pNote->ShowWindow(SW_SHOW);
        pNote->SetWindowText(LoadResString(IDS_NO_PARAMS));
    }
}

void CIndicatorParamDlg::OnOK()
{
    // A field that fails its exchange or validation keeps the dialog open and the record
    // unchanged.
    if (!UpdateData(TRUE))
        return;
    for (int r = 0; r < 3; ++r)
        m_record.SetNParam(r, m_nValues[r]);
    // A choice above 0 takes the place of the second parameter, so it has to be written after the
    // loop.
    if (GetChoice() > 0)
        m_record.SetNParam(1, GetChoice());
    m_record.SetParam(m_strTextParam);
    CParamPanelDlg::OnOK();
}
