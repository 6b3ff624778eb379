// CQuickTradeHostDlg: what the quick-trade dialogs share: a modeless
// resizable top-level dialog hosting one quick-trade window (child 6631),
// which it makes in its initialisation and destroys with itself. Enter and
// Escape leave it open; closing it asks the parent (the frame manager,
// 0x5D7) to destroy it. Each dialog kind keeps a trading notice the user
// accepts once a login before quick trade of that kind opens.
#pragma once

#include "platform/kit/XTResizeDialog.h"

#define QT_IDC_QUICKTRADEWND 6631
#define QT_NOTICE_KIND 10004
#define QT_NOTICE_KEY "QuickTradeMsg"

class CQuickTradeHostDlg : public CXTResizeDialog {
    DECLARE_DYNAMIC(CQuickTradeHostDlg)
public:
    ~CQuickTradeHostDlg() override;

    // Modeless, owned by pParent.
    BOOL Create(CWnd* pParent);
    // A trade login (nState non-zero, pData the service id) or logout; FALSE
    // without a body. A logout arms the notice again.
    virtual BOOL SetAccountState(void* pData, int nState) = 0;

    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }

protected:
    CQuickTradeHostDlg(UINT nTemplate, int nWidth, int nHeight);

    virtual CWnd& GetBody() = 0;
    virtual BOOL CreateBody() = 0;
    BOOL HasBody() { return GetBody().GetSafeHwnd() != NULL; }
    // Whether the body is placed over the client area at once.
    virtual BOOL FitsBodyAtInit() const { return TRUE; }
    // Just before the close reaches the default handling.
    virtual void OnClosing() { }
    // The notice of the active service, shown when bPending, until accepted.
    static BOOL ConfirmNotice(int& nPending, CWnd* pParent);

    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon;
    int m_nWidth;
    int m_nHeight;
};
