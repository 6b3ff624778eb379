#include "platform/user/Clipboard.h"

#include "platform/gdi/GdiBitmap.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowSystem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Marks what this process put on the desktop's clipboard, and when.
const char kStampType[] = "application/x-zulkor-clipboard-stamp";
const char kFormatTypePrefix[] = "application/x-zulkor-format;name=";

constexpr UINT kFirstRegistered = 0xC000;

struct CClipEntry {
    UINT format;
    // A GlobalAlloc block, an HBITMAP for CF_BITMAP, NULL while the owner renders it later.
    HANDLE data;
};

struct CClipboardState {
    std::mutex lock;
    DWORD openThread = 0;
    HWND openWindow = NULL;
    HWND owner = NULL;
    bool changed = false;
    DWORD sequence = 1;
    // What the desktop's clipboard held when we last looked or published.
    QByteArray lastSeen;
    std::vector<CClipEntry> entries;
    // Text made from the other text format, on request.
    std::vector<CClipEntry> made;

    // What the clipboard still holds at exit is freed with it.
    ~CClipboardState();
};

CClipboardState& State()
{
    static CClipboardState state;
    return state;
}

bool IsTextFormat(UINT format)
{
    return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT;
}

void Release(const CClipEntry& entry)
{
    if (entry.data == nullptr)
        return;
    if (entry.format == CF_BITMAP || entry.format == CF_PALETTE || entry.format == CF_ENHMETAFILE
        || (entry.format >= CF_GDIOBJFIRST && entry.format <= CF_GDIOBJLAST))
        DeleteObject(entry.data);
    else
        GlobalFree(entry.data);
}

CClipboardState::~CClipboardState()
{
    for (const CClipEntry& entry : entries)
        Release(entry);
    for (const CClipEntry& entry : made)
        Release(entry);
}

// The caller holds the state lock.
void ClearEntries(CClipboardState& state)
{
    for (const CClipEntry& entry : state.entries)
        Release(entry);
    for (const CClipEntry& entry : state.made)
        Release(entry);
    state.entries.clear();
    state.made.clear();
}

CClipEntry* FindEntry(std::vector<CClipEntry>& entries, UINT format)
{
    auto it = std::find_if(entries.begin(), entries.end(), [format](const CClipEntry& e) { return e.format == format; });
    return it == entries.end() ? nullptr : &*it;
}

HGLOBAL BlockOf(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block != nullptr && size > 0)
        std::memcpy(GlobalLock(block), bytes, size);
    if (block != nullptr && size > 0)
        GlobalUnlock(block);
    return block;
}

// Text up to its terminating zero, never past the block.
QString TextOf(const CClipEntry& entry)
{
    if (entry.data == nullptr)
        return QString();
    SIZE_T size = GlobalSize(entry.data);
    const void* bytes = GlobalLock(entry.data);
    QString text;
    if (bytes != nullptr && entry.format == CF_UNICODETEXT) {
        const char16_t* units = static_cast<const char16_t*>(bytes);
        size_t count = size / sizeof(char16_t);
        size_t length = std::find(units, units + count, u'\0') - units;
        text = QString::fromUtf16(units, static_cast<qsizetype>(length));
    } else if (bytes != nullptr) {
        const char* chars = static_cast<const char*>(bytes);
        size_t length = std::find(chars, chars + size, '\0') - chars;
        text = QString::fromUtf8(chars, static_cast<qsizetype>(length));
    }
    GlobalUnlock(entry.data);
    return text;
}

HGLOBAL TextBlock(const QString& text, UINT format)
{
    if (format == CF_UNICODETEXT) {
        std::u16string units = text.toStdU16String();
        return BlockOf(units.c_str(), (units.size() + 1) * sizeof(char16_t));
    }
    QByteArray utf8 = text.toUtf8();
    return BlockOf(utf8.constData(), static_cast<size_t>(utf8.size()) + 1);
}

QString FormatName(UINT format)
{
    char name[256];
    int length = GetClipboardFormatName(format, name, sizeof(name));
    return QString::fromUtf8(name, length);
}

QString MimeTypeOf(UINT format)
{
    return QString::fromLatin1(kFormatTypePrefix) + QString::fromLatin1(QUrl::toPercentEncoding(FormatName(format)));
}

QImage ImageOf(HANDLE bitmap)
{
    auto object = ZulFindGdiObjectOf<CGdiBitmap>(bitmap, OBJ_BITMAP);
    return object ? object->m_image.copy() : QImage();
}

HBITMAP BitmapOf(const QImage& image)
{
    auto bitmap = std::make_shared<CGdiBitmap>();
    bitmap->m_image = image.convertToFormat(QImage::Format_RGB32);
    return static_cast<HBITMAP>(ZulAddGdiObject(bitmap));
}

// The desktop's clipboard is Qt's, and Qt's is the main thread's: other
// threads see this process's clipboard only.
bool OnDesktopThread()
{
    return ZulWindowSystemThreadId() != 0 && GetCurrentThreadId() == ZulWindowSystemThreadId()
        && QGuiApplication::instance() != nullptr;
}

