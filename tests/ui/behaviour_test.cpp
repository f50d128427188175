// The behaviour rows (tests/support/behaviour.cpp) on Qt's offscreen platform: the pointer and the keys
// through Qt's event delivery, as a user's would come.

#include "tests/support/behaviour.h"
#include "tests/ui/program_fixture.h"

using namespace zolt;
using namespace zolt::testing;

namespace {

Qt::MouseButton qtButton(int button) {
    return button == kRightButton    ? Qt::RightButton
           : button == kMiddleButton ? Qt::MiddleButton
                                     : Qt::LeftButton;
}

class QtDriver final : public BehaviourDriver {
public:
    explicit QtDriver(Recorder& outside) : outside_(outside) {}

    bool show(Form& window) override {
        window.show();
        return waitShown(window);
    }
    bool waitShown(Form& window) override { return QTest::qWaitForWindowExposed(nativeWidget(window)); }
    void press(Form& window, int x, int y, int button) override {
        QTest::mouseMove(nativeWidget(window), QPoint(x, y));
        QTest::mousePress(nativeWidget(window), qtButton(button), {}, QPoint(x, y));
    }
    void moveTo(Form& window, int x, int y) override { QTest::mouseMove(nativeWidget(window), QPoint(x, y)); }
    void release(Form& window, int x, int y, int button) override {
        QTest::mouseRelease(nativeWidget(window), qtButton(button), {}, QPoint(x, y));
    }
    void type(Form& window, std::string_view keys) override {
        ProgramFixture::type(window, QString::fromUtf8(keys.data(), qsizetype(keys.size())));
    }
    std::string display(Form& window) override {
        return static_cast<QLineEdit*>(ProgramFixture::field(window))->text().toStdString();
    }
    ScreenPlace place(Form& window) override {
        const QRect geometry = nativeWidget(window)->geometry();
        return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }
    std::vector<std::string> takeOutside() override {
        QCoreApplication::processEvents();  // the end-of-program check of a handler's unload
        return outside_.outside.take();
    }

private:
    Recorder& outside_;
};

}  // namespace

class BehaviourTest : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < behaviourRows().size(); ++i)
            QTest::newRow(rowName(behaviourRows()[i]).c_str()) << int(i);
    }
    void rows() {
        QFETCH(int, row);
        restart();
        QtDriver driver(outside);
        const std::string failure = runBehaviour(behaviourRows()[std::size_t(row)], *program, driver, false);
        program.reset();
        QVERIFY2(failure.empty(), failure.c_str());
    }
};

QTEST_MAIN(BehaviourTest)
#include "behaviour_test.moc"
