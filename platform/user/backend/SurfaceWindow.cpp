#include "platform/user/backend/SurfaceWindow.h"

#include "platform/kernel/Thread.h"
#include "platform/user/CarryPixels.h"
#include "platform/user/Composition.h"
#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Messages.h"
#include "platform/user/UpdateRegion.h"
#include "platform/user/WindowTable.h"
#include "platform/user/backend/QtKeyMap.h"

#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The keysyms of the right-hand Control and Alt, which Win32 marks extended.
constexpr quint32 kControlR = 0xffe4;
constexpr quint32 kAltR = 0xffea;

// A modifier's own event may or may not count it among the held modifiers.
bool IsModifierKey(UINT vk)
{
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || (vk >= VK_LSHIFT && vk <= VK_RMENU);
}

// A window manager's moves and sizes come in bursts: they are told at most
// this often, so that a drag is followed while it goes on.
constexpr int kSettleMilliseconds = 30;
// Maximized, as Win32 sees it: by the window manager's maximize or, without
// a caption, its full screen.
constexpr Qt::WindowStates kZoomedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
// How long a geometry asked of the platform may go unanswered before the
// platform's own is taken as its refusal.
constexpr int kAnswerMilliseconds = 500;

QRect ToQRect(const RECT& rc)
{
    return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

struct CRecordState {
    bool known = false;
    bool minimized = false;
    bool maximized = false;
};

CRecordState StateOf(HWND hwnd)
{
    CRecordState state;
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return state;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    state.known = true;
    state.minimized = record->m_minimized;
    state.maximized = record->m_maximized;
    return state;
}

// The windows the window system asked the platform to activate, oldest first.
std::vector<HWND> g_asked;

void Ask(HWND hwnd)
{
    // Some platforms leave requests unanswered; the oldest are forgotten.
    if (g_asked.size() >= 32)
        g_asked.erase(g_asked.begin());
    g_asked.push_back(hwnd);
}

} // namespace

CSurfaceWindow::CSurfaceWindow(HWND hwnd, const RECT& screenRect)
    : m_hwnd(hwnd)
    , m_rect(screenRect)
    , m_store(std::make_unique<QBackingStore>(this))
{
    setSurfaceType(QSurface::RasterSurface);
    QRect area = ToQRect(screenRect);
    if (!area.isEmpty())
        setGeometry(area);
    m_settle.setSingleShot(true);
    QObject::connect(&m_settle, &QTimer::timeout, this, [this] { ReportGeometry(); });
}

// The HWND's DCs can draw into the store's pixels no longer.
CSurfaceWindow::~CSurfaceWindow()
{
    auto record = ZulFindWindowRecord(m_hwnd);
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record != nullptr && record->m_image != nullptr && Holds(*record->m_image)) {
        record->m_image.reset();
        record->m_lentImage = false;
    }
}

void CSurfaceWindow::Place(const RECT& screenRect, bool maximized, bool fullScreen)
{
    QRect area = ToQRect(screenRect);
    m_rect = screenRect;
    // The answer to a geometry we reported is late news when the platform
    // has moved on (a drag still going): the newer geometry follows.
    bool reported = area == m_reported;
    m_reported = QRect();
    const Qt::WindowStates wanted = !maximized ? Qt::WindowNoState
        : fullScreen                          ? Qt::WindowFullScreen
                                              : Qt::WindowMaximized;
    m_zoom = wanted;
    const Qt::WindowStates now = windowState() & kZoomedStates;
    bool platformMaximized = now != Qt::WindowNoState;
    if ((maximized && platformMaximized) || reported) {
        if (area != geometry())
            GeometryChanged();
    } else if (!area.isEmpty() && area != geometry()) {
        m_requests.push_back(area);
        m_lastRequest.start();
        setGeometry(area);
    }
    // Without a window manager the state is only a hint; the geometry above does it.
    if (wanted != now && isVisible() && !(windowState() & Qt::WindowMinimized)) {
        m_restoring = !maximized;
        setWindowStates(wanted);
    }
    ApplyVisibility();
}

