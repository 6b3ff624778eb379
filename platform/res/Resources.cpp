/*
 * Finds resources in loaded modules and turns them into what callers need: raw pointers, strings,
 * menus, bitmaps, icons and cursors. Typed lookups go through one function that yields the address
 * of an entry inside the module, and that address serves as both HRSRC and HGLOBAL. Strings take a
 * separate path that holds the module while the text is copied. Images from a module and from a
 * file meet in one chain that decodes, recolours, stretches and, if asked, wraps the bitmap as an
 * icon or cursor. Pointers handed out stay good only while their module is loaded.
 */
#include "platform/res/Resources.h"

#include "platform/core/PathMap.h"
#include "platform/core/PixelBitmap.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Module.h"
#include "platform/res/ResourceModules.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/user/Menu.h"
#include "platform/user/SystemIcons.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>
#include <algorithm>

namespace {

// Null means that no module was chosen, and ZulGetResourceHandle then answers with the program's
// own.
std::atomic<HINSTANCE> g_resourceHandle{nullptr};

// Resource handles point at the entry inside a module the caller keeps
// loaded, as Win32's point into the mapped image.
HRSRC Lookup(HMODULE hModule, LPCTSTR lpType, LPCTSTR lpName, const WORD* exactLanguage)
{
    // This reference ends with the function and does not protect the returned entry; the caller's
    // loaded module has to do that.
    std::shared_ptr<const CResourceModule> module = CResourceModules::Get(hModule);
    if (!module) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    if (lpType == nullptr || lpName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string type = CResourceModule::Key(lpType);
    std::string name = CResourceModule::Key(lpName);
    // With a language given, only FindExact is asked; without one, Find chooses using the user's
    // language.
    const CResourceEntry* entry = exactLanguage ? module->FindExact(type, name, *exactLanguage)
                                                : module->Find(type, name, ZulUserLanguage());
    if (entry == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // The const is dropped only to fit the handle type. LoadResource passes the same address on,
    // and LockResource and SizeofResource turn it back into an entry.
    return reinterpret_cast<HRSRC>(const_cast<CResourceEntry*>(entry));
}

const CResourceEntry* Entry(HMODULE hModule, LPCTSTR lpType, LPCTSTR lpName)
{
    return reinterpret_cast<const CResourceEntry*>(Lookup(hModule, lpType, lpName, nullptr));
}

// The text belongs to the module, so the caller passes in the pointer that holds it and must keep
// that pointer for as long as it reads the text.
const CString* FindText(HINSTANCE hInstance, UINT nId, std::shared_ptr<const CResourceModule>& keep)
{
    keep = CResourceModules::Get(hInstance);
    return keep ? keep->FindString(nId, ZulUserLanguage()) : nullptr;
}

HMENU BuildMenu(const std::vector<ZUL_MENUITEMTEMPLATE>& items, bool popup)
{
    // Only the outermost menu can be a menu bar; the recursion below asks for popups at each
    // deeper level.
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    for (const ZUL_MENUITEMTEMPLATE& item : items) {
        if (item.nFlags & MF_POPUP) {
            HMENU sub = BuildMenu(item.items, true);
            // For a popup the id argument carries the submenu's handle, as AppendMenu expects, and
            // the item's own id is not used.
            AppendMenu(menu, item.nFlags, reinterpret_cast<UINT_PTR>(sub), item.strText);
        } else if (item.nFlags & MF_SEPARATOR) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(menu, item.nFlags, item.nId, item.strText);
        }
    }
    return menu;
}

HBITMAP BitmapFromBytes(const void* data, size_t size)
{
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // The size is tested before the bytes are read, so empty data with a null pointer falls
    // through to the null result. The content decides the format, not a file extension or resource
    // type.
    if (size >= 8 && std::memcmp(bytes, "\x89PNG", 4) == 0)
        return ZulCreateBitmapFromPng(data, size);
    if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return ZulCreateBitmapFromDib(data, size);
    return nullptr;
}

// Takes over the bitmap passed in: the caller gets back either that same one or a stretched copy
// with the original deleted, and should use only the result.
HBITMAP Stretched(HBITMAP bitmap, int cx, int cy)
{
    BITMAP info{};
    // If either wanted size is zero or negative, the bitmap keeps both of its own; a single given
    // side is not scaled in proportion.
    if (cx <= 0 || cy <= 0 || GetObject(bitmap, sizeof info, &info) == 0 ||
        (info.bmWidth == cx && info.bmHeight == cy))
        return bitmap;
    HDC source = CreateCompatibleDC(nullptr);
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP result = CreateBitmap(cx, cy, 1, 32, nullptr);
    HGDIOBJ oldSource = SelectObject(source, bitmap);
    HGDIOBJ oldTarget = SelectObject(target, result);
    StretchBlt(target, 0, 0, cx, cy, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a device context, so the old
    // objects go back before anything is freed.
    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteDC(source);
    DeleteDC(target);
    DeleteObject(bitmap);
    return result;
}

// Takes over the bitmap and deletes it whether or not the icon could be made. Win32's
// CreateIconIndirect copies both the mask and the colour bitmap, so neither is needed afterwards.
HICON IconFromBitmap(HBITMAP bitmap, BOOL isIcon, POINT hotSpot)
{
    if (bitmap == nullptr)
        return nullptr;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    HBITMAP mask = CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    ICONINFO icon{isIcon, static_cast<DWORD>(hotSpot.x), static_cast<DWORD>(hotSpot.y), mask, bitmap};
    HICON result = CreateIconIndirect(&icon);
    DeleteObject(mask);
    DeleteObject(bitmap);
    return result;
}

HANDLE ImageFromBytes(const void* data, size_t size, UINT type, int cx, int cy, UINT fuLoad, POINT hotSpot)
{
    HBITMAP bitmap = BitmapFromBytes(data, size);
    if (bitmap == nullptr) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // Colours are mapped on the decoded pixels, before stretching can change them.
    if (fuLoad & LR_LOADMAP3DCOLORS)
        ZulMapBitmap3DColors(bitmap);
    bitmap = Stretched(bitmap, cx, cy);
    if (type == IMAGE_BITMAP)
        return bitmap;
    return IconFromBitmap(bitmap, type == IMAGE_ICON, hotSpot);
}

} // namespace

HINSTANCE ZulGetResourceHandle()
{
    // The handle is read once into a local, so the value tested is the value returned even if
    // another thread sets a new one in between.
    HINSTANCE handle = g_resourceHandle.load(std::memory_order_acquire);
    return handle != nullptr ? handle : GetModuleHandle(NULL);
}

void ZulSetResourceHandle(HINSTANCE hInstance)
{
    g_resourceHandle.store(hInstance, std::memory_order_release);
}

HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType)
{
    // The arguments swap places here: FindResource takes the name first, while Lookup and
    // FindResourceEx take the type first.
    return Lookup(hModule, lpType, lpName, nullptr);
}

HRSRC FindResourceEx(HMODULE hModule, LPCTSTR lpType, LPCTSTR lpName, WORD wLanguage)
{
    return Lookup(hModule, lpType, lpName, &wLanguage);
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo)
{
    if (hResInfo == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Nothing is loaded at this point, since the entry is already in memory with its module.
    return reinterpret_cast<HGLOBAL>(hResInfo);
}

// The first part that is present decides the answer: picture, bytes, menu, accelerators, then the
// dialog as the last resort. SizeofResource tests in the same order, and the two have to change
// together or the size would describe something other than the pointer. The memory belongs to the
// module and is not the caller's to free.
LPVOID LockResource(HGLOBAL hResData)
{
    auto* entry = reinterpret_cast<CResourceEntry*>(hResData);
    if (entry == nullptr)
        return nullptr;
    if (entry->picture) {
        const std::vector<BYTE>& bytes = entry->picture->Bytes();
        return bytes.empty() ? nullptr : const_cast<BYTE*>(bytes.data());
    }
    if (!entry->bytes.empty())
        return entry->bytes.data();
    if (!entry->menu.empty())
        return entry->menu.data();
    if (!entry->accelerators.empty())
        return entry->accelerators.data();
    return &entry->dialog;
}

DWORD SizeofResource(HMODULE, HRSRC hResInfo)
{
    auto* entry = reinterpret_cast<const CResourceEntry*>(hResInfo);
    if (entry == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (entry->picture || !entry->bytes.empty())
        return static_cast<DWORD>(entry->Bytes().size());
    // Counts top-level items only: a menu with three of them gives 3 *
    // sizeof(ZUL_MENUITEMTEMPLATE), whatever their submenus hold.
    if (!entry->menu.empty())
        return static_cast<DWORD>(entry->menu.size() * sizeof(ZUL_MENUITEMTEMPLATE));
    if (!entry->accelerators.empty())
        return static_cast<DWORD>(entry->accelerators.size() * sizeof(ACCEL));
    return sizeof(ZUL_DIALOGTEMPLATE);
}

BOOL FreeResource(HGLOBAL)
{
    // In Win32 this function reports success with FALSE, and there is nothing to release.
    return FALSE;
}

int LoadString(HINSTANCE hInstance, UINT uID, LPTSTR lpBuffer, int cchBufferMax)
{
    if (lpBuffer == nullptr || cchBufferMax < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::shared_ptr<const CResourceModule> keep;
    const CString* text = FindText(hInstance, uID, keep);
    if (text == nullptr) {
        if (cchBufferMax > 0)
            *lpBuffer = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    // In this mode the buffer is not text but the place for a pointer, so it must have room for
    // one. memcpy stores it without asking for pointer alignment, and the returned length is that
    // of the whole text.
    if (cchBufferMax == 0) {
        LPCTSTR own = text->GetString();
        std::memcpy(lpBuffer, &own, sizeof own);
        return text->GetLength();
    }
    // One place is kept for the NUL. Take "né", three bytes 6E C3 A9, and a buffer of 3: the
    // length starts at 2, the byte at index 2 is a continuation byte, so the length drops to 1 and
    // only "n" is copied. A text that fits whole skips the loop.
    int length = std::min(text->GetLength(), cchBufferMax - 1);
    // Cut before a UTF-8 continuation byte, never inside a character.
    while (length > 0 && length < text->GetLength() && (static_cast<BYTE>((*text)[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(lpBuffer, text->GetString(), static_cast<size_t>(length));
    lpBuffer[length] = '\0';
    return length;
}

BOOL ZulLoadResourceString(UINT nId, CString& text)
{
    std::shared_ptr<const CResourceModule> keep;
    const CString* found = FindText(ZulGetResourceHandle(), nId, keep);
    // The second search replaces the module held in keep, which is fine because nothing from the
    // first was found.
    if (found == nullptr)
        found = FindText(GetModuleHandle(NULL), nId, keep);
    if (found == nullptr) {
        std::fprintf(stderr, "LoadString: no string %u\n", nId);
        text.Empty();
        return FALSE;
    }
    // Copied while keep still holds the module that owns the text.
    text = *found;
    return TRUE;
}

const ZUL_DIALOGTEMPLATE* ZulFindDialogTemplate(HINSTANCE hInstance, LPCTSTR lpTemplateName)
{
    const CResourceEntry* entry = Entry(hInstance, RT_DIALOG, lpTemplateName);
    return entry ? &entry->dialog : nullptr;
}

HMENU LoadMenu(HINSTANCE hInstance, LPCTSTR lpMenuName)
{
    const CResourceEntry* entry = Entry(hInstance, RT_MENU, lpMenuName);
    return entry ? BuildMenu(entry->menu, false) : nullptr;
}

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName)
{
    // Sizes of 0 keep the bitmap's own width and height.
    return static_cast<HBITMAP>(LoadImage(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName)
{
    // System icons are looked for only without an instance. A name that is not among them goes on
    // to the module lookup below.
    if (hInstance == nullptr) {
        if (HICON system = ZulSystemIcon(lpIconName))
            return system;
    }
    // A module's icon is shared, as Win32's is.
    return static_cast<HICON>(LoadImage(hInstance, lpIconName, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR | LR_SHARED));
}

HANDLE LoadImage(HINSTANCE hInst, LPCTSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    if (name == nullptr || type > IMAGE_CURSOR) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // With this flag the name is a path and the instance is not used. The hot spot is fixed at the
    // top left corner, and the image is made anew on each call even if LR_SHARED is set too.
    if (fuLoad & LR_LOADFROMFILE) {
        FILE* file = std::fopen(ZulNativePath(name).c_str(), "rb");
        if (file == nullptr) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        std::vector<BYTE> bytes;
        BYTE buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
        return ImageFromBytes(bytes.data(), bytes.size(), type, cx, cy, fuLoad, POINT{0, 0});
    }
    // Icons and cursors are looked up under their group types, not under RT_ICON or RT_CURSOR.
    LPCTSTR resourceType = type == IMAGE_BITMAP ? RT_BITMAP : type == IMAGE_ICON ? RT_GROUP_ICON : RT_GROUP_CURSOR;
    const CResourceEntry* entry = Entry(hInst, resourceType, name);
    if (entry == nullptr)
        return nullptr;
    // With LR_SHARED, as LoadIcon asks, a module's icon or cursor is made once
    // for its size and handed out again; DestroyIcon leaves it and it ends
    // with the module.
    auto make = [&]() -> HANDLE {
        const std::vector<BYTE>& bytes = entry->Bytes();
        // Reports a picture file that could not be read as missing; otherwise its lack of bytes
        // would end up as ERROR_INVALID_DATA in ImageFromBytes.
        if (entry->picture && !entry->picture->Readable()) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        return ImageFromBytes(bytes.data(), bytes.size(), type, cx, cy, fuLoad & ~LR_SHARED, entry->hotSpot);
    };
    // A shared bitmap is made afresh each time: only icons and cursors are kept.
    if (!(fuLoad & LR_SHARED) || type == IMAGE_BITMAP)
        return make();
    // The type, size and remaining flags together pick the kept image, so the same icon at 16 and
    // at 32 pixels is asked for separately.
    return entry->shared.Find(type, cx, cy, fuLoad & ~LR_SHARED, [&] { return static_cast<HICON>(make()); });
}

HCURSOR ZulLoadModuleCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    // LR_SHARED is not passed, so each call makes a new cursor, unlike LoadIcon.
    return static_cast<HCURSOR>(LoadImage(hInstance, lpCursorName, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR));
}
