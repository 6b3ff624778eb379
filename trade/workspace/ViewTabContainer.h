// CViewTabContainer: an account view that holds further account views on
// tabs, made from the "View-i" sections of its own layout section, so
// containers can nest. Its trade type is the number of sub-views.
#pragma once

#include "platform/kit/XTPTabControl.h"
#include "trade/viewbase/ViewBase.h"

#include <vector>

#define VIEWTABCONTAINER_TAB_ID 6946

class CViewTabContainer : public CViewBase {
    DECLARE_DYNCREATE(CViewTabContainer)
public:
    CViewTabContainer() = default;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    // Stores only "InitView", the selected tab; the first load makes the
    // sub-views, and every load selects "InitView".
    void ExchangeLayout(CXTPPropExchange* pPX) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    // The sub-views keep their contents.
    void ClearContent() override { }

    // Selects the tab of layout section "View-nPlace"; the selection's
    // notice activates its view. Nothing for a section without a tab.
    void SelectSubView(int nPlace);
    void SetNoFrameActivation(BOOL bNoActivation) { m_bNoFrameActivation = bNoActivation; }
    // The selected tab's caption; empty without one.
    CString GetCurrentCaption() const;
    int GetSubViewCount() const { return m_tabViews.GetItemCount(); }
    // NULL outside the tabs.
    CViewBase* GetSubView(int nIndex) const;
    int GetCurSel() const { return m_tabViews.GetCurSel(); }
    CViewBase* GetCurrentView() const { return m_pCurrentView; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSelChange(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // A class the program lacks is left out; a failed window ends the
    // loading, the tabs made so far staying.
    BOOL CreateSubViews(CXTPPropExchange* pPX);
    CViewBase* CreateSubView(CRuntimeClass* pClass, const CString& strCaption, int nIcon, int nViewData, int nFooter);
    void ActivateSubView();

    CXTPTabControl m_tabViews;
    CViewBase* m_pCurrentView = nullptr;
    BOOL m_bNoFrameActivation = FALSE;
    int m_nSubViewCount = 0;
    // The layout section each tab was made from, in tab order.
    std::vector<int> m_layoutPlaces;
};
