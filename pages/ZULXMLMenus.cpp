#include "pages/ZULXML.h"

#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

CTopMenuDef* CZULXML::GetTopMenu(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTopMenuCount() ? m_topMenus[static_cast<size_t>(nIndex)].get() : NULL;
}

void CZULXML::LoadTopMenus(CXmlDoc& doc)
{
    m_topMenus.clear();
    for (int n = 0;; ++n) {
        CString strXPath;
        strXPath.Format("/Configuration/TopMenu/Menu[@ID='%d']", n);
        pugi::xml_node node = doc.SelectSingleNode(strXPath);
        if (!node)
            break;
        auto pMenu = std::make_unique<CTopMenuDef>();
        pMenu->m_nIndex = n;
        pMenu->m_strName = CXmlUtil::GetAttr(node, "name");
        pMenu->BuildMenuItems(node);
        m_topMenus.push_back(std::move(pMenu));
    }
}
