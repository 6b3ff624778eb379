/*
 * Holds a check list whose item data is a bit for settings and groups but an exchange id for
 * exchanges, and the later steps follow this split. FillList loads the list, CollectSelection
 * copies the checks into m_dwSelected or m_arSelected on the window's thread, DoRefresh works from
 * those copies on the worker, and BuildResultText lists what was confirmed in m_dwDone or
 * m_arRefreshed. m_lock guards the stop flag alone; the other members rely on the selection being
 * taken before the worker starts and the result being read after it reports.
 */
#include "servers/RefreshPageDlg.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <cstring>

namespace {
const UINT kLabelNoneRefreshed = 37130;
const UINT kNothingSelected = 37126;

struct CSettingItem {
    DWORD dwBit;
    UINT nLabel;
};
// The list's order; the result text takes its own.
const CSettingItem kSettingItems[] = {{REFRESH_SETTING_A, 37127}, {REFRESH_SETTING_C, 37098}, {REFRESH_SETTING_B, 37128}};
// Serves both bit-mask pages, so BuildResultText needs no separate case for the groups.
const CSettingItem kResultOrder[] = {
    {REFRESH_SETTING_A, 37127}, {REFRESH_SETTING_C, 37098}, {REFRESH_SETTING_B, 37128}, {REFRESH_GROUPS, 37124}};
const UINT kGroupsLabel = 37124;
}

BEGIN_MESSAGE_MAP(CRefreshPageDlg, CDialog)
    ON_BN_CLICKED(IDC_REFRESH_SELECTALL, OnSelectAll)
END_MESSAGE_MAP()

CRefreshPageDlg::CRefreshPageDlg(int nKind, CWnd* pParent)
    : CDialog(IDD_REFRESH_PAGE, pParent), m_nKind(nKind), m_dwSelected(0), m_dwDone(0), m_pExchanges(NULL),
      m_nExchanges(0), m_bStop(FALSE)
{
}

CRefreshPageDlg::~CRefreshPageDlg()
{
    ZNFreeBuffer(m_pExchanges);
}

BOOL CRefreshPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_REFRESH_LIST, this);
    if (!FillList())
        EndDialog(IDCANCEL);
    return TRUE;
}

// A page is a child of the refresh dialog: Enter and Escape do not end it.
void CRefreshPageDlg::OnOK() {}

void CRefreshPageDlg::OnCancel() {}

BOOL CRefreshPageDlg::FillList()
{
    auto add = [this](LPCTSTR lpszText, DWORD_PTR dwData) {
        int nIndex = m_list.AddString(lpszText);
        if (nIndex < 0)
            return FALSE;
        m_list.SetItemData(nIndex, dwData);
        m_list.SetCheck(nIndex, 1);
        return TRUE;
    };
    switch (m_nKind) {
    case kSettings:
        for (const CSettingItem& item : kSettingItems)
            if (!add(LoadResString(item.nLabel), item.dwBit))
                return FALSE;
        return TRUE;
    case kExchanges:
        // The records stay in m_pExchanges after the list is filled, because BuildResultText looks
        // the names up there; the destructor frees them.
        ZNFreeBuffer(m_pExchanges);
        m_pExchanges = NULL;
        m_nExchanges = 0;
        if (!ZNGetExch(&m_pExchanges, &m_nExchanges, 1))
            return FALSE;
        for (int i = 0; i < m_nExchanges; ++i) {
            // The records are ZN_EXCH_SIZE bytes apart, so the step is in bytes and not in
            // ZNExchInfo elements.
            const auto* pInfo = reinterpret_cast<const ZNExchInfo*>(m_pExchanges + i * ZN_EXCH_SIZE);
            UINT nExch = static_cast<UINT>(pInfo->m_nExchID);
            if (!add(ExchangeNameOf(m_pExchanges, m_nExchanges, nExch), nExch))
                return FALSE;
        }
        return TRUE;
    default:
        return add(LoadResString(kGroupsLabel), REFRESH_GROUPS);
    }
}

