// A folder list that only browses and selects: no context menu and none of
// the keys that delete or rename (the list view here edits no labels).
#pragma once

#include "outside/muUI/MUFolderListCtrl.h"

class CPlainFolderListCtrl : public CMUFolderListCtrl {
    DECLARE_DYNAMIC(CPlainFolderListCtrl)
public:
    CPlainFolderListCtrl();
    ~CPlainFolderListCtrl() override;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
