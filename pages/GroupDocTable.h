// The trade workspace's groups of views ("GroupDoc" sections of its
// "YQConfig" layout text), by ID, as the workspace hands them in.
#pragma once

#include "platform/afx.h"

#include <map>
#include <memory>

class CXTPPropExchange;
class CXTPPropExchangeXMLNode;

class CGroupDoc {
public:
    // Reads one GroupDoc section; keys it lacks take their defaults.
    BOOL Exchange(CXTPPropExchange* pPX);
    // Empty when nIndex is out of range.
    CString GetViewXml(int nIndex) const;
    CString GetViewDescription(int nIndex) const;

    DWORD m_nID = 0;
    BOOL m_bHtmlMode = FALSE;
    DWORD m_nViewCount = 0;
    BOOL m_bPreCreate = FALSE;
    int m_nInitView = -1;
    CPoint m_ptOrderView = CPoint(-1, -1);
    CPoint m_ptQueryView = CPoint(-1, -1);
    CPoint m_ptPreOrderView = CPoint(-1, -1);
    CPoint m_ptMatchView = CPoint(-1, -1);
    CPoint m_ptOrderBucket = CPoint(-1, -1);
    CStringArray m_arrViewXml;
    CStringArray m_arrViewDesc;
};

class CGroupDocTable {
public:
    CGroupDoc* Find(UINT nID) const;
    // The record of nID read anew from pNode's GroupDoc sections; none is
    // left when they have no section of that ID.
    BOOL Replace(CXTPPropExchangeXMLNode* pNode, UINT nID);
    // The same from a layout text; FALSE, and the record kept, for a text
    // that does not parse.
    BOOL LoadFromText(const CString& strXml, UINT nID);
    BOOL LoadID(CXTPPropExchange* pNode, UINT nID);
    void RemoveAll() { m_docs.clear(); }

    // A loading exchange over a layout text of root "YQConfig"; NULL when
    // the text is empty or does not parse.
    static std::unique_ptr<CXTPPropExchangeXMLNode> ParseLayout(const CString& strXml);

private:
    std::map<UINT, std::unique_ptr<CGroupDoc>> m_docs;
};
