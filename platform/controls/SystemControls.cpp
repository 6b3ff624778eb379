/*
 * Registers the window classes of the built-in controls from one table that ties each class name
 * to its window procedure, style and cursor. ZulRegisterSystemControls walks the table, and it has
 * to run before a window of one of these classes is created. A further control needs a row in the
 * table and its header.
 */
#include "platform/controls/SystemControls.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/DateTimePickControl.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/HeaderControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/ListViewControl.h"
#include "platform/controls/MonthCalControl.h"
#include "platform/controls/ProgressControl.h"
#include "platform/controls/ScrollBarControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/ToolTipControl.h"
#include "platform/controls/TrackbarControl.h"
#include "platform/controls/TreeViewControl.h"
#include "platform/controls/UpDownControl.h"
#include "platform/user/Window.h"

namespace {

struct SystemClass {
    LPCTSTR name;
    WNDPROC proc;
    UINT style;
    LPCTSTR cursor;
};

// "ComboLBox" shares the list box's procedure and differs in its style. Classes without CS_DBLCLKS
// get a quick second press as another WM_LBUTTONDOWN. CS_HREDRAW and CS_VREDRAW repaint the whole
// control when its size changes.
const SystemClass kSystemClasses[] = {
    {"Static", StaticWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW},
    {"Button", ButtonWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {"Edit", EditWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM},
    {"ComboBox", ComboBoxWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {"ComboLBox", ListBoxWindowProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW},
    {"ListBox", ListBoxWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW},
    {"ScrollBar", ScrollBarWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {WC_TABCONTROL, TabControlWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {WC_HEADER, HeaderWindowProc, CS_DBLCLKS, IDC_ARROW},
    {WC_LISTVIEW, ListViewWindowProc, CS_DBLCLKS, IDC_ARROW},
    {TOOLTIPS_CLASS, ToolTipWindowProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW},
    {WC_TREEVIEW, TreeViewWindowProc, CS_DBLCLKS, IDC_ARROW},
    {UPDOWN_CLASS, UpDownWindowProc, CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {PROGRESS_CLASS, ProgressWindowProc, CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {TRACKBAR_CLASS, TrackbarWindowProc, CS_DBLCLKS, IDC_ARROW},
    {DATETIMEPICK_CLASS, DateTimePickWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {MONTHCAL_CLASS, MonthCalWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
};

} // namespace

void ZulRegisterSystemControls()
{
    for (const SystemClass& cls : kSystemClasses) {
        // Fields not set below stay null. With no class brush DefWindowProc erases nothing, so the
        // background is the control procedure's to paint.
        WNDCLASSEX wc = {};
        wc.cbSize = sizeof(wc);
        // CS_GLOBALCLASS lets windows of any module use the class, whatever instance they pass on
        // creation.
        wc.style = cls.style | CS_GLOBALCLASS;
        wc.lpfnWndProc = cls.proc;
        // Room in each window for one pointer-sized value.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hCursor = LoadCursor(nullptr, cls.cursor);
        wc.lpszClassName = cls.name;
        RegisterClassEx(&wc);
    }
}
