// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 key source matches the toolkit's key events with the server's, on a real X server:
// a burst of keys typed within one millisecond, more than the source holds, noted all at once
// (as when the window was busy while they came in) and then delivered, stands for each press
// once and in order.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "keys/x11_key_source.h"

namespace calc {
namespace {

// A key of the US keyboard of the X server: its key code, its key symbol and Qt's key.
struct UsKey {
    std::uint8_t keycode;
    std::uint32_t keysym;
    int qtKey;
    const char *text;
};
constexpr UsKey Eight{17, 0x38, Qt::Key_8, "8"};
constexpr UsKey PadDivide{106, 0xffaf, Qt::Key_Slash, "/"};

class Burst {
public:
    explicit Burst(QWidget &window)
        : window(window),
          source(X11KeySource::Install([&window] { return std::uintptr_t(window.winId()); })) { }

    bool Installed() const { return source != nullptr; }

    // What the server sends for one press and release, as the toolkit reads it.
    void Note(const UsKey &key, std::uint32_t time) {
        for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = key.keycode;
            event.time = time;
            event.event = static_cast<xcb_window_t>(window.winId());
            source->nativeEventFilter("xcb_generic_event_t", &event, nullptr);
        }
    }

    // The toolkit's key events for that press and release, delivered later.
    void Deliver(const UsKey &key, std::uint32_t time, std::vector<TranslatedKey> &presses) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(
                type, key.qtKey, Qt::NoModifier, key.keycode, key.keysym, 0, QString(key.text));
            event.setTimestamp(time);
            source->Take(event, false, presses);
        }
    }

private:
    QWidget &window;
    std::unique_ptr<X11KeySource> source;
};

TEST(X11KeySource, AFastBurstBeyondWhatItHoldsStandsForEachPressOnceInOrder) {
    QWidget window;
    window.show();
    Burst burst(window);
    ASSERT_TRUE(burst.Installed()) << "needs an X server with the keyboard extension";

    // How each key reads, from one press of each at a time of its own.
    std::vector<TranslatedKey> single;
    for (const UsKey *key : {&Eight, &PadDivide}) {
        burst.Note(*key, 100);
        burst.Deliver(*key, 100, single);
    }
    ASSERT_EQ(single.size(), 2U);
    ASSERT_NE(single[0].code, 0);
    ASSERT_NE(single[1].code, single[0].code);

    // "/ 8 8" again and again in one millisecond: every press looks like many others.
    std::vector<const UsKey *> keys;
    for (int i = 0; i < 5000; ++i)
        keys.push_back(i % 3 == 0 ? &PadDivide : &Eight);
    constexpr std::uint32_t Time = 5000;
    for (const UsKey *key : keys)
        burst.Note(*key, Time);
    std::vector<TranslatedKey> presses;
    for (const UsKey *key : keys)
        burst.Deliver(*key, Time, presses);

    ASSERT_EQ(presses.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(presses[i].code, single[keys[i] == &Eight ? 0 : 1].code) << "press " << i;
    }
}

} // namespace
} // namespace calc
