// The news bar at a main window's bottom: the ten newest headlines of the
// providers and categories its settings choose, in its title window. It
// keeps its own headline list, follows the hub's news notifications, and a
// click shows the article in the main window's news message bar. A scrolled
// bar stays where it is.
#pragma once

#include "panes/news/NewsBarModeData.h"
#include "panes/news/NewsBarTitleWnd.h"
#include "panes/news/NewsRecords.h"
#include "platform/mfc.h"

class CNewsList;
class CNewsProviderList;

class CNewsBarWnd : public CWnd {
    DECLARE_DYNCREATE(CNewsBarWnd)
public:
    static constexpr int MAX_HEADLINES = 10;
    static constexpr UINT TITLE_ID = 8000;
    static constexpr UINT MENU_ID = 9421;

    CNewsBarWnd();
    ~CNewsBarWnd() override;

    virtual void Reload();
    virtual BOOL IsSpaceChar(const MSG* pMsg);
    virtual void PrintBar(CDC* pDC, int nScale);
    virtual void PrintTo(CDC* pDC, int nScale);
    virtual void OnColorSetChange();

    // nRows 0 or below: the settings' rows.
    int GetHeightForRows(int nRows);
    void ReloadList();
    void ApplyFont();
    CNewsBarModeData* GetSettings() { return &m_settings; }
    void SetSettings(const CNewsBarModeData* pSettings);
    CNewsList* GetNewsList() const { return m_pList; }
    CNewsBarTitleWnd& GetTitleWnd() { return m_wndTitle; }
    int GetTop() const { return m_wndTitle.GetTop(); }
    int GetVisibleRowCount() const { return m_wndTitle.GetVisibleRowCount(); }
    BOOL ListsDiffer(CNewsList* pOld, CNewsList* pNew);
    // The headline kind 18 announced; the number inserted.
    int InsertNotified(const NewsNotifyRecord* pNotify);

protected:
    BOOL BuildFilter(CNewsProviderList& filter, CStringArray& categories);
    // The old list goes only when the new one is built.
    BOOL BuildList(CNewsList** ppList);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBarCommand(UINT nID);
    afx_msg void OnUpdateBarCommand(CCmdUI* pCmdUI);
    afx_msg void OnFontCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CNewsBarTitleWnd m_wndTitle;
    CNewsList* m_pList = NULL;
    CNewsBarModeData m_settings;
};
