// quillmark-test-kwin-input: input from a user, as KWin sees it, through KWin's fake input
// protocol (KWin grants it to any client when KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). Its device is
// the session's only pointer and keyboard, so it runs before the apps start, for them to see a
// seat with both. Prints "ready", then reads commands from standard input, printing "done" once
// KWin has handled each:
//   key CODE          presses and releases a key (an evdev code: 42 is left Shift)
//   move X Y          moves the pointer to X,Y (logical pixels)
//   press, release    presses or releases the left button
#include "org-kde-kwin-fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t leftButton = 0x110; // BTN_LEFT
constexpr uint32_t released = 0;
constexpr uint32_t pressed = 1;

org_kde_kwin_fake_input *fakeInput = nullptr;

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fakeInput = static_cast<org_kde_kwin_fake_input *>(wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void globalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "quillmark-test-kwin-input: no Wayland display\n");
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(stderr, "quillmark-test-kwin-input: the compositor offers no org_kde_kwin_fake_input v4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "Quillmark tests", "input as a user makes it");
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned code = 0;
        double x = 0;
        double y = 0;
        if (std::sscanf(line, "key %u", &code) == 1) {
            org_kde_kwin_fake_input_keyboard_key(fakeInput, code, pressed);
            wl_display_roundtrip(display);
            org_kde_kwin_fake_input_keyboard_key(fakeInput, code, released);
        } else if (std::sscanf(line, "move %lf %lf", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_double(x), wl_fixed_from_double(y));
        } else if (std::strcmp(line, "press\n") == 0 || std::strcmp(line, "release\n") == 0) {
            org_kde_kwin_fake_input_button(fakeInput, leftButton, line[0] == 'p' ? pressed : released);
        } else {
            std::fprintf(stderr, "quillmark-test-kwin-input: cannot read \"%s\"\n", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::printf("done\n");
        std::fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
