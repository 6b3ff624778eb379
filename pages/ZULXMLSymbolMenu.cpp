#include "base/AppPaths.h"
#include "pages/ZULXML.h"

#include "base/TextUtil.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muUtil/XmlDoc.h"
#include "quotedata/StockMgr.h"

#include <exception>

namespace {

const UINT kQuoteCaption = 47096;
const UINT kInfoCaption = 47097;
const UINT kMembersCaption = 47098;
// The symbol whose menu ignores its sub-type.
const UINT kPlainSymbol = 60085;
const int kMembersUrlType = 81;
const int kMembersAttrKind = 10;

// An entry from the Urls item of nType under the caption; none when either
// is missing. A given argument takes the address's one "%s".
void AddUrlEntry(CZULXML* pXml, CTopMenuDef* pMenu, int nType, UINT nCaption, LPCTSTR pszArg = NULL)
{
    const CString strCaption = LoadResString(nCaption);
    CString strUrl;
    if (strCaption.IsEmpty() || !pXml->GetUrlItem(nType, strUrl) || strUrl.IsEmpty())
        return;
    if (pszArg != NULL)
        strUrl = FillPattern(strUrl, {pszArg});
    auto pItem = std::make_unique<CMenuItemDef>();
    pItem->SetAttr("Text", strCaption);
    pItem->SetAttr("Url", strUrl);
    pItem->SetAttr("Desc", strCaption);
    pMenu->AddChild(std::move(pItem));
}

} // namespace

CTopMenuDef* CZULXML::BuildSymbolMenu(int nSymbolType, int nSubType, LPCTSTR lpszSymbol)
{
    const CString strSymbol = lpszSymbol != NULL ? lpszSymbol : "";
    BOOL bAuthorized = FALSE;
    if (g_pStockMgr != NULL)
        g_pStockMgr->LookUpAuthorizedSymbolString(strSymbol, &bAuthorized);
    const CString strPlain = LoadResString(kPlainSymbol);
    if (!strPlain.IsEmpty() && strSymbol.CompareNoCase(strPlain) == 0)
        nSubType = 0;

    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return NULL;
    const char* const kBoth = "%s/SymbolMenu/Menu[@SymbolType='%d' and @SubType='%d']";
    const char* const kType = "%s/SymbolMenu/Menu[@SymbolType='%d']";
    CString strBoth, strType;
    strBoth.Format(kBoth, "/Configuration", nSymbolType, nSubType);
    strType.Format(kType, "/Configuration", nSymbolType);
    const CString strKey = bAuthorized ? CZULXML::GetUserMenuKey() : CString();
    if (!strKey.IsEmpty()) {
        const CString strRoot = "//" + strKey;
        CString strProbe;
        strProbe.Format(kType, strRoot.GetString(), 1);
        if (doc.SelectSingleNode(strProbe))
            strType.Format(kType, strRoot.GetString(), nSymbolType);
        strProbe.Format("%s/SymbolMenu/Menu[@SymbolType='1' and @SubType]", strRoot.GetString());
        if (doc.SelectSingleNode(strProbe))
            strBoth.Format(kBoth, strRoot.GetString(), nSymbolType, nSubType);
    }
    pugi::xml_node node = doc.SelectSingleNode(strBoth);
    if (!node)
        node = doc.SelectSingleNode(strType);
    if (!node)
        return NULL;
    auto pMenu = std::make_unique<CTopMenuDef>();
    AddUrlEntry(this, pMenu.get(), 0, kQuoteCaption);
    AddUrlEntry(this, pMenu.get(), 1, kInfoCaption);
    CString strMembers;
    if ((nSymbolType == 3 || nSymbolType == 4 || nSymbolType == 15)
        && CStaticKey::GetExtAttrField(strSymbol, kMembersAttrKind, "V1", strMembers) && !strMembers.IsEmpty())
        AddUrlEntry(this, pMenu.get(), kMembersUrlType, kMembersCaption, strMembers);
    try {
        pMenu->BuildMenuItems(node);
    } catch (const std::exception&) {
        return NULL;
    }
    return pMenu.release();
}
