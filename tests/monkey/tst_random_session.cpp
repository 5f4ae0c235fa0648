// A seeded random session of mouse and keyboard input over every window of the program. It
// prints its seed; the same seed replays the same session:
//   tst_random_session -seed 1234 [-actions 5000]
// or RANDOM_SESSION_SEED=1234 RANDOM_SESSION_ACTIONS=5000 in the environment (for ctest).
#include "app/program_set_up.h"
#include "tests/monkey/random_session.h"

#include <QApplication>
#include <QtTest>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>

namespace {

// Enough to meet every window many times over, and well under a minute under the sanitizers.
constexpr long defaultActions = 4000;

struct Settings
{
    std::uint64_t seed = 0;
    long actions = defaultActions;
};

Settings settings;

QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform says each time that it cannot raise a window or grab the keyboard; that
// is the platform's own limit, and thousands of such lines would bury the session's own.
void withoutPlatformLimits(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtTestHandler(type, context, text);
}

std::optional<std::uint64_t> number(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// Takes the session's own options out of the arguments and leaves Qt Test's.
Settings readSettings(QStringList &arguments)
{
    Settings read;
    read.seed = std::random_device{}();
    if (const auto seed = number(qEnvironmentVariable("RANDOM_SESSION_SEED")))
        read.seed = *seed;
    if (const auto actions = number(qEnvironmentVariable("RANDOM_SESSION_ACTIONS")))
        read.actions = static_cast<long>(*actions);
    for (qsizetype i = 1; i + 1 < arguments.size();) {
        const QString option = arguments[i];
        const std::optional<std::uint64_t> value = number(arguments[i + 1]);
        if ((option != QLatin1String("-seed") && option != QLatin1String("-actions")) || !value) {
            ++i;
            continue;
        }
        if (option == QLatin1String("-seed"))
            read.seed = *value;
        else
            read.actions = static_cast<long>(*value);
        arguments.remove(i, 2);
    }
    return read;
}

} // namespace

class RandomSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void survivesRandomInput();
};

void RandomSessionTest::initTestCase()
{
    setUpProgram(*qApp);
    // As in main.cpp: hiding a test window must never end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    qtTestHandler = qInstallMessageHandler(withoutPlatformLimits);
}

void RandomSessionTest::survivesRandomInput()
{
    qInfo("random session: seed %llu, %ld actions (replay: -seed %llu -actions %ld)",
          static_cast<unsigned long long>(settings.seed), settings.actions,
          static_cast<unsigned long long>(settings.seed), settings.actions);
    monkey::RandomSession session(settings.seed, settings.actions);
    const QString failure = session.run();
    qInfo("%s", qPrintable(session.summary()));
    // Whole, since Qt Test cuts a long failure message short.
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    QVERIFY2(failure.isEmpty(), "the random session failed (above)");
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    settings = readSettings(arguments);
    RandomSessionTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_random_session.moc"
