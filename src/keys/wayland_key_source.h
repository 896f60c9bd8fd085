// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses on Wayland: the toolkit's key events read through the compositor's keymap.
#pragma once

#include <QtGlobal>

#include <memory>
#include <unordered_set>

#include "keys/key_source.h"

namespace calc {

class WaylandKeymap;

// The compositor tells key presses to the toolkit alone; a press that the input method keeps
// shows to the window by its release, which follows it.
class WaylandKeySource final : public KeySource {
public:
    WaylandKeySource();
    ~WaylandKeySource() override;

    void Take(const QKeyEvent &event, bool composing, std::vector<TranslatedKey> &presses) override;

private:
    std::unique_ptr<WaylandKeymap> keymap;
    std::unordered_set<quint32> pressed; // key codes whose press was delivered, until released
};

} // namespace calc
