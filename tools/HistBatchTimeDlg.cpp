/*
 * Applies one time range to many schedule groups at once. FillList flattens the exchange, type and
 * group levels into check list rows that carry the group pointer, and the three check buttons only
 * change check marks. Nothing reaches a group before OnOK, which validates the range, stops
 * running downloads and then sets each group's policy and window. CutWindow does the clock
 * arithmetic, and the group's own ParseTime turns its text into a dated start.
 */
#include "tools/HistBatchTimeDlg.h"

#include "base/TextUtil.h"
#include "frame/FrameMgr.h"
#include "platform/mfc/DC.h"
#include "tools/HistSchGroup.h"
#include "tools/HistTimeRange.h"

namespace {

// DoDataExchange binds m_buttons to these controls by index, so the array must keep as many ids as
// m_buttons has elements.
const UINT kButtonIDs[5] = {IDOK, IDCANCEL, 6673, 6671, 6672};
const UINT kStartPickerID = 6668;
const UINT kEndPickerID = 6669;
const UINT kListID = 6670;
const UINT kDefaultsID = 6671;
const UINT kAllID = 6672;
const UINT kNoneID = 6673;
const UINT kRangeMessage = 37121;
const DWORD kKitButtonStyle = 0x1010;

} // namespace

BEGIN_MESSAGE_MAP(CHistBatchTimeDlg, CDialog)
    ON_BN_CLICKED(kDefaultsID, OnDefaults)
    ON_BN_CLICKED(kAllID, OnAll)
    ON_BN_CLICKED(kNoneID, OnNone)
END_MESSAGE_MAP()

CHistBatchTimeDlg::CHistBatchTimeDlg(CHistNode* pRoot, CWnd* pParent) : CDialog(IDD, pParent), m_pRoot(pRoot)
{
    const CTime today = CTime::GetCurrentTime();
    m_tStart = CTime(today.GetYear(), today.GetMonth(), today.GetDay(), 23, 0, 0);
    // The range runs overnight by default: 23:00 plus 7 x 3600 seconds is normally 06:00 on the
    // next day.
    m_tEnd = CTime(m_tStart.GetTime() + 7 * 3600);
}

void CHistBatchTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, static_cast<int>(kButtonIDs[i]), m_buttons[i]);
    DDX_Control(pDX, kListID, m_list);
    DDX_Control(pDX, kStartPickerID, m_pickers[0]);
    DDX_Control(pDX, kEndPickerID, m_pickers[1]);
}

BOOL CHistBatchTimeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pRoot == NULL) {
        // Without a tree there is nothing to list, so the dialog closes before FillList would use
        // the pointer.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    for (CXTButton& button : m_buttons)
        button.SetXButtonStyle(kKitButtonStyle);
    for (CDateTimeCtrl& picker : m_pickers)
        picker.SetFormat("HH:mm");
    // Rows as high as the list's text, its Chinese glyphs included.
    CClientDC dc(&m_list);
    CFont* pOld = dc.SelectObject(m_list.GetFont());
    m_list.SetItemHeight(0, dc.GetTextExtent(CString("國")).cy + 2);
    dc.SelectObject(pOld);
    FillList();
    ShowTimes();
    return TRUE;
}

void CHistBatchTimeDlg::FillList()
{
    CPtrArray exchanges;
    m_pRoot->CollectSorted(exchanges);
    for (INT_PTR e = 0; e < exchanges.GetSize(); ++e) {
        auto* pExch = static_cast<CHistNode*>(exchanges[e]);
        // An exchange without a name is left out together with all its groups, so OnOK does not
        // touch them.
        if (pExch->m_strName.IsEmpty())
            continue;
        CPtrArray types;
        pExch->CollectSorted(types);
        for (INT_PTR t = 0; t < types.GetSize(); ++t) {
            auto* pType = static_cast<CHistNode*>(types[t]);
            CPtrArray groups;
            pType->CollectSorted(groups);
            for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
                auto* pGroup = static_cast<CHistSchGroup*>(groups[g]);
                CString strText;
                strText.Format("%s %s %s", static_cast<LPCTSTR>(pExch->m_strName),
                    static_cast<LPCTSTR>(pType->m_strName), static_cast<LPCTSTR>(pGroup->m_strName));
                const int nItem = m_list.AddString(strText);
                // The row holds a borrowed pointer. The tree must outlive the dialog, since
                // OnDefaults and OnOK read the groups back through it.
                m_list.SetItemDataPtr(nItem, pGroup);
                m_list.SetCheck(nItem, pGroup->m_nPolicy == 1 ? 1 : 0);
            }
        }
    }
}

