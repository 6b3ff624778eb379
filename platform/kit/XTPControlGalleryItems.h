// The choices a gallery shows: items of one size (or their own), each with
// an id and a caption, and labels that head a run of items.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/mfc/CmdTarget.h"

#include <vector>

class CDC;
class CXTPCommandBars;
class CXTPControlGallery;
class CXTPControlGalleryItems;
class CXTPImageManager;

class CXTPControlGalleryItem : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPControlGalleryItem)
public:
    CXTPControlGalleryItem();

    int GetID() const { return m_nId; }
    void SetID(int nId) { m_nId = nId; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(LPCTSTR lpszCaption) { m_strCaption = lpszCaption; }
    CString GetToolTip() const { return m_strToolTip; }
    void SetToolTip(LPCTSTR lpszToolTip) { m_strToolTip = lpszToolTip; }
    // A label is shown, never chosen; it spans the gallery's width.
    BOOL IsLabel() const { return m_bLabel; }
    void SetLabel(BOOL bLabel) { m_bLabel = bLabel; }
    // (0, 0) takes the items' size.
    void SetSize(CSize szItem) { m_szItem = szItem; }
    virtual CSize GetSize();
    CXTPControlGalleryItems* GetItems() const { return m_pItems; }
    // The picture of the items' image manager it shows instead of its
    // caption; -1 none.
    int GetImageIndex() const { return m_nImage; }
    void SetImageIndex(int nImage) { m_nImage = nImage; }

    // The item in its states: a label as the gallery draws labels, any other a
    // highlighted face when selected and its picture, else its caption,
    // centred.
    virtual void Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled, BOOL bSelected,
        BOOL bPressed, BOOL bChecked);

protected:
    friend class CXTPControlGalleryItems;

    int m_nId;
    CString m_strCaption;
    CString m_strToolTip;
    BOOL m_bLabel;
    CSize m_szItem;
    int m_nImage;
    CXTPControlGalleryItems* m_pItems;
};

// Shared by the galleries that show them: made with one reference, gone with
// the last InternalRelease. A gallery showing them runs their id as its
// command.
class CXTPControlGalleryItems : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPControlGalleryItems)
public:
    explicit CXTPControlGalleryItems(int nId);
    ~CXTPControlGalleryItems() override;
    void InternalAddRef() { ++m_nRefs; }
    void InternalRelease();
    CXTPControlGalleryItems(const CXTPControlGalleryItems&) = delete;
    CXTPControlGalleryItems& operator=(const CXTPControlGalleryItems&) = delete;

    // Items for the command nId of those bars, their pictures from the bars'
    // image manager.
    static CXTPControlGalleryItems* CreateItems(CXTPCommandBars* pCommandBars, int nId);

    int GetID() const { return m_nId; }
    // Takes one reference of pImageManager (NULL none), the one it had goes.
    void SetImageManager(CXTPImageManager* pImageManager);
    CXTPImageManager* GetImageManager() const { return m_pImageManager; }
    CSize GetItemSize() const { return m_szItem; }
    void SetItemSize(CSize szItem) { m_szItem = szItem; }

    // Takes pItem (made with new) at the end.
    CXTPControlGalleryItem* AddItem(CXTPControlGalleryItem* pItem);
    CXTPControlGalleryItem* AddItem(int nId, LPCTSTR lpszCaption);
    CXTPControlGalleryItem* AddItem(int nId, int nImage);
    CXTPControlGalleryItem* AddLabel(LPCTSTR lpszCaption);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // NULL out of range.
    CXTPControlGalleryItem* GetItem(int nIndex) const;
    void RemoveAll();

private:
    int m_nRefs;
    int m_nId;
    CSize m_szItem;
    CXTPImageManager* m_pImageManager;
    std::vector<CXTPControlGalleryItem*> m_items;
};
