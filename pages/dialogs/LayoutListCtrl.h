// The folder list of the new-page and save-layout dialogs: pane modes, the
// user's layout files or the built-in layouts, with each layout's panes
// drawn as its picture.
#pragma once

#include "outside/muUI/MUFolderListCtrl.h"

#define LAYOUTLIST_MODES 0
#define LAYOUTLIST_FILES 1
#define LAYOUTLIST_BUILTIN 2
// The built-in layouts' names in the resource module.
#define LAYOUTLIST_FIRST_BUILTIN 47302
#define LAYOUTLIST_LAST_BUILTIN 47329

class CLayoutListCtrl : public CMUFolderListCtrl {
public:
    CLayoutListCtrl();

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void Refresh(int nFocus) override;

protected:
    LRESULT SendNotify(int nCode, LPARAM lData) override;

private:
    HINSTANCE m_hResource;
    int m_nMode = LAYOUTLIST_FILES;
};
