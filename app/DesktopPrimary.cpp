// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopPrimary.h"

#include <QGuiApplication>
#include <QScreen>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace app {

namespace {

// RandR's primary output, asked through the X client libraries that Qt's X platform has
// already loaded. Its calls are declared here, as the protocol gives them, since nothing else
// of the library is used.
struct PrimaryCookie {
    unsigned int sequence;
};
struct PrimaryReply {
    uint8_t response_type;
    uint8_t pad0;
    uint16_t sequence;
    uint32_t length;
    uint32_t output;
};
struct InfoCookie {
    unsigned int sequence;
};

// The name of the X server's primary output, empty when it names none; `asked` says whether
// the server could be asked at all.
QString randrPrimary(xcb_connection_t* connection, bool* asked)
{
    *asked = false;
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    void* randr = dlopen("libxcb-randr.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb || !randr) {
        if (xcb)
            dlclose(xcb);
        if (randr)
            dlclose(randr);
        return {};
    }
    using GetSetup = const xcb_setup_t* (*)(xcb_connection_t*);
    using RootsIterator = xcb_screen_iterator_t (*)(const xcb_setup_t*);
    const auto getSetup = reinterpret_cast<GetSetup>(dlsym(xcb, "xcb_get_setup"));
    const auto rootsIterator = reinterpret_cast<RootsIterator>(dlsym(xcb, "xcb_setup_roots_iterator"));
    using GetPrimary = PrimaryCookie (*)(xcb_connection_t*, xcb_window_t);
    using GetPrimaryReply = PrimaryReply* (*)(xcb_connection_t*, PrimaryCookie, xcb_generic_error_t**);
    using GetInfo = InfoCookie (*)(xcb_connection_t*, uint32_t, xcb_timestamp_t);
    using GetInfoReply = void* (*)(xcb_connection_t*, InfoCookie, xcb_generic_error_t**);
    using InfoName = uint8_t* (*)(const void*);
    using InfoNameLength = int (*)(const void*);
    const auto getPrimary = reinterpret_cast<GetPrimary>(dlsym(randr, "xcb_randr_get_output_primary"));
    const auto getPrimaryReply = reinterpret_cast<GetPrimaryReply>(dlsym(randr, "xcb_randr_get_output_primary_reply"));
    const auto getInfo = reinterpret_cast<GetInfo>(dlsym(randr, "xcb_randr_get_output_info"));
    const auto getInfoReply = reinterpret_cast<GetInfoReply>(dlsym(randr, "xcb_randr_get_output_info_reply"));
    const auto infoName = reinterpret_cast<InfoName>(dlsym(randr, "xcb_randr_get_output_info_name"));
    const auto infoNameLength = reinterpret_cast<InfoNameLength>(dlsym(randr, "xcb_randr_get_output_info_name_length"));
    QString name;
    if (getSetup && rootsIterator && getPrimary && getPrimaryReply && getInfo && getInfoReply && infoName &&
        infoNameLength) {
        const xcb_screen_t* root = rootsIterator(getSetup(connection)).data;
        PrimaryReply* primary = root ? getPrimaryReply(connection, getPrimary(connection, root->root), nullptr) : nullptr;
        if (primary) {
            *asked = true;
            if (primary->output != 0) {
                void* info = getInfoReply(connection, getInfo(connection, primary->output, XCB_CURRENT_TIME), nullptr);
                if (info) {
                    name = QString::fromUtf8(reinterpret_cast<const char*>(infoName(info)), infoNameLength(info));
                    free(info);
                }
            }
            free(primary);
        }
    }
    dlclose(randr);
    dlclose(xcb);
    return name;
}

}  // namespace

QString desktopPrimaryScreen()
{
    // The offscreen platform may offer the X interface without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        bool asked = false;
        const QString name = randrPrimary(x11->connection(), &asked);
        if (asked)
            return name;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->name() : QString();
}

}  // namespace app
