#include "platform/user/backend/QtBackend.h"

#include <QRegion>

#include "platform/kernel/WaitPump.h"
#include "platform/kernel/Thread.h"
#include "platform/user/AppActivation.h"
#include "platform/user/Cursor.h"
#include "platform/user/ShownOwner.h"
#include "platform/user/WindowTable.h"
#include "platform/user/backend/QtTray.h"
#include "platform/user/backend/SurfaceWindow.h"
#include "platform/user/backend/X11WindowManager.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const int kSettleMilliseconds = 100;

QRect ToQRect(const RECT& rc)
{
    return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

RECT ToRect(const QRect& rc)
{
    return RECT{rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
}

Qt::CursorShape ShapeOf(HCURSOR cursor)
{
    if (cursor == nullptr)
        return Qt::BlankCursor;
    switch (ZulCursorId(cursor)) {
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    case 32515:
        return Qt::CrossCursor;
    case 32516:
        return Qt::UpArrowCursor;
    case 32640:
    case 32646:
        return Qt::SizeAllCursor;
    case 32642:
        return Qt::SizeFDiagCursor;
    case 32643:
        return Qt::SizeBDiagCursor;
    case 32644:
        return Qt::SizeHorCursor;
    case 32645:
        return Qt::SizeVerCursor;
    case 32648:
        return Qt::ForbiddenCursor;
    case 32649:
        return Qt::PointingHandCursor;
    case 32650:
        return Qt::BusyCursor;
    case 32651:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// What the platform should make of a top-level window, from its styles.
struct CSurfaceKind {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    HWND owner = nullptr;
    bool minimized = false;
    bool maximized = false;
    // Maximized without a caption: the whole monitor, as Windows gives it,
    // which a window manager grants only to a window asking for full screen.
    bool fullScreen = false;
};

CSurfaceKind KindOf(HWND hwnd)
{
    CSurfaceKind kind;
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return kind;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    DWORD style = record->m_style;
    DWORD exStyle = record->m_exStyle;
    kind.owner = record->m_owner;
    kind.minimized = record->m_minimized;
    kind.maximized = record->m_maximized;
    bool caption = (style & WS_CAPTION) == WS_CAPTION;
    kind.fullScreen = kind.maximized && !caption && (style & WS_CHILD) == 0;
    Qt::WindowFlags type = Qt::Window;
    // Menus, tool tips and drop-down lists: the window manager must neither
    // place nor focus them.
    if ((style & WS_POPUP) != 0 && !caption && (exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) != 0)
        type = Qt::ToolTip;
    else if ((exStyle & WS_EX_APPWINDOW) != 0)
        type = Qt::Window;
    else if ((exStyle & WS_EX_TOOLWINDOW) != 0)
        type = Qt::Tool;
    // Owned windows stay above their owner and off the task bar, as on Windows.
    else if (kind.owner != nullptr)
        type = caption ? Qt::Dialog : Qt::Tool;
    kind.flags = type | Qt::FramelessWindowHint;
    if ((exStyle & WS_EX_TOPMOST) != 0)
        kind.flags |= Qt::WindowStaysOnTopHint;
    if ((exStyle & WS_EX_NOACTIVATE) != 0)
        kind.flags |= Qt::WindowDoesNotAcceptFocus;
    return kind;
}

} // namespace

bool CQtBackend::SuitsPlatform()
{
    QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

CQtBackend::CQtBackend()
    : m_mainThread(GetCurrentThreadId())
    , m_dispatcher(QAbstractEventDispatcher::instance())
    , m_context(std::make_unique<QObject>())
    , m_timeout(std::make_unique<QTimer>())
{
    // Windows closes nothing by itself: the application decides when to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_timeout->setSingleShot(true);
    m_timeout->setTimerType(Qt::PreciseTimer);
    // The timer's event alone ends a wait; it needs no handler.
    QObject::connect(m_timeout.get(), &QTimer::timeout, m_context.get(), [] {});
    WatchScreens();
    ReadMonitors();
    // The user went to another program. Focus passing between two of our own
    // surfaces can leave the application inactive for a moment: only a loss
    // that lasts counts. Coming back activates a surface, which says so itself.
    auto app = static_cast<QGuiApplication*>(QGuiApplication::instance());
    QObject::connect(app, &QGuiApplication::applicationStateChanged, m_context.get(), [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            return;
        QTimer::singleShot(kSettleMilliseconds, m_context.get(), [] {
            if (QGuiApplication::applicationState() != Qt::ApplicationActive && QGuiApplication::focusWindow() == nullptr)
                ZulApplicationDeactivated();
        });
    });
}

CQtBackend::~CQtBackend() = default;

void CQtBackend::WatchScreens()
{
    auto watch = [this](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, m_context.get(), [this] { ReadMonitors(); });
        QObject::connect(screen, &QScreen::availableGeometryChanged, m_context.get(), [this] { ReadMonitors(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    auto app = static_cast<QGuiApplication*>(QGuiApplication::instance());
    QObject::connect(app, &QGuiApplication::screenAdded, m_context.get(), [this, watch](QScreen* screen) {
        watch(screen);
        ReadMonitors();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, m_context.get(), [this] { ReadMonitors(); });
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, m_context.get(), [this] { ReadMonitors(); });
}

// Any thread asks for the monitors; only the main thread may ask Qt.
void CQtBackend::ReadMonitors()
{
    std::vector<CBackendMonitor> monitors;
    QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens())
        monitors.push_back(CBackendMonitor{ToRect(screen->geometry()), ToRect(screen->availableGeometry()), screen == primary});
    m_managed = ZulX11WindowManagerRuns();
    std::lock_guard<std::mutex> lock(m_monitorLock);
    m_monitors = std::move(monitors);
}

std::vector<CBackendMonitor> CQtBackend::Monitors() const
{
    std::lock_guard<std::mutex> lock(m_monitorLock);
    return m_monitors;
}

void CQtBackend::Run(CCommand command)
{
    if (GetCurrentThreadId() == m_mainThread) {
        // What other threads asked before comes first.
        RunQueued();
        command();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_commands.push_back(std::move(command));
    }
    Wake();
}

void CQtBackend::RunQueued()
{
    for (;;) {
        CCommand command;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_commands.empty())
                return;
            command = std::move(m_commands.front());
            m_commands.pop_front();
        }
        command();
    }
}

CSurfaceWindow* CQtBackend::Find(HWND hwnd) const
{
    auto it = m_surfaces.find(hwnd);
    return it != m_surfaces.end() ? it->second.get() : nullptr;
}

QWindow* CQtBackend::SurfaceWindow(HWND hwnd) const
{
    return Find(hwnd);
}

// Styles may change between creation and showing; a shown window keeps its kind.
void CQtBackend::Shape(CSurfaceWindow* window) const
{
    if (window->isVisible())
        return;
    CSurfaceKind kind = KindOf(window->Handle());
    if (window->flags() != kind.flags)
        window->setFlags(kind.flags);
    // The window manager keeps a window above a shown one only: a hidden
    // owner gives way to the shown window it stands for.
    CSurfaceWindow* owner = kind.owner != nullptr ? Find(ZulShownOwner(kind.owner, window->Handle())) : nullptr;
    window->setTransientParent(owner);
}

void CQtBackend::CreateSurface(HWND hwnd, const RECT& screenRect)
{
    Run([this, hwnd, screenRect] {
        auto window = std::make_unique<CSurfaceWindow>(hwnd, screenRect);
        window->setCursor(QCursor(ShapeOf(m_cursor)));
        Shape(window.get());
        m_surfaces[hwnd] = std::move(window);
    });
}

void CQtBackend::DestroySurface(HWND hwnd)
{
    Run([this, hwnd] {
        auto it = m_surfaces.find(hwnd);
        if (it == m_surfaces.end())
            return;
        std::unique_ptr<CSurfaceWindow> window = std::move(it->second);
        m_surfaces.erase(it);
        m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), hwnd), m_stack.end());
        for (auto& other : m_surfaces)
            if (other.second->transientParent() == window.get())
                other.second->setTransientParent(nullptr);
    });
}

void CQtBackend::MoveSurface(HWND hwnd, const RECT& screenRect)
{
    // A minimized window is parked far off screen, as Win32 parks it: the
    // platform keeps it where it was, minimized.
    CSurfaceKind kind = KindOf(hwnd);
    if (kind.minimized)
        return;
    Run([this, hwnd, screenRect, maximized = kind.maximized, fullScreen = kind.fullScreen] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->Place(screenRect, maximized, fullScreen);
    });
}

