/*
 * Answers what number a predefined Win32 name in a resource file stands for. The names sit in one
 * hash table, built on first use and read-only after that. In front of it stands a small bit
 * filter over the first character and length of a name, filled from the same table. A lookup asks
 * the filter first and goes to the table only when the filter lets the name through, so the filter
 * has to be built from the finished table. Matching is exact and case-sensitive.
 */
#include "platform/res/ResourceSymbols.h"

#include "platform/user/Input.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <unordered_map>

namespace {

using CSymbolTable = std::unordered_map<std::string, LONG, CResourceNameHash, std::equal_to<>>;

// Control styles with their documented Win32 values; the control headers
// define them for code, this table for resource files.
const CSymbolTable& Symbols()
{
    // Built by the first caller and kept until the program ends. The language makes this
    // initialisation happen once even when threads race for it, and the const table can then be
    // read without a lock.
    static const CSymbolTable symbols = [] {
        // Several names may share a value, as WS_TABSTOP and WS_MAXIMIZEBOX do, since the table is
        // only searched from name to value. The names themselves have to be unique: a second entry
        // with the same name would be ignored. Zero is a proper value here (WS_EX_LEFT, SS_LEFT),
        // and so is -1 (IDC_STATIC), so neither can serve as a mark for "not found".
        CSymbolTable table = {
            {"WS_OVERLAPPED", 0x00000000L}, {"WS_POPUP", LONG(0x80000000u)}, {"WS_CHILD", 0x40000000L},
            {"WS_CHILDWINDOW", 0x40000000L}, {"WS_MINIMIZE", 0x20000000L}, {"WS_VISIBLE", 0x10000000L},
            {"WS_DISABLED", 0x08000000L}, {"WS_CLIPSIBLINGS", 0x04000000L}, {"WS_CLIPCHILDREN", 0x02000000L},
            {"WS_MAXIMIZE", 0x01000000L}, {"WS_CAPTION", 0x00C00000L}, {"WS_BORDER", 0x00800000L},
            {"WS_DLGFRAME", 0x00400000L}, {"WS_VSCROLL", 0x00200000L}, {"WS_HSCROLL", 0x00100000L},
            {"WS_SYSMENU", 0x00080000L}, {"WS_THICKFRAME", 0x00040000L}, {"WS_SIZEBOX", 0x00040000L},
            {"WS_GROUP", 0x00020000L}, {"WS_TABSTOP", 0x00010000L}, {"WS_MINIMIZEBOX", 0x00020000L},
            {"WS_MAXIMIZEBOX", 0x00010000L}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000L},
            {"WS_POPUPWINDOW", LONG(0x80880000u)},
            {"WS_EX_DLGMODALFRAME", 0x1L}, {"WS_EX_NOPARENTNOTIFY", 0x4L}, {"WS_EX_TOPMOST", 0x8L},
            {"WS_EX_ACCEPTFILES", 0x10L}, {"WS_EX_TRANSPARENT", 0x20L}, {"WS_EX_MDICHILD", 0x40L},
            {"WS_EX_TOOLWINDOW", 0x80L}, {"WS_EX_WINDOWEDGE", 0x100L}, {"WS_EX_CLIENTEDGE", 0x200L},
            {"WS_EX_CONTEXTHELP", 0x400L}, {"WS_EX_RIGHT", 0x1000L}, {"WS_EX_LEFT", 0L},
            {"WS_EX_RTLREADING", 0x2000L}, {"WS_EX_LEFTSCROLLBAR", 0x4000L}, {"WS_EX_CONTROLPARENT", 0x10000L},
            {"WS_EX_STATICEDGE", 0x20000L}, {"WS_EX_APPWINDOW", 0x40000L}, {"WS_EX_NOACTIVATE", 0x08000000L},
            {"DS_ABSALIGN", 0x1L}, {"DS_SYSMODAL", 0x2L}, {"DS_3DLOOK", 0x4L}, {"DS_FIXEDSYS", 0x8L},
            {"DS_NOFAILCREATE", 0x10L}, {"DS_LOCALEDIT", 0x20L}, {"DS_SETFONT", 0x40L}, {"DS_MODALFRAME", 0x80L},
            {"DS_NOIDLEMSG", 0x100L}, {"DS_SETFOREGROUND", 0x200L}, {"DS_CONTROL", 0x400L}, {"DS_CENTER", 0x800L},
            {"DS_CENTERMOUSE", 0x1000L}, {"DS_CONTEXTHELP", 0x2000L}, {"DS_SHELLFONT", 0x48L},
            {"ES_LEFT", 0x0L}, {"ES_CENTER", 0x1L}, {"ES_RIGHT", 0x2L}, {"ES_MULTILINE", 0x4L},
            {"ES_UPPERCASE", 0x8L}, {"ES_LOWERCASE", 0x10L}, {"ES_PASSWORD", 0x20L}, {"ES_AUTOVSCROLL", 0x40L},
            {"ES_AUTOHSCROLL", 0x80L}, {"ES_NOHIDESEL", 0x100L}, {"ES_OEMCONVERT", 0x400L},
            {"ES_READONLY", 0x800L}, {"ES_WANTRETURN", 0x1000L}, {"ES_NUMBER", 0x2000L},
            {"BS_PUSHBUTTON", 0x0L}, {"BS_DEFPUSHBUTTON", 0x1L}, {"BS_CHECKBOX", 0x2L}, {"BS_AUTOCHECKBOX", 0x3L},
            {"BS_RADIOBUTTON", 0x4L}, {"BS_3STATE", 0x5L}, {"BS_AUTO3STATE", 0x6L}, {"BS_GROUPBOX", 0x7L},
            {"BS_USERBUTTON", 0x8L}, {"BS_AUTORADIOBUTTON", 0x9L}, {"BS_PUSHBOX", 0xAL}, {"BS_OWNERDRAW", 0xBL},
            {"BS_TYPEMASK", 0xFL}, {"BS_LEFTTEXT", 0x20L}, {"BS_RIGHTBUTTON", 0x20L}, {"BS_TEXT", 0x0L},
            {"BS_ICON", 0x40L}, {"BS_BITMAP", 0x80L}, {"BS_LEFT", 0x100L}, {"BS_RIGHT", 0x200L},
            {"BS_CENTER", 0x300L}, {"BS_TOP", 0x400L}, {"BS_BOTTOM", 0x800L}, {"BS_VCENTER", 0xC00L},
            {"BS_PUSHLIKE", 0x1000L}, {"BS_MULTILINE", 0x2000L}, {"BS_NOTIFY", 0x4000L}, {"BS_FLAT", 0x8000L},
            {"SS_LEFT", 0x0L}, {"SS_CENTER", 0x1L}, {"SS_RIGHT", 0x2L}, {"SS_ICON", 0x3L}, {"SS_BLACKRECT", 0x4L},
            {"SS_GRAYRECT", 0x5L}, {"SS_WHITERECT", 0x6L}, {"SS_BLACKFRAME", 0x7L}, {"SS_GRAYFRAME", 0x8L},
            {"SS_WHITEFRAME", 0x9L}, {"SS_USERITEM", 0xAL}, {"SS_SIMPLE", 0xBL}, {"SS_LEFTNOWORDWRAP", 0xCL},
            {"SS_OWNERDRAW", 0xDL}, {"SS_BITMAP", 0xEL}, {"SS_ENHMETAFILE", 0xFL}, {"SS_ETCHEDHORZ", 0x10L},
            {"SS_ETCHEDVERT", 0x11L}, {"SS_ETCHEDFRAME", 0x12L}, {"SS_TYPEMASK", 0x1FL},
            {"SS_REALSIZECONTROL", 0x40L}, {"SS_NOPREFIX", 0x80L}, {"SS_NOTIFY", 0x100L},
            {"SS_CENTERIMAGE", 0x200L}, {"SS_RIGHTJUST", 0x400L}, {"SS_REALSIZEIMAGE", 0x800L},
            {"SS_SUNKEN", 0x1000L}, {"SS_EDITCONTROL", 0x2000L}, {"SS_ENDELLIPSIS", 0x4000L},
            {"SS_PATHELLIPSIS", 0x8000L}, {"SS_WORDELLIPSIS", 0xC000L},
            {"CBS_SIMPLE", 0x1L}, {"CBS_DROPDOWN", 0x2L}, {"CBS_DROPDOWNLIST", 0x3L},
            {"CBS_OWNERDRAWFIXED", 0x10L}, {"CBS_OWNERDRAWVARIABLE", 0x20L}, {"CBS_AUTOHSCROLL", 0x40L},
            {"CBS_OEMCONVERT", 0x80L}, {"CBS_SORT", 0x100L}, {"CBS_HASSTRINGS", 0x200L},
            {"CBS_NOINTEGRALHEIGHT", 0x400L}, {"CBS_DISABLENOSCROLL", 0x800L}, {"CBS_UPPERCASE", 0x2000L},
            {"CBS_LOWERCASE", 0x4000L},
            {"LBS_NOTIFY", 0x1L}, {"LBS_SORT", 0x2L}, {"LBS_NOREDRAW", 0x4L}, {"LBS_MULTIPLESEL", 0x8L},
            {"LBS_OWNERDRAWFIXED", 0x10L}, {"LBS_OWNERDRAWVARIABLE", 0x20L}, {"LBS_HASSTRINGS", 0x40L},
            {"LBS_USETABSTOPS", 0x80L}, {"LBS_NOINTEGRALHEIGHT", 0x100L}, {"LBS_MULTICOLUMN", 0x200L},
            {"LBS_WANTKEYBOARDINPUT", 0x400L}, {"LBS_EXTENDEDSEL", 0x800L}, {"LBS_DISABLENOSCROLL", 0x1000L},
            {"LBS_NODATA", 0x2000L}, {"LBS_NOSEL", 0x4000L}, {"LBS_COMBOBOX", 0x8000L},
            {"LBS_STANDARD", 0x00A00003L},
            {"SBS_HORZ", 0x0L}, {"SBS_VERT", 0x1L}, {"SBS_TOPALIGN", 0x2L}, {"SBS_LEFTALIGN", 0x2L},
            {"SBS_BOTTOMALIGN", 0x4L}, {"SBS_RIGHTALIGN", 0x4L}, {"SBS_SIZEBOX", 0x8L}, {"SBS_SIZEGRIP", 0x10L},
            {"IDOK", 1L}, {"IDCANCEL", 2L}, {"IDABORT", 3L}, {"IDRETRY", 4L}, {"IDIGNORE", 5L}, {"IDYES", 6L},
            {"IDNO", 7L}, {"IDCLOSE", 8L}, {"IDHELP", 9L}, {"IDC_STATIC", -1L},
            {"LANG_NEUTRAL", 0x00L}, {"LANG_CHINESE", 0x04L}, {"LANG_ENGLISH", 0x09L},
            {"SUBLANG_NEUTRAL", 0x00L}, {"SUBLANG_DEFAULT", 0x01L}, {"SUBLANG_CHINESE_TRADITIONAL", 0x01L},
            {"SUBLANG_CHINESE_SIMPLIFIED", 0x02L}, {"SUBLANG_ENGLISH_US", 0x01L},
            {"VS_FF_DEBUG", 0x1L}, {"VS_FF_PRERELEASE", 0x2L}, {"VS_FFI_FILEFLAGSMASK", 0x3FL},
            {"VOS_NT_WINDOWS32", 0x00040004L}, {"VOS__WINDOWS32", 0x4L}, {"VFT_APP", 0x1L}, {"VFT_DLL", 0x2L},
            {"VFT2_UNKNOWN", 0x0L},
            {"VK_BACK", VK_BACK}, {"VK_TAB", VK_TAB}, {"VK_RETURN", VK_RETURN}, {"VK_ESCAPE", VK_ESCAPE},
            {"VK_SPACE", VK_SPACE}, {"VK_PRIOR", VK_PRIOR}, {"VK_NEXT", VK_NEXT}, {"VK_END", VK_END},
            {"VK_HOME", VK_HOME}, {"VK_LEFT", VK_LEFT}, {"VK_UP", VK_UP}, {"VK_RIGHT", VK_RIGHT},
            {"VK_DOWN", VK_DOWN}, {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE}, {"VK_PAUSE", VK_PAUSE},
            {"VK_ADD", VK_ADD}, {"VK_SUBTRACT", VK_SUBTRACT}, {"VK_MULTIPLY", VK_MULTIPLY},
            {"VK_DIVIDE", VK_DIVIDE}, {"VK_DECIMAL", VK_DECIMAL},
        };
        // The function keys have consecutive codes, so the names count from 1 while the offset
        // counts from 0: n = 0 gives VK_F1, and n = 23 gives VK_F24 as VK_F1 + 23.
        for (int n = 0; n < 24; ++n)
            table["VK_F" + std::to_string(n + 1)] = VK_F1 + n;
        // Here name and offset both start at 0: n = 7 gives VK_NUMPAD7 as VK_NUMPAD0 + 7.
        for (int n = 0; n < 10; ++n)
            table["VK_NUMPAD" + std::to_string(n)] = VK_NUMPAD0 + n;
        return table;
    }();
    return symbols;
}

