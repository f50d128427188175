// Which window system the program asks Qt for: the X11 one through XWayland on a Wayland desktop, so that
// its windows open where they are laid out, and never against the user's own choice.

#include <QtTest>

#include "platform/qt/display_platform.h"

using namespace zolt;

class DisplayPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data() {
        QTest::addColumn<QString>("qpa");  // "-" for a variable that is not set
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Wayland with XWayland") << "-"
                                               << "wayland-0"
                                               << ":0"
                                               << "xcb";
        QTest::newRow("Wayland without XWayland") << "-"
                                                  << "wayland-0"
                                                  << "-"
                                                  << "";
        QTest::newRow("X11 alone") << "-"
                                   << "-"
                                   << ":0"
                                   << "";
        QTest::newRow("no display") << "-"
                                    << "-"
                                    << "-"
                                    << "";
        QTest::newRow("the user chose Wayland") << "wayland"
                                                << "wayland-0"
                                                << ":0"
                                                << "";
        QTest::newRow("the user chose offscreen") << "offscreen"
                                                  << "wayland-0"
                                                  << ":0"
                                                  << "";
        QTest::newRow("empty variables count as unset") << ""
                                                        << ""
                                                        << ":0"
                                                        << "";
        QTest::newRow("an empty choice is no choice") << ""
                                                      << "wayland-0"
                                                      << ":0"
                                                      << "xcb";
    }
    void choice() {
        QFETCH(QString, qpa);
        QFETCH(QString, wayland);
        QFETCH(QString, x11);
        QFETCH(QString, chosen);
        const QByteArray values[] = {qpa.toUtf8(), wayland.toUtf8(), x11.toUtf8()};
        auto value = [](const QByteArray& text) { return text == "-" ? nullptr : text.constData(); };
        const std::string platform =
            preferredPlatform({value(values[0]), value(values[1]), value(values[2])});
        QCOMPARE(QString::fromStdString(platform), chosen);
    }

    // Without a session bus the calculator starts none: the bus library's own start would leave a bus
    // running for the display after the calculator ends. A bus that exists is used.
    void sessionBus_data() {
        QTest::addColumn<QString>("address");  // "-" for a variable that is not set
        QTest::addColumn<bool>("runtimeBus");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a bus given") << "unix:path=/run/user/1000/bus" << false << "";
        QTest::newRow("the user's bus at its usual place") << "-" << true << "";
        QTest::newRow("no bus at all") << "-" << false << "disabled:";
        QTest::newRow("an empty address is none") << "" << false << "disabled:";
    }
    void sessionBus() {
        QFETCH(QString, address);
        QFETCH(bool, runtimeBus);
        QFETCH(QString, chosen);
        const QByteArray value = address.toUtf8();
        const std::string set = sessionBusAddress(address == "-" ? nullptr : value.constData(), runtimeBus);
        QCOMPARE(QString::fromStdString(set), chosen);
    }

    void chooseSessionBusReadsTheRuntimeDirectory() {
        QTemporaryDir dir;
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
        chooseSessionBus();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
    }

    // The choice lands in the process's environment, where the application object will read it.
    void choosePlatformSetsTheVariable() {
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("DISPLAY", ":0");
        choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    }
};

QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "display_platform_test.moc"