void CHistBatchTimeDlg::ShowTimes()
{
    m_pickers[0].SetTime(&m_tStart);
    m_pickers[1].SetTime(&m_tEnd);
}

// A range of 2300 to 3000 on a configured 22:00 plus 9 hours: the configured end 07:00 counts as
// 31:00, the start moves up to 23:00, the end comes down to 30:00, and the result is
// "23:00-06:00".
CString CHistBatchTimeDlg::CutWindow(int nStart, int nEnd, time_t tDefaultStart, int nDefaultDuration)
{
    const CTime tFrom(tDefaultStart);
    const CTime tTo(tDefaultStart + nDefaultDuration);
    int nFromHour = tFrom.GetHour(), nFromMinute = tFrom.GetMinute();
    int nToHour = tTo.GetHour(), nToMinute = tTo.GetMinute();
    // An end hour below the start hour lies on the next day, and adding 24 keeps the comparisons
    // below in order.
    if (nToHour < nFromHour)
        nToHour += 24;
    if (nStart > nFromHour * 100 + nFromMinute) {
        nFromHour = nStart / 100;
        nFromMinute = nStart % 100;
    }
    // A chosen end at or before the start just settled is ignored, and the configured end stays.
    if (nEnd < nToHour * 100 + nToMinute && nEnd > nFromHour * 100 + nFromMinute) {
        nToHour = nEnd / 100;
        nToMinute = nEnd % 100;
    }
    // Midnight itself is hour 0 of the next day: "24:00" is no time of day.
    if (nToHour >= 24)
        nToHour -= 24;
    CString strWindow;
    strWindow.Format("%02d:%02d-%02d:%02d", nFromHour, nFromMinute, nToHour, nToMinute);
    return strWindow;
}

void CHistBatchTimeDlg::OnOK()
{
    m_pickers[0].GetTime(m_tStart);
    m_pickers[1].GetTime(m_tEnd);
    const int nStart = HistClockOf(m_tStart);
    const int nEnd = HistRangeEnd(nStart, HistClockOf(m_tEnd));
    // The check comes before the loop, so a refused range changes no group and the dialog stays
    // open.
    if (nStart >= nEnd) {
        ShowTopMessageStr(LoadResString(kRangeMessage), this, MB_OK);
        return;
    }
    for (int i = 0; i < m_list.GetCount(); ++i) {
        auto* pGroup = static_cast<CHistSchGroup*>(m_list.GetItemDataPtr(i));
        if (pGroup == NULL)
            continue;
        // Any running download, manual ones included, is stopped before the group's policy or
        // window changes.
        pGroup->UpdateCancel();
        if (m_list.GetCheck(i) != 1) {
            // The member is set directly instead of through SavePolicy, which would also write the
            // registry.
            pGroup->m_nPolicy = 0;
            continue;
        }
        time_t tStart = 0;
        int nDuration = 0;
        // When no start can be found the group keeps its previous window, but it is still enabled
        // below.
        if (pGroup->ParseTime(CutWindow(nStart, nEnd, pGroup->m_tDefaultStart, pGroup->m_nDefaultDuration), &tStart,
                &nDuration))
            pGroup->SaveSchTime(tStart, nDuration);
        pGroup->m_nPolicy = 1;
    }
    EndDialog(IDOK);
}

void CHistBatchTimeDlg::CheckAll(int nCheck)
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_list.SetCheck(i, nCheck);
}

void CHistBatchTimeDlg::OnDefaults()
{
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const auto* pGroup = static_cast<const CHistSchGroup*>(m_list.GetItemDataPtr(i));
        m_list.SetCheck(i, pGroup != NULL && pGroup->m_nDefault == 1 ? 1 : 0);
    }
}

void CHistBatchTimeDlg::OnAll()
{
    CheckAll(1);
}

void CHistBatchTimeDlg::OnNone()
{
    CheckAll(0);
}
