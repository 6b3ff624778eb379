// The content window of a trade page: one trade workspace over its whole
// area, showing the view set the page address's query numbers ("?2" shows
// set 2; none or a text that is no number, set 0).
#pragma once

#include "pages/views/ChildViewWnd.h"

class CMutViewWnd;

// The child id of the hosted workspace.
#define TRADEVIEW_WORKSPACE_ID 9911

class CTradeViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CTradeViewWnd)
public:
    CTradeViewWnd() = default;
    ~CTradeViewWnd() override;

    CMutViewWnd* GetWorkspace() const { return m_pWorkspace; }

    void InitialUpdate() override;
    // Trade pages put nothing on paper.
    void Print(CDC*, int, int, CPrintInfo*) override { }
    // A typed blank goes to the focused control, not to the symbol box.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The bars' font, list and refresh commands have no use on a trade page.
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    // The list choosers also show no list.
    afx_msg void OnUpdateListCombo(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void DeleteWorkspace();

    CMutViewWnd* m_pWorkspace = nullptr;
};
