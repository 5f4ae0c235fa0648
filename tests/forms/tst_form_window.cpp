// FormWindow: the frame a window gets from its description, close requests, and which window
// is active as windows come and go.
#include "controls/system_colors.h"
#include "forms/form_window.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QVariant>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

// Where the window's frame, not its client area, is expected to have its top left corner.
constexpr QPoint designedPosition(195, 119);
constexpr QSize clientSize(300, 200);

// What a window's description would give it; the properties are left unset when empty.
struct Design
{
    QString systemBackground;
    int fontPixels = 0;
};

// A window built the way the program's windows are: properties and children first, as setupUi
// leaves them, then setUpFrame().
class TestWindow : public forms::FormWindow
{
public:
    // The labels are members and so exist before this body runs. setUpFrame() comes last because
    // it has to find the properties, the window's font and the children already in place.
    explicit TestWindow(const QString &name, const Design &design = {})
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(clientSize);
        setProperty("designedPosition", designedPosition);
        if (!design.systemBackground.isEmpty())
            setProperty("systemBackground", design.systemBackground);
        if (design.fontPixels > 0)
            setProperty("fontPixels", design.fontPixels);
        // Bold serves as a marker: designedFontHeights() checks that it survives when the height
        // is replaced.
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);

        // Only this label has a height of its own. The label inside it and the plain one have
        // none, which shows whose height they take.
        m_titled.setProperty("fontPixels", 13);
        m_titled.setGeometry(10, 10, 100, 20);
        m_insideTitled.move(0, 0);
        m_plain.setGeometry(10, 50, 100, 20);
        setUpFrame();
    }

    QLabel &titled() { return m_titled; }
    QLabel &insideTitled() { return m_insideTitled; }
    QLabel &plain() { return m_plain; }
    int closeRequests() const { return m_closeRequests; }

protected:
    // Only counts, and does not hide the window, so a test can tell that the request arrived and
    // that nothing else closed the window.
    void closeRequested() override { ++m_closeRequests; }

private:
    // Members are destroyed before the QWidget base and leave their parent as they go, so the
    // parent does not delete them a second time.
    QLabel m_titled{this};
    QLabel m_insideTitled{&m_titled};
    QLabel m_plain{this};
    int m_closeRequests = 0;
};

// The pixel height expected for a size designed at 96 dpi: 11 stays 11 there, and at 120 dpi 11 *
// 120 / 96 = 13.75 becomes 14.
int designedPixels(int pixels, const QWidget &widget)
{
    return static_cast<int>(std::lround(pixels * widget.logicalDpiY() / 96.0));
}

// The window system grants activation some time after it is asked, so the result is only known
// after waiting.
bool showActive(forms::FormWindow &window)
{
    window.showAndActivate();
    return testing_support::waitForWindowActive(&window);
}

} // namespace

// Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two must be
// renamed together.
class FormWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void frameFollowsDesign();
    void systemBackground_data();
    void systemBackground();
    void designedFontHeights();
    void closeRequestIsRefused_data();
    void closeRequestIsRefused();
    void showAndActivateRestores_data();
    void showAndActivateRestores();
    void hidingActiveWindowActivatesPrevious_data();
    void hidingActiveWindowActivatesPrevious();
};

void FormWindowTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void FormWindowTest::frameFollowsDesign()
{
    TestWindow window(QStringLiteral("menu"));
    QCOMPARE(window.minimumSize(), clientSize);
    QCOMPARE(window.maximumSize(), clientSize);

    // The type is a value within the mask, not a single bit, so it is compared after masking off
    // the hints. CustomizeWindowHint turns off the default hints, which leaves the title as the
    // only one of these asked for.
    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));

    // The frame's position is only meaningful once the window is on screen with its frame around
    // it.
    QVERIFY(showActive(window));
    QCOMPARE(window.frameGeometry().topLeft(), designedPosition);
    QCOMPARE(window.size(), clientSize);
    // Equal minimum and maximum sizes must clamp this back to 300 x 200.
    window.resize(clientSize + QSize(50, 50));
    QCOMPARE(window.size(), clientSize);
}

void FormWindowTest::systemBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("warning");

    const QColor standard = QApplication::palette().color(QPalette::Window);
    const QColor highlight = controls::systemColor(controls::SystemColor::ButtonHighlight);
    // If the two colours were the same, the rows could not tell a background that was applied from
    // one that was ignored.
    QVERIFY(standard != highlight);
    QTest::newRow("none") << QString() << standard << QString();
    QTest::newRow("ButtonHighlight") << QStringLiteral("ButtonHighlight") << highlight << QString();
    QTest::newRow("unknown name") << QStringLiteral("clBtnFace") << standard
                                  << QStringLiteral("Unknown system background colour clBtnFace");
}

void FormWindowTest::systemBackground()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(QString, warning);

    // Has to precede the window, whose constructor calls setUpFrame(). An announced warning that
    // never comes fails the test.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    TestWindow window(QStringLiteral("menu"), {name, 0});
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));
    // The pixel at (295, 195) is bare background: the labels reach no further than x = 110 and y =
    // 70.
    QCOMPARE(window.grab().toImage().pixelColor(clientSize.width() - 5, clientSize.height() - 5),
             colour);
}

