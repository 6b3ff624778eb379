// The frame manager's upgrade offers.
#include "frame/FrameMgr.h"

#include "servers/UpdateMgr.h"

#include <pugixml.hpp>

namespace {
// Versions compare with their dots as zeros, "1.2.10" thus not above "1.2.9".
int CompareVersions(CString strOffer, CString strInstalled)
{
    strOffer.Replace('.', '0');
    strInstalled.Replace('.', '0');
    return strOffer.Compare(strInstalled);
}
}

BOOL CFrameMgr::UpgradeInfoFromXml(LPCTSTR lpszXml)
{
    pugi::xml_document doc;
    if (lpszXml == NULL || !doc.load_string(lpszXml))
        return TRUE;
    pugi::xml_node root = doc.child("Data");
    for (auto& [strName, pEntry] : GetUpdateMgr()->GetEntries()) {
        if (pEntry->GetActiveCount() <= 0)
            continue;
        pugi::xml_node version = root.child(strName).child("Version");
        const CString strLang = version.attribute("Lang").as_string("");
        const CString strVer = version.attribute("Ver").as_string("");
        const CString strUrl = version.attribute("Url").as_string("");
        if (strLang.IsEmpty() || strVer.IsEmpty() || strUrl.IsEmpty()
            || CompareVersions(strVer, pEntry->GetVersion()) < 0)
            continue;
        pEntry->DiscardDownload();
        pEntry->SetOffer(strVer, strLang, strUrl);
    }
    return TRUE;
}
