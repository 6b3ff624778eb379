#include "platform/kit/XTListCtrl.h"

IMPLEMENT_DYNAMIC(CXTListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CXTListCtrl, CListCtrl)
END_MESSAGE_MAP()

CXTListCtrl::CXTListCtrl() : CXTListBase(this) {}

BOOL CXTListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    if (pNMHDR != nullptr && OnHeaderNotify(pNMHDR, pResult))
        return TRUE;
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}
