#include "outside/miniKWApp/miniKWApp.h"

#include "outside/muUtil/XMLHelper.h"
#include "outside/muUtil/XmlUtil.h"
#include "platform/kernel/AppPaths.h"

BOOL GetHotkey(int& nKey, int nWhich, const CString& strFile, bool bRelative)
{
    if (strFile.IsEmpty())
        return FALSE;
    CString path = bRelative ? ZulWritableRootWindows() + strFile : strFile;
    pugi::xml_document doc;
    if (!CXMLHelper::ParseXMLFile(path, doc))
        return FALSE;
    for (pugi::xml_node hotKey : doc.child("MiniMode").children("HotKey")) {
        int nEntry = -1;
        int nValue = 0;
        if (!CXmlUtil::GetAttr(hotKey, "Which", nEntry) || nEntry != nWhich)
            continue;
        if (!CXmlUtil::GetAttr(hotKey, "Key", nValue) || nValue < 1 || nValue > 254)
            return FALSE;
        nKey = nValue;
        return TRUE;
    }
    return FALSE;
}
