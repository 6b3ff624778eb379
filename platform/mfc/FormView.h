// A view laid out by a dialog template: the template's controls are the
// view's children, reached with Tab as in a dialog, scrolled when the view
// is smaller than the template.
#pragma once

#include "platform/core/String.h"
#include "platform/mfc/ScrollView.h"

class CDataExchange;

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(LPCTSTR lpszTemplateName);
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    // Made from the template in the resource module, then the program's;
    // FALSE (and a log line) when it is missing.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
        UINT nID, CCreateContext* pContext = nullptr) override;
    // Moves data between the controls and the members, as a dialog does.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void OnInitialUpdate() override;
    // A view that goes inactive keeps its focused control for when it comes back.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    afx_msg void OnSetFocus(CWnd* pOldWnd);

    LPCTSTR m_lpszTemplateName;
    CString m_strTemplateName;
    HFONT m_hFont;
    // The control that had the focus when the view lost it.
    HWND m_hWndFocus;

    DECLARE_MESSAGE_MAP()
};