void CQtBackend::ShowSurface(HWND hwnd, bool show)
{
    bool minimized = KindOf(hwnd).minimized;
    Run([this, hwnd, show, minimized] {
        if (CSurfaceWindow* window = Find(hwnd)) {
            if (show)
                Shape(window);
            window->Reveal(show, minimized);
        }
    });
}

void CQtBackend::SetSurfaceTitle(HWND hwnd, LPCTSTR title)
{
    QString text = QString::fromUtf8(title != nullptr ? title : "");
    Run([this, hwnd, text] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->setTitle(text);
    });
}

void CQtBackend::SetSurfaceOpacity(HWND hwnd, BYTE alpha)
{
    Run([this, hwnd, alpha] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->setOpacity(alpha / 255.0);
    });
}

void CQtBackend::SetSurfaceShape(HWND hwnd, const std::vector<RECT>& rects)
{
    QRegion shape;
    for (const RECT& rect : rects)
        shape += QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    Run([this, hwnd, shape] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->setMask(shape);
    });
}

void CQtBackend::ActivateSurface(HWND hwnd)
{
    Run([this, hwnd] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->Activate();
    });
}

void CQtBackend::StackSurfaces(const std::vector<HWND>& topFirst)
{
    Run([this, topFirst] {
        std::vector<HWND> bottomFirst(topFirst.rbegin(), topFirst.rend());
        bottomFirst.erase(std::remove_if(bottomFirst.begin(), bottomFirst.end(),
                              [this](HWND hwnd) { return Find(hwnd) == nullptr; }),
            bottomFirst.end());
        // Raising bottom to top from the first change on leaves the platform's
        // stack in that order without touching the windows below it.
        size_t same = 0;
        while (same < bottomFirst.size() && same < m_stack.size() && bottomFirst[same] == m_stack[same])
            ++same;
        for (size_t i = same; i < bottomFirst.size(); ++i)
            Find(bottomFirst[i])->raise();
        m_stack = std::move(bottomFirst);
    });
}

