// One pane of a page: its tabs (one pane item each) and the pane's flags.
#pragma once

#include "platform/afx.h"

class CPaneItem;
class CWnd;

typedef CArray<CPaneItem*, CPaneItem*> CPaneItemArray;

class CPaneLayout {
public:
    CPaneLayout() = default;
    virtual ~CPaneLayout();
    CPaneLayout(const CPaneLayout&) = delete;
    // Deep-copies the items and copies the flags; the text, the frame and
    // PRIndex stay.
    CPaneLayout& operator=(const CPaneLayout& other);

    // Deletes the items of the array, then the array.
    void DeleteItems();
    CPaneItem* GetActiveItem() const;

    CPaneItemArray* m_pItems = NULL;
    int m_nActive = 0;
    BOOL m_bMultiSync = FALSE;
    BOOL m_bAssignTab = FALSE;
    BOOL m_bShowTab = FALSE;
    CString m_strText;
    BOOL m_bRotate = FALSE;
    int m_nRotateTime = 3;
    CWnd* m_pFrameWnd = NULL;
    BOOL m_bShowModeTB = FALSE;
    int m_nPRIndex = -1;
};

// A page document's name for a pane of its layout.
using CPaneEntry = CPaneLayout;
