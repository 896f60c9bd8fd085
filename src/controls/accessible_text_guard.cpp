// SPDX-License-Identifier: GPL-3.0-or-later
// The guard in front of Qt's AT-SPI bridge.
//
// The bridge reads the arguments of a call and acts on them before any interface of ours is
// asked: it loops once per offset of the range that GetRangeExtents names (2^31 times for
// -2^31..-1), grows the text of InsertText to the length the call names (4 GB for 2^31-1),
// replaces with a negative length for DeleteText and CutText on a line without an editable-text
// interface (a heap overflow), and reads arguments by position without looking at how many came.
// QtDBus lets a program see each incoming call in the GUI thread before it is dispatched (the
// spy hook that QtDBus exports for that purpose, which desktop services use to start modules on
// demand); the message seen there is the one the bridge then reads, so the guard rewrites its
// arguments in place.
//
// GetBoundedRanges is answered by the bridge with an empty list of a type that QtDBus cannot
// write (no marshaller is registered for it), so no reply ever leaves. The guard registers one
// for that type's name before the bridge first uses it: Qt's type registry then gives the
// bridge's type the same identity, and the empty list goes out as "a(iisv)".
#include "controls/accessible_text_guard.h"

#include <QAccessible>
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

QT_BEGIN_NAMESPACE
extern Q_DBUS_EXPORT void qDBusAddSpyHook(void (*)(const QDBusMessage &));
QT_END_NAMESPACE