void CSurfaceWindow::GeometryChanged()
{
    // News cuts short a wait for the answer to a request.
    if (!m_settle.isActive() || m_settle.remainingTime() > kSettleMilliseconds)
        m_settle.start(kSettleMilliseconds);
}

bool CSurfaceWindow::Settled() const
{
    // A report made is in the window's queue, which its thread empties first.
    return !m_settle.isActive() || geometry() == ToQRect(m_rect);
}

void CSurfaceWindow::ReportGeometry()
{
    QRect now = geometry();
    CRecordState record = StateOf(m_hwnd);
    if (!record.known || record.minimized || (windowState() & Qt::WindowMinimized) || now.isEmpty())
        return;
    // A maximize or restore on its way places the window itself.
    if (record.maximized != ((windowState() & kZoomedStates) != 0))
        return;
    if (now == ToQRect(m_rect)) {
        m_restoring = false;
        m_requests.clear();
        return;
    }
    // A window manager restores the geometry the window had when it was
    // maximized, not the normal place Win32 keeps: that place is asked again.
    if (m_restoring) {
        m_restoring = false;
        m_requests.push_back(ToQRect(m_rect));
        m_lastRequest.start();
        setGeometry(ToQRect(m_rect));
        return;
    }
    // An older request answered leaves the newer ones waiting; the window
    // manager may have put the window there instead of where the last one asked
    // (a window pulled back on screen as it is mapped), so they wait no longer
    // than a refusal would.
    auto answered = std::find(m_requests.begin(), m_requests.end(), now);
    if (answered != m_requests.end()) {
        m_requests.erase(m_requests.begin(), answered + 1);
        if (m_requests.empty())
            return;
    }
    if (!m_requests.empty() && m_lastRequest.elapsed() < kAnswerMilliseconds) {
        m_settle.start(static_cast<int>(kAnswerMilliseconds - m_lastRequest.elapsed()));
        return;
    }
    m_requests.clear();
    m_reported = now;
    CInputRouter::Place(m_hwnd, RECT{now.left(), now.top(), now.left() + now.width(), now.top() + now.height()});
}

void CSurfaceWindow::Presented(const QRect& area)
{
    // Hidden: the window is drawn whole when it shows again.
    if (!isExposed())
        return;
    m_presented += area;
    requestUpdate();
}

QImage* CSurfaceWindow::StoreImage() const
{
    QPaintDevice* device = m_store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto image = static_cast<QImage*>(device);
    return image->isNull() ? nullptr : image;
}

bool CSurfaceWindow::Holds(const QImage& image) const
{
    const QImage* store = StoreImage();
    return store != nullptr && image.constBits() == store->constBits();
}

std::unique_ptr<QImage> CSurfaceWindow::Lend(int width, int height, const QImage* old)
{
    // A store with an alpha channel is cleared as each paint begins.
    if (requestedFormat().hasAlpha())
        return nullptr;
    const QSize size(width, height);
    // Resizing the store loses its pixels: what carries over is kept aside.
    const bool held = old != nullptr && Holds(*old);
    const QImage kept = held ? old->copy(QRect(QPoint(0, 0), old->size().boundedTo(size))) : QImage();
    m_store->resize(size);
    QImage* store = StoreImage();
    std::unique_ptr<QImage> image;
    // Every 32-bit format of the store keeps a pixel as a Win32 DIB does; the
    // screen reads no alpha from an opaque window.
    if (store != nullptr && store->size() == size && store->depth() == 32
        && (store->format() == QImage::Format_RGB32 || store->format() == QImage::Format_ARGB32_Premultiplied))
        image = std::make_unique<QImage>(store->bits(), width, height, store->bytesPerLine(), QImage::Format_RGB32);
    else if (held)
        image = std::make_unique<QImage>(size, QImage::Format_RGB32);
    else
        return nullptr;
    ZulCarryPixels(*image, held ? &kept : old);
    return image;
}

