// The controls of one command bar, in bar order; it owns them.
#pragma once

#include "platform/kit/XTPControl.h"

#include <vector>

class CMenu;

class CXTPControls : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPControls)
public:
    explicit CXTPControls(CXTPCommandBar* pParent = nullptr);
    ~CXTPControls() override;

    CXTPCommandBar* GetParent() const { return m_pParent; }
    int GetCount() const { return static_cast<int>(m_controls.size()); }
    CXTPControl* GetAt(int nIndex) const;
    int IndexOf(const CXTPControl* pControl) const;

    // A new control of the kit's class for the type; its caption, prompt and
    // tip from the string resource of nId when it has one.
    CXTPControl* Add(XTPControlType controlType, int nId, LPCTSTR lpszParameter = nullptr, int nBefore = -1,
        BOOL bTemporary = FALSE);
    // Takes pControl (made with new); nId 0 keeps its id.
    CXTPControl* Add(CXTPControl* pControl, int nId = 0, LPCTSTR lpszParameter = nullptr, int nBefore = -1,
        BOOL bTemporary = FALSE);
    CXTPControl* InsertAt(CXTPControl* pControl, int nBefore);
    CXTPControl* AddClone(CXTPControl* pClone, int nBefore = -1, BOOL bRecursive = FALSE);
    void Remove(CXTPControl* pControl);
    void Remove(int nIndex);
    void RemoveAll();

    CXTPControl* FindControl(int nId) const;
    // The first of that type (xtpControlError: any) and id; visible ones
    // only with bVisible; in the popups' bars too with bRecursive.
    CXTPControl* FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const;

    // The menu's items as controls: popups for submenus, buttons for
    // commands, separators as the next control's group mark.
    BOOL LoadMenu(CMenu* pMenu);

    static CXTPControl* CreateControl(XTPControlType controlType);

private:
    CXTPCommandBar* m_pParent;
    std::vector<CXTPControl*> m_controls;
};
