// What the configuration offers for each kind of symbol.
#include "frame/MainFrame.h"

#include "pages/ZULXML.h"

BOOL CMainFrame::GetSymbolKindFunctions(int nSymbolType, int nSubType, CString& strText)
{
    strText.Empty();
    CZULXML* pXml = GetZULXML();
    return pXml != NULL && pXml->GetSymbolKindFunctions(nSymbolType, nSubType, strText) && !strText.IsEmpty();
}