// Called on the thread that drew, right after it drew: the window shows the
// area on the main thread.
void CQtBackend::Present(HWND hwnd, const RECT& rect)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return;
    bool direct = GetCurrentThreadId() == m_mainThread;
    // What other threads asked before comes first.
    if (direct)
        RunQueued();
    QRect area;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (record->m_image == nullptr)
            return;
        area = ToQRect(rect) & record->m_image->rect();
    }
    if (area.isEmpty())
        return;
    if (direct) {
        if (CSurfaceWindow* window = Find(hwnd))
            window->Presented(area);
        return;
    }
    Run([this, hwnd, area] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->Presented(area);
    });
}

bool CQtBackend::ShowsAllDrawn() const
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_commands.empty())
            return false;
    }
    return std::all_of(m_surfaces.begin(), m_surfaces.end(),
        [](const auto& surface) { return surface.second->ShowsAllDrawn(); });
}

// Qt's backing stores are the main thread's. A window is first lent its
// surface's pixels when the surface shows (CSurfaceWindow::Show); from then
// on its resizes on the main thread keep drawing into them.
std::unique_ptr<QImage> CQtBackend::LendSurfaceImage(HWND hwnd, int width, int height, const QImage* old)
{
    if (GetCurrentThreadId() != m_mainThread)
        return nullptr;
    CSurfaceWindow* window = Find(hwnd);
    if (window == nullptr)
        return nullptr;
    if (old != nullptr)
        return window->Holds(*old) ? window->Lend(width, height, old) : nullptr;
    // A window of this thread draws its first image straight into the store:
    // an image of its own would be filled, painted and then copied over.
    auto record = ZulFindWindowRecord(hwnd);
    return record != nullptr && record->ThreadId() == m_mainThread ? window->Lend(width, height, nullptr) : nullptr;
}

// Without running what other threads asked before: the window mutex may be held.
void CQtBackend::ReturnSurfaceImage(HWND hwnd)
{
    auto give = [this, hwnd] {
        if (CSurfaceWindow* window = Find(hwnd))
            window->Return();
    };
    if (GetCurrentThreadId() == m_mainThread) {
        give();
        return;
    }
    Run(give);
}

void CQtBackend::SetCursorShape(HCURSOR cursor)
{
    Run([this, cursor] {
        m_cursor = cursor;
        QCursor shape(ShapeOf(cursor));
        for (auto& surface : m_surfaces)
            surface.second->setCursor(shape);
    });
}

void CQtBackend::ResetInputMethod()
{
    Run([] { QGuiApplication::inputMethod()->reset(); });
}

void CQtBackend::WaitForEvents(DWORD milliseconds)
{
    ProcessPendingEvents();
    // A Wake after this test still ends the wait below: the dispatcher keeps it.
    if (!m_woken.exchange(false) && milliseconds != 0) {
        if (milliseconds != INFINITE)
            m_timeout->start(static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        m_timeout->stop();
        RunQueued();
    }
}

void CQtBackend::ProcessPendingEvents()
{
    RunQueued();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    RunQueued();
}

void CQtBackend::SetTrayIcon(const CBackendTrayIcon& icon)
{
    Run([this, icon] {
        if (m_tray == nullptr)
            m_tray = std::make_unique<CQtTray>();
        m_tray->Set(icon);
    });
}

void CQtBackend::RemoveTrayIcon(HWND hwnd, UINT id)
{
    Run([this, hwnd, id] {
        if (m_tray != nullptr)
            m_tray->Remove(hwnd, id);
    });
}

bool CQtBackend::TrayIconRect(HWND hwnd, UINT id, RECT& rect) const
{
    return GetCurrentThreadId() == m_mainThread && m_tray != nullptr && m_tray->Rect(hwnd, id, rect);
}

void CQtBackend::ShowTrayBalloon(HWND hwnd, UINT id, const std::string& title, const std::string& text,
    DWORD infoFlags, UINT timeoutMs)
{
    Run([this, hwnd, id, title, text, infoFlags, timeoutMs] {
        if (m_tray != nullptr)
            m_tray->ShowBalloon(hwnd, id, title, text, infoFlags, timeoutMs);
    });
}

void CQtBackend::Wake()
{
    m_woken.store(true);
    m_dispatcher->wakeUp();
    WakeWaitPump();
}
