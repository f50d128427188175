// The windows as a user sees them, beside baseline pictures kept with the tests (the manual shows the same
// pictures): a change of the art, the fonts or the layouts shows here as a picture that differs. When a
// change of the look is meant, the baselines are written anew, once and on purpose:
//     ZOLT_UPDATE_BASELINES=1 ctest --test-dir build -R assets_look
// A window that differs is saved beside the temporary directory's other renderings, to be looked at.

#include <QDir>
#include <QtTest>

#include "assets/layouts.h"
#include "assets/resources.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/ports.h"
#include "platform/qt/qt_access.h"

using namespace zolt;

Q_DECLARE_METATYPE(const zolt::FormLayout*)

namespace {

// Pixels whose channels differ by more than a rounding's worth, in a rendering against its baseline.
int differingPixels(const QImage& shown, const QImage& baseline) {
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = baseline.pixelColor(x, y);
            if (qAbs(a.red() - b.red()) > 8 || qAbs(a.green() - b.green()) > 8 ||
                qAbs(a.blue() - b.blue()) > 8)
                ++differing;
        }
    }
    return differing;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

    ScopedSystemPorts ports_{SystemPorts{nullptr, nullptr, [] { QFAIL("ended"); }, [] {}}};

private slots:
    void initTestCase() { QVERIFY(installResources(kResources)); }

    void windowsAsTheyShow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<const FormLayout*>("layout");
        QTest::addColumn<QString>("display");  // shown in the display field, if the window has one
        QTest::newRow("splash") << "splash" << &frmheadLayout << "";
        QTest::newRow("standard") << "standard" << &frmmainLayout << " 3.141593";
        QTest::newRow("simple") << "simple" << &jjjmLayout << " 1.4142135623731";
        QTest::newRow("about") << "about" << &frmaboutLayout << "";
    }
    void windowsAsTheyShow() {
        QFETCH(QString, name);
        QFETCH(const FormLayout*, layout);
        QFETCH(QString, display);
        Form form(*layout);
        form.show();
        if (!display.isEmpty()) form.textBox(controls::calculator::sr).setText(display.toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(form)));
        const QImage shown = nativeWidget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QString path = QStringLiteral(ZOLT_BASELINES "/%1.png").arg(name);
        if (qEnvironmentVariableIsSet("ZOLT_UPDATE_BASELINES")) {
            QVERIFY(shown.save(path));
            qInfo("wrote %s", qPrintable(path));
            return;
        }
        const QImage baseline = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!baseline.isNull(), qPrintable("no baseline " + path));
        QCOMPARE(shown.size(), baseline.size());
        const int differing = differingPixels(shown, baseline);
        if (differing != 0) {
            const QString saved = QDir::temp().filePath("zolt-look-" + name + ".png");
            shown.save(saved);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2; the window as shown: %3")
                                 .arg(differing)
                                 .arg(path, saved)));
        }
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
