// CReportPaneDlg: what the quick report dialog and the trade report dialog
// share: the controls bound to their implementation object and every
// message, command and list notification forwarded to it, the keys handed
// to the pane's parent and left to the frame's accelerators, Enter and
// Escape kept from closing the pane, and new rows drawn white on dark blue.
#pragma once

#include "platform/kit.h"
#include "platform/kit/XTResizeDialog.h"

#include <memory>

class CQuickReportPaneImpl;

#define QUICKREPORT_WM_REFRESH 0x605
#define QUICKREPORT_WM_ACCOUNT_CHANGED 0x563
#define QUICKREPORT_WM_HITTEST 0x564
#define QUICKREPORT_WM_HEADERCMD 0x698
#define QUICKREPORT_CMD_RELAYOUT 6496
#define QUICKREPORT_CMD_PANEMENU 6206
#define QUICKREPORT_NEW_TEXT RGB(255, 255, 255)
#define QUICKREPORT_NEW_BACK RGB(10, 36, 106)

class CReportPaneDlg : public CXTResizeDialog {
public:
    ~CReportPaneDlg() override;

    CQuickReportPaneImpl* GetImpl() const { return m_pImpl.get(); }
    BOOL HasHiddenUpdate() const { return m_bHiddenUpdate; }

protected:
    explicit CReportPaneDlg(UINT nIDTemplate);

    // Whether another pane's query of a kind (0x563 with a sender and a
    // kind code) asks this one to query again.
    virtual BOOL AcceptsBroadcast(HWND hSender, int nKindCode) const;
    // A list's sort order changed (notification -56).
    virtual LRESULT OnSortNotify(NMHDR* pHeader, LRESULT* pResult);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override { }
    void OnCancel() override { }
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    std::shared_ptr<CQuickReportPaneImpl> m_pImpl;

private:
    void OnCheckMenu();
    // The lists tell a header click only by message 0x698: it reaches the
    // list's click handler as the header's click.
    void OnHeaderClicked(CXTPReportColumn* pColumn);
    // A cell's colours: new rows white on dark blue.
    void SetItemColors(NMHDR* pNotify, CXTPReportControl& list);

    BOOL m_bHiddenUpdate = FALSE;
};
