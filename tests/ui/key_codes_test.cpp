// Every character code from 0 to 65535 typed into the display field of both windows on screen: only the
// codes of the key table act; every other one leaves the display, the calculation and the screen alone.

#include "input/key_table.h"
#include "tests/ui/program_fixture.h"
#include "tests/ui/typed_character.h"

using namespace zolt;
using namespace zolt::testing;
using namespace zolt::controls::frmmain;
using namespace zolt::controls::jjjm;

class KeyCodesTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void onlyTheTableCodesAct_data() {
        QTest::addColumn<bool>("simple");
        QTest::newRow("standard window") << false;
        QTest::newRow("simple window") << true;
    }
    void onlyTheTableCodesAct() {
        QFETCH(bool, simple);
        CalculatorForm& window = simple ? static_cast<CalculatorForm&>(program->simple()) : program->main();
        QVERIFY(showAndWait(window));
        type(window, "1.5+2");
        QWidget* edit = field(window);
        const CalcState before = window.calculation();

        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const auto c = static_cast<char16_t>(code);
            if (isBound(c)) continue;
            typeCharacter(edit, c);
            if (display(window) != "2" || !(window.calculation() == before))
                QFAIL(qPrintable(QStringLiteral("code %1 acted").arg(unsigned(code))));
        }
        QCOMPARE(static_cast<QLineEdit*>(edit)->text(), QStringLiteral("2"));
        QVERIFY(window.isLoaded());
        QVERIFY(edit->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(outside.take(), QStringList{});

        // The table's codes still act through the same path.
        for (const char16_t c : {u'*', u'3', char16_t{13}}) typeCharacter(edit, c);
        QCOMPARE(display(window), QStringLiteral(" 10.5"));
    }
};

QTEST_MAIN(KeyCodesTest)
#include "key_codes_test.moc"
