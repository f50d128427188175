// The behaviour rows (tests/support/behaviour_steps.h) on Qt's offscreen platform: the pointer and the keys
// through Qt's event delivery, as a user's would come; the timers on the test's clock.

#include "tests/ui/qt_driver.h"

using namespace zolt;
using namespace zolt::testing;

class BehaviourTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < compiledRows().size(); ++i)
            QTest::newRow(rowName(compiledRows()[i].name).c_str()) << int(i);
    }
    void rows() {
        QFETCH(int, row);
        restart();
        program.reset();
        Program fresh;
        QtDriver driver(outside, clock);
        const std::string failure = runBehaviour(compiledRows()[std::size_t(row)], fresh, driver, false);
        QVERIFY2(failure.empty(), failure.c_str());
    }
};

QTEST_MAIN(BehaviourTest)
#include "behaviour_test.moc"
