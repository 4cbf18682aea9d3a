// Starts one program and watches, from the X server, for its first window.
//
//   startup_watch SETTLE_SECONDS TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
//
// The program is started directly (fork and exec, with this process's
// environment; no shell in between). Prints one line:
//
//   MILLISECONDS PEAK_KIB CPU_MILLISECONDS
//
// the time from just before the fork to the arrival of the first map of a
// top-level window of the program (not a pop-up: override-redirect maps are
// skipped), the program's peak resident memory (VmHWM) SETTLE_SECONDS after
// that map, and the processor time its threads had used when the map arrived
// (the rest of the first figure is time spent waiting). The program is then
// killed. Exit status 1 when the program ends or shows nothing within
// TIMEOUT_SECONDS.
//
// The watcher listens on the root window, so it is meant for a display where no
// window manager runs: a top-level window is then a child of the root, and its
// map reaches the root's substructure listeners.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The process id a window declares (_NET_WM_PID), or -1 when it declares none.
long windowPid(Display *display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data)
            == Success
        && data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = long(*reinterpret_cast<unsigned long *>(data));
    }
    if (data != nullptr)
        XFree(data);
    return pid;
}

// A window that went away before its property was read makes Xlib report an
// error; that window is simply not the one looked for.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

long peakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Processor time used so far by all threads of a process, in milliseconds.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *folder = opendir(tasks.c_str());
    if (folder == nullptr)
        return -1;
    double total = 0;
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + '/' + entry->d_name + "/schedstat");
        double onCpuNs = 0;
        if (schedstat >> onCpuNs)
            total += onCpuNs / 1e6;
    }
    closedir(folder);
    return total;
}

void sleepSeconds(double seconds)
{
    timespec ts{};
    ts.tv_sec = time_t(seconds);
    ts.tv_nsec = long((seconds - double(ts.tv_sec)) * 1e9);
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void stop(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SETTLE_SECONDS TIMEOUT_SECONDS PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const double settle = std::atof(argv[1]);
    const double timeoutMs = std::atof(argv[2]) * 1e3;

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_watch: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The server has taken the selection before the program starts.
    XSync(display, True);

    const double started = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup_watch: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execv(argv[3], argv + 3);
        std::perror("startup_watch: exec");
        _exit(127);
    }

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    double readAt = started; // when the events in Xlib's queue were read
    double shown = -1;
    bool ended = false;
    while (shown < 0) {
        if (QLength(display) == 0) {
            const int left = int(timeoutMs - (nowMs() - started));
            ended = waitpid(child, nullptr, WNOHANG) == child;
            if (left <= 0 || ended)
                break;
            // Wake up now and then to notice a program that ended.
            const int ready = poll(&connection, 1, left < 100 ? left : 100);
            if (ready < 0 && errno != EINTR)
                break;
            if (ready > 0) {
                readAt = nowMs();
                XEventsQueued(display, QueuedAfterReading);
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        const double arrived = readAt;
        const long pid = windowPid(display, event.xmap.window);
        // Events that came in with the reply are stamped no earlier than it.
        readAt = nowMs();
        if (pid == -1 || pid == long(child))
            shown = arrived;
    }
    const double cpu = shown < 0 ? -1 : cpuMs(child);
    XCloseDisplay(display);

    if (shown < 0) {
        std::fprintf(stderr, "startup_watch: no window from %s\n", argv[3]);
        if (!ended)
            stop(child);
        return 1;
    }
    sleepSeconds(settle);
    const long peak = peakKib(child);
    stop(child);
    std::printf("%.1f %ld %.1f\n", shown - started, peak, cpu);
    return peak < 0 ? 1 : 0;
}
