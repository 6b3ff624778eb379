#include "pages/ZULXML.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "outside/muUtil/XmlDoc.h"

namespace {

const UINT kQuoteCaption = 47096;
const UINT kInfoCaption = 47097;

// An entry from the Urls item of nType under the caption; none when either
// is missing.
void AddUrlEntry(CZULXML* pXml, CTopMenuDef* pMenu, int nType, UINT nCaption)
{
    const CString strCaption = LoadResString(nCaption);
    CString strUrl;
    if (strCaption.IsEmpty() || !pXml->GetUrlItem(nType, strUrl) || strUrl.IsEmpty())
        return;
    auto pItem = std::make_unique<CMenuItemDef>();
    pItem->SetAttr("Text", strCaption);
    pItem->SetAttr("Url", strUrl);
    pItem->SetAttr("Desc", strCaption);
    pMenu->AddChild(std::move(pItem));
}

} // namespace

CTopMenuDef* CZULXML::BuildSymbolMenu(int nSymbolType, int nSubType, LPCTSTR)
{
    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return NULL;
    CString strBoth;
    strBoth.Format("/Configuration/SymbolMenu/Menu[@SymbolType='%d' and @SubType='%d']", nSymbolType, nSubType);
    CString strType;
    strType.Format("/Configuration/SymbolMenu/Menu[@SymbolType='%d']", nSymbolType);
    pugi::xml_node node = doc.SelectSingleNode(strBoth);
    if (!node)
        node = doc.SelectSingleNode(strType);
    if (!node)
        return NULL;
    auto pMenu = std::make_unique<CTopMenuDef>();
    AddUrlEntry(this, pMenu.get(), 0, kQuoteCaption);
    AddUrlEntry(this, pMenu.get(), 1, kInfoCaption);
    pMenu->BuildMenuItems(node);
    return pMenu.release();
}
