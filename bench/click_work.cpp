// The work behind one click on "Узнать результат", timed with Google Benchmark: reading a typed
// number, judging a full part A answer sheet, and the part A window's own check followed by its
// reset. Google Benchmark's table goes to standard error; the figures against their goals go to
// standard output as rows of the table scripts/bench.sh prints. Google Benchmark's own options
// (--benchmark_filter, --benchmark_min_time, --benchmark_repetitions) apply.
#include "app/program_set_up.h"
#include "automation/window_controls.h"
#include "bench/table_row.h"
#include "part_a/Unit1.h"
#include "part_a/answer_key.h"
#include "scoring/whole_number.h"
#include "tests/support/right_answers.h"

#include <QApplication>
#include <QLineEdit>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char readingName[] = "readWholeNumber/each text in turn";
constexpr char judgingName[] = "part_a::judge/right sheet";
constexpr char windowCheckName[] = "TForm1/check";
constexpr char windowResetName[] = "TForm1/reset";

// Typed answers the reading rule meets: accepted forms, rejected ones and the 32-bit edges.
constexpr std::array<const char *, 13> typedAnswers{
    "4000",  " 4000", "+4000",  "04000",       "$FA0",       "xFA0", "0XFA0",
    "4000 ", "4 000", "4000,0", "-2147483648", "2147483648", ""};

std::u16string toUtf16(const std::string &ascii)
{
    return {ascii.begin(), ascii.end()};
}

void readEachInTurn(benchmark::State &state, const std::vector<std::u16string> &texts)
{
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scoring::readWholeNumber(texts[next]));
        next = next + 1 == texts.size() ? 0 : next + 1;
    }
}

void judgeRightSheet(benchmark::State &state)
{
    const part_a::AnswerSheet sheet = right_answers::partASheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(part_a::judge(sheet));
}

// Sets the part A window's controls to an answer sheet, as the learner would: the reverse of
// the window reading its answers.
class SheetFiller
{
public:
    explicit SheetFiller(const TForm1 &window) : m_controls(window) {}

    void fill(const part_a::AnswerSheet &sheet) const
    {
        const automation::PartAControls &c = m_controls;
        c.groups[0]->setItemIndex(sheet.state);
        c.groups[1]->setItemIndex(sheet.kineticEnergy);
        c.groups[2]->setItemIndex(sheet.ammeter);
        for (std::size_t i = 0; i < c.instruments.size(); ++i)
            c.instruments[i]->setCurrentIndex(sheet.instruments[i]);
        for (std::size_t i = 0; i < c.portraits.size(); ++i)
            c.portraits[i]->setCurrentIndex(sheet.portraits[i]);
        for (std::size_t i = 0; i < c.dielectrics.size(); ++i)
            c.dielectrics[i]->setChecked(sheet.dielectrics[i]);
        for (std::size_t i = 0; i < c.energyChanges.size(); ++i)
            c.energyChanges[i]->setChecked(sheet.energyChanges[i]);
        c.tension->setText(QString::fromStdU16String(sheet.tension));
        for (std::size_t i = 0; i < c.graphs.size(); ++i)
            c.graphs[i]->setChecked(sheet.graphs[i]);
    }

    const automation::ScoreLineControls &score() const { return m_controls.score; }

private:
    automation::PartAControls m_controls;
};

// Which of the two clicks a cycle's figure is.
enum class TimedClick { check, reset };

// Cycles of giving the right answers, "Узнать результат" and "Начать заново", timing one of the
// clicks: giving the answers is the learner's work, not the program's. The events the clicks
// post (repaints above all) are handled after each cycle, untimed, as the program's event loop
// would, so that they do not pile up over the cycles.
void checkAndReset(benchmark::State &state, TForm1 &window, TimedClick timed)
{
    const SheetFiller filler(window);
    const part_a::AnswerSheet sheet = right_answers::partASheet();
    const QLineEdit *count = filler.score().count;
    filler.fill(sheet);
    window.Button1Click();
    if (count->text() != QStringLiteral("9")) {
        state.SkipWithError("the answers given are not the right ones");
        return;
    }
    window.Button3Click();

    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    for (auto _ : state) {
        filler.fill(sheet);
        const Clock::time_point checkStart = Clock::now();
        window.Button1Click();
        const Clock::time_point resetStart = Clock::now();
        window.Button3Click();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(timed == TimedClick::check ? Seconds(resetStart - checkStart).count()
                                                          : Seconds(end - resetStart).count());
        QCoreApplication::processEvents();
    }
}

// Google Benchmark's console table, plus the time per iteration of every benchmark for the goals.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    // The console table goes to standard error, in colour only on a terminal.
    GoalReporter() : ConsoleReporter(isatty(STDERR_FILENO) ? OO_Defaults : OO_Tabular)
    {
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions, the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median))
                m_nanoseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * 1e9 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void printRows() const
    {
        printRow(readingName,
                 "scoring::readWholeNumber, mean over the " + std::to_string(typedAnswers.size()) +
                     " texts",
                 50);
        printRow(judgingName, "part_a::judge, a full right answer sheet", 20'000);
        printRow(windowCheckName, "part A window: \"Узнать результат\" (offscreen)", 20'000);
        printRow(windowResetName, "part A window: \"Начать заново\" after it (offscreen)");
    }

private:
    // Only the benchmarks that ran have a row.
    void printRow(const std::string &benchmark, const std::string &figure,
                  std::optional<double> goalNanoseconds = std::nullopt) const
    {
        const auto found = m_nanoseconds.find(benchmark);
        if (found == m_nanoseconds.end())
            return;
        if (goalNanoseconds)
            bench::printRow(figure, inUnit(found->second), "under " + inUnit(*goalNanoseconds),
                            found->second < *goalNanoseconds);
        else
            bench::printRow(figure, inUnit(found->second));
    }

    static std::string inUnit(double nanoseconds)
    {
        return nanoseconds < 1000 ? bench::measured(nanoseconds, 1, "ns")
                                  : bench::measured(nanoseconds / 1000, 2, "µs");
    }

    std::map<std::string, double> m_nanoseconds;
};

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpProgram(app);
    TForm1 window;
    window.show();

    std::vector<std::u16string> texts;
    for (const char *answer : typedAnswers)
        texts.push_back(toUtf16(answer));
    benchmark::RegisterBenchmark(readingName, readEachInTurn, texts);
    for (const char *answer : typedAnswers) {
        const std::string name = std::string("readWholeNumber/'") + answer + "'";
        benchmark::RegisterBenchmark(name.c_str(), readEachInTurn,
                                     std::vector<std::u16string>{toUtf16(answer)});
    }
    benchmark::RegisterBenchmark(judgingName, judgeRightSheet);
    for (const auto &[name, timed] : {std::pair(windowCheckName, TimedClick::check),
                                      std::pair(windowResetName, TimedClick::reset)}) {
        // A cycle costs far more than the click it times; a short timed total keeps the run short.
        benchmark::RegisterBenchmark(name, checkAndReset, std::ref(window), timed)
            ->UseManualTime()
            ->MinTime(0.1)
            ->Unit(benchmark::kMicrosecond);
    }

    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRows();
    benchmark::Shutdown();
    return 0;
}
