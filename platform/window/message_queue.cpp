// The one message queue. GetMessage serves the desktop (Qt's events: input, painting,
// timers) while the queue is empty, and now and then while it is full, so that a long
// run of posted messages never freezes the screen.
#include "platform/window/message_queue.h"

#include "platform/base/key_input.h"
#include "platform/window/message_queue_internal.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <algorithm>
#include <deque>

namespace platform {
namespace {

struct Queue {
    std::deque<Message> messages;
    bool quit_posted = false;
    int quit_code = 0;
    bool waiting = false; // GetMessage is waiting for the desktop
    int taken_without_desktop = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

constexpr int kServeDesktopEvery = 64;

int Take(Queue& queue, Message* message, bool remove) {
    if (!queue.messages.empty()) {
        *message = queue.messages.front();
        if (remove)
            queue.messages.pop_front();
        return 1;
    }
    if (queue.quit_posted) {
        *message = Message{nullptr, WM_QUIT, static_cast<WParam>(queue.quit_code), 0};
        if (remove)
            queue.quit_posted = false;
        return 1;
    }
    return 0;
}

} // namespace

LResult SendMessage(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (!IsWindow(window) || !window->proc)
        return 0;
    return window->proc(window, message, wparam, lparam);
}

int PostMessage(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (window && !IsWindow(window))
        return 0;
    Queue& queue = TheQueue();
    queue.messages.push_back(Message{window, message, wparam, lparam});
    if (queue.waiting)
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
    return 1;
}

void PostMessageNext(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    if (IsWindow(window))
        TheQueue().messages.push_front(Message{window, message, wparam, lparam});
}

void PostQuitMessage(int exit_code) {
    Queue& queue = TheQueue();
    queue.quit_posted = true;
    queue.quit_code = exit_code;
    if (queue.waiting)
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
}

int GetMessage(Message* message) {
    Queue& queue = TheQueue();
    if (++queue.taken_without_desktop >= kServeDesktopEvery) {
        queue.taken_without_desktop = 0;
        // Painting and timers only: input waits, as it would in the queue, until the
        // messages before it are done (a function key's program runs to its end).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    while (!Take(queue, message, true)) {
        queue.waiting = true;
        queue.taken_without_desktop = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        queue.waiting = false;
    }
    return message->message == WM_QUIT ? 0 : 1;
}

int PeekMessage(Message* message, int remove) {
    Queue& queue = TheQueue();
    if (queue.messages.empty() && !queue.quit_posted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return Take(queue, message, remove != 0);
}

int TranslateMessage(const Message* message) {
    if (!message || message->message != WM_KEYDOWN)
        return 0;
    std::uint32_t character = KeyCharacter(message->lparam);
    if (!character)
        return 0;
    std::uint32_t flags = KeyFlags(message->lparam);
    unsigned kind = (flags & KEY_ALT) && !(flags & KEY_CTRL) ? WM_SYSCHAR : WM_CHAR;
    // The character comes next, before anything queued after its key.
    PostMessageNext(message->window, kind, character, message->lparam);
    return 1;
}

LResult DispatchMessage(const Message* message) {
    if (!message || !IsWindow(message->window))
        return 0;
    return SendMessage(message->window, message->message, message->wparam, message->lparam);
}

void DropQueuedMessages(WindowHandle window) {
    auto& messages = TheQueue().messages;
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [window](const Message& m) { return m.window == window; }),
                   messages.end());
}

void ResetMessageQueue() {
    Queue& queue = TheQueue();
    queue.messages.clear();
    queue.quit_posted = false;
    queue.quit_code = 0;
}

} // namespace platform
