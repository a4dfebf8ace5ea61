// quillmark-test-virtual-keyboard: a user's keyboard as a wlroots compositor (Sway) sees it, through
// its virtual keyboard protocol. Unlike a program run for each key, one keyboard stays open for the
// whole run, as a real one does. Prints "ready", then reads commands from standard input, printing
// "done" once the compositor has handled each:
//   key CODE          presses and releases a key (an evdev code: 42 is left Shift)
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr uint32_t released = 0;
constexpr uint32_t pressed = 1;
constexpr uint32_t xkbV1Keymap = 1; // WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1

// The compositor resolves the includes from its own XKB data, as for a keyboard it found itself.
const char keymap[] = "xkb_keymap {\n"
                      "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                      "  xkb_types { include \"complete\" };\n"
                      "  xkb_compat { include \"complete\" };\n"
                      "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
                      "};\n";

wl_seat *seat = nullptr;
zwp_virtual_keyboard_manager_v1 *manager = nullptr;

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void globalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

uint32_t nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint32_t(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

bool sendKeymap(zwp_virtual_keyboard_v1 *keyboard)
{
    const int fd = memfd_create("quillmark-test-keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, keymap, sizeof keymap) != ssize_t(sizeof keymap))
        return false;
    zwp_virtual_keyboard_v1_keymap(keyboard, xkbV1Keymap, fd, sizeof keymap);
    close(fd);
    return true;
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "quillmark-test-virtual-keyboard: no Wayland display\n");
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!manager || !seat) {
        std::fprintf(stderr, "quillmark-test-virtual-keyboard: the compositor offers no virtual keyboard\n");
        return 1;
    }
    zwp_virtual_keyboard_v1 *keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
    if (!sendKeymap(keyboard) || wl_display_roundtrip(display) < 0) {
        std::fprintf(stderr, "quillmark-test-virtual-keyboard: the keymap was refused\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned code = 0;
        if (std::sscanf(line, "key %u", &code) != 1) {
            std::fprintf(stderr, "quillmark-test-virtual-keyboard: cannot read \"%s\"\n", line);
            return 2;
        }
        zwp_virtual_keyboard_v1_key(keyboard, nowMs(), code, pressed);
        wl_display_roundtrip(display);
        zwp_virtual_keyboard_v1_key(keyboard, nowMs(), code, released);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::printf("done\n");
        std::fflush(stdout);
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
