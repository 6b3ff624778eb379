// CPropertySheet: pages behind a tab control with OK, Cancel, Apply and Help,
// or in wizard mode one page at a time with Back, Next, Finish and Cancel.
// Pages are created when first shown; only those are applied or reset.
#pragma once

#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/Wnd.h"

#include <vector>

class CModalLoop;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // IDOK, IDCANCEL or ID_WIZFINISH; -1 when the sheet could not be built.
    virtual INT_PTR DoModal();
    // Modeless.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    int GetPageIndex(CPropertyPage* pPage);
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;

    void SetWizardMode();
    BOOL IsWizard() const;
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCTSTR lpszText);
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    PROPSHEETHEADER m_psh;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;

private:
    BOOL BuildWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle);
    void AddButton(int id, const CRect& rect, bool visible);
    // Makes page nPage the shown one (creating it first), moving on in the
    // direction of travel while pages refuse in OnSetActive.
    bool ShowPage(int nPage, int nDirection);
    bool LeaveActivePage();
    bool ApplyPages();
    LRESULT NotifyPage(CPropertyPage* pPage, UINT code);
    void OnButton(int id);
    void UpdateWizardButtons();
    void UpdateApplyButton();
    int PageOfTemplate(LRESULT templateId) const;

    std::vector<CPropertyPage*> m_pages;
    CTabCtrl m_tab;
    CString m_strCaption;
    CString m_strFinishText;
    CWnd* m_pParentWnd = nullptr;
    int m_nActive = -1;
    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    bool m_bModeless = false;
    bool m_bEnded = false;
    int m_nResult = -1;
    CModalLoop* m_pModalLoop = nullptr;
    // Where every page sits, in the sheet's client coordinates.
    CRect m_rcPage;
    HFONT m_hFont = nullptr;
};
