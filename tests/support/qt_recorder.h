#pragma once
// The outside effects recorded (outside_recorder.h), read as Qt Test compares them.

#include <QString>
#include <QStringList>

#include "tests/support/outside_recorder.h"

namespace zolt::testing {

struct Recorder {
    OutsideRecorder outside;
    // What reached outside since the last call.
    QStringList take() {
        QStringList lines;
        for (const std::string& line : outside.take()) lines << QString::fromStdString(line);
        return lines;
    }
};

}  // namespace zolt::testing
