#include "html/user/SizedListCtrl.h"

#include "base/TextUtil.h"

IMPLEMENT_DYNAMIC(CSizedListCtrl, CXTListCtrl)

BEGIN_MESSAGE_MAP(CSizedListCtrl, CXTListCtrl)
END_MESSAGE_MAP()

namespace {
const UINT kItemClickA = HDN_FIRST - 2;
const UINT kItemClickW = HDN_FIRST - 22;
}

CSizedListCtrl::CSizedListCtrl() : CXTListCtrl(), m_nSortCol(-1), m_bSortAsc(TRUE) {}

CSizedListCtrl::~CSizedListCtrl() = default;

void CSizedListCtrl::InsertColumns(const int* pnStringIDs, int nCount, BOOL bCheckBoxes)
{
    for (int i = 0; i < nCount; ++i)
        InsertColumn(i, LoadResString(static_cast<UINT>(pnStringIDs[i])), LVCFMT_LEFT, -1, -1);
    DWORD dwStyle = LVS_EX_GRIDLINES | LVS_EX_FLATSB | LVS_EX_INFOTIP;
    if (bCheckBoxes)
        dwStyle |= LVS_EX_CHECKBOXES;
    SetExtendedStyle(dwStyle);
    DisableColumnSizing(FALSE);
}

void CSizedListCtrl::InitHeader(BOOL bAutoSize)
{
    if (m_header.GetSafeHwnd() == NULL) {
        HWND hHeader = ::GetDlgItem(m_hWnd, 0);
        if (hHeader == NULL || !m_header.SubclassWindow(hHeader))
            return;
    }
    m_header.InitializeHeader(TRUE);
    if (bAutoSize)
        AutoSizeColumn(-1);
}

BOOL CSizedListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHEADER*>(lParam);
    if (pHeader == NULL || (pHeader->hdr.code != kItemClickA && pHeader->hdr.code != kItemClickW))
        return CXTListCtrl::OnNotify(wParam, lParam, pResult);
    if (pHeader->iButton == 0)
        m_bSortAsc = pHeader->iItem != m_nSortCol ? TRUE : !m_bSortAsc;
    else if (pHeader->iButton == 1)
        m_bSortAsc = m_header.GetAscending();
    else
        return FALSE;
    m_nSortCol = pHeader->iItem;
    SortList(m_nSortCol, m_bSortAsc);
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}
