// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's window TForm1: its 59 controls and three handlers, adapting the widgets to
// the evaluator, the editing model and the keyboard mapping.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/announcement.h"
#include "controls/input_line.h"
#include "controls/result_line.h"
#include "editing/line_controls.h"
#include "evaluator/evaluate_command.h"
#include "keyboard/form_key_down.h"
#include "regional/single_byte.h"
#include "window/widgets.h"
#include "window/window_description.h"

class QKeyEvent;

namespace calc {

class KeySource;

// The input line, the result line and the availability-switched keys of a TForm1, seen through
// the interfaces of the commands and of the "=" command.
class WindowLine final : public LineControls, public EvaluateLine {
public:
    explicit WindowLine(class TForm1 &form) : form(form) { }

    std::string InputText() const override;
    void WriteInputText(const std::string &text) override;
    int Caret() const override;
    int SelectionLength() const override;
    void SetCaret(int caret) override;
    void WriteResultText(const std::string &text) override;
    bool KeysAvailable(KeyGroup group) const override;
    void SetKeysAvailable(KeyGroup group, bool available) override;

private:
    TForm1 &form;
};

// The controls are the fields of ControlFields, one for each row of the description.
class TForm1 final : public QWidget, public ControlFields, private KeyboardControls {
    Q_OBJECT
public:
    // Where the decimal separator of the regional settings comes from; tests put their own.
    using SeparatorSource = std::function<QString()>;

    explicit TForm1(SeparatorSource separatorSource = {});
    ~TForm1() override;

    // The handlers.
    void ButtbuttonClick(SpeedButton *Sender);
    void FormKeyDown(std::uint16_t Key, ShiftState Shift);
    void EnterClick(SpeedButton *Sender);

    // Every control in declaration order, for the driver and the tests.
    const std::vector<QWidget *> &ControlsInOrder() const { return controlsInOrder; }
    // The control of a row of the description.
    QWidget *Control(const ControlRow &row) const;
    SpeedButton *ButtonByTag(int tag) const;
    // The two lines and the key groups as the commands see them.
    WindowLine &Lines() { return line; }
    // What assistive technologies are told after "=".
    Announcement *ResultAnnouncement() const { return announcement; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LineControls &Line() override { return line; }
    void PerformClick(int tag) override;
    void PerformEnterClick() override;
    void CloseWindow() override;

    void ReadDecimalSeparator();
    bool HasKeyboardFocus() const;
    bool SendLatinShortcut(QObject *watched, const QKeyEvent &event);

    WindowLine line{*this};
    SeparatorSource separatorSource;
    QString decimalSeparator = QStringLiteral(".");
    std::vector<QWidget *> controlsInOrder;
    std::vector<SpeedButton *> buttonsByTag;
    Announcement *announcement = nullptr;
    std::unique_ptr<KeySource> keySource;
    bool sendingShortcut = false;
};

// The internal clipboard, apart from the system's.
extern std::string ClipText;

} // namespace calc
