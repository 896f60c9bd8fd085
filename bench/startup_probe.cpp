// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the current X display and measures how long its top-level window takes to
// be mapped and painted, and how much memory the program holds once it has settled.
//
// Usage: velmora-startup-probe [--label NAME] [--settle-ms N] [--timeout-ms N] PROGRAM [ARG...]
// Prints one line:
//   label=NAME map_ms=T ready_ms=T cpu_ms=T rss_kb=N anon_kb=N file_kb=N shmem_kb=N
//
// Both times run from the moment just before the program's exec. "map" is the MapNotify of its
// top-level window, seen on the root window (without a window manager the program maps the window
// itself, straight under the root). "ready" is the first moment at which most of the window's
// pixels differ from what the screen showed there before the program started: the window has no
// background of its own, so this is when its first painted frame reached the screen. "cpu" is
// the processor time the program's threads had used by then. The memory figures are those of
// /proc/PID/status after the program has run on for the settling time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct Options {
    std::string label;
    int settleMs = 1000;
    int timeoutMs = 10000;
    char **command = nullptr;
};

struct Memory {
    long rssKb = -1, anonKb = -1, fileKb = -1, shmemKb = -1;
};

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const std::string &label, const std::string &why) {
    std::fprintf(stderr, "velmora-startup-probe: %s: %s\n", label.c_str(), why.c_str());
    std::exit(1);
}

std::optional<Options> ParseOptions(int argc, char **argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::string_view(argv[i]).starts_with("--"); ++i) {
        const std::string_view option = argv[i];
        if (option == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const char *value = argv[++i];
        if (option == "--label")
            options.label = value;
        else if (option == "--settle-ms")
            options.settleMs = std::atoi(value);
        else if (option == "--timeout-ms")
            options.timeoutMs = std::atoi(value);
        else
            return std::nullopt;
    }
    if (i >= argc || options.settleMs < 0 || options.timeoutMs <= 0)
        return std::nullopt;
    options.command = argv + i;
    if (options.label.empty()) {
        const std::string_view program = argv[i];
        const auto slash = program.rfind('/');
        options.label
            = std::string(slash == std::string_view::npos ? program : program.substr(slash + 1));
    }
    return options;
}

// Errors from windows that vanish while they are looked at (a program that exits early) are
// expected: they are noted, not fatal.
bool xErrorSeen = false;
int NoteXError(Display *, XErrorEvent *) {
    xErrorSeen = true;
    return 0;
}

// The process id a window says it belongs to, or -1 when it does not say.
long WindowPid(Display *display, Window window) {
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
            &items, &remaining, &data)
            == Success
        && type == XA_CARDINAL && format == 32 && items == 1)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// Waits for the next X event, at most until the deadline and never long, so that the caller
// notices a program that ends before it maps its window. False when no event came.
bool NextEvent(Display *display, double deadlineMs, XEvent &event) {
    const double waitUntilMs = std::min(deadlineMs, NowMs() + 20.0);
    while (XPending(display) == 0) {
        const double leftMs = waitUntilMs - NowMs();
        if (leftMs <= 0)
            return false;
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, long(leftMs * 1000) + 1};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
}

bool ProgramEnded(pid_t pid, int &status) {
    return waitpid(pid, &status, WNOHANG) == pid;
}

// The share of the window's pixels that differ from the screen as it was before the program.
double ChangedShare(const XImage &before, int left, int top, const XImage &now) {
    const int bytes = now.bits_per_pixel / 8;
    long changed = 0, total = 0;
    for (int y = 0; y < now.height; ++y) {
        const int screenY = top + y;
        if (screenY < 0 || screenY >= before.height)
            continue;
        const char *nowRow = now.data + long(y) * now.bytes_per_line;
        const char *beforeRow = before.data + long(screenY) * before.bytes_per_line;
        for (int x = 0; x < now.width; ++x) {
            const int screenX = left + x;
            if (screenX < 0 || screenX >= before.width)
                continue;
            ++total;
            changed += std::memcmp(nowRow + x * bytes, beforeRow + screenX * bytes, bytes) != 0;
        }
    }
    return total ? double(changed) / double(total) : 0.0;
}

// The processor time all threads of the program have run so far, from the scheduler's own
// nanosecond counts: steadier than wall time on a busy machine, so it shows where time goes.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *directory = opendir(tasks.c_str());
    if (!directory)
        return -1;
    double ns = 0;
    while (const dirent *entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpuNs = 0;
        if (schedstat >> onCpuNs)
            ns += onCpuNs;
    }
    closedir(directory);
    return ns / 1e6;
}

Memory ReadMemory(pid_t pid) {
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::pair<std::string_view, long Memory::*> fields[] = {
        {"VmRSS:", &Memory::rssKb},
        {"RssAnon:", &Memory::anonKb},
        {"RssFile:", &Memory::fileKb},
        {"RssShmem:", &Memory::shmemKb},
    };
    for (std::string line; std::getline(status, line);) {
        for (const auto &[key, field] : fields) {
            if (line.starts_with(key))
                memory.*field = std::atol(line.c_str() + key.size());
        }
    }
    return memory;
}

