#include "pages/dialogs/PlainFolderListCtrl.h"

#include "platform/mfc.h"

IMPLEMENT_DYNAMIC(CPlainFolderListCtrl, CMUFolderListCtrl)

BEGIN_MESSAGE_MAP(CPlainFolderListCtrl, CMUFolderListCtrl)
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CPlainFolderListCtrl::CPlainFolderListCtrl() = default;

CPlainFolderListCtrl::~CPlainFolderListCtrl() = default;

void CPlainFolderListCtrl::OnContextMenu(CWnd*, CPoint) {}

void CPlainFolderListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE || nChar == VK_F2)
        return;
    CMUFolderListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
