#include "pages/MenuItemDef.h"

#include "outside/MULog/MULog.h"
#include "outside/muUtil/XmlUtil.h"
#include "pages/ZULXML.h"

#include <pugixml.hpp>

namespace {

const CMULog s_log;

BOOL IsDigits(const CString& str)
{
    if (str.IsEmpty())
        return FALSE;
    for (int i = 0; i < str.GetLength(); ++i)
        if (str[i] < '0' || str[i] > '9')
            return FALSE;
    return TRUE;
}

} // namespace

void CMenuItemDef::SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    m_attrs.SetAt(lpszName, lpszValue != NULL ? lpszValue : "");
}

void CMenuItemDef::SetIntAttr(LPCTSTR lpszName, int nValue)
{
    CString str;
    str.Format("%d", nValue);
    SetAttr(lpszName, str);
}

BOOL CMenuItemDef::GetAttr(LPCTSTR lpszName, CString& strValue) const
{
    return m_attrs.Lookup(lpszName, strValue);
}

BOOL CMenuItemDef::GetIntAttr(LPCTSTR lpszName, int& nValue) const
{
    CString str;
    if (!m_attrs.Lookup(lpszName, str))
        return FALSE;
    nValue = atoi(str);
    return TRUE;
}

CMenuItemDef* CMenuItemDef::GetChild(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetChildCount() ? m_children[static_cast<size_t>(nIndex)].get() : NULL;
}

void CMenuItemDef::AddChild(std::unique_ptr<CMenuItemDef> pChild)
{
    m_children.push_back(std::move(pChild));
}

void CMenuItemDef::InsertChild(int nIndex, std::unique_ptr<CMenuItemDef> pChild)
{
    auto nAt = static_cast<size_t>(nIndex);
    if (nAt > m_children.size())
        m_children.resize(nAt);
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(nAt), std::move(pChild));
}

void CMenuItemDef::BuildMenuItems(const pugi::xml_node& node)
{
    BOOL bCut = FALSE;
    BuildMenuItems(node, 1, bCut);
    if (bCut)
        s_log(MULOG_LEVEL_ERROR).Write("CMenuItemDef::BuildMenuItems() - popups nested deeper than %d are dropped",
            kMaxMenuDepth);
}

// A separator keeps the position of its element among the node's children,
// so that dropped elements before it leave their slots.
void CMenuItemDef::BuildMenuItems(const pugi::xml_node& node, int nDepth, BOOL& bCut)
{
    int nPos = -1;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        ++nPos;
        CString strName = child.name();
        CString strText;
        if ((strName != "PopupMenu" && strName != "MenuItem") || !CXmlUtil::GetAttr(child, "Text", strText))
            continue;
        auto pEntry = std::make_unique<CMenuItemDef>();
        pEntry->SetAttr("Text", strText);
        if (strName == "PopupMenu") {
            if (nDepth >= kMaxMenuDepth) {
                bCut = TRUE;
                continue;
            }
            pEntry->BuildMenuItems(child, nDepth + 1, bCut);
            AddChild(std::move(pEntry));
            continue;
        }
        if (strText.IsEmpty()) {
            pEntry->SetAttr("Url", "");
            pEntry->SetAttr("Desc", "");
            InsertChild(nPos, std::move(pEntry));
            continue;
        }
        CString strUrl;
        if (!CXmlUtil::GetAttr(child, "Url", strUrl))
            continue;
        GetZULXML()->ApplyReplaceMenu(strUrl);
        if (strUrl.Find("://") <= 0)
            continue;
        pEntry->SetAttr("Url", strUrl);
        pEntry->SetAttr("Desc", CXmlUtil::GetAttr(child, "Desc"));
        CString strCode = CXmlUtil::GetAttr(child, "Code");
        if (IsDigits(strCode))
            pEntry->SetIntAttr("Code", atoi(strCode));
        CString strExtType = CXmlUtil::GetAttr(child, "ExtType");
        if (IsDigits(strExtType)) {
            pEntry->SetIntAttr("ExtType", atoi(strExtType));
            pEntry->SetAttr("ExtParam", CXmlUtil::GetAttr(child, "ExtParam"));
        }
        AddChild(std::move(pEntry));
    }
}
