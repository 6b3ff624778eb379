// CViewFutoptCurrencyTran: a futures and options account's currency
// transfers: the titled view's title and status line over a broker's page
// panel that fills the view below its marker control. The view asks
// nothing itself; the panel starts blank and is emptied whenever the
// service's connection goes.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "trade/viewbase/ViewTitleBase.h"

#define VIEWCURRENCYTRAN_TEMPLATE_ID 11034
#define VIEWCURRENCYTRAN_BODY_ID 669
#define VIEWCURRENCYTRAN_PANEL_ID 6934
#define VIEWCURRENCYTRAN_TIMER 9238

class CViewFutoptCurrencyTran : public CViewTitleBase {
    DECLARE_DYNCREATE(CViewFutoptCurrencyTran)
public:
    CViewFutoptCurrencyTran();
    ~CViewFutoptCurrencyTran() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void RecalcLayout(CRect* pArea, CWnd* pMainWnd, CListCtrl* pList, int nListWidth, CWnd* pFooter) override;
    CRect LayoutFooter(CRect* pRect, CWnd* pFooter) override;
    LRESULT PaintBuffered() override;
    BOOL RestoreLastAccount() override;
    void EnableControls(BOOL bEnable) override;
    BOOL UpdateLayout() override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;

    CHtmlMessageWnd& GetPanel() { return m_wndPanel; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    // The query button asks nothing here.
    afx_msg void OnQuery();
    DECLARE_MESSAGE_MAP()

private:
    // The marker control's top edge in the view; 0 without it.
    int BodyTop() const;

    CHtmlMessageWnd m_wndPanel;
};