void CSurfaceWindow::Return()
{
    auto record = ZulFindWindowRecord(m_hwnd);
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record != nullptr && record->m_image != nullptr && Holds(*record->m_image))
        return;
    m_store->resize(QSize(0, 0));
}

// The window's pixels move into the store when no DC draws into them: a
// window of this thread only, as another thread's DCs could be drawing
// without its window lock. A window shown and hidden before the platform
// showed it never takes the store's time.
void CSurfaceWindow::TakeOver(CWindowRecord& record)
{
    if (record.m_image == nullptr || record.m_lentImage || record.ThreadId() != GetCurrentThreadId()
        || !ZulOpenDrawing(m_hwnd).isEmpty())
        return;
    std::unique_ptr<QImage> image = Lend(record.m_image->width(), record.m_image->height(), record.m_image.get());
    if (image == nullptr)
        return;
    record.m_image = std::move(image);
    record.m_lentImage = true;
}

void CSurfaceWindow::Show(const QRegion& region)
{
    if (!isExposed() || region.isEmpty())
        return;
    QRegion shown;
    {
        auto record = ZulFindWindowRecord(m_hwnd);
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (record != nullptr)
            TakeOver(*record);
        const QImage* image = record != nullptr ? record->m_image.get() : nullptr;
        if (image != nullptr && Holds(*image)) {
            // Drawn in place: what a DC open on the window may still be
            // drawing waits until the DC's release presents it.
            shown = (region & image->rect()) - ZulOpenDrawing(m_hwnd);
            if (shown.isEmpty())
                return;
            // A paint around nothing tells the store the area changed: without
            // shared memory it sends the window system only such areas.
            m_store->beginPaint(shown);
            m_store->endPaint();
        } else {
            if (m_store->size() != size())
                m_store->resize(size());
            if (StoreImage() == nullptr)
                return;
            shown = region;
            m_store->beginPaint(shown);
            QPainter painter(m_store->paintDevice());
            Compose(painter, shown);
            painter.end();
            m_store->endPaint();
        }
    }
    m_store->flush(shown);
}

void CSurfaceWindow::Reveal(bool show, bool minimized)
{
    m_wanted = show;
    m_minimized = !show && minimized;
    ApplyVisibility();
}

void CSurfaceWindow::Activate()
{
    if (!isVisible())
        return;
    raise();
    if (QGuiApplication::focusWindow() == this)
        return;
    Ask(m_hwnd);
    requestActivate();
}

void CSurfaceWindow::ApplyVisibility()
{
    bool hasArea = !ToQRect(m_rect).isEmpty();
    if (m_wanted && hasArea) {
        // Whether a shown window becomes active is the window system's choice,
        // made with the show; the platform's own activation on mapping is not news.
        if (windowState() & Qt::WindowMinimized)
            showNormal();
        else if (!isVisible())
            show();
        else
            return;
        if (m_zoom != Qt::WindowNoState)
            m_zoomShown.start();
        if ((windowState() & kZoomedStates) != m_zoom)
            setWindowStates(m_zoom);
        if (type() != Qt::ToolTip)
            Ask(m_hwnd);
        raise();
    } else if (m_minimized && type() != Qt::ToolTip) {
        // A minimized window stays on the task bar, where the user restores it.
        // The platform may have restored it already, the window system not yet.
        if (!(windowState() & Qt::WindowMinimized) && StateOf(m_hwnd).minimized)
            showMinimized();
    } else if (isVisible()) {
        hide();
    }
}

POINT CSurfaceWindow::ScreenPoint(QPointF local) const
{
    return POINT{m_rect.left + static_cast<LONG>(std::floor(local.x())),
        m_rect.top + static_cast<LONG>(std::floor(local.y()))};
}

