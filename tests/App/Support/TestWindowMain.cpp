// quillmark-test-window: one top-level X window that says what a real application's window says.
// Prints the window's id (decimal) once it is mapped, then "key" for every key pressed in it, and
// stays until its standard input closes or it is terminated.
//   --instance NAME --class NAME     WM_CLASS
//   --gtk-application-id ID          _GTK_APPLICATION_ID
//   --net-wm-pid N                   _NET_WM_PID (default: this process); 0 leaves it unset
//   --window-type ATOM               _NET_WM_WINDOW_TYPE ("_NET_WM_WINDOW_TYPE_DOCK")
//   --state ATOM                     _NET_WM_STATE before mapping ("_NET_WM_STATE_SKIP_TASKBAR")
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

void setText(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string &text)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8, uint32_t(text.size()), text.data());
}

} // namespace

int main(int argc, char **argv)
{
    std::string instance = "quillmark-test-window", windowClass = "QuillmarkTestWindow", gtkId, windowType, state;
    long pid = long(getpid());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--instance")
            instance = argv[i + 1];
        else if (option == "--class")
            windowClass = argv[i + 1];
        else if (option == "--gtk-application-id")
            gtkId = argv[i + 1];
        else if (option == "--net-wm-pid")
            pid = std::strtol(argv[i + 1], nullptr, 10);
        else if (option == "--window-type")
            windowType = argv[i + 1];
        else if (option == "--state")
            state = argv[i + 1];
        else {
            fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 50, 50, 320, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);

    const std::string wmClass = instance + '\0' + windowClass + '\0';
    setText(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
    setText(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, windowClass);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    setText(c, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, host);
    if (pid > 0) {
        const uint32_t value = uint32_t(pid);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &value);
    }
    if (!gtkId.empty())
        setText(c, w, atom(c, "_GTK_APPLICATION_ID"), atom(c, "UTF8_STRING"), gtkId);
    const std::pair<const char *, const std::string *> atomLists[] = {{"_NET_WM_WINDOW_TYPE", &windowType},
                                                                      {"_NET_WM_STATE", &state}};
    for (const auto &[property, value] : atomLists) {
        if (value->empty())
            continue;
        const xcb_atom_t named = atom(c, value->c_str());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, property), XCB_ATOM_ATOM, 32, 1, &named);
    }
    xcb_map_window(c, w);
    xcb_flush(c);

    bool announced = false;
    pollfd fds[] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !announced) {
                printf("%u\n", w);
                fflush(stdout);
                announced = true;
            } else if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                printf("key\n");
                fflush(stdout);
            }
            free(event);
        }
        if (xcb_connection_has_error(c))
            return 1;
        if (poll(fds, 2, -1) < 0)
            return 1;
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    xcb_disconnect(c);
    return 0;
}
