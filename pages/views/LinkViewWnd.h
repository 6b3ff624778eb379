// The content window of module 4: the entries of one symbol-list group as a
// titled grid of captions; a click hands the main window a link request of
// the group and the entry's identifier. Its query is
// "kind,group?linkkind[,columns][;suffix]".
#pragma once

#include "app/util/FontSetting.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/LinkGridHostWnd.h"

#include <utility>
#include <vector>

#define LINKVIEW_GRID_ID 9570

class CMUSymbolListMgr;

class CLinkViewWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CLinkViewWnd)
public:
    struct Query {
        int nGroupKind = 1;
        CString strGroup;
        int nLinkKind = 0;
        int nColumns = 4;
        CString strSuffix;
    };
    using Entries = std::vector<std::pair<CString, CString>>;

    CLinkViewWnd() = default;

    // FALSE when the query names no group; the columns are 4 without a
    // count or below 1.
    static BOOL ParseQuery(const CString& strQuery, Query& query);
    // The group's display name and its (caption, identifier) entries; an
    // entry missing either is left out whole.
    static BOOL ReadGroup(const CMUSymbolListMgr* pMgr, int nKind, const CString& strGroup, CString& strName,
        Entries& entries);
    // The same (caption, identifier) pairs in any order.
    static BOOL SameEntries(Entries a, Entries b);
    // The text a click on an entry with this identifier hands on.
    static CString MakeRequest(const Query& query, const CString& strLink);

    void Refresh();
    void ApplyFonts();
    void ApplyColors();
    void Print(CDC* pDC, int nKind, int nScale, CPrintInfo* pInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    const Query& GetQuery() const { return m_query; }
    CLinkGridHostWnd& GetGridBox() { return m_grid; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontCommand(UINT nID);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateListCombo(CCmdUI* pCmdUI);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    BOOL HoldsSameEntries(const Entries& entries) const;

    CLinkGridHostWnd m_grid;
    CFontSetting m_font;
    Query m_query;
};