// SIGTERM, then SIGKILL if the program is still there after a while.
void EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char **argv) {
    const std::optional<Options> parsed = ParseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
            "usage: velmora-startup-probe [--label NAME] [--settle-ms N] "
            "[--timeout-ms N] PROGRAM [ARG...]\n");
        return 2;
    }
    const Options &options = *parsed;

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        Fail(options.label, "cannot open the X display");
    XSetErrorHandler(NoteXError);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes rootAttributes{};
    XGetWindowAttributes(display, root, &rootAttributes);
    XImage *before = XGetImage(display, root, 0, 0, unsigned(rootAttributes.width),
        unsigned(rootAttributes.height), AllPlanes, ZPixmap);
    if (!before || before->bits_per_pixel % 8 != 0)
        Fail(options.label, "cannot read the screen");
    // Watching the root's children before the program exists, so that no map can be missed.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The child notes the time just before its exec in memory shared with us, and reports a
    // failed exec through a pipe that a successful one closes.
    auto *startMs = static_cast<double *>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    int execPipe[2];
    if (startMs == MAP_FAILED || pipe2(execPipe, O_CLOEXEC) != 0)
        Fail(options.label, std::strerror(errno));
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        Fail(options.label, std::strerror(errno));
    if (pid == 0) {
        close(execPipe[0]);
        // The program's own output goes where our diagnostics go, so our standard output holds
        // only measurements.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        *startMs = NowMs();
        execvp(options.command[0], options.command);
        const int error = errno;
        ssize_t written = write(execPipe[1], &error, sizeof error);
        (void)written;
        _exit(127);
    }
    close(execPipe[1]);
    int execError = 0;
    ssize_t got;
    do {
        got = read(execPipe[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(execPipe[0]);
    if (got > 0) {
        waitpid(pid, nullptr, 0);
        Fail(options.label,
            std::string("cannot start ") + options.command[0] + ": " + std::strerror(execError));
    }

    const double deadline = *startMs + options.timeoutMs;
    Window window = None;
    double mapMs = 0;
    int status = 0;
    while (window == None) {
        XEvent event;
        if (!NextEvent(display, deadline, event)) {
            if (ProgramEnded(pid, status))
                Fail(options.label, "the program ended before mapping a window");
            if (NowMs() >= deadline) {
                EndProgram(pid);
                Fail(options.label, "no window mapped in time");
            }
            continue;
        }
        if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
            continue;
        const double seenMs = NowMs();
        const long owner = WindowPid(display, event.xmap.window);
        if (owner == pid || owner == -1) {
            window = event.xmap.window;
            mapMs = seenMs - *startMs;
        }
    }

    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int screenLeft = 0, screenTop = 0;
    Window child = None;
    XTranslateCoordinates(display, window, root, 0, 0, &screenLeft, &screenTop, &child);
    double readyMs = -1;
    double cpuMs = -1;
    while (NowMs() < deadline) {
        xErrorSeen = false;
        XImage *now = XGetImage(display, window, 0, 0, unsigned(attributes.width),
            unsigned(attributes.height), AllPlanes, ZPixmap);
        const double seenMs = NowMs();
        if (now && !xErrorSeen && now->bits_per_pixel == before->bits_per_pixel) {
            const double share = ChangedShare(*before, screenLeft, screenTop, *now);
            XDestroyImage(now);
            if (share >= 0.5) {
                readyMs = seenMs - *startMs;
                cpuMs = CpuMs(pid);
                break;
            }
        } else if (now) {
            XDestroyImage(now);
        }
        if (ProgramEnded(pid, status))
            Fail(options.label, "the program ended before painting its window");
        usleep(250);
    }
    if (readyMs < 0) {
        EndProgram(pid);
        Fail(options.label, "the window was not painted in time");
    }

    usleep(useconds_t(options.settleMs) * 1000);
    const Memory memory = ReadMemory(pid);
    EndProgram(pid);
    // The next measurement compares against the screen without this window: wait until the
    // server has taken it away.
    const double goneDeadline = NowMs() + 2000;
    for (bool gone = false; !gone && NowMs() < goneDeadline;) {
        XEvent event;
        gone = NextEvent(display, goneDeadline, event)
            && ((event.type == UnmapNotify && event.xunmap.window == window)
                || (event.type == DestroyNotify && event.xdestroywindow.window == window));
    }
    XDestroyImage(before);
    XCloseDisplay(display);

    std::printf("label=%s map_ms=%.2f ready_ms=%.2f cpu_ms=%.2f rss_kb=%ld anon_kb=%ld "
                "file_kb=%ld shmem_kb=%ld\n",
        options.label.c_str(), mapMs, readyMs, cpuMs, memory.rssKb, memory.anonKb, memory.fileKb,
        memory.shmemKb);
    return 0;
}
