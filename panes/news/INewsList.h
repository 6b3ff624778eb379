// A window's own headline list: filtered copies of the cage's headlines,
// newest first.
#pragma once

#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

class CNewsProviderList;

class INewsList {
public:
    virtual void Release() = 0;
    // symbols and categories sorted ascending; nMax -1 for no limit.
    virtual BOOL Load(CNewsProviderList* pFilter, const CStringArray& symbols, const CStringArray& categories,
        const CString& strFrom, const CString& strTo, int nMax) = 0;
    // The number inserted, 0 or 1.
    virtual int InsertNew(const NewsNotifyRecord* pNotify, CNewsProviderList* pFilter, const CStringArray& symbols,
        const CStringArray& categories, const CString& strFrom, const CString& strTo, int nMax) = 0;
    virtual BOOL GetSelectedCategoryCodes(CNewsProviderList* p, CStringArray& out) = 0;
    virtual BOOL GetSymbolCodes(CString strSymbol, CStringArray* pOut) = 0;
    virtual int GetCount() const = 0;
    virtual BOOL GetHeadline(int i, NewsHeadline* p) const = 0;
    virtual int FindHeadline(const NewsHeadline* p) const = 0;
    virtual BOOL IsHeadlineAt(int i, const NewsNotifyRecord* p) const = 0;
    virtual void UpdateNews(CStringArray* pSymbols) = 0;

protected:
    ~INewsList() = default;
};
