#include "pages/layout/AttrSetPtr.h"

CAttrSetPtr GetIndexedChild(IAttrSet* pSet, LPCTSTR lpszName, int nIndex)
{
    CString strIndex;
    strIndex.Format("%d", nIndex);
    return CAttrSetPtr(pSet->GetChild(lpszName, "Index", strIndex));
}
