// TFirstDamageWatch: a damage object on each new top-level window, made before the window can be drawn: the
// watch takes the requests to map a window and maps it only once its damage object exists.
#include "bench/first_damage.h"

#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

// Acts as a small X client that times a window's first drawing. The constructor connects and
// redirects the root's map and configure requests to this client; WaitForFirstFrame then serves
// those requests itself and returns when a watched, mapped window reports damage. The requests are
// answered only while WaitForFirstFrame runs, so a program's ordinary top-level window stays
// unmapped until then. A failure is kept in FError, and a later wait returns at once with nothing.
double MonotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

TFirstDamageWatch::TFirstDamageWatch(const std::string& display)
{
    FConnection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect gives a connection object even on failure, so the error is asked for here and
    // the destructor disconnects it all the same.
    if (xcb_connection_has_error(FConnection)) {
        FError = "cannot connect to the X server " + display;
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
    if (!damage || !damage->present) {
        FError = "the X server has no damage extension";
        return;
    }
    FDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The extension expects the version exchange before its other requests; the answer itself is
    // not needed.
    std::free(xcb_damage_query_version_reply(
        FConnection, xcb_damage_query_version(FConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
    // Redirected, a window's map request comes to us instead of mapping it: no race with a program that maps
    // its window at once after making it. Its other requests are passed on as they are.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // Only one client at a time may redirect the root, so this fails where a window manager
    // already runs. The checked form waits for the server's verdict.
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(FConnection, FRoot, XCB_CW_EVENT_MASK, &events);
    if (xcb_generic_error_t* error = xcb_request_check(FConnection, selected)) {
        std::free(error);
        FError = "cannot watch the root window";
    }
}

TFirstDamageWatch::~TFirstDamageWatch()
{
    if (FConnection)
        xcb_disconnect(FConnection);
}

void TFirstDamageWatch::WatchAndMap(unsigned window)
{
    const xcb_damage_damage_t damage = xcb_generate_id(FConnection);
    // The server handles one connection's requests in order, so the damage object exists before
    // the map. At this level it reports when its region stops being empty, and as nothing here
    // empties the region again, at most one report per object follows.
    xcb_damage_create(FConnection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_map_window(FConnection, window);
    xcb_flush(FConnection);
    FWatched.insert(window);
}

void TFirstDamageWatch::PassOnConfigure(const void* event)
{
    const auto* request = static_cast<const xcb_configure_request_event_t*>(event);
    // The values go in the order of the mask's bits.
    const struct {
        uint16_t Bit;
        // A negative x such as -5 is widened to 0xFFFFFFFB, whose low 16 bits the server reads as
        // -5 again.
        uint32_t Value;
    } fields[] = {
        {XCB_CONFIG_WINDOW_X, static_cast<uint32_t>(request->x)},
        {XCB_CONFIG_WINDOW_Y, static_cast<uint32_t>(request->y)},
        {XCB_CONFIG_WINDOW_WIDTH, request->width},
        {XCB_CONFIG_WINDOW_HEIGHT, request->height},
        {XCB_CONFIG_WINDOW_BORDER_WIDTH, request->border_width},
        {XCB_CONFIG_WINDOW_SIBLING, request->sibling},
        {XCB_CONFIG_WINDOW_STACK_MODE, request->stack_mode},
    };
    std::vector<uint32_t> values;
    for (const auto& field : fields)
        if (request->value_mask & field.Bit)
            values.push_back(field.Value);
    xcb_configure_window(FConnection, request->window, request->value_mask, values.data());
    xcb_flush(FConnection);
}

std::optional<double> TFirstDamageWatch::WaitForFirstFrame(int timeoutMs)
{
    if (!FError.empty())
        return std::nullopt;
    const double until = MonotonicMs() + timeoutMs;
    pollfd p{xcb_get_file_descriptor(FConnection), POLLIN, 0};
    for (;;) {
        // Drained before polling: xcb may already hold events it read along with earlier replies,
        // and the descriptor would not signal those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
            // The top bit marks an event sent by another client: 0x94 becomes 0x14, a map request.
            const int type = event->response_type & 0x7F;
            std::optional<double> seen;
            if (type == XCB_MAP_REQUEST) {
                WatchAndMap(reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            } else if (type == XCB_CONFIGURE_REQUEST) {
                PassOnConfigure(event);
            } else if (type == XCB_CIRCULATE_REQUEST) {
                const auto* request = reinterpret_cast<xcb_circulate_request_event_t*>(event);
                xcb_circulate_window(FConnection, request->place == XCB_PLACE_ON_TOP ? XCB_CIRCULATE_RAISE_LOWEST
                                                                                      : XCB_CIRCULATE_LOWER_HIGHEST,
                                     request->window);
                xcb_flush(FConnection);
            } else if (type == XCB_MAP_NOTIFY) {
                FMapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            } else if (type == FDamageEvent) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (FMapped.count(damaged->drawable) && FWatched.count(damaged->drawable))
                    seen = MonotonicMs();
            }
            std::free(event);
            if (!FError.empty())
                return std::nullopt;
            if (seen)
                return seen;
        }
        if (xcb_connection_has_error(FConnection)) {
            FError = "the X server closed the connection";
            return std::nullopt;
        }
        const double left = until - MonotonicMs();
        if (left <= 0)
            return std::nullopt;
        // The one added rounds up: 0.4 ms left polls for 1 ms, not 0, which would spin. The loop
        // tests events and deadline again, so the poll's result is not needed.
        poll(&p, 1, static_cast<int>(left) + 1);
    }
}
