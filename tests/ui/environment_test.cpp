// The windows show the same texts and messages whatever the environment: environments_test.sh runs this
// in the C locale, in one with a decimal comma, without a usable home directory and without a session bus.
// ZOLT_EXPECT_DECIMAL_POINT, when set, is the C library's decimal point the run must have taken on.

#include <clocale>

#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class EnvironmentTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    // Starts the program and moves the test's clock by the head window's Timer1 interval. It then
    // waits for the main window to be exposed and discards whatever start-up recorded.
    void init() {
        program = std::make_unique<Program>();
        program->start();
        tick(program->head().timer(controls::frmhead::Timer1));
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->main())));
        outside.take();
    }
    void cleanup() { program.reset(); }

    void localeTookEffect() {
        const QByteArray expected = qgetenv("ZOLT_EXPECT_DECIMAL_POINT");
        // Only runs that set ZOLT_EXPECT_DECIMAL_POINT check it; an unset or empty value skips.
        if (expected.isEmpty()) QSKIP("no locale asked for");
        // The decimal point the C library reports once the program has started must be the
        // expected one.
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), expected);
    }

    // Each row gives the keys typed into the standard window, the exact display text, and the
    // messages recorded. "7/0\r", for example, leaves " 0" and records one message.
    void sameTexts_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("square") << "1.5p"
                                << "2.25" << QStringList{};
        QTest::newRow("third") << "1/3\r"
                               << " 0.3333333" << QStringList{};
        QTest::newRow("root fitted to the display") << "2k"
                                                    << " 1.41421356237" << QStringList{};
        QTest::newRow("sign") << ".5 "
                              << "-0.5" << QStringList{};
        QTest::newRow("exponent form") << "123456789+1\r"
                                       << " 1.234568E+08" << QStringList{};
        QTest::newRow("chain from the shown result") << "1/3\r*3\r"
                                                     << " 0.9999999" << QStringList{};
        QTest::newRow("zero divisor") << "7/0\r"
                                      << " 0" << QStringList{"Zolt计算器: ZOLT提示您：除数不能为0！"};
    }
    void sameTexts() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QStringList, messages);
        type(program->main(), keys);
        // The qualifier is needed because QFETCH declared a local named display that hides the
        // fixture's function. That function also stops the run if the field and the calculator's
        // own text differ.
        QCOMPARE(ProgramFixture::display(program->main()), display);
        QCOMPARE(outside.take(), messages);

        // "m" opens the simple window, which must give the same " 2.25"-style result for 1.5p in
        // this environment too.
        type(program->main(), "m");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(program->simple())));
        type(program->simple(), "1.5p");
        QCOMPARE(ProgramFixture::display(program->simple()), QStringLiteral("2.25"));
    }
};

QTEST_MAIN(EnvironmentTest)
#include "environment_test.moc"
