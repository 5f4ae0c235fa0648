// The windows as their descriptions build them: every dynamic property a .ui file gives a widget
// is one the program reads, and every one the program reads is given somewhere.
#include "forms/design_properties.h"
#include "tests/windows/windows_test_case.h"

#include <QSet>
#include <QtTest>

using namespace windows_testing;

namespace {

QSet<QByteArray> declaredProperties()
{
    QSet<QByteArray> names;
    for (const char *name : forms::designProperties)
        names.insert(name);
    return names;
}

// The dynamic properties of `window` and its widgets, less Qt's own ("_q_" names).
QMultiMap<QByteArray, QString> dynamicProperties(QWidget &window)
{
    QMultiMap<QByteArray, QString> found;
    QWidgetList widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (const QWidget *widget : widgets) {
        for (const QByteArray &name : widget->dynamicPropertyNames()) {
            if (!name.startsWith("_q_"))
                found.insert(name, widget->objectName());
        }
    }
    return found;
}

} // namespace

class DescriptionTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void everyDynamicPropertyIsRead();
};

void DescriptionTest::everyDynamicPropertyIsRead()
{
    QMultiMap<QByteArray, QString> given;
    for (const Window window : {Window::Menu, Window::PartA, Window::PartB})
        given.unite(dynamicProperties(program().window(window)));

    const QSet<QByteArray> declared = declaredProperties();
    QStringList unknown;
    for (auto property = given.cbegin(); property != given.cend(); ++property) {
        if (!declared.contains(property.key()))
            unknown << QStringLiteral("%1 on %2")
                           .arg(QString::fromLatin1(property.key()), property.value());
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));

    QStringList unused;
    for (const QByteArray &name : declared) {
        if (!given.contains(name))
            unused << QString::fromLatin1(name);
    }
    QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QStringLiteral(", "))));
}

QTEST_MAIN(DescriptionTest)
#include "tst_description.moc"
