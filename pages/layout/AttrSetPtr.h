// An attribute set handed out by GetChild, released when it goes.
#pragma once

#include "outside/muUtil/AttrSet.h"

#include <memory>
#include <utility>
#include <vector>

struct CAttrSetRelease {
    void operator()(IAttrSet* pSet) const
    {
        if (pSet != NULL)
            pSet->Release();
    }
};

typedef std::unique_ptr<IAttrSet, CAttrSetRelease> CAttrSetPtr;

// The child lpszName whose "Index" is nIndex.
CAttrSetPtr GetIndexedChild(IAttrSet* pSet, LPCTSTR lpszName, int nIndex);

typedef std::vector<std::pair<int, CAttrSetPtr>> CIndexedChildren;

// The children lpszName whose "Index" is 0 to nCount - 1, by index, each the
// first child of its index as GetIndexedChild finds it, in one pass over the
// children present. Only an XML element's set has children to list.
CIndexedChildren GetIndexedChildren(IAttrSet* pSet, LPCTSTR lpszName, int nCount);
// The children lpszName whose "Index" runs 0, 1, 2, ... up to the first
// index missing.
CIndexedChildren GetIndexedRun(IAttrSet* pSet, LPCTSTR lpszName);
