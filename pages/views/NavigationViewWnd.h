// The content window of module 5: the nodes of one module map as a titled
// grid of captions. Its address query names the module and the number of
// columns, and a suffix from its first ';' that clicked addresses carry.
// In the trade module's workspace it takes that workspace's colours.
#pragma once

#include "pages/views/GridBoxViewWnd.h"
#include "pages/views/NavGridHostWnd.h"

#define NAVIGATIONVIEW_GRID_ID GRIDBOXVIEW_GRID_ID

class CMenuMap;

class CNavigationViewWnd : public CGridBoxViewWnd {
    DECLARE_DYNCREATE(CNavigationViewWnd)
public:
    CNavigationViewWnd() = default;

    // "module,columns;suffix": a ';' in the first place is no separator,
    // nor is a ',' there; numbers are their leading digits, 0 without any.
    static void ParseQuery(const CString& strQuery, int& nModuleID, int& nColumns, CString& strSuffix);
    // The captions and addresses of the nodes the trade type may see.
    static void KeptNodes(const CMenuMap& map, int nTradeType, CStringArray& texts, CStringArray& links);

    // The grid from the module map the query names; the placeholder
    // without a map that has nodes.
    virtual void RefreshList();

    int GetModuleID() const { return m_nModuleID; }
    int GetColumns() const { return m_nColumns; }
    CString GetSuffix() const { return m_strSuffix; }
    CNavGridHostWnd& GetGridBox() { return m_grid; }
    BOOL IsCentred() const { return m_grid.GetNavGrid().IsCentred(); }

protected:
    CLinkGridHostWnd& GetBox() override { return m_grid; }
    void FillBox() override { RefreshList(); }
    CString MakeLinkText(const CString& strLink) override { return strLink + m_strSuffix; }
    int GetLinkKind() const override { return m_nLinkKind; }

    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CNavGridHostWnd m_grid;

private:
    int m_nModuleID = 0;
    int m_nColumns = 0;
    int m_nLinkKind = 50;
    CString m_strSuffix;
};