namespace calc {

namespace {

constexpr QLatin1StringView TextInterface("org.a11y.atspi.Text");
constexpr QLatin1StringView EditableTextInterface("org.a11y.atspi.EditableText");
constexpr QLatin1StringView AccessiblePath("/org/a11y/atspi/accessible/");

struct Method {
    bool editable;
    std::string_view name;
    std::string_view signature; // of the arguments the bridge reads
};

// clang-format off
constexpr std::array Methods{
    Method{false, "AddSelection", "ii"},          Method{false, "GetAttributeRun", "ib"},
    Method{false, "GetAttributeValue", "is"},     Method{false, "GetAttributes", "i"},
    Method{false, "GetBoundedRanges", "iiiiuuu"}, Method{false, "GetCharacterAtOffset", "i"},
    Method{false, "GetCharacterExtents", "iu"},   Method{false, "GetOffsetAtPoint", "iiu"},
    Method{false, "GetRangeExtents", "iiu"},      Method{false, "GetSelection", "i"},
    Method{false, "GetText", "ii"},               Method{false, "GetTextAfterOffset", "iu"},
    Method{false, "GetTextAtOffset", "iu"},       Method{false, "GetTextBeforeOffset", "iu"},
    Method{false, "GetStringAtOffset", "iu"},     Method{false, "RemoveSelection", "i"},
    Method{false, "SetCaretOffset", "i"},         Method{false, "SetSelection", "iii"},
    Method{true, "CopyText", "ii"},               Method{true, "CutText", "ii"},
    Method{true, "DeleteText", "ii"},             Method{true, "InsertText", "isi"},
    Method{true, "PasteText", "i"},               Method{true, "SetTextContents", "s"},
};
// clang-format on

const Method *FindMethod(bool editable, const QString &name) {
    for (const Method &method : Methods) {
        if (method.editable == editable
            && name == QLatin1StringView(method.name.data(), qsizetype(method.name.size())))
            return &method;
    }
    return nullptr;
}

QVariant Argument(const QList<QVariant> &given, qsizetype index, char kind) {
    const QVariant value = index < given.size() ? given.at(index) : QVariant();
    switch (kind) {
    case 'i': {
        bool ok = false;
        const int number = value.toInt(&ok);
        return QVariant(ok ? number : 0);
    }
    case 'u': {
        bool ok = false;
        const uint number = value.toUInt(&ok);
        return QVariant(ok ? number : 0u);
    }
    case 'b': return QVariant(value.toBool());
    default: return QVariant(value.toString());
    }
}

// The call's arguments in the kinds and number that the bridge reads.
QList<QVariant> Normalised(const Method &method, const QList<QVariant> &given) {
    QList<QVariant> arguments;
    arguments.reserve(qsizetype(method.signature.size()));
    for (std::size_t i = 0; i < method.signature.size(); ++i)
        arguments.append(Argument(given, qsizetype(i), method.signature[i]));
    return arguments;
}

QAccessibleInterface *ObjectOfPath(const QString &path) {
    bool ok = false;
    const QAccessible::Id id = QStringView(path).mid(AccessiblePath.size()).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

// The text's length and the part in view, for a line by its own account; for any other object
// as the bridge finds its text.
struct Extent {
    int length = 0;
    std::pair<int, int> visible;
};

Extent ExtentOf(QAccessibleInterface *object) {
    if (const auto *line = dynamic_cast<const GuardedText *>(object))
        return {line->GuardedLength(), line->GuardedVisibleRange()};
    int length = 0;
    if (object != nullptr) {
        length = object->textInterface() != nullptr
            ? object->textInterface()->characterCount()
            : int(std::min<qsizetype>(object->text(QAccessible::Value).size(), INT_MAX));
    }
    return {length, {0, length}};
}

// An offset into the text; -1 at the end of a range stands for the end of the text.
int Clamp(int offset, int length) {
    return std::clamp(offset, 0, length);
}
int ClampEnd(int offset, int length) {
    return offset == -1 ? length : std::clamp(offset, 0, length);
}

void ClampToText(const Method &method, QList<QVariant> &arguments, const Extent &extent) {
    const int length = extent.length;
    const auto at = [&](int index) { return arguments.at(index).toInt(); };
    const auto set = [&](int index, int value) { arguments[index] = QVariant(value); };
    const std::string_view name = method.name;
    if (name == "GetRangeExtents") {
        // One rectangle per offset: only those of the characters in view have any.
        const auto [first, end] = extent.visible;
        const int from = std::max(Clamp(at(0), length), first);
        const int to = std::min(ClampEnd(at(1), length), end);
        set(0, to > from ? from : 0);
        set(1, to > from ? to : 0);
    } else if (name == "CopyText" || name == "CutText" || name == "DeleteText") {
        const int from = Clamp(at(0), length);
        const int to = ClampEnd(at(1), length);
        set(0, std::min(from, to));
        set(1, std::max(from, to));
    } else if (name == "InsertText") {
        set(0, Clamp(at(0), length));
        // The count of characters to insert, of the text that came: never more than came.
        const qsizetype came = arguments.at(1).toString().size();
        set(2, std::clamp(at(2), 0, int(std::min<qsizetype>(came, INT_MAX))));
    } else if (name == "PasteText") {
        set(0, Clamp(at(0), length));
    }
}

void Inspect(const QDBusMessage &message) {
    if (message.type() != QDBusMessage::MethodCallMessage
        || !message.path().startsWith(AccessiblePath))
        return;
    const QString interface = message.interface();
    const bool editable = interface == EditableTextInterface;
    if (!editable && interface != TextInterface)
        return;
    const Method *method = FindMethod(editable, message.member());
    if (method == nullptr)
        return;
    QList<QVariant> arguments = Normalised(*method, message.arguments());
    ClampToText(*method, arguments, ExtentOf(ObjectOfPath(message.path())));
    if (arguments != message.arguments()) {
        // QtDBus hands this very message on to the bridge once the hooks have run (the hook
        // sees the object that it then dispatches, which is not const): its arguments are
        // replaced in place, whether or not a message shares them with its copies.
        const_cast<QDBusMessage &>(message).setArguments(arguments);
    }
}

struct BoundedRange { };
struct BoundedRanges { };

void WriteRange(QDBusArgument &argument, const void *) {
    argument.beginStructure();
    argument << 0 << 0 << QString() << QDBusVariant(QVariant(QString()));
    argument.endStructure();
}
void ReadRange(const QDBusArgument &, void *) { }

void WriteRanges(QDBusArgument &argument, const void *) {
    // The bridge answers every such question with an empty list.
    argument.beginArray(QMetaType::fromType<BoundedRange>());
    argument.endArray();
}
void ReadRanges(const QDBusArgument &, void *) { }

void RegisterBoundedRanges() {
    static constexpr const char *BridgeTypeName = "QList<QSpiTextRange>";
    QDBusMetaType::registerMarshallOperators(
        QMetaType::fromType<BoundedRange>(), WriteRange, ReadRange);
    QMetaType bridgeType = QMetaType::fromName(BridgeTypeName);
    if (!bridgeType.isValid()) {
        bridgeType = QMetaType::fromType<BoundedRanges>();
        QMetaType::registerNormalizedTypedef(BridgeTypeName, bridgeType);
    }
    // Where the type has a marshaller of Qt's own, that one stays.
    if (QDBusMetaType::typeToSignature(bridgeType) == nullptr)
        QDBusMetaType::registerMarshallOperators(bridgeType, WriteRanges, ReadRanges);
}

} // namespace

void InstallAccessibleTextGuard() {
    [[maybe_unused]] static const bool installed = [] {
        RegisterBoundedRanges();
        qDBusAddSpyHook(&Inspect);
        return true;
    }();
}

} // namespace calc