// Each name's first character and length: most words of a file are keywords
// that no name shares both with, so they are turned away before hashing.
class CNameShapes {
public:
    // Takes the shapes from the table itself, so a name added there passes the filter with no
    // change here. The table has to be complete by now, because a name added later could be turned
    // away.
    explicit CNameShapes(const CSymbolTable& table)
    {
        for (const auto& symbol : table)
            m_shapes.set(Shape(symbol.first));
    }
    // False is final: no name in the table has this shape. True only means that some name shares
    // it, so the table still has to be searched. "WS_CHILE" passes because it starts with W and
    // has 8 characters, like "WS_CHILD".
    bool Has(std::string_view name) const { return m_shapes.test(Shape(name)); }

private:
    // Lengths 0 to 30 have a slot of their own and everything longer shares slot 31. The longest
    // name in the table, SUBLANG_CHINESE_TRADITIONAL, has 27 characters and so still gets an exact
    // slot.
    static constexpr size_t kLengths = 32;
    static size_t Shape(std::string_view name)
    {
        // The cast keeps bytes from 0x80 up positive where char is signed; without it they would
        // give an index outside the bitset. An empty name counts as first character 0 and gets
        // shape 0, which no table name sets.
        const size_t first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
        // One row of 32 lengths per first byte. "IDOK" gives 73 * 32 + 4 = 2340, and the largest
        // possible result is 255 * 32 + 31 = 8191, the last bit of the set.
        return first * kLengths + std::min<size_t>(name.size(), kLengths - 1);
    }
    std::bitset<256 * kLengths> m_shapes;
};

} // namespace

// Leaves the value untouched when it returns FALSE, so a caller has to test the result before
// using it.
BOOL ZulResourceSymbol(std::string_view name, LONG& value)
{
    // Made on the first call, which also builds the table; later calls reuse both.
    static const CNameShapes shapes(Symbols());
    if (!shapes.Has(name))
        return FALSE;
    // The transparent hash and std::equal_to<> let the view be searched as it is, without making a
    // std::string for each lookup.
    auto it = Symbols().find(name);
    if (it == Symbols().end())
        return FALSE;
    value = it->second;
    return TRUE;
}
