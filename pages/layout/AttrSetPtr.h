// An attribute set handed out by GetChild, released when it goes.
#pragma once

#include "outside/muUtil/AttrSet.h"

#include <memory>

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
