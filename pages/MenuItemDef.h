// An entry of the configuration's menu trees: its attributes ("Text", "Url",
// "Desc", "Code", "ExtType", "ExtParam") and its children; an empty slot
// among the children stands for an element that was dropped.
#pragma once

#include "platform/afx.h"

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

class CMenuItemDef {
public:
    CMenuItemDef() = default;
    virtual ~CMenuItemDef() = default;
    CMenuItemDef(const CMenuItemDef&) = delete;
    CMenuItemDef& operator=(const CMenuItemDef&) = delete;

    void SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue);
    void SetIntAttr(LPCTSTR lpszName, int nValue);
    // FALSE when the entry has no such attribute.
    BOOL GetAttr(LPCTSTR lpszName, CString& strValue) const;
    BOOL GetIntAttr(LPCTSTR lpszName, int& nValue) const;

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    // NULL for an empty slot or an index out of range.
    CMenuItemDef* GetChild(int nIndex) const;
    void AddChild(std::unique_ptr<CMenuItemDef> pChild);
    // Slots up to nIndex that do not exist yet stay empty.
    void InsertChild(int nIndex, std::unique_ptr<CMenuItemDef> pChild);

    // Reads the PopupMenu and MenuItem children of node into this entry.
    // Popups nest kMaxMenuDepth deep at most: deeper ones are dropped, with
    // one log line.
    void BuildMenuItems(const pugi::xml_node& node);

    static constexpr int kMaxMenuDepth = 64;

private:
    // nDepth: the nesting of node's children; bCut is set when a popup was dropped.
    void BuildMenuItems(const pugi::xml_node& node, int nDepth, BOOL& bCut);

    CMapStringToString m_attrs;
    std::vector<std::unique_ptr<CMenuItemDef>> m_children;
};

// A whole top menu: its name and its index among the top menus.
class CTopMenuDef : public CMenuItemDef {
public:
    CString m_strName;
    int m_nIndex = -1;
};
