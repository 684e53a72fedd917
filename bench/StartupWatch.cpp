// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starts a program and reports how long it took to map its first window on the X display, and
// its peak memory then, as a user waiting for the window sees it:
//   solverboard-startup-watch SETTLE_MS PROGRAM [ARGS...]
// prints "MS KB CPU_MS": the milliseconds from the start of the process to the first window the
// X server maps as a child of the root window; the process's peak resident set (VmHWM) in KiB,
// read SETTLE_MS milliseconds after the mapping (its first paint done); and the milliseconds
// its threads had spent on a processor when the window was mapped, which other work on the
// machine does not lengthen as it does the first figure. The program is then ended. The
// watcher listens to the root window before the program starts, so no mapping is missed, and
// times with the monotonic clock.

#include <xcb/xcb.h>

#include <cerrno>
#include <dirent.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long peakKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Nanoseconds on a processor, summed over the process's threads (the scheduler's own count).
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            if (stat >> onCpu)
                ns += onCpu;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    // Xvfb sometimes refuses a client right after another one ended: ask again a few times.
    xcb_connection_t* connection = nullptr;
    for (int attempt = 0; attempt < 10; ++attempt) {
        connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection))
            break;
        xcb_disconnect(connection);
        connection = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!connection) {
        std::fprintf(stderr, "no X display answers\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
        std::fprintf(stderr, "cannot listen to the root window\n");
        std::free(error);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    bool mapped = false;
    double ms = -1;
    double cpu = -1;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!mapped) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before it mapped a window\n", argv[2]);
            return 1;
        }
        if (poll(&fd, 1, 50) < 0 && errno != EINTR)
            break;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root && !map->override_redirect) {
                    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                    cpu = cpuMs(pid);
                    mapped = true;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long kb = peakKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped)
        return 1;
    std::printf("%.1f %ld %.1f\n", ms, kb, cpu);
    return 0;
}
