// The display's root window, read whole through shared memory, with one
// rectangle of it that a reading's digest leaves out and keeps apart: the
// start-up benchmark's readings of what a person sees.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct CScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
};

struct CScreenReading {
    // A digest of the screen's pixels outside the rectangle left out.
    size_t digest = 0;
    // That rectangle's pixels, row by row.
    std::string apart;
};

class CScreenReader {
public:
    CScreenReader()
    {
        m_display = XOpenDisplay(nullptr);
        if (m_display == nullptr || !XShmQueryExtension(m_display))
            return;
        const int screen = DefaultScreen(m_display);
        m_root = RootWindow(m_display, screen);
        m_image = XShmCreateImage(m_display, DefaultVisual(m_display, screen), DefaultDepth(m_display, screen),
            ZPixmap, nullptr, &m_shm, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen));
        if (m_image == nullptr || m_image->bits_per_pixel != 32)
            return;
        m_bytes = static_cast<size_t>(m_image->bytes_per_line) * m_image->height;
        m_shm.shmid = shmget(IPC_PRIVATE, m_bytes, IPC_CREAT | 0600);
        if (m_shm.shmid < 0)
            return;
        m_shm.shmaddr = m_image->data = static_cast<char*>(shmat(m_shm.shmid, nullptr, 0));
        m_shm.readOnly = False;
        m_attached = XShmAttach(m_display, &m_shm) && XSync(m_display, False);
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
    }
    ~CScreenReader()
    {
        if (m_attached)
            XShmDetach(m_display, &m_shm);
        if (m_image != nullptr) {
            if (m_image->data != nullptr)
                shmdt(m_image->data);
            m_image->data = nullptr;
            XDestroyImage(m_image);
        }
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    CScreenReader(const CScreenReader&) = delete;
    CScreenReader& operator=(const CScreenReader&) = delete;

    bool Works() const { return m_attached; }

    // The rectangle every later reading keeps apart, cut to the screen.
    void LeaveOut(const CScreenRect& rect)
    {
        m_apart.left = std::clamp(rect.left, 0, m_image->width);
        m_apart.right = std::clamp(rect.right, 0, m_image->width);
        m_apart.top = std::clamp(rect.top, 0, m_image->height);
        m_apart.bottom = std::clamp(rect.bottom, 0, m_image->height);
    }

    CScreenReading Read()
    {
        XShmGetImage(m_display, m_root, m_image, 0, 0, AllPlanes);
        CScreenReading reading;
        if (!m_apart.IsEmpty()) {
            const size_t rowBytes = static_cast<size_t>(m_apart.right - m_apart.left) * 4;
            for (int y = m_apart.top; y < m_apart.bottom; ++y) {
                char* row = m_image->data + static_cast<size_t>(y) * m_image->bytes_per_line
                    + static_cast<size_t>(m_apart.left) * 4;
                reading.apart.append(row, rowBytes);
                std::memset(row, 0, rowBytes);
            }
        }
        reading.digest = std::hash<std::string_view>()(std::string_view(m_image->data, m_bytes));
        return reading;
    }

    // The rectangle kept apart in SHOWN differs from the one in STAYS by no
    // more than a clock's turned second: in fewer pixels than STAYS draws
    // there in other colours than its most common one. A pane drawn late
    // differs wherever it draws.
    static bool AtMostTurned(const std::string& shown, const std::string& stays)
    {
        if (shown == stays)
            return true;
        if (shown.size() != stays.size())
            return false;
        const size_t pixels = stays.size() / 4;
        std::unordered_map<uint32_t, size_t> counts;
        size_t differing = 0;
        for (size_t i = 0; i < pixels; ++i) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, stays.data() + i * 4, 4);
            ++counts[pixel];
            differing += std::memcmp(shown.data() + i * 4, stays.data() + i * 4, 4) != 0;
        }
        size_t background = 0;
        for (const auto& [pixel, count] : counts)
            background = std::max(background, count);
        return differing < pixels - background;
    }

private:
    Display* m_display = nullptr;
    Window m_root = 0;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_shm = {};
    size_t m_bytes = 0;
    bool m_attached = false;
    CScreenRect m_apart;
};
