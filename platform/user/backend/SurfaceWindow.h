// The platform window showing one top-level HWND and the source of its input.
// Its backing store's pixels are the HWND's backing image when it can lend
// them; otherwise (a window of another thread) the backing image is drawn into
// the store on expose. Main thread only. Internal to the Qt backend.
#pragma once

#include "platform/core/Types.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <vector>

class CWindowRecord;
class QImage;
class QPainter;

class CSurfaceWindow : public QWindow {
public:
    CSurfaceWindow(HWND hwnd, const RECT& screenRect);
    ~CSurfaceWindow() override;

    HWND Handle() const { return m_hwnd; }
    // Draws REGION of the backing image into PAINTER, except what a DC open
    // on the window may still be drawing: that keeps what PAINTER's device
    // held, until the DC's close presents it. Outside the image it is white.
    void Compose(QPainter& painter, const QRegion& region) const;

    // The HWND's screen rectangle and whether it is maximized, and so with
    // no caption over the whole screen. A window the platform maximized keeps
    // the platform's rectangle, which the window system is told of.
    void Place(const RECT& screenRect, bool maximized, bool fullScreen = false);
    // AREA of the backing image was drawn (image coordinates).
    void Presented(const QRect& area);
    // Hidden, or on the screen with nothing presented left to show, at the
    // geometry the window system laid it out for: news of another from the
    // platform, waiting to be told, brings a layout and a frame of its own.
    bool ShowsAllDrawn() const { return !isVisible() || (isExposed() && m_presented.isEmpty() && Settled()); }
    // Called with the window mutex held. The store's pixels of WIDTH x HEIGHT
    // as an image holding OLD's, for the HWND's DCs; null, with nothing
    // changed, when the store has none to lend.
    std::unique_ptr<QImage> Lend(int width, int height, const QImage* old);
    // The store's pixels are let go unless the HWND holds them again.
    void Return();
    // Whether IMAGE is over the store's pixels.
    bool Holds(const QImage& image) const;
    // Whether the store holds pixels at all.
    bool HoldsPixels() const { return StoreImage() != nullptr; }
    // Shown only while the window system wants it and it has an area, as a
    // zero-sized Win32 window is shown but covers nothing.
    void Reveal(bool show, bool minimized);
    // Raises the window and asks the platform for the keyboard; the platform's
    // answer is not reported back as a platform activation.
    void Activate();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    POINT ScreenPoint(QPointF local) const;
    void Button(QMouseEvent* event, bool down);
    void Key(QKeyEvent* event, bool down);
    void StateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void ApplyVisibility();
    void ExposureChanged();
    // The platform's geometry changes reach the window system a moment after
    // the first of a burst, except the answers to our own requests.
    void GeometryChanged();
    void ReportGeometry();
    // No geometry of the platform's waits to reach the window system.
    bool Settled() const;
    QImage* StoreImage() const;
    void TakeOver(CWindowRecord& record);
    // Shows REGION of the backing image on the screen.
    void Show(const QRegion& region);

    const HWND m_hwnd;
    RECT m_rect;
    bool m_wanted = false;
    bool m_minimized = false;
    // Hidden by the platform while minimized.
    bool m_iconified = false;
    // A restore we asked for, until the platform has placed the window.
    bool m_restoring = false;
    // Maximized or full screen as the window system last placed the window,
    // for the show after a hide, which the window manager forgets.
    Qt::WindowStates m_zoom = Qt::WindowNoState;
    // Since the show that asked for that state again.
    QElapsedTimer m_zoomShown;
    // Geometries asked of the platform and not yet seen, oldest first.
    std::vector<QRect> m_requests;
    QElapsedTimer m_lastRequest;
    // The platform's geometry last told to the window system, until placed.
    QRect m_reported;
    QTimer m_settle;
    const std::unique_ptr<QBackingStore> m_store;
    // Presented since the platform last showed the window.
    QRegion m_presented;
};
