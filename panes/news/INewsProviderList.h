// A news filter: the providers and categories, a selected flag for each and
// five switches.
#pragma once

#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

// Gives access by index to two parallel sets, providers and categories, each with a count, a
// record getter and a flag to read and set. The switches are separate calls from the flags, so a
// caller that changes a filter sets both the switch and the flags it means to use.
class INewsProviderList {
public:
    virtual void Release() = 0;
    virtual int GetProviderCount() const = 0;
    virtual BOOL GetProvider(int i, NewsProviderRecord* p) const = 0;
    virtual int GetFilterProvider() const = 0;
    virtual int IsProviderSelected(int i) const = 0;
    virtual void SetFilterProvider(int bFilter) = 0;
    virtual void SelectProvider(int i, int nFlag) = 0;
    virtual int GetCategoryCount() const = 0;
    virtual BOOL GetCategory(int i, NewsCategoryRecord* p) const = 0;
    virtual int GetFilterCat() const = 0;
    virtual int IsCategorySelected(int i) const = 0;
    virtual void SetFilterCat(int bFilter) = 0;
    virtual void SelectCategory(int i, int nFlag) = 0;
    virtual int GetFilterDayTag() const = 0;
    virtual void SetFilterDayTag(int bFilter) = 0;
    virtual int GetFilterSymbol() const = 0;
    virtual void SetFilterSymbol(int bFilter) = 0;
    virtual int GetFilterDate() const = 0;
    virtual void SetFilterDate(int bFilter) = 0;

protected:
    // Protected and not virtual, so deleting through a pointer to this interface does not compile.
    ~INewsProviderList() = default;
};
