// Times the window's file list and how soon the window is on screen:
//   window_bench filelist FOLDER ROUNDS   a file list (mask *.txt) re-reading FOLDER; median
//                                         refresh in ms, of wall-clock and of CPU time, and slowest
//   window_bench enter FOLDER ROUNDS      the main window's input folder list entering FOLDER from
//                                         the folder above, the output side following; median
//                                         time of the entry, of wall-clock and of CPU time
//   window_bench compare ROUNDS [BEFORE]  starts a minimal Qt Widgets window (one label) and the
//                                         Cuesmith window in turn, ROUNDS each, each in a fresh
//                                         process; median time from launch until the window is
//                                         exposed, and the ratio; and the median CPU time of the
//                                         process's main thread until then, which a busy machine
//                                         inflates less. BEFORE, another build's window_bench
//                                         of this source, starts its Cuesmith window in the
//                                         same turns.
//   window_bench map minimal|cuesmith LAUNCH_NS   one such process (compare starts these)
// Needs a display for compare (run under xvfb-run); filelist and enter run offscreen.

#include "platform/TApplication.h"
#include "platform/TFileListBox.h"
#include "ui/ProgramStart.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace cuesmith;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The time this thread has run, which a busy machine's other work does not inflate.
double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

int FileList(int argc, char** argv, const char* folder, int rounds)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFileListBox list;
    list.SetMask(QStringLiteral("*.txt"));
    list.SetLocalDirectory(folder);
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        list.Update();
        cpuTimes.push_back(ThreadCpuMilliseconds() - cpuStart);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    std::printf("file list of %d names: refresh median %.2f ms (CPU time %.2f ms), slowest %.2f ms (%d rounds)\n",
                list.count(), Median(times), Median(cpuTimes), *std::max_element(times.begin(), times.end()), rounds);
    return 0;
}

// The main window's input folder list entering folder from the folder above it, the output side
// following, as a user's double click does: median time of the entry, all four lists shown anew.
int EnterFolder(char** argv, const QByteArray& folder, int rounds)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int programArgc = 1;
    StartProgram(programArgc, argv);
    const QByteArray above = folder.left(folder.lastIndexOf('/'));
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < rounds; ++i) {
        FormCuesmith->DirectoryListBoxInput->SetLocalDirectory(above);
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        FormCuesmith->DirectoryListBoxInput->SetLocalDirectory(folder);
        cpuTimes.push_back(ThreadCpuMilliseconds() - cpuStart);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    std::printf("the window entering a folder of %d files: median %.2f ms (CPU time %.2f ms), slowest %.2f ms (%d rounds)\n",
                FormCuesmith->FileListBoxOutput->count(), Median(times), Median(cpuTimes),
                *std::max_element(times.begin(), times.end()), rounds);
    return 0;
}

// Quits once the window is exposed and prints the time since launch and the thread's CPU time.
class ExposeWatch final : public QObject {
public:
    explicit ExposeWatch(Clock::time_point launch) : launch_(launch) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // In whole microseconds: the application has set the user's locale, whose decimal comma
            // the bench would not read.
            std::printf("%lld %lld\n", std::llround(Milliseconds(Clock::now() - launch_) * 1e3),
                        std::llround(ThreadCpuMilliseconds() * 1e3));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    Clock::time_point launch_;
};

void Watch(QWidget& window, ExposeWatch& watch)
{
    window.winId();
    window.windowHandle()->installEventFilter(&watch);
}

int Map(int argc, char** argv, const std::string& kind, long long launchNanoseconds)
{
    const Clock::time_point launch{std::chrono::nanoseconds(launchNanoseconds)};
    ExposeWatch watch(launch);
    if (kind == "minimal") {
        QApplication application(argc, argv);
        QWidget window;
        QLabel label(QStringLiteral("Cuesmith"), &window);
        window.resize(312, 439);
        Watch(window, watch);
        window.show();
        return QApplication::exec();
    }
    int programArgc = 1;  // the window's own command line: no FILE
    StartProgram(programArgc, argv);
    Watch(*FormCuesmith, watch);
    return Application.Run();
}

struct Start {
    double Milliseconds;
    double CpuMilliseconds;
};

// One window in a fresh process of program (a window_bench of this source).
Start Launch(const std::string& program, const char* kind)
{
    const std::string launch = std::to_string(Clock::now().time_since_epoch().count());
    char* const args[] = {const_cast<char*>("window_bench"), const_cast<char*>("map"), const_cast<char*>(kind),
                          const_cast<char*>(launch.c_str()), nullptr};
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long microseconds = 0;
    long long cpuMicroseconds = 0;
    if (got <= 0 || std::sscanf(text, "%lld %lld", &microseconds, &cpuMicroseconds) != 2 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the %s window of %s did not come up\n", kind, program.c_str());
        std::exit(1);
    }
    return {microseconds / 1e3, cpuMicroseconds / 1e3};
}

struct Starts {
    std::vector<double> Milliseconds;
    std::vector<double> CpuMilliseconds;

    void Add(const Start& start)
    {
        Milliseconds.push_back(start.Milliseconds);
        CpuMilliseconds.push_back(start.CpuMilliseconds);
    }
};

void PrintAgainstMinimal(const char* name, const Starts& starts, const Starts& minimal)
{
    const double median = Median(starts.Milliseconds);
    const double cpuMedian = Median(starts.CpuMilliseconds);
    std::printf("  %-9s exposed after %.1f ms, ratio %.2f; main thread's CPU time %.1f ms, ratio %.2f\n", name, median,
                median / Median(minimal.Milliseconds), cpuMedian, cpuMedian / Median(minimal.CpuMilliseconds));
}

// before, when not empty, is another build's window_bench of this source, whose Cuesmith window takes
// its turn too.
int Compare(int rounds, const std::string& before)
{
    const std::string self = "/proc/self/exe";
    Starts minimal;
    Starts cuesmith;
    Starts previous;
    for (int i = 0; i < rounds; ++i) {
        minimal.Add(Launch(self, "minimal"));
        cuesmith.Add(Launch(self, "cuesmith"));
        if (!before.empty()) previous.Add(Launch(before, "cuesmith"));
    }
    std::printf("windows exposed after launch, medians of %d alternating runs, against the minimal window:\n", rounds);
    PrintAgainstMinimal("minimal", minimal, minimal);
    PrintAgainstMinimal("Cuesmith", cuesmith, minimal);
    if (!before.empty()) PrintAgainstMinimal("before", previous, minimal);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "filelist" && argc == 4) return FileList(argc, argv, argv[2], std::atoi(argv[3]));
    if (mode == "enter" && argc == 4) return EnterFolder(argv, argv[2], std::atoi(argv[3]));
    if (mode == "compare" && (argc == 3 || argc == 4)) return Compare(std::atoi(argv[2]), argc == 4 ? argv[3] : "");
    if (mode == "map" && argc == 4) return Map(argc, argv, argv[2], std::atoll(argv[3]));
    std::fprintf(stderr, "usage: window_bench filelist FOLDER ROUNDS | enter FOLDER ROUNDS | compare ROUNDS [BEFORE_BENCH]\n");
    return 2;
}