bool CSurfaceWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // The platform's close button asks, as Win32's does; the window decides.
        event->ignore();
        PostMessage(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case QEvent::WindowActivate: {
        // Requests older than the one answered are answered by it.
        auto asked = std::find(g_asked.begin(), g_asked.end(), m_hwnd);
        if (asked != g_asked.end()) {
            g_asked.erase(g_asked.begin(), asked + 1);
        } else {
            g_asked.clear();
            CInputRouter::Activate(m_hwnd);
        }
        return QWindow::event(event);
    }
    case QEvent::Leave:
        CInputRouter::MouseLeft();
        return true;
    case QEvent::MouseButtonDblClick:
        // Double clicks come from the window system's reading of raw presses.
        return true;
    case QEvent::InputMethodQuery: {
        auto query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() & Qt::ImEnabled)
            query->setValue(Qt::ImEnabled, true);
        query->accept();
        return true;
    }
    case QEvent::InputMethod: {
        auto input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty())
            CComposition::Commit(m_hwnd, input->commitString().toStdString());
        CComposition::Preedit(m_hwnd, input->preeditString().toStdString());
        input->accept();
        return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
        GeometryChanged();
        return QWindow::event(event);
    case QEvent::Expose: {
        bool handled = QWindow::event(event);
        ExposureChanged();
        m_presented = QRegion();
        Show(QRect(QPoint(0, 0), size()));
        return handled;
    }
    case QEvent::UpdateRequest:
        Show(std::exchange(m_presented, QRegion()));
        return true;
    case QEvent::WindowStateChange: {
        bool handled = QWindow::event(event);
        StateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState(), windowState());
        return handled;
    }
    default:
        return QWindow::event(event);
    }
}

// Changes the platform made by itself (the task bar, its keys) reach the
// window as the system commands Win32 sends; our own changes match the record.
void CSurfaceWindow::StateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    CRecordState record = StateOf(m_hwnd);
    // A window we hid loses its state to the window manager's withdrawal:
    // no restore of the user's, and the state comes back with the show.
    if (!record.known || (!m_wanted && !m_minimized))
        return;
    // That news can also come just after the show that asked for the zoom
    // again: it is asked once more.
    if (record.maximized && m_zoomShown.isValid() && m_zoomShown.elapsed() < kAnswerMilliseconds
        && !(now & (kZoomedStates | Qt::WindowMinimized))) {
        m_zoomShown.invalidate();
        setWindowStates(m_zoom);
        return;
    }
    WPARAM command = 0;
    if ((now & Qt::WindowMinimized) && !record.minimized)
        command = SC_MINIMIZE;
    else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized) && record.minimized)
        command = SC_RESTORE;
    else if ((now & kZoomedStates) && !(before & kZoomedStates) && !record.maximized)
        command = SC_MAXIMIZE;
    else if ((before & kZoomedStates) && !(now & (kZoomedStates | Qt::WindowMinimized)) && record.maximized)
        command = SC_RESTORE;
    if (command != 0) {
        // The showing that follows is this restore's, not another one.
        m_iconified = false;
        PostMessage(m_hwnd, WM_SYSCOMMAND, command, 0);
        return;
    }
    // The platform places a window it maximized as it sees fit: that
    // geometry is its own, not an answer to one we asked for.
    if ((now & kZoomedStates) && record.maximized && !(now & Qt::WindowMinimized)) {
        m_requests.clear();
        GeometryChanged();
    }
}

