// The content window of module 4: the entries of one symbol-list group as a
// titled grid of captions; a click hands the main window a link request of
// the group and the entry's identifier. Its query is
// "kind,group?linkkind[,columns][;suffix]".
#pragma once

#include "pages/views/GridBoxViewWnd.h"

#include <utility>
#include <vector>

#define LINKVIEW_GRID_ID GRIDBOXVIEW_GRID_ID

class CMUSymbolListMgr;

class CLinkViewWnd : public CGridBoxViewWnd {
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

    const Query& GetQuery() const { return m_query; }
    CLinkGridHostWnd& GetGridBox() { return m_grid; }

protected:
    CLinkGridHostWnd& GetBox() override { return m_grid; }
    void FillBox() override { Refresh(); }
    CString MakeLinkText(const CString& strLink) override { return MakeRequest(m_query, strLink); }
    int GetLinkKind() const override { return m_query.nLinkKind; }

    afx_msg LRESULT OnQuoteNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HoldsSameEntries(const Entries& entries) const;

    CLinkGridHostWnd m_grid;
    Query m_query;
};
