// SPDX-License-Identifier: GPL-3.0-or-later
// The key source of each window system, chosen in one place; the US keyboard's for the
// offscreen platform, Windows and any other.
#include "keys/key_source.h"

#include <QKeyEvent>

#include "keys/platform.h"
#include "keys/wayland_key_source.h"
#include "keys/x11_key_source.h"

namespace calc {

namespace {

// Each press as the toolkit gives it, read on the US table (or by the native virtual key on
// Windows); no input method composes for the window's controls there.
class UsKeySource final : public KeySource {
public:
    void Take(const QKeyEvent &event, bool, std::vector<TranslatedKey> &presses) override {
        if (event.type() == QEvent::KeyPress)
            presses.push_back(TranslateKey(event));
    }
};

} // namespace

std::unique_ptr<KeySource> OpenKeySource(NativeWindow window) {
    std::unique_ptr<KeySource> source;
    switch (CurrentPlatform()) {
    case Platform::X11: source = X11KeySource::Install(std::move(window)); break;
    case Platform::Wayland: source = std::make_unique<WaylandKeySource>(); break;
    case Platform::Offscreen:
    case Platform::Windows:
    case Platform::Other: break;
    }
    if (!source)
        source = std::make_unique<UsKeySource>();
    return source;
}

} // namespace calc
