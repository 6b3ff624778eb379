#include "html/user/UserAuthDlg.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

IMPLEMENT_DYNCREATE(CUserAuthDlg, CUserForm)

namespace {
const int kListID = 6640;
const int kTextID = 6642;
const int kCaptionID = 6643;
const int kMenuID = 6641;
const int kPagerID = 6682;
const UINT kExchangesText = 37100;
const UINT kProvidersText = 37099;
const UINT kExchangesIcon = 6507;
const UINT kProvidersIcon = 6508;
const int kColumnTexts[] = {37101, 37102, 37103, 37104};
const int kInfoBytes = 1024;

CString RecordText(const BYTE* pRecord, int nOffset, int nSize)
{
    const char* p = reinterpret_cast<const char*>(pRecord + nOffset);
    return CString(p, static_cast<int>(strnlen(p, static_cast<size_t>(nSize))));
}

struct AuthRecords {
    BYTE* pData = NULL;
    int nCount = 0;
    ~AuthRecords() { delete[] pData; }
    const BYTE* At(int i) const { return pData + static_cast<ptrdiff_t>(i) * MUS_AUTH_RECORD_SIZE; }
};
}

BEGIN_MESSAGE_MAP(CUserAuthDlg, CUserForm)
    ON_MESSAGE(XTWM_MENULISTBOX_ITEM, OnMenuItemNotify)
    ON_NOTIFY(LVN_ITEMCHANGING, kListID, OnItemChanging)
    ON_NOTIFY(PGN_CALCSIZE, kPagerID, OnPagerCalcSize)
    ON_NOTIFY(PGN_SCROLL, kPagerID, OnPagerScroll)
END_MESSAGE_MAP()

CUserAuthDlg::CUserAuthDlg() : CUserForm(IDD, NULL), m_nFilled(1) {}

CUserAuthDlg::CUserAuthDlg(CWnd* pParent) : CUserForm(IDD, pParent), m_nFilled(1) {}

void CUserAuthDlg::DoDataExchange(CDataExchange* pDX)
{
    CUserForm::DoDataExchange(pDX);
    DDX_Control(pDX, kListID, m_list);
}

BOOL CUserAuthDlg::OnInitDialog()
{
    CUserForm::OnInitDialog();
    SetResize(kListID, CXTResizePoint(0, 0), CXTResizePoint(1, 1));
    SetResize(kTextID, CXTResizePoint(0, 0), CXTResizePoint(1, 0));
    CreateMenuPager();
    if (m_pager.GetSafeHwnd() != NULL)
        SetResize(kPagerID, CXTResizePoint(0, 0), CXTResizePoint(0, 1));
    m_list.InsertColumns(kColumnTexts, static_cast<int>(std::size(kColumnTexts)), TRUE);
    if (CWnd* pCaption = GetDlgItem(kCaptionID))
        pCaption->GetWindowText(m_strCaptionFormat);
    ShowCaption(LoadResString(kExchangesText));
    FillList(kExchanges);
    char szInfo[kInfoBytes] = {};
    MUSGetLoginInfo(LIF_LASTAUTHTIME, szInfo, kInfoBytes);
    SetDlgItemText(kTextID, szInfo);
    m_list.InitHeader(TRUE);
    return TRUE;
}

BOOL CUserAuthDlg::CreateMenuPager()
{
    if (!CreatePagedList(m_pager, kPagerID, m_menu, kMenuID))
        return FALSE;
    m_menu.AddMenuItem(kExchangesIcon, LoadResString(kExchangesText));
    m_menu.AddMenuItem(kProvidersIcon, LoadResString(kProvidersText));
    m_pager.RecalcSize();
    return TRUE;
}

void CUserAuthDlg::ShowCaption(const CString& strItem)
{
    CString strCaption;
    strCaption.Format(m_strCaptionFormat, (LPCTSTR)strItem);
    SetDlgItemText(kCaptionID, strCaption);
}

BOOL CUserAuthDlg::FillList(int nKind)
{
    m_nFilled = 0;
    m_list.DeleteAllItems();
    char* pList = NULL;
    int nCount = 0;
    const BOOL bServed = nKind == kExchanges ? ZNGetExch(&pList, &nCount, 1) : ZNGetNewsProviderInfos(&pList, &nCount);
    if (bServed) {
        AuthRecords auth;
        MUSGetLoginInfoAuth(nKind == kExchanges ? LIF_EXCH : LIF_NEWS, &auth.pData, &auth.nCount);
        const int nRecordSize = nKind == kExchanges ? ZN_EXCH_SIZE : static_cast<int>(sizeof(ZNNewsProvider));
        for (int i = 0; i < nCount; ++i) {
            const char* pRecord = pList + static_cast<ptrdiff_t>(i) * nRecordSize;
            short nExchID = 0;
            std::memcpy(&nExchID, pRecord, sizeof nExchID);
            const CString strCode(pRecord, static_cast<int>(strnlen(pRecord, 5)));
            const int nRow = m_list.InsertItem(m_list.GetItemCount(), "");
            m_list.SetItemText(nRow, 1, CString(pRecord + 5, static_cast<int>(strnlen(pRecord + 5, nRecordSize - 5))));
            for (int j = 0; j < auth.nCount; ++j) {
                const BYTE* pAuth = auth.At(j);
                const CString strID = RecordText(pAuth, MUS_AUTH_ID_OFFSET, MUS_AUTH_ID_SIZE);
                const BOOL bMatch = nKind == kExchanges ? static_cast<short>(std::atoi(strID)) == nExchID
                                                        : strID.CompareNoCase(strCode) == 0;
                if (!bMatch)
                    continue;
                int nState = 0;
                std::memcpy(&nState, pAuth + MUS_AUTH_VALID_OFFSET, sizeof nState);
                m_list.SetCheck(nRow, nState != 0);
                m_list.SetItemText(nRow, 2, RecordText(pAuth, MUS_AUTH_START_OFFSET, MUS_AUTH_START_SIZE));
                m_list.SetItemText(nRow, 3, RecordText(pAuth, MUS_AUTH_END_OFFSET, MUS_AUTH_END_SIZE));
                break;
            }
        }
        ZNFreeBuffer(pList);
    }
    m_nFilled = 1;
    return TRUE;
}

LRESULT CUserAuthDlg::OnMenuItemNotify(WPARAM wParam, LPARAM lParam)
{
    const int nItem = static_cast<int>(wParam);
    if (nItem == -1 || lParam != kMenuID)
        return 0;
    CString strItem;
    m_menu.GetText(nItem, strItem);
    ShowCaption(strItem);
    FillList(nItem);
    return 0;
}

// Once filled the list only shows: no check box or selection changes.
void CUserAuthDlg::OnItemChanging(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = m_nFilled == 1 && pView->iSubItem == 0 && pView->uNewState != pView->uOldState ? 1 : 0;
}

void CUserAuthDlg::OnPagerCalcSize(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pCalc = reinterpret_cast<NMPGCALCSIZE*>(pNMHDR);
    if (pCalc->dwFlag == PGF_CALCHEIGHT)
        pCalc->iHeight = m_menu.GetCount() * 2 * ::GetSystemMetrics(SM_CYICON);
    *pResult = 0;
}

void CUserAuthDlg::OnPagerScroll(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}