// A window minimized at our request comes back from the platform (its task
// bar, a switcher) shown again, while Qt may still hold it minimized.
void CSurfaceWindow::ExposureChanged()
{
    if (!isExposed()) {
        if (windowState() & Qt::WindowMinimized)
            m_iconified = true;
        return;
    }
    if (!m_iconified)
        return;
    m_iconified = false;
    if (StateOf(m_hwnd).minimized)
        PostMessage(m_hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// Read under the window lock: no DC opens or closes on the window meanwhile,
// and none draws outside its bounds.
void CSurfaceWindow::Compose(QPainter& painter, const QRegion& region) const
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    auto record = ZulFindWindowRecord(m_hwnd);
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    const QImage* image = record != nullptr ? record->m_image.get() : nullptr;
    QRegion blank = region;
    if (image != nullptr) {
        const QRegion shown = (region & image->rect()) - ZulOpenDrawing(m_hwnd);
        for (const QRect& rect : shown)
            painter.drawImage(rect.topLeft(), *image, rect);
        blank -= image->rect();
    }
    for (const QRect& rect : blank)
        painter.fillRect(rect, Qt::white);
}

void CSurfaceWindow::Button(QMouseEvent* event, bool down)
{
    UINT message;
    WORD xbutton = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        message = WM_LBUTTONDOWN;
        break;
    case Qt::RightButton:
        message = WM_RBUTTONDOWN;
        break;
    case Qt::MiddleButton:
        message = WM_MBUTTONDOWN;
        break;
    case Qt::BackButton:
        message = WM_XBUTTONDOWN;
        xbutton = XBUTTON1;
        break;
    case Qt::ForwardButton:
        message = WM_XBUTTONDOWN;
        xbutton = XBUTTON2;
        break;
    default:
        return;
    }
    // Each button's up message follows its down message.
    CInputRouter::Mouse(down ? message : message + 1, ScreenPoint(event->position()), xbutton);
}

void CSurfaceWindow::mousePressEvent(QMouseEvent* event)
{
    Button(event, true);
}

void CSurfaceWindow::mouseReleaseEvent(QMouseEvent* event)
{
    Button(event, false);
}

void CSurfaceWindow::mouseMoveEvent(QMouseEvent* event)
{
    CInputRouter::Mouse(WM_MOUSEMOVE, ScreenPoint(event->position()));
}

void CSurfaceWindow::wheelEvent(QWheelEvent* event)
{
    POINT pt = ScreenPoint(event->position());
    QPoint delta = event->angleDelta();
    if (delta.y() != 0)
        CInputRouter::Wheel(WM_MOUSEWHEEL, pt, delta.y());
    // Qt counts a turn to the left as positive, Win32 a turn to the right.
    if (delta.x() != 0)
        CInputRouter::Wheel(WM_MOUSEHWHEEL, pt, -delta.x());
}

void CSurfaceWindow::Key(QKeyEvent* event, bool down)
{
    bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    UINT vk = CQtKeyMap::VirtualKey(event->key(), keypad);
    std::u32string text = event->text().toStdU32String();
    if (vk == 0) {
        if (down && !text.empty())
            CInputRouter::Text(m_hwnd, event->text().toStdString());
        return;
    }
    if (!down && event->isAutoRepeat())
        return;
    if (!IsModifierKey(vk)) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        CInputRouter::HeldModifiers(((mods & Qt::ShiftModifier) != 0 ? ZUL_MOD_SHIFT : 0)
            | ((mods & Qt::ControlModifier) != 0 ? ZUL_MOD_CONTROL : 0)
            | ((mods & Qt::AltModifier) != 0 ? ZUL_MOD_ALT : 0));
    }
    bool extended = CQtKeyMap::IsExtended(event->key(), keypad) || event->nativeVirtualKey() == kControlR
        || event->nativeVirtualKey() == kAltR;
    char32_t typed = 0;
    // Delete types nothing on Windows; Qt gives it DEL.
    if (down && text.size() == 1 && text[0] != 0x7F)
        typed = text[0];
    CInputRouter::Key(m_hwnd, vk, down, typed, extended);
}

void CSurfaceWindow::keyPressEvent(QKeyEvent* event)
{
    Key(event, true);
}

void CSurfaceWindow::keyReleaseEvent(QKeyEvent* event)
{
    Key(event, false);
}
