/*
 * A Qt timer, started with every application object, checks every 50 ms for an active modal
 * widget; unless the test has declared it expects boxes, it prints the box's title and any message
 * text, then ends the process with a failure code.
 */
#include "modal_guard.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zolt::testing {

namespace {

bool modalBoxesExpected = false;

void failOnUnexpectedModalBox() {
    // A QCoreApplication that is not a QApplication has no widgets, so the check passes there.
    if (modalBoxesExpected || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    QString text = modal->windowTitle();
    if (const auto* box = qobject_cast<QMessageBox*>(modal)) text += ": " + box->text();
    std::fprintf(stderr, "FAIL: a modal box opened that the test did not expect: %s\n", qPrintable(text));
    std::fflush(nullptr);
    // _Exit ends the process without unwinding out of the modal loop; stderr was flushed just
    // before so the message survives.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void installModalGuard() {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, failOnUnexpectedModalBox);
    timer->start();
}

void expectModalBoxes(bool expected) {
    modalBoxesExpected = expected;
}

}  // namespace zolt::testing

static void installModalGuardAtStart() {
    zolt::testing::installModalGuard();
}
Q_COREAPP_STARTUP_FUNCTION(installModalGuardAtStart)