void FormWindowTest::designedFontHeights()
{
    TestWindow window(QStringLiteral("menu"), {QString(), 11});
    // The window's own 11 passes down to the plain label, while the titled label's 13 replaces it
    // there and passes on to the label inside.
    QCOMPARE(window.font().pixelSize(), designedPixels(11, window));
    QCOMPARE(window.plain().font().pixelSize(), designedPixels(11, window));
    QCOMPARE(window.titled().font().pixelSize(), designedPixels(13, window));
    QCOMPARE(window.insideTitled().font().pixelSize(), designedPixels(13, window));
    // What the description gave besides the height stays.
    QVERIFY(window.titled().font().bold());
    QVERIFY(window.plain().font().bold());
}

void FormWindowTest::closeRequestIsRefused_data()
{
    QTest::addColumn<bool>("fromWindowSystem");
    QTest::newRow("QWidget::close") << false;
    QTest::newRow("window manager's close") << true;
}

void FormWindowTest::closeRequestIsRefused()
{
    QFETCH(bool, fromWindowSystem);

    TestWindow window(QStringLiteral("partA"));
    QVERIFY(showActive(window));
    // windowHandle() exists only once the window has been shown, hence the wait above. Both ways
    // must end in the same single closeRequested() call, with close() returning false.
    const bool closed = fromWindowSystem ? window.windowHandle()->close() : window.close();
    QVERIFY(!closed);
    QCOMPARE(window.closeRequests(), 1);
    QVERIFY(window.isVisible());
}

void FormWindowTest::showAndActivateRestores_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("hidden") << QStringLiteral("hidden");
    QTest::newRow("minimised") << QStringLiteral("minimised");
    QTest::newRow("behind another window") << QStringLiteral("behind");
}

void FormWindowTest::showAndActivateRestores()
{
    QFETCH(QString, state);

    TestWindow window(QStringLiteral("partA"));
    TestWindow menu(QStringLiteral("menu"));
    // The "hidden" row has no branch, as a window that was never shown is already hidden.
    // Minimising is carried out by the window system, so it is waited for.
    if (state == QLatin1String("minimised")) {
        window.showMinimized();
        WAIT_VERIFY(window.isMinimized());
    } else if (state == QLatin1String("behind")) {
        window.show();
    }
    // Activating the menu last puts the other window in the background in all three rows, so the
    // call below has something to change.
    QVERIFY(showActive(menu));

    window.showAndActivate();
    QVERIFY(testing_support::waitForWindowActive(&window));
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void FormWindowTest::hidingActiveWindowActivatesPrevious_data()
{
    // Steps: "+name" shows and activates a window, "-name" hides it.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("active");

    QTest::newRow("test window back to the menu")
        << QStringList{QStringLiteral("+menu"), QStringLiteral("+partA"), QStringLiteral("-partA")}
        << QStringLiteral("menu");
    QTest::newRow("the one active before")
        << QStringList{QStringLiteral("+menu"), QStringLiteral("+partA"), QStringLiteral("+partB"),
                       QStringLiteral("-partB")}
        << QStringLiteral("partA");
    // Part A is hidden while part B is active, so it must no longer be a candidate when part B
    // goes, although it was active more recently than the menu.
    QTest::newRow("skips a hidden window")
        << QStringList{QStringLiteral("+menu"), QStringLiteral("+partA"), QStringLiteral("+partB"),
                       QStringLiteral("-partA"), QStringLiteral("-partB")}
        << QStringLiteral("menu");
    QTest::newRow("hiding an inactive window keeps the active one")
        << QStringList{QStringLiteral("+menu"), QStringLiteral("+partA"), QStringLiteral("-menu")}
        << QStringLiteral("partA");
    QTest::newRow("menu, part A, menu, part B")
        << QStringList{QStringLiteral("+menu"), QStringLiteral("+partA"), QStringLiteral("-partA"),
                       QStringLiteral("+partB"), QStringLiteral("-partB")}
        << QStringLiteral("menu");
}

void FormWindowTest::hidingActiveWindowActivatesPrevious()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, active);

    // All three windows exist from the start but stay unshown until a step names them, so a window
    // never shown must not be chosen either.
    std::map<QString, std::unique_ptr<TestWindow>> windows;
    for (const char *name : {"menu", "partA", "partB"})
        windows[QString::fromLatin1(name)] =
            std::make_unique<TestWindow>(QString::fromLatin1(name));

    for (const QString &step : steps) {
        // The first character is the action and the rest the window's name, so "-partA" hides
        // partA. A name not in the map throws.
        TestWindow &window = *windows.at(step.mid(1));
        if (step.startsWith(QLatin1Char('+')))
            QVERIFY(showActive(window));
        else
            window.hide();
    }
    // Between one window hiding and the next becoming active there may be no active window, and
    // the line below would then use a null pointer.
    WAIT_VERIFY(QApplication::activeWindow());
    QCOMPARE(QApplication::activeWindow()->objectName(), active);
}

QTEST_MAIN(FormWindowTest)
#include "tst_form_window.moc"
