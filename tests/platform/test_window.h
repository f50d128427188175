#pragma once
// A window with one control of each kind, and recorders for the outside effects.

#include <QStringList>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/ports.h"

namespace zolt::testing {

inline constexpr TextBoxLayout kFieldSettings{5, true, TextAlign::Right, 0};
inline constexpr TextBoxLayout kOtherSettings{0, false, TextAlign::Left, 1};

// Pixel geometry: the window 300 x 200 at (60, 40); key (100, 100) 37 x 27 with border; plain (200, 10)
// 40 x 40 without; link (10, 10) 50 x 17; field (10, 50) 200 x 27; other (10, 150) 100 x 20; holder
// beyond the right edge.
inline constexpr ControlLayout kTestControls[] = {
    {"key", ControlKind::PictureBox, 1500, 1500, 562, 412, nullptr, nullptr, nullptr, nullptr, Border::Single,
     "a key", 0, nullptr, nullptr},
    {"plain", ControlKind::PictureBox, 3000, 150, 600, 600, nullptr, nullptr, nullptr, nullptr, Border::None,
     nullptr, 0, nullptr, nullptr},
    {"link", ControlKind::Label, 150, 150, 750, 255, "链接", "#FF8000", nullptr, nullptr, Border::None,
     nullptr, 0, nullptr, nullptr},
    {"field", ControlKind::TextBox, 150, 750, 3000, 405, "", "#FFFFFF", "#000000", nullptr, Border::Single,
     nullptr, 0, nullptr, &kFieldSettings},
    {"other", ControlKind::TextBox, 150, 2250, 1500, 300, "", nullptr, nullptr, nullptr, Border::Single,
     nullptr, 0, nullptr, &kOtherSettings},
    {"holder", ControlKind::PictureBox, 4800, 0, 375, 255, nullptr, nullptr, nullptr, nullptr, Border::Single,
     nullptr, 0, nullptr, nullptr},
    {"tick", ControlKind::Timer, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, Border::None, nullptr, 1500,
     nullptr, nullptr},
};

inline constexpr FormLayout kTestWindow{"Test", "测试",    900,     600,     4500,
                                        3000,   "#102030", nullptr, nullptr, kTestControls};
inline constexpr FormLayout kOtherWindow{"Other", "另一个", 1500,    1500,    1500,
                                         1500,    nullptr,  nullptr, nullptr, {}};

// Records every outside effect instead of showing or starting anything.
struct Recorder final : MessageBoxPort, ProgramStartPort {
    QStringList log;
    ScopedSystemPorts ports{
        SystemPorts{this, this, [this] { log << "end now"; }, [this] { log << "last window unloaded"; }}};

    void showMessage(const QString& text, const QString& title) override {
        log << "message " + title + ": " + text;
    }
    bool startProgram(const QString& commandLine, int windowStyle) override {
        log << QStringLiteral("start %1 %2").arg(commandLine).arg(windowStyle);
        return true;
    }
    bool openTarget(const QString& target) override {
        log << "open " + target;
        return true;
    }
};

}  // namespace zolt::testing
