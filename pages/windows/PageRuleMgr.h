// The page rules of every page of a page view's document, loaded once when
// the view is made: they carry a symbol, a list change or a sort to panes by
// number, and tell which panes take part in page-wide broadcasting.
#pragma once

#include "platform/afx.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CListID;
class CPageLayout;
class CPageRule;
class IPageRuleView;
class IPageRuleFrame;

class PageRuleMgr {
public:
    PageRuleMgr() = default;
    PageRuleMgr(const PageRuleMgr&) = delete;
    PageRuleMgr& operator=(const PageRuleMgr&) = delete;
    virtual ~PageRuleMgr();

    BOOL LoadRules(CPageLayout* pPage, int nPageIndex);
    BOOL ParseRules(const CString& strRules, int nPageIndex);
    BOOL AddRule(const CString& strName, const CString& strValue, int nPageIndex);
    // TRUE whenever a rule other than "Com" exists, whatever the rules did:
    // the page view then leaves the sync group alone.
    BOOL ApplySymbolRules(CListID* pID, IPageRuleView* pView, const CString& strText);
    BOOL FindComEntry(const CString& strName, int nType, IPageRuleView* pView, HWND hPaneWnd, CStringArray& group);

    int GetRuleCount() const { return static_cast<int>(m_rules.size()); }

protected:
    // The symbol's related symbol (extended attribute 101, "V1").
    virtual CString GetRelatedSymbol(const CString& strSymbol) const;

private:
    BOOL ApplyRule(CListID* pID, IPageRuleView* pView, const CString& strName, const CStringArray& refs,
                   const CString& strText);
    void SendSymbolToPane(const CString& strRef, const CString& strSymbol, IPageRuleView* pView);
    void ApplyListChange(const CString& strList, int nPane, IPageRuleView* pView, UINT nNoticeID);
    void ApplySort(CListID* pID, const CString& strText, const CString& strRef, IPageRuleView* pView);
    static IPageRuleFrame* FrameOf(const CString& strRef, IPageRuleView* pView);

    std::vector<std::shared_ptr<CPageRule>> m_rules;
    std::map<std::string, std::shared_ptr<CPageRule>> m_comRules;
    CString m_strAllRules;
};
