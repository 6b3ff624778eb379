// The floors' first frame: one byte to the descriptor ZUL_PAINT_SIGNAL_FD
// names, once, as the terminal writes it: at the first moment the program has
// nothing left to do and every window it shows is on the screen, painted
// whole (what Qt had still to paint it paints first).
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

class CFloorFrameSignal : public QObject {
public:
    // WINDOWS gives the windows the first frame shows, once they exist.
    explicit CFloorFrameSignal(std::function<std::vector<QWindow*>()> windows) : m_windows(std::move(windows))
    {
        const char* fd = std::getenv("ZUL_PAINT_SIGNAL_FD");
        if (!fd)
            return;
        m_fd = std::atoi(fd);
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CFloorFrameSignal::Look);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose)
            ++m_paints;
        if (!watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        // An exposure paints the window whole: once handled, it is drawn
        // until it is resized.
        if (type == QEvent::Expose)
            m_exposed.push_back(window);
        if (type == QEvent::Resize) {
            m_painted.erase(window);
            m_exposed.erase(std::remove(m_exposed.begin(), m_exposed.end(), window), m_exposed.end());
        }
        return false;
    }

private:
    void Look()
    {
        if (m_fd < 0)
            return;
        m_painted.insert(m_exposed.begin(), m_exposed.end());
        m_exposed.clear();
        const std::vector<QWindow*> windows = m_windows();
        if (windows.empty() || !Drawn(windows))
            return;
        const int before = m_paints;
        QCoreApplication::sendPostedEvents();
        if (m_paints != before || !Drawn(windows))
            return;
        const char byte = 'p';
        [[maybe_unused]] const ssize_t written = ::write(m_fd, &byte, 1);
        m_fd = -1;
    }

    bool Drawn(const std::vector<QWindow*>& windows) const
    {
        for (QWindow* window : windows)
            if (window == nullptr || !window->isExposed() || m_painted.count(window) == 0)
                return false;
        return true;
    }

    const std::function<std::vector<QWindow*>()> m_windows;
    int m_fd = -1;
    int m_paints = 0;
    std::vector<QWindow*> m_exposed;
    std::set<QWindow*> m_painted;
};
