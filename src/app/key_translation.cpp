// Qt key events to virtual-key codes: by key code and key symbol on X11 and Wayland, by the
// native virtual key on Windows, or by Qt's key read as a US keyboard.
#include "app/key_translation.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "app/xkb_layout.h"
#include "keyboard/layout_keys.h"
#include "keyboard/virtual_keys.h"

namespace calc {

namespace {

constexpr std::uint16_t VkBack = KeyCode(VirtualKey::Backspace);
constexpr std::uint16_t VkReturn = KeyCode(VirtualKey::Enter);
constexpr std::uint16_t VkEscape = KeyCode(VirtualKey::Esc);
constexpr std::uint16_t VkDelete = KeyCode(VirtualKey::Delete);
constexpr std::uint16_t VkNumpad0 = KeyCode(VirtualKey::Num0);
constexpr std::uint16_t VkMultiply = KeyCode(VirtualKey::NumMultiply);
constexpr std::uint16_t VkAdd = KeyCode(VirtualKey::NumAdd);
constexpr std::uint16_t VkSubtract = KeyCode(VirtualKey::NumSubtract);
constexpr std::uint16_t VkDecimal = KeyCode(VirtualKey::NumDecimal);
constexpr std::uint16_t VkDivide = KeyCode(VirtualKey::NumDivide);
constexpr std::uint16_t VkOemPlus = KeyCode(VirtualKey::Equal);
constexpr std::uint16_t VkOemComma = KeyCode(VirtualKey::Comma);
constexpr std::uint16_t VkOemMinus = KeyCode(VirtualKey::Minus);
constexpr std::uint16_t VkOemPeriod = KeyCode(VirtualKey::Period);
constexpr std::uint16_t VkOemSlash = KeyCode(VirtualKey::Slash);

// A key press told by its key code and the symbol it gave, with no keymap to ask: the symbol
// stands for the level that Shift selects, and a letter of another alphabet marks a group that
// keeps the US places.
std::uint16_t FromKeySymbol(quint32 keycode, quint32 keysym, bool shift) {
    LayoutKey key{keycode, keysym, shift ? 0 : keysym, shift ? keysym : 0};
    const bool latin = keysym < 0x100 || keysym >= 0xFD00;
    return VirtualKeyOf(key, latin ? GroupScript::Latin : GroupScript::Other);
}

struct QtKey {
    int key;
    std::uint16_t code;
    bool impliesShift; // the symbol a US keyboard makes only with Shift
};
constexpr QtKey UsKeys[] = {
    {Qt::Key_Exclam, '1', true},
    {Qt::Key_At, '2', true},
    {Qt::Key_NumberSign, '3', true},
    {Qt::Key_Dollar, '4', true},
    {Qt::Key_Percent, '5', true},
    {Qt::Key_AsciiCircum, '6', true},
    {Qt::Key_Ampersand, '7', true},
    {Qt::Key_Asterisk, '8', true},
    {Qt::Key_ParenLeft, '9', true},
    {Qt::Key_ParenRight, '0', true},
    {Qt::Key_Equal, VkOemPlus, false},
    {Qt::Key_Plus, VkOemPlus, true},
    {Qt::Key_Minus, VkOemMinus, false},
    {Qt::Key_Underscore, VkOemMinus, true},
    {Qt::Key_Period, VkOemPeriod, false},
    {Qt::Key_Greater, VkOemPeriod, true},
    {Qt::Key_Comma, VkOemComma, false},
    {Qt::Key_Less, VkOemComma, true},
    {Qt::Key_Slash, VkOemSlash, false},
    {Qt::Key_Question, VkOemSlash, true},
    {Qt::Key_Return, VkReturn, false},
    {Qt::Key_Enter, VkReturn, false},
    {Qt::Key_Escape, VkEscape, false},
    {Qt::Key_Backspace, VkBack, false},
    {Qt::Key_Delete, VkDelete, false},
};

struct QtPadKey {
    int key;
    std::uint16_t code;
};
constexpr QtPadKey PadKeys[] = {
    {Qt::Key_Asterisk, VkMultiply},
    {Qt::Key_Plus, VkAdd},
    {Qt::Key_Minus, VkSubtract},
    {Qt::Key_Period, VkDecimal},
    {Qt::Key_Comma, VkDecimal},
    {Qt::Key_Slash, VkDivide},
    {Qt::Key_Enter, VkReturn},
    {Qt::Key_Return, VkReturn},
    {Qt::Key_Delete, VkDelete},
};

TranslatedKey FromQtKey(const QKeyEvent &event, ShiftState shift) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return {static_cast<std::uint16_t>(VkNumpad0 + (key - Qt::Key_0)), shift};
        for (const auto &pad : PadKeys) {
            if (pad.key == key)
                return {pad.code, shift};
        }
        return {0, shift};
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return {static_cast<std::uint16_t>(key), shift};
    for (const auto &us : UsKeys) {
        if (us.key == key) {
            shift.shift = shift.shift || us.impliesShift;
            return {us.code, shift};
        }
    }
    return {0, shift};
}

// X11 and Wayland number the keys alike: the kernel's input code plus 8.
bool KeycodesOfXkb() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

TranslatedKey TranslateKey(const QKeyEvent &event, const XkbLayout *layout) {
    ShiftState shift;
    shift.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    shift.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
#ifdef Q_OS_WIN
    if (event.nativeVirtualKey() != 0)
        return {static_cast<std::uint16_t>(event.nativeVirtualKey()), shift};
#endif
    const quint32 keycode = event.nativeScanCode();
    if (keycode != 0 && KeycodesOfXkb()) {
        if (!layout)
            return {FromKeySymbol(keycode, event.nativeVirtualKey(), shift.shift), shift};
        const quint32 modifiers = event.nativeModifiers();
        const std::uint32_t group
            = layout->GroupGiving(keycode, event.nativeVirtualKey(), modifiers);
        return {layout->VirtualKey(keycode, group, modifiers), shift};
    }
    return FromQtKey(event, shift);
}

Qt::Key LatinShortcutKey(const QKeyEvent &event) {
    const int key = event.key();
    // Qt gives Ctrl with a letter key the Latin letter of another group when the layout has
    // one; only a layout without any Latin group leaves the letter of its own alphabet.
    if (!event.modifiers().testFlag(Qt::ControlModifier) || event.nativeScanCode() == 0
        || key < 0x100 || key >= Qt::Key_Escape || !KeycodesOfXkb())
        return Qt::Key_unknown;
    const std::uint16_t code = VirtualKeyOf({event.nativeScanCode(), 0, 0, 0}, GroupScript::Other);
    if (code < 'A' || code > 'Z')
        return Qt::Key_unknown;
    return static_cast<Qt::Key>(Qt::Key_A + (code - 'A'));
}

} // namespace calc
