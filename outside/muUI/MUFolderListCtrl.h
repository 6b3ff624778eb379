// CMUFolderListCtrl: the files of one type and the sub-folders of a folder,
// as a list over a list-view control, below a root it never leaves. It
// enters folders, moves up, deletes, renames and makes folders, and tells
// its owner through a notification callback.
#pragma once

#include "platform/mfc/ImageList.h"
#include "platform/mfc/ListCtrl.h"

#include <vector>

// Operation mask bits (SetOp).
#define MUFOLDER_OP_DELETE 0x01
#define MUFOLDER_OP_RENAME 0x02
#define MUFOLDER_OP_NEWFOLDER 0x04
#define MUFOLDER_OP_BROWSE 0x08

// Sort styles: folders first, then by name, or the newest first.
#define MUFOLDER_SORT_NAME 1
#define MUFOLDER_SORT_TIME 2

// Display styles: a plain list, large pictures (the owner may draw them,
// notification 5), a list with a header.
#define MUFOLDER_DISP_LIST 1
#define MUFOLDER_DISP_PICTURE 3
#define MUFOLDER_DISP_DETAIL 4

// Filter types (SetFilterType): every file of the list's type, or only the
// files pages can be read from: page documents and the links that name a page.
#define MUFOLDER_FILTER_ALL 0
#define MUFOLDER_FILTER_PAGES 1

// Notification codes.
#define MUFOLDER_NOTIFY_FOLDER 1   // another folder is shown
#define MUFOLDER_NOTIFY_SELECT 2   // the selection changed
#define MUFOLDER_NOTIFY_OPEN 3     // a file was opened (double click, Enter)
#define MUFOLDER_NOTIFY_CHANGED 4  // an item was deleted, renamed or made
#define MUFOLDER_NOTIFY_DRAWITEM 5 // lData: MUFOLDER_DRAWITEM*; 1 when drawn
#define MUFOLDER_NOTIFY_REFRESH 6  // the list was filled again

// The texts the control shows, from the resource layer.
#define MUUI_IDS_NEWFOLDER 35095
#define MUUI_IDS_CONFIRMDELETE 35096
#define MUUI_IDS_NAMETAKEN 35097
#define MUUI_IDS_NAMECOLUMN 35098
// The name prompt: a dialog with edit 1001, OK and Cancel.
#define MUUI_IDD_NAMEPROMPT 5411
#define MUUI_IDC_PROMPTNAME 1001

class CMUFolderListCtrl;

struct MUFOLDER_DRAWITEM {
    int nItem;
    CDC* pDC;
    int x, y, cx, cy;
};

struct MUFOLDER_ITEMINFO {
    CString strPath;
    // As the list shows it: a file without its extension.
    CString strName;
    BOOL bFolder = FALSE;
};

typedef LRESULT (*MUFOLDER_NOTIFYPROC)(CMUFolderListCtrl* pList, int nCode, LPARAM lData, void* pUser);

class CMUFolderListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CMUFolderListCtrl)
public:
    CMUFolderListCtrl();
    ~CMUFolderListCtrl() override;

    // strStart outside strRoot shows the root; strSelect names the item
    // (as the list shows it) to select. strFileType is the extension
    // without its period.
    BOOL Show(const CString& strRoot, const CString& strStart, const CString& strFileType, BOOL bSubFolders,
        const CString& strSelect);
    void SetOp(UINT nOp) { m_nOp = nOp; }
    UINT GetOp() const { return m_nOp; }
    void SetSortStyle(int nStyle) { m_nSort = nStyle; }
    void SetDispStyle(int nStyle);
    int GetDispStyle() const { return m_nDisp; }
    // Several items may be selected at once (Ctrl and Shift clicks).
    void SetMultiStyle(BOOL bMulti);
    // Takes effect at the next filling of the list.
    void SetFilterType(int nType) { m_nFilter = nType; }
    int GetFilterType() const { return m_nFilter; }
    // Images for the items in the picture style (the caller's), and an
    // item's image number; without them the control draws its own marks.
    void SetUserImageList(CImageList* pImages) { m_pUserImages = pImages; }
    CImageList* GetUserImageList() const { return m_pUserImages; }
    void SetNotifyProc(MUFOLDER_NOTIFYPROC pfnProc, void* pUser);

    CString GetRoot() const { return m_strRoot; }
    CString GetCurrentFolderName() const { return m_strFolder; }
    BOOL HasFolder() const { return !m_strFolder.IsEmpty(); }
    BOOL GetItemInfo(int nItem, MUFOLDER_ITEMINFO& info) const;
    // FALSE when nothing is selected.
    BOOL GetCurSelInfo(MUFOLDER_ITEMINFO& info) const;
    // The selected items in list order; FALSE when one gives no information.
    BOOL GetSelectedInfos(std::vector<MUFOLDER_ITEMINFO>& infos) const;
    int GetSelectedIndex() const;
    // The item the list shows under that name (case-insensitive); -1 for none.
    int GetSpecifiedIndex(const CString& strName) const;
    BOOL SelectItem(int nItem);

    // Items the owner lists itself, with no folder behind them.
    void ClearItems();
    int AddItem(const MUFOLDER_ITEMINFO& info, int nImage);
    // Refills the list from the folder and focuses item nFocus.
    virtual void Refresh(int nFocus);

    BOOL CanMoveUp() const;
    BOOL MoveUp();
    // Only a folder under the root.
    BOOL MoveTo(const CString& strFolder);
    BOOL DoDeleteItem(int nItem);
    // With an empty name the user is asked for one.
    BOOL DoUINewFolder(const CString& strName);
    BOOL DoUIRenameItem(int nItem);
    // The rename itself; a name with a folder in it, or one that is taken, fails.
    BOOL RenameItem(int nItem, const CString& strNewName);

    static BOOL IsPathUnder(const CString& strPath, const CString& strRoot);

protected:
    virtual LRESULT SendNotify(int nCode, LPARAM lData);
    // The name the user types for a new folder or a rename; FALSE on cancel.
    virtual BOOL AskName(CString& strName);
    void PreSubclassWindow() override;
    afx_msg void OnCustomDraw(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    void FillColumn();
    // Opens the item: enters a folder, tells the owner of a file.
    void OpenItem(int nItem);

private:
    struct CItem {
        MUFOLDER_ITEMINFO info;
        int nImage = -1;
        LONGLONG nTime = 0;
    };
    void ReadFolder();
    BOOL PassesFilter(const CString& strPath) const;
    void SortItems();
    void ApplyRowHeight();
    void DrawItemRow(CDC* pDC, int nItem, const CRect& rect, BOOL bSelected);
    CString ChildPath(const CString& strName) const;
    // FALSE, after telling the user, when something has the path already.
    BOOL IsNameFree(const CString& strPath, const CString& strName);
    // The list again with the item of that name selected, and the owner told.
    void ShowChanged(const CString& strName);

    CString m_strRoot;
    CString m_strFolder;
    CString m_strFileType;
    BOOL m_bSubFolders = FALSE;
    UINT m_nOp = 0;
    int m_nSort = MUFOLDER_SORT_NAME;
    int m_nDisp = MUFOLDER_DISP_LIST;
    int m_nFilter = MUFOLDER_FILTER_ALL;
    BOOL m_bMulti = FALSE;
    std::vector<CItem> m_items;
    CImageList* m_pUserImages = NULL;
    // Only sizes the rows; its images are never drawn.
    CImageList m_rowHeight;
    MUFOLDER_NOTIFYPROC m_pfnNotify = NULL;
    void* m_pNotifyUser = NULL;
    // No selection notices while the list is filled.
    BOOL m_bFilling = FALSE;
};
