// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starts a program and reports how long it took to map its first window on the X display, and
// its peak memory then, as a user waiting for the window sees it:
//   solverboard-startup-watch SETTLE_MS PROGRAM [ARGS...]
// prints "MS KB CPU_MS OWN_KB FONT_KB": the milliseconds from the start of the process to the
// first window the X server maps as a child of the root window; the process's peak resident set
// (VmHWM) in KiB, read SETTLE_MS milliseconds after the mapping (its first paint done); the
// milliseconds its threads had spent on a processor when the window was mapped, which other
// work on the machine does not lengthen as it does the first figure; and, read with the peak,
// the memory the process made itself (anonymous and shared, in KiB: the rest of the resident
// set is files mapped from the disk, shared with every other program that maps them) and the
// pages of font files it maps (KiB), whose share of the resident set the kernel decides: a
// glyph read brings in the file's pages around it that are already in the page cache. The program is then ended. The
// watcher listens to the root window before the program starts, so no mapping is missed, and
// times with the monotonic clock.

#include <xcb/xcb.h>

#include <cctype>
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

// A field of /proc/PID/status in KiB ("VmHWM:"), or -1.
long statusKb(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return -1;
}

// The resident KiB of the process's mappings of font files (.ttf, .ttc, .otf).
long fontFilesKb(pid_t pid)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::string line;
    bool font = false;
    long kb = 0;
    const auto endsWith = [](const std::string& s, const char* end) {
        const std::string e(end);
        return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
    };
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            if (font)
                kb += std::strtol(line.c_str() + 4, nullptr, 10);
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') != std::string::npos && line.find(':') > line.find(' ')) {
            font = endsWith(line, ".ttf") || endsWith(line, ".ttc") || endsWith(line, ".otf");
        }
    }
    return kb;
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
    const long kb = statusKb(pid, "VmHWM:");
    const long own = statusKb(pid, "RssAnon:") + statusKb(pid, "RssShmem:");
    const long fonts = fontFilesKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped)
        return 1;
    std::printf("%.1f %ld %.1f %ld %ld\n", ms, kb, cpu, own, fonts);
    return 0;
}
