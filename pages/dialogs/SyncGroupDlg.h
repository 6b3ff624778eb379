// The user clicks panes of the page to join them to one pane's sync group.
// The dialog filters the thread's messages itself, so that the page's panes
// can be picked while it is open and nothing else on the page reacts.
#pragma once

#include "platform/mfc.h"

class CPageViewWnd;
class CPaneFrame;

#define SYNCGROUPDLG_IDD 207

class CSyncGroupDlg : public CDialog {
public:
    // When the frame's active tab has no group, the page's first free group
    // is given to every tab of the frame (-1 when all nine are taken).
    CSyncGroupDlg(CPageViewWnd* pView, CPaneFrame* pFrame);

    int GetGroup() const { return m_nGroup; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()

private:
    enum Part { kNone, kOK, kCaption, kClose, kPane };

    // What lies under a screen point; *ppFrame the pane frame for kPane.
    Part HitPart(CPoint ptScreen, CPaneFrame** ppFrame) const;
    void SetPartCursor(Part part) const;
    BOOL OnMouse(const MSG* pMsg);
    void JoinPane(CPaneFrame* pClicked);
    static void SetFrameGroup(CPaneFrame* pFrame, int nGroup);

    CPageViewWnd* m_pView;
    CPaneFrame* m_pFrame;
    int m_nGroup = -1;
    BOOL m_bDragging = FALSE;
    CPoint m_ptLast;
};