CString CRefreshPageDlg::ExchangeNameOf(const char* pExchanges, int nCount, UINT nExch)
{
    for (int i = 0; i < nCount; ++i) {
        const auto* pInfo = reinterpret_cast<const ZNExchInfo*>(pExchanges + i * ZN_EXCH_SIZE);
        // A name may fill its field without a closing zero, hence the length limit.
        if (static_cast<UINT>(pInfo->m_nExchID) == nExch)
            return CString(pInfo->m_szName, static_cast<int>(strnlen(pInfo->m_szName, sizeof(pInfo->m_szName))));
    }
    CString strNumber;
    strNumber.Format("%d", static_cast<int>(nExch));
    return strNumber;
}

void CRefreshPageDlg::OnSelectAll()
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_list.SetCheck(i, 1);
}

BOOL CRefreshPageDlg::CollectSelection()
{
    // Both forms are cleared, so an item unchecked since the last refresh is not refreshed again.
    m_arSelected.RemoveAll();
    m_dwSelected = 0;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        if (m_list.GetCheck(i) == 0)
            continue;
        // Exchange ids are plain numbers that would merge under OR, 1 and 2 into 3, so they are
        // kept in an array.
        if (m_nKind == kExchanges)
            m_arSelected.Add(static_cast<UINT>(m_list.GetItemData(i)));
        else
            m_dwSelected |= static_cast<DWORD>(m_list.GetItemData(i));
    }
    if (m_arSelected.GetSize() == 0 && m_dwSelected == 0) {
        MessageBox(LoadResString(kNothingSelected), NULL, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    return TRUE;
}

BOOL CRefreshPageDlg::RefreshSymbols(const CUIntArray& arExch, CUIntArray& arDone)
{
    return ZNRefreshSymbol(arExch, arDone, 0, 0);
}

BOOL CRefreshPageDlg::DoRefresh()
{
    m_dwDone = 0;
    m_arRefreshed.RemoveAll();
    if (m_nKind == kSettings) {
        ZNRefreshSetting(m_dwSelected, &m_dwDone, 0);
        // With 0x10000 and 0x80000 selected the mask is 0x90000; if the server confirms just
        // 0x10000, the result is FALSE, though the text still names that one item.
        return m_dwDone == m_dwSelected;
    }
    if (m_nKind == kGroups) {
        ZNRefreshGroup(m_dwSelected, &m_dwDone, 0, "");
        return m_dwDone == m_dwSelected;
    }
    for (INT_PTR i = 0; i < m_arSelected.GetSize(); ++i) {
        if (IsStopRequested())
            break;
        // One exchange per call lets the stop flag be seen between two of them and keeps those
        // already confirmed.
        CUIntArray arExch;
        arExch.Add(m_arSelected[i]);
        CUIntArray arDone;
        RefreshSymbols(arExch, arDone);
        // The confirmation in arDone decides, not the return value of RefreshSymbols.
        if (arDone.GetSize() > 0 && arDone[0] == m_arSelected[i])
            m_arRefreshed.Add(m_arSelected[i]);
    }
    // A stop leaves m_arRefreshed shorter than the selection: 2 of 5 exchanges done gives FALSE.
    return m_arRefreshed.GetSize() == m_arSelected.GetSize();
}

CString CRefreshPageDlg::BuildResultText() const
{
    CString strText;
    if (m_nKind == kExchanges) {
        for (INT_PTR i = 0; i < m_arRefreshed.GetSize(); ++i)
            strText += ExchangeNameOf(m_pExchanges, m_nExchanges, m_arRefreshed[i]) + "\r\n";
    } else {
        for (const CSettingItem& item : kResultOrder)
            if (m_dwDone & item.dwBit)
                strText += LoadResString(item.nLabel) + "\r\n";
    }
    return strText.IsEmpty() ? LoadResString(kLabelNoneRefreshed) : strText;
}

void CRefreshPageDlg::SetStopFlag(BOOL bStop)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bStop = bStop;
}

BOOL CRefreshPageDlg::IsStopRequested()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bStop;
}
