// The base of every account and order view: a form that never scrolls,
// paints through an off-screen buffer, keeps the broker's footer strip at
// its bottom edge and lays its windows out top to bottom. The hosts make
// it by class name and tell it when the trading connection changes.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/mfc.h"

class CListCtrl;
class CMutView;
class COrder;
class CViewState;
class CViewStateStore;
class CXTPPropExchange;
struct XTP_NM_REPORTRECORDITEM;

#define VIEWBASE_TEMPLATE_ID 400
#define VIEWBASE_FOOTER_ID 6932
// The rows a list under the main window shows at most.
#define VIEWBASE_LIST_ROWS 3

class CViewBase : public CFormView {
    DECLARE_DYNCREATE(CViewBase)
public:
    CViewBase();
    explicit CViewBase(UINT nIDTemplate);
    ~CViewBase() override;

    // The page frame of the view was activated or left after a slot switch.
    virtual BOOL OnFrameActivate(BOOL bActive);
    virtual void SetTradeType(int nTradeType);
    int GetTradeType() const { return m_nTradeType; }
    // The view's saved layout, loaded or saved.
    virtual void ExchangeLayout(CXTPPropExchange* pPX);
    // The connection of a trade service came up or went down.
    virtual void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected);
    virtual void ClearContent();
    virtual BOOL OnTabLeave();
    virtual BOOL OnPageActivate(BOOL bActive);
    virtual void OnTabActivated(int nValue);
    // The footer at the bottom, a list of up to three rows above it, the
    // main window down from its own top edge to what is left.
    virtual void RecalcLayout(CRect* pArea, CWnd* pMainWnd, CListCtrl* pList, int nListWidth, CWnd* pFooter);
    virtual void LayoutTop(CRect* pRect);
    virtual CRect LayoutFooter(CRect* pRect, CWnd* pFooter);
    // Up to nMaxRows of the list's rows, with a scroll bar when its
    // nListWidth columns do not fit, at the bottom of the area.
    virtual CRect LayoutListCtrl(CRect* pRect, CListCtrl* pList, int nListWidth, int nMaxRows);
    virtual CRect LayoutMainWindow(CRect* pRect, CWnd* pMainWnd);
    virtual LRESULT PaintBuffered();
    // -1 without a check-box column.
    virtual int GetCheckColumn();

    // An auto-query view is always set up again.
    BOOL IsInitialUpdateDone() const { return m_bAutoQuery ? FALSE : m_bInitialized; }
    void ExcludeFooter(CRect* pRect) const;
    int GetFooterWndHeight() const;
    // The check-all toggle, on a click of the check column's header only.
    void OnReportHeaderClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL LoadFooter(int nViewID);
    BOOL EnsureFooterWnd();
    BOOL SetFooterHTML(LPCTSTR pszHtml);
    BOOL NavigateFooter(LPCTSTR pszUrl);
    CHtmlMessageWnd* GetFooterWnd() { return &m_wndFooter; }
    BOOL IsCheckAll() const { return m_bCheckAll; }

    // With bFindOnly, the one snapshot of that name in the host's store
    // (NULL unless there is exactly one); otherwise the first one, made
    // when there is none, and reset. NULL without a host.
    CViewState* FindViewState(const CString& strName, BOOL bFindOnly);
    // The snapshot of the name and two numbers, made when missing, reset;
    // only a trade view or a trade book hosts these.
    CViewState* CreateViewState(const CString& strName, int nNumber1, int nNumber2);

    // The order's market, market values and currency from its service's
    // lists; market values still unset become 2 (kinds 0 and 5) or 4.
    void CompleteOrderMarket(COrder* pOrder);
    // A Hong Kong order's exchange name from its service's list.
    void CompleteHKOrderMarket(COrder* pOrder);

    // Set by the host before the window is made.
    BOOL m_bShowTitle = TRUE;
    int m_nViewID = 0;

    void OnInitialUpdate() override;

protected:
    void OnDraw(CDC* pDC) override;
    // The client area in the trade colours' vertical gradient (down to
    // nBottom, the rest in its bottom colour, when one is given), then the
    // form's own painting over it.
    LRESULT PaintGradient(int nBottom = -1);
    // LayoutListCtrl's list, at the top of the area with bAtTop.
    CRect PlaceListCtrl(CRect* pRect, CListCtrl* pList, int nListWidth, int nMaxRows, BOOL bAtTop);
    // The store of the trade view (owner or owner's owner) or of the trade
    // book (owner's owner) hosting the view; NULL for any other host.
    CViewStateStore* FindHostStates() const;
    // The trade view hosting the view (owner or owner's owner); NULL for
    // any other host.
    CMutView* FindTradeView() const;
    // What the view leaves of the print commands goes to its trade view.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    int m_nTradeType = -1;
    bool m_bCheckAll = false;
    bool m_bInitialized = false;
    bool m_bAutoQuery = false;
    int m_nFooterHeight = 0;
    CHtmlMessageWnd m_wndFooter;
};