QByteArray Stamp(DWORD sequence)
{
    return QByteArray::number(static_cast<qlonglong>(getpid())) + ':' + QByteArray::number(sequence);
}

QByteArray Fingerprint(const QMimeData* mime)
{
    if (mime == nullptr)
        return QByteArrayLiteral("none");
    QByteArray stamp = mime->data(QString::fromLatin1(kStampType));
    if (!stamp.isEmpty())
        return stamp;
    return "other:" + QByteArray::number(static_cast<qulonglong>(qHash(mime->formats().join(u','))))
        + ':' + QByteArray::number(static_cast<qulonglong>(qHash(mime->text())));
}

// Takes in what another program put on the desktop's clipboard. The caller
// holds the state lock.
void Refresh(CClipboardState& state)
{
    if (!OnDesktopThread())
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QByteArray seen = Fingerprint(mime);
    if (seen == state.lastSeen)
        return;
    state.lastSeen = seen;
    // An earlier publication of ours: what we hold is newer.
    if (seen.startsWith(QByteArray::number(static_cast<qlonglong>(getpid())) + ':'))
        return;
    ClearEntries(state);
    state.owner = NULL;
    ++state.sequence;
    if (mime == nullptr)
        return;
    if (mime->hasText())
        state.entries.push_back({CF_UNICODETEXT, TextBlock(mime->text(), CF_UNICODETEXT)});
    if (mime->hasImage()) {
        QImage image = qvariant_cast<QImage>(mime->imageData());
        if (!image.isNull())
            state.entries.push_back({CF_BITMAP, BitmapOf(image)});
    }
    const QString prefix = QString::fromLatin1(kFormatTypePrefix);
    for (const QString& type : mime->formats()) {
        if (!type.startsWith(prefix))
            continue;
        QByteArray name = QByteArray::fromPercentEncoding(type.mid(prefix.size()).toLatin1());
        UINT format = RegisterClipboardFormat(name.constData());
        QByteArray bytes = mime->data(type);
        if (format != 0 && FindEntry(state.entries, format) == nullptr)
            state.entries.push_back({format, BlockOf(bytes.constData(), static_cast<size_t>(bytes.size()))});
    }
}

// The caller holds the state lock.
void Publish(CClipboardState& state)
{
    if (!OnDesktopThread())
        return;
    auto mime = new QMimeData;
    mime->setData(QString::fromLatin1(kStampType), Stamp(state.sequence));
    const CClipEntry* text = FindEntry(state.entries, CF_UNICODETEXT);
    if (text == nullptr || text->data == nullptr)
        text = FindEntry(state.entries, CF_TEXT);
    if (text == nullptr || text->data == nullptr)
        text = FindEntry(state.entries, CF_OEMTEXT);
    if (text != nullptr && text->data != nullptr)
        mime->setText(TextOf(*text));
    for (const CClipEntry& entry : state.entries) {
        if (entry.data == nullptr)
            continue;
        if (entry.format == CF_BITMAP) {
            QImage image = ImageOf(entry.data);
            if (!image.isNull())
                mime->setImageData(image);
        } else if (entry.format >= kFirstRegistered) {
            const void* bytes = GlobalLock(entry.data);
            mime->setData(MimeTypeOf(entry.format),
                QByteArray(static_cast<const char*>(bytes), static_cast<qsizetype>(GlobalSize(entry.data))));
            GlobalUnlock(entry.data);
        }
    }
    state.lastSeen = Stamp(state.sequence);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// The formats held, then those made from them, as EnumClipboardFormats lists them.
std::vector<UINT> Formats(CClipboardState& state)
{
    std::vector<UINT> formats;
    for (const CClipEntry& entry : state.entries)
        formats.push_back(entry.format);
    bool text = std::any_of(formats.begin(), formats.end(), IsTextFormat);
    if (text) {
        for (UINT format : {static_cast<UINT>(CF_TEXT), static_cast<UINT>(CF_OEMTEXT), static_cast<UINT>(CF_UNICODETEXT)}) {
            if (std::find(formats.begin(), formats.end(), format) == formats.end())
                formats.push_back(format);
        }
    }
    return formats;
}

bool IsOpenHere(const CClipboardState& state)
{
    return state.openThread != 0 && state.openThread == GetCurrentThreadId();
}

} // namespace

