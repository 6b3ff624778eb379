// A named rotation list of pages, in play order.
#pragma once

#include "pages/AutoPlayItem.h"

#include <pugixml.hpp>

#include <vector>

class CAutoPlayList {
public:
    void SetName(const CString& strName) { m_strName = strName; }
    void SetID(const CString& strID) { m_strID = strID; }
    CString GetName() const { return m_strName; }
    CString GetID() const { return m_strID; }
    // A NULL item is ignored.
    void AddItem(const CAutoPlayItem* pItem);
    void AddItem(const CString& strName, const CString& strUrl, int nTime);
    BOOL RemoveItem(int nIndex);
    void RemoveAllItems() { m_items.clear(); }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    BOOL GetItem(int nIndex, CAutoPlayItem& item) const;
    // Appends the list's element with its items to the text.
    void WriteXml(CString& strText) const;
    // The list's name and ID and every child element as an item.
    void ReadXml(pugi::xml_node node);

private:
    CString m_strName;
    CString m_strID;
    std::vector<CAutoPlayItem> m_items;
};