BOOL OpenClipboard(HWND hWndNewOwner)
{
    if (hWndNewOwner != nullptr && !IsWindow(hWndNewOwner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (state.openThread != 0 && state.openThread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    state.openThread = GetCurrentThreadId();
    state.openWindow = hWndNewOwner;
    Refresh(state);
    return TRUE;
}

BOOL CloseClipboard()
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (!IsOpenHere(state)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    if (state.changed)
        Publish(state);
    state.changed = false;
    state.openThread = 0;
    state.openWindow = NULL;
    return TRUE;
}

BOOL EmptyClipboard()
{
    CClipboardState& state = State();
    HWND previous;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        if (!IsOpenHere(state)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        previous = state.owner;
    }
    if (previous != nullptr && IsWindow(previous))
        SendMessage(previous, WM_DESTROYCLIPBOARD, 0, 0);
    std::lock_guard<std::mutex> lock(state.lock);
    ClearEntries(state);
    state.owner = state.openWindow;
    state.changed = true;
    ++state.sequence;
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem)
{
    if (uFormat == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    // The owner rendering a delayed format answers without opening the clipboard.
    CClipEntry* existing = FindEntry(state.entries, uFormat);
    bool rendering = existing != nullptr && existing->data == nullptr && hMem != nullptr && !IsOpenHere(state);
    if (!IsOpenHere(state) && !rendering) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return NULL;
    }
    if (existing != nullptr) {
        if (existing->data != hMem)
            Release(*existing);
        existing->data = hMem;
    } else {
        state.entries.push_back({uFormat, hMem});
    }
    // Made text goes stale when either text format is set.
    if (IsTextFormat(uFormat)) {
        for (const CClipEntry& entry : state.made)
            Release(entry);
        state.made.clear();
    }
    if (!rendering) {
        state.changed = true;
        ++state.sequence;
    }
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat)
{
    CClipboardState& state = State();
    HWND owner;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        if (!IsOpenHere(state)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return NULL;
        }
        CClipEntry* entry = FindEntry(state.entries, uFormat);
        if (entry != nullptr && entry->data != nullptr)
            return entry->data;
        owner = entry != nullptr ? state.owner : NULL;
    }
    if (owner != nullptr && IsWindow(owner))
        SendMessage(owner, WM_RENDERFORMAT, uFormat, 0);
    std::lock_guard<std::mutex> lock(state.lock);
    CClipEntry* entry = FindEntry(state.entries, uFormat);
    if (entry != nullptr)
        return entry->data;
    if (!IsTextFormat(uFormat))
        return NULL;
    if (CClipEntry* made = FindEntry(state.made, uFormat))
        return made->data;
    const CClipEntry* source = nullptr;
    for (UINT format : {static_cast<UINT>(CF_UNICODETEXT), static_cast<UINT>(CF_TEXT), static_cast<UINT>(CF_OEMTEXT)}) {
        source = FindEntry(state.entries, format);
        if (source != nullptr && source->data != nullptr)
            break;
        source = nullptr;
    }
    if (source == nullptr)
        return NULL;
    HGLOBAL block = TextBlock(TextOf(*source), uFormat);
    state.made.push_back({uFormat, block});
    return block;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (state.openThread == 0)
        Refresh(state);
    std::vector<UINT> formats = Formats(state);
    return std::find(formats.begin(), formats.end(), format) != formats.end() ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (state.openThread == 0)
        Refresh(state);
    return static_cast<int>(Formats(state).size());
}

UINT EnumClipboardFormats(UINT format)
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (!IsOpenHere(state)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return 0;
    }
    std::vector<UINT> formats = Formats(state);
    SetLastError(ERROR_SUCCESS);
    if (format == 0)
        return formats.empty() ? 0 : formats.front();
    auto it = std::find(formats.begin(), formats.end(), format);
    if (it == formats.end() || ++it == formats.end())
        return 0;
    return *it;
}

int GetPriorityClipboardFormat(UINT* paFormatPriorityList, int cFormats)
{
    if (CountClipboardFormats() == 0)
        return 0;
    for (int i = 0; paFormatPriorityList != nullptr && i < cFormats; ++i) {
        if (IsClipboardFormatAvailable(paFormatPriorityList[i]))
            return static_cast<int>(paFormatPriorityList[i]);
    }
    return -1;
}

UINT RegisterClipboardFormat(LPCTSTR lpszFormat)
{
    if (lpszFormat == nullptr || *lpszFormat == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterWindowMessage(lpszFormat);
}

int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount)
{
    if (lpszFormatName == nullptr || cchMaxCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    CString name = format >= kFirstRegistered ? ZulRegisteredMessageName(format) : CString();
    if (name.IsEmpty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        lpszFormatName[0] = '\0';
        return 0;
    }
    int length = std::min(name.GetLength(), cchMaxCount - 1);
    // Cut at a whole character.
    while (length > 0 && length < name.GetLength() && (static_cast<BYTE>(name[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(lpszFormatName, name.GetString(), static_cast<size_t>(length));
    lpszFormatName[length] = '\0';
    return length;
}

HWND GetClipboardOwner()
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    return state.owner != nullptr && IsWindow(state.owner) ? state.owner : NULL;
}

HWND GetOpenClipboardWindow()
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    return state.openThread != 0 ? state.openWindow : NULL;
}

DWORD GetClipboardSequenceNumber()
{
    CClipboardState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (state.openThread == 0)
        Refresh(state);
    return state.sequence;
}
